/*
 * Gathers what a horse's card shows: the name handed over in the pass file leads to its history,
 * its record, its owner and the trainer who comments on it. Many of the reads catch a FileError
 * and leave their part blank, so a damaged or missing file does not stop the rest of the card. The
 * name must be read first, since both the history file and the record are found by it. The
 * remaining functions answer clicks on the finished card, such as last year's history, a race row
 * or a parent.
 */
#include "records/horsecard.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "raceday/postrace.hpp"

#include <string>

namespace trevalon {


int findcardhorse(const std::vector<HorseRecord>& table, const std::string& cardname, int handed) {
    // The handed number counts only while that record still carries the name, so a stale or
    // out-of-range number falls back to the search by name.
    if (handed >= 1 && static_cast<std::size_t>(handed) < table.size() &&
        table[static_cast<std::size_t>(handed)].name == cardname)
        return handed;
    // 0 means not found, which works because element 0 is unused. The loop does not stop at a hit:
    // with the name in records 4 and 9 the result is 9.
    int found = 0;
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i].name == cardname) found = static_cast<int>(i);
    return found;
}

// ---- The texts ----

std::string besttimetext(int s, int f) {
    std::string minutes, seconds;
    if (s >= 120) {
        minutes = "2:";
        const int r = s - 120;
        // Seconds below ten need the zero added by hand: 125 seconds leave 5 and read "2: 05".
        seconds = r <= 9 ? " 0" + std::to_string(r) : signednumber(r);
    } else {
        minutes = "1:";
        seconds = signednumber(s - 60);
    }
    // The digit counts fifths, not tenths; a value outside 1 to 4 shows as ".0".
    const std::string fifths = f >= 1 && f <= 4 ? "." + std::to_string(f) : ".0";
    return minutes + seconds + fifths;
}

std::string horsetypetext(const HorseRecord& h, bool geldings) {
    // Returns before gelding is looked at, so a gelded two-year-old is still a "Colt".
    if (h.age <= 2) {
        if (h.sex == 1) return "Colt";
        if (h.sex == 2) return "Filly";
        return "";
    }
    if (h.sex == 2) return "Mare";
    if (h.sex != 1) return "";
    // Without the distinction, every male over two is a "Horse", whatever its gelded value.
    if (!geldings) return "Horse";
    if (h.gelded == 0) return "Horse";
    if (h.gelded == 1) return "Gelding";
    return "";
}

namespace {

std::string lengthscell(double behind, const MarginTexts& m) {
    // 0 and 9999 are markers, not distances, and each gets the caller's wording. The exact
    // comparison works because a double holds both values exactly.
    if (behind == 0) return m.leader;
    if (behind == 9999) return m.winner;
    return lengthstext(behind);
}

std::string callcell(int position, double behind, int lane, const MarginTexts& m) {
    return signednumber(position) + " - " + lengthscell(behind, m) + lanemark(lane);
}

}  // namespace

HistoryRows historyrows(const HorseHistory& history, const MarginTexts& m) {
    HistoryRows rows;
    for (const HistoryLine& line : history.lines) {
        const RaceValues& v = line.values;
        // Every list gets one entry per race, so the same index means the same race in all of
        // them.
        rows.List1.push_back(line.racetitle);
        rows.List2.push_back(std::to_string(v.postpos));
        rows.List3.push_back(callcell(v.fqpos, v.fqbehind, v.fqlane, m));
        rows.List5.push_back(callcell(v.sqpos, v.sqbehind, v.sqlane, m));
        rows.List7.push_back(callcell(v.tqpos, v.tqbehind, v.tqlane, m));
        rows.List9.push_back(callcell(v.strpos, v.strbehind, v.strlane, m));
        // The finish shows position and margin but no lane mark, unlike the four calls before it.
        rows.List11.push_back(signednumber(v.finpos) + " - " + lengthscell(v.finmargin, m));
        rows.List13.push_back(v.fqtime);
        rows.List14.push_back(v.sqtime);
        rows.List15.push_back(v.tqtime);
        rows.List16.push_back(v.strtime);
        rows.List17.push_back(v.fintime);
        // Day and race are kept beside the texts so that a click on a row can name its race.
        rows.rowday.push_back(line.day);
        rows.rowrace.push_back(line.race);
    }
    return rows;
}

HistoryRows readhistoryrows(const fs::path& file, const MarginTexts& margins) {
    HorseHistory history;
    // After a failure the rows are built from whatever the history holds at that point, which may
    // be nothing.
    try {
        readhistoryfile(file, history);
    } catch (const FileError&) {
    }
    return historyrows(history, margins);
}

// ---- The value labels ----

void fillrecordlabels(CardLabels& l, const HorseRecord& h, const std::string& owner, const std::string& trainer) {
    l.lblOwner = owner;
    l.lblTrainer = trainer;
    l.lblAge = std::to_string(h.age);
    fillfigures(l, h);
    l.lblscheduled = scheduledline(h.nextday);
    l.lbllastrace = "Day(s) since last race:  " + std::to_string(h.dayssincerace);
    l.lblfather = h.father;
    l.lblmother = h.mother;
    // A gait other than 1 or 2 leaves the label empty.
    l.lblGait = h.gait == 1 ? "Trotter" : h.gait == 2 ? "Pacer" : "";
    l.lbltype = horsetypetext(h, true);
    l.lbltime = besttimetext(h.besttime, h.besttimefifths);
}

std::vector<std::string> readawards(const fs::path& folder, std::string_view name) {
    try {
        return readhonours(folder, name);
    } catch (const FileError&) {
        // An unreadable file looks the same as a horse without awards.
        return {};
    }
}

// ---- The page of an active horse ----

void readcardpage(const fs::path& folder, CardPage& page, const MarginTexts& margins) {
    try {
        page.cardname = readpasshorse(folder);
    } catch (const FileError&) {
    }
    // The label gets the trimmed name, while the card name keeps its padding, which the comparison
    // with the record names relies on.
    page.labels.Label1 = trimmed(page.cardname);
    try {
        page.history = readhistoryrows(folder / historyfilename(page.cardname), margins);
    } catch (const FileError&) {
        // A name no file can carry has no history.
    }
}

// ---- The horse card ----

HorseCard loadhorsecard(const fs::path& folder, int handed) {
    HorseCard card;
    // Comes first because the record search below needs the name it reads.
    readcardpage(folder, card, horsecardthisyear);
    try {
        readstatefile(folder, card.state);
    } catch (const FileError&) {
    }
    try {
        card.retiredcount = readretiredcount(folder);
    } catch (const FileError&) {
    }

    // The horse: the handed-over record while it carries the name, else the last record of
    // the name in horse.dat, else in retired.dat.
    readrecordson(folder / files::horses, card.state.numhorses, card.horses);
    card.foundindex = findcardhorse(card.horses, card.cardname, handed);
    if (card.foundindex == 0 && fileexists(folder / files::retired)) {
        std::vector<HorseRecord> retired{1};
        readrecordson(folder / files::retired, card.retiredcount, retired);
        // The handed number is not passed on; in the retired table the name alone decides.
        const int found = findcardhorse(retired, card.cardname, 0);
        if (found > 0) {
            // The retired table takes the place of the active one, so the found index refers to
            // card.horses in either case.
            card.horses = std::move(retired);
            card.foundindex = found;
            card.foundretired = true;
        }
    }

    readrecordson(folder / files::trainers, card.state.numtrainers, card.trainers);
    readrecordson(folder / files::stables, card.state.numstables, card.stables);

    // A name that matches no horse shows the name and its history, and nothing of an empty record.
    if (card.foundindex == 0) return card;
    // The reference points into card.horses, so that vector must not be changed from here on.
    const HorseRecord& h = card.horses[static_cast<std::size_t>(card.foundindex)];

    // The owner's trainer speaks; when the owner employs none, the player's trainer.
    for (std::size_t i = 1; i < card.trainers.size(); ++i)
        if (card.trainers[i].employer == playerstable) card.trainerindex = static_cast<int>(i);
    // Runs after the loop for the player's trainer so that a match here replaces it. Where several
    // trainers share an employer, the last one is taken.
    for (std::size_t i = 1; i < card.trainers.size(); ++i)
        if (card.trainers[i].employer == h.owner) card.trainerindex = static_cast<int>(i);

    card.labels.lstawards = readawards(folder, card.cardname);
    card.Label7 = h.age <= 1 && h.auctionattwo == 1;
    fillrecordlabels(card.labels, h, recordname(card.stables, h.owner), recordname(card.trainers, card.trainerindex));
    card.labels.Label6 = trainercomments(h, CardForm::horsecard);
    // Index 0 means that neither loop found a trainer; the rating words then stay empty.
    if (card.trainerindex > 0)
        card.labels.ratings = ratingwords(h, card.trainers[static_cast<std::size_t>(card.trainerindex)]);
    return card;
}

void showpreviousyear(const fs::path& folder, CardLabels& labels, HistoryRows& history, const std::string& cardname,
                      const MarginTexts& margins) {
    labels.Label1 = cardname;
    labels.lstawards.clear();
    // Cleared before the read, so that a missing file for last year leaves an empty table rather
    // than this year's rows.
    history = HistoryRows{};
    try {
        history = readhistoryrows(folder / previoushistoryfilename(cardname), margins);
    } catch (const FileError&) {
    }
}

bool historyrowclick(const fs::path& folder, const HistoryRows& history, int row) {
    // Clicks outside the rows write nothing and report false. The check on the days covers the
    // races too, as both lists grow together.
    if (row < 0 || static_cast<std::size_t>(row) >= history.rowday.size()) return false;
    writetransfer(folder, history.rowday[static_cast<std::size_t>(row)], history.rowrace[static_cast<std::size_t>(row)]);
    return true;
}

bool parentclick(const fs::path& folder, std::string& cardname, const std::string& caption) {
    cardname = padded(caption, 20);
    // Trimmed only for the test; the padded form is what goes into the pass file. A blank or
    // "Unknown" parent has no card, so nothing is written for it.
    const std::string name = rtrimmed(caption);
    if (name.empty() || name == "Unknown") return false;
    passhorse(folder, cardname);
    return true;
}

}  // namespace trevalon
