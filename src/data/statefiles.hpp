#pragma once
// The game's small text files: the season state, the counts and switches, race cards and
// entries, the hub's lists, the honours file, the newspaper, the record book and the name
// lists. Each reader throws FileError naming the file when it is missing, short or holds a
// non-number where a number belongs.
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

struct SeasonState {
    int theday = 0;
    int theyear = 0;
    std::string stablename;  // as typed at the new game; the caption takes the name from stable 1
    int numhorses = 0;
    int numtrainers = 0;
    int numstables = 0;
    int numdrivers = 0;
    int fnamesused = 0;
    int mnamesused = 0;
    int bnamesused = 0;
    bool operator==(const SeasonState&) const = default;
};

// The day must be 1..199, the year 2001 or later, and each count within its file's capacity
// (2000 horses, 200 trainers, 100 stables, 400 drivers); the name counters must not be negative.
SeasonState readstatefile(const fs::path& folder);
// The same, line by line into `state`, for the loads that read on: on a FileError the lines
// read before the failing one are kept and the rest of `state` is left as it was.
void readstatefile(const fs::path& folder, SeasonState& state);
// Synced to disk before it replaces the old file: it is the file that says where the game is.
// A stable name with a comma or a line break is refused (FileError) before anything is
// written: read back, it would shift every later line.
void writestatefile(const fs::path& folder, const SeasonState& state);

// treva.ddd: the count of retired.dat records, 0..2000.
int readretiredcount(const fs::path& folder);
void writeretiredcount(const fs::path& folder, int count);

// "day N.scd" and "sked N.scd".
std::string racecardname(int day);
std::string entryname(int day);

// The first twelve codes of a day's race card (a dark day's 24-line file reads as twelve 999).
using RaceCard = std::array<int, 12>;
RaceCard readracecard(const fs::path& folder, int day);
// Slot by slot into `card`; on a FileError the slots read so far are kept.
void readracecard(const fs::path& folder, int day, RaceCard& card);
// Writes the codes one a line, in order (12, or 24 for a dark day; any other number of codes
// is refused).
void writeracecard(const fs::path& folder, int day, const std::vector<int>& codes);

// A day's entries: entries[slot - 1][post - 1] is a horse record number, 0 an empty post.
using Entries = std::array<std::array<int, 10>, 12>;
// Every number must lie in 0..highest (pass numhorses to hold them to the horses loaded).
Entries readentries(const fs::path& folder, int day, int highest = maxhorses);
// Post by post into `entries`; on a FileError the posts read so far are kept.
void readentries(const fs::path& folder, int day, Entries& entries, int highest = maxhorses);
void writeentries(const fs::path& folder, int day, const Entries& entries);

// "invite N.ddd": 10 horse numbers; "series N.ddd": 20 or 50.
std::string invitelistname(int day);
std::string serieslistname(int day);
// The first `count` numbers, each a horse record number in 0..highest.
std::vector<int> readnumberlist(const fs::path& file, int count, int highest = maxhorses);
void writenumberlist(const fs::path& file, const std::vector<int>& numbers);

// horseinfo.hif: the "HIF" header, then pairs of lines: a 20-character name, one honour line.
void writehonoursheader(const fs::path& folder);
// Appends the two lines; the name is padded (or cut) to its 20 characters.
void appendhonour(const fs::path& folder, std::string_view name20, std::string_view honourline);
// The honour lines of one horse, in file order: the file is read item by item from the top,
// and every item that equals the name (both trimmed) is followed by an honour line read whole.
std::vector<std::string> readhonours(const fs::path& folder, std::string_view name);

// paper.out: a header line, then items, each an empty line and its text line(s).
inline constexpr const char* newgamepaperheader = "Trevalon Raceway News!";
inline constexpr const char* deletednewsheader = "Trevalon Raceway News";
void writepaperheader(const fs::path& folder, std::string_view header);
// A news item: an empty line, then its text line.
void appendnews(const fs::path& folder, std::string_view line);
// One line with no empty line before it (the foal's name after an auction item).
void appendpaperline(const fs::path& folder, std::string_view line);
// Every line of the file, empty ones included, without their line ends.
std::vector<std::string> readpaperlines(const fs::path& folder);

// records.out: the fastest pacer and trotter.
struct RecordHolder {
    std::string name = "None";
    int time = 280;
    int fifths = 0;
    int day = 0;
    int year = 0;
    std::string race = "Race";
    bool operator==(const RecordHolder&) const = default;
};
struct RecordBook {
    RecordHolder pacer;
    RecordHolder trotter;
    bool operator==(const RecordBook&) const = default;
};
RecordBook readrecordbook(const fs::path& folder);
// A holder's name or race title with a comma or a line break is refused (FileError).
void writerecordbook(const fs::path& folder, const RecordBook& book);

// One-number switch files: autoadvance.out, auctionover.
int readswitch(const fs::path& file);
void writeswitch(const fs::path& file, int value);

// raceday.ddd: how far the race day has come, committed with every race so that a day cut off
// by a crash goes on at its first race not yet run: the day and year it belongs to, the slot of
// the last race settled (0 before the first), and the past-race labels that stand.
struct RaceDayProgress {
    int day = 0;
    int year = 0;
    int lastrace = 0;
    std::array<bool, 12> viewpast{};
    bool operator==(const RaceDayProgress&) const = default;
};
inline constexpr const char* racedayprogressfile = "raceday.ddd";
// Nothing when the file is missing; a damaged file is a FileError naming it.
std::optional<RaceDayProgress> readracedayprogress(const fs::path& folder);
void writeracedayprogress(const fs::path& folder, const RaceDayProgress& progress);
// Whether a race of the state's day has been run and settled already.
bool racedaybegun(const fs::path& folder, const SeasonState& state);

// mon.dat: 100 lines of 10000000; read back and not used.
void writemoneyfile(const fs::path& folder);
std::vector<std::int64_t> readmoneyfile(const fs::path& folder);

// The first `count` names of a name list, one a line, as items (so a name stops at a comma).
std::vector<std::string> readnamelist(const fs::path& file, int count);

}  // namespace trevalon
