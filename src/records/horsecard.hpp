#pragma once
// The horse card: the page of any one horse, active or retired, whoever owns it. What its
// load shows, what its buttons and clicks do to the files, and the pieces the other cards
// (the owner's card, the retired cards) build from: the hand-over by pass.dat, the history
// rows, the honours, the best time.
#include "data/passfile.hpp"
#include "data/fileio.hpp"
#include "data/recordfile.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "raceday/chartfiles.hpp"
#include "records/assessments.hpp"
#include "records/figuretexts.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

// ---- The hand-over ----

// An opener hands a card the name in pass.dat and, beside it in memory, the record its row
// was built from (a horse.dat record for the horse card and the owner's card, a retired.dat
// record for the retired cards; 0 when it has none). Names are not unique, so the record
// decides which horse of a name is shown; a name alone is looked up as the cards always have.


// The record the card shows: the handed-over record when it lies within the table and still
// carries the card's name, else the last record of that name (element 0 when none).
int findcardhorse(const std::vector<HorseRecord>& table, const std::string& cardname, int handed);

// ---- The texts ----

// "1: 55.3", "2: 01.0" from whole seconds and the fifths digit.
std::string besttimetext(int seconds, int fifths);

// "Colt", "Filly", "Horse", "Gelding" or "Mare"; empty for a sex and age that fit none. The
// retired cards know no geldings.
std::string horsetypetext(const HorseRecord& h, bool geldings);

// The texts of the two exceptional lengths values in a history list: a leader at a call
// (exactly 0) and a winner's margin of exactly 9999. Each card words them its own way.
struct MarginTexts {
    std::string leader;
    std::string winner;
};
inline const MarginTexts horsecardthisyear{"NS", " "};
inline const MarginTexts horsecardlastyear{"", " -"};
inline const MarginTexts ownerscardthisyear{"", " "};
inline const MarginTexts ownerscardlastyear{"NS", " "};

// The twelve history lists, row r of each belonging to race line r of the file, with the
// day and race slot of that race's chart.
struct HistoryRows {
    std::vector<std::string> List1, List2, List3, List5, List7, List9, List11, List13, List14, List15, List16, List17;
    std::vector<int> rowday, rowrace;
    std::size_t size() const { return List1.size(); }
    bool operator==(const HistoryRows&) const = default;
};
HistoryRows historyrows(const HorseHistory& history, const MarginTexts& margins);
// A history file as the cards read it: a missing or unreadable file gives no rows, a damaged
// line ends the rows before it.
HistoryRows readhistoryrows(const fs::path& file, const MarginTexts& margins);

// ---- The value labels every card shares ----

// What the load puts into the value labels (Windows-1252). Every load sets every one of them,
// so nothing of an earlier horse is ever left on the card.
struct CardLabels : FigureTexts {
    std::string Label1;
    std::string lblOwner, lblTrainer, lblAge, lbltype, lblfather, lblmother, lblGait, lbltime;
    std::string lblscheduled, lbllastrace;
    std::string Label6;
    RatingWords ratings;  // empty when no trainer speaks
    std::vector<std::string> lstawards;
    bool operator==(const CardLabels&) const = default;
};

// The labels of a found horse from its record, its owner's and its trainer's names (the
// caller passes empty names for an owner or trainer that is none or out of range). The
// comments and ratings are the caller's.
void fillrecordlabels(CardLabels& labels, const HorseRecord& h, const std::string& owner, const std::string& trainer);

// The honour lines of a name; a missing or unreadable honours file gives none.
std::vector<std::string> readawards(const fs::path& folder, std::string_view name);

// The name of record `index` of a table (a stable or a trainer of a card); empty for an index
// the table does not hold, such as owner 0.
template <class R>
const std::string& recordname(const std::vector<R>& table, int index) {
    static const std::string none;
    if (index < 1 || static_cast<std::size_t>(index) >= table.size()) return none;
    return table[static_cast<std::size_t>(index)].name;
}

// A record file read on past a missing or short file: `into` holds records 1..count as far as
// whole records go (a record beyond the end is not made up). True when the file was read whole.
template <class R>
bool readrecordson(const fs::path& file, int count, std::vector<R>& into);

// ---- The page of an active horse ----

// What the horse card and the owner's card both keep of their horse: the name handed over,
// the labels and the history rows they show.
struct CardPage {
    std::string cardname = std::string(20, ' ');
    CardLabels labels;
    HistoryRows history;
};

// The start of both loads: pass.dat names the horse, `Label1` shows it trimmed, and its
// history this year fills the rows with the card's margin texts. Reads on past either file.
void readcardpage(const fs::path& folder, CardPage& page, const MarginTexts& margins);

// ---- The horse card ----

struct HorseCard : CardPage {
    SeasonState state;
    int retiredcount = 0;
    std::vector<HorseRecord> horses{1};  // horse.dat, or retired.dat after the retired search
    std::vector<TrainerRecord> trainers{1};
    std::vector<StableRecord> stables{1};
    int foundindex = 0;
    bool foundretired = false;
    int trainerindex = 0;
    bool Label7 = false;  // "Stable Will Auction This Horse"
};

// The load (and "Show This Year"): pass.dat names the horse; `handed` is the horse.dat record
// the opener handed over, used while it carries that name. Reads on past every failed file step.
HorseCard loadhorsecard(const fs::path& folder, int handed);

// "Show Previous Year": the full 20-character name in `Label1`, the honours emptied, last
// season's history in the lists. Every other label keeps what the load showed.
void showpreviousyear(const fs::path& folder, CardLabels& labels, HistoryRows& history, const std::string& cardname,
                      const MarginTexts& margins);

// A click on history row `row`: transfer.ddd names that row's race. False, with nothing
// written, for a row the lists do not hold.
bool historyrowclick(const fs::path& folder, const HistoryRows& history, int row);

// A click on the sire's or dam's label: the card's name becomes the caption, and unless the
// caption is empty or "Unknown" it is handed over in pass.dat. True when the parent's card opens.
bool parentclick(const fs::path& folder, std::string& cardname, const std::string& caption);

template <class R>
bool readrecordson(const fs::path& file, int count, std::vector<R>& into) {
    try {
        loadrecords(file, count, into);
        return true;
    } catch (const FileError&) {
        // The layer leaves empty records past the end of a short file; a card must not take
        // them for horses, trainers or stables.
        while (into.size() > 1 && into.back() == R{}) into.pop_back();
        return false;
    }
}

}  // namespace trevalon
