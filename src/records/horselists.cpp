/*
 * Loads the season state, horses and stables into one HorseList, sorts that copy in memory and
 * turns the current forty rows into text cells. Both loads meet in startlist, which ends by
 * calling horselistorder; column buttons and "Next 40" go through horselistorder too. It sorts
 * first and fills the page second, so the cells match the row order and page position that
 * horselistclick later uses. A click adds its line to the page's first row and hands over the name
 * and record number found there.
 */
#include "records/horselists.hpp"

#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "season/hub.hpp"

#include <cstdint>

namespace trevalon {

namespace {

// The position is the contract: element c - 1 answers to order code c in orderkey and to cell c -
// 1 of activerow. Moving a column means changing all three together.
const std::vector<HorseListColumn> activecolumns{
    {"lstName", "cmdName", "Horse Name"},
    {"lstAge", "cmdAge", "Age"},
    {"lstOwner", "cmdOwner", "Owner"},
    {"lstRaces", "cmdRaces", "Races"},
    {"lstWins", "cmdWins", "Wins"},
    {"lstPlace", "cmdPlace", "Place"},
    {"lstShow", "cmdShow", "Show"},
    {"lstPrize", "cmdPrize", "Prize"},
    {"lstcareerraces", "Command1", "Races"},
    {"lstcareerwins", "Command4", "Wins"},
    {"lstcareerplaces", "Command5", "Places"},
    {"lstcareershow", "Command6", "Show"},
    {"lstcareerprize", "Command7", "Prize"},
    {"List1", "Command8", "Gait"},
};

// Nine columns but eight orders: the last has no button, which is why horselistorders gives 8 for
// this list.
const std::vector<HorseListColumn> retiredcolumns{
    {"lstName", "cmdName", "Horse Name"},
    {"lstAge", "cmdAge", "Age"},
    {"lstOwner", "cmdOwner", "Owner"},
    {"lstRaces", "cmdRaces", "Races"},
    {"lstWins", "cmdWins", "Wins"},
    {"lstPlace", "cmdPlace", "Place"},
    {"lstShow", "cmdShow", "Show"},
    {"lstPrize", "cmdPrize", "Prize"},
    {"lstalive", nullptr, ""},
};

// The key of an order other than the name. The retired list has no figures of the year: its
// columns 4 to 8 are the career figures.
std::int64_t orderkey(HorseListKind kind, int code, const HorseRecord& h) {
    // Retired code 4 becomes 9 (career races) and code 8 becomes 13 (career prize), so both lists
    // share one switch.
    if (kind == HorseListKind::retired && code >= 4) code += 5;
    switch (code) {
        case 2: return h.age;
        case 3: return h.owner;
        case 4: return h.races;
        case 5: return h.wins;
        case 6: return h.places;
        case 7: return h.shows;
        case 8: return h.prize;
        case 9: return h.careerraces;
        case 10: return h.careerwins;
        case 11: return h.careerplaces;
        case 12: return h.careershows;
        case 13: return h.careerprize;
        case 14: return h.gait;
        default: return 0;
    }
}

// Names and owners run upward, every other order downward. Ties keep their earlier order: pressing
// Wins after Prize leaves horses with equal wins in order of prize money.
void sortlist(HorseList& list, int code) {
    if (code == 1) {
        // The 20-character names by character code: the padding blank sorts before any letter
        // or digit, capitals before small letters.
        exchangesort(list.horses, [](const ListedHorse& a, const ListedHorse& b) { return a.horse.name < b.horse.name; });
        return;
    }
    const HorseListKind kind = list.kind;
    // Owners sort by stable number, not by the name the cell shows, so the column need not look
    // alphabetical and horses of owner 0 come first.
    if (code == 3) {
        exchangesort(list.horses, [](const ListedHorse& a, const ListedHorse& b) { return a.horse.owner < b.horse.owner; });
        return;
    }
    // The comparison must stay strict: with >= two equal keys would each come before the other,
    // which a stable sort does not allow.
    exchangesort(list.horses, [kind, code](const ListedHorse& a, const ListedHorse& b) {
        return orderkey(kind, code, a.horse) > orderkey(kind, code, b.horse);
    });
}

// A value outside the ones the column names shows as an empty cell, so that every column
// keeps one line per row.
std::string gaittext(int gait) {
    if (gait == 1) return "Trotter";
    if (gait == 2) return "Pacer";
    return "";
}

std::string alivetext(int dead) {
    if (dead == 1) return "Dead";
    if (dead == 0) return "Alive";
    return "";
}

// Must yield as many cells as activecolumns has entries, since fillpage reads that many from each
// row without a check.
std::vector<std::string> activerow(const HorseList& list, const HorseRecord& h) {
    return {h.name,
            std::to_string(h.age),
            ownername(list, h.owner),
            std::to_string(h.races),
            std::to_string(h.wins),
            std::to_string(h.places),
            std::to_string(h.shows),
            formatmoney(h.prize),
            std::to_string(h.careerraces),
            std::to_string(h.careerwins),
            std::to_string(h.careerplaces),
            std::to_string(h.careershows),
            formatmoney(h.careerprize),
            gaittext(h.gait)};
}

std::vector<std::string> retiredrow(const HorseList& list, const HorseRecord& h) {
    return {h.name,
            std::to_string(h.age),
            ownername(list, h.owner),
            std::to_string(h.careerraces),
            std::to_string(h.careerwins),
            std::to_string(h.careerplaces),
            std::to_string(h.careershows),
            formatmoney(h.careerprize),
            alivetext(h.dead)};
}

// With no horses the page runs from row 1 to row 0, so the loop is skipped and every column stays
// present but empty.
void fillpage(HorseList& list) {
    const std::size_t width = horselistcolumns(list.kind).size();
    list.columns.assign(width, {});
    for (int r = list.pages.first(); r <= list.pages.last(); ++r) {
        const HorseRecord& h = list.horses[static_cast<std::size_t>(r)].horse;
        std::vector<std::string> row = list.kind == HorseListKind::active ? activerow(list, h) : retiredrow(list, h);
        for (std::size_t c = 0; c < width; ++c) list.columns[c].push_back(std::move(row[c]));
    }
}

// Both retired files are made by the first retirement: without them there is no retired horse.
int retiredcount(const std::filesystem::path& folder) {
    if (!fileexists(folder / files::retiredcount) || !fileexists(folder / files::retired)) return 0;
    return readretiredcount(folder);
}

// Expects horses with element 0 unused, so the row count is the size less one. Each row takes its
// record number here, before the first sort moves it.
HorseList startlist(HorseListKind kind, const std::filesystem::path& folder, const std::vector<HorseRecord>& horses,
                    int numstables) {
    HorseList list;
    list.kind = kind;
    list.folder = folder;
    list.numstables = numstables;
    list.stables = loadrecords<StableRecord>(folder / files::stables, numstables);
    list.stables[0] = StableRecord{};
    list.horses.assign(horses.size(), ListedHorse{});
    for (std::size_t i = 1; i < horses.size(); ++i) list.horses[i] = {static_cast<int>(i), horses[i]};
    list.pages.count = static_cast<int>(horses.size()) - 1;
    // State 0 differs from code 1, so the call below counts as a new order and starts at the first
    // page.
    list.sortstate = 0;
    horselistorder(list, 1);
    return list;
}

}  // namespace

const std::vector<HorseListColumn>& horselistcolumns(HorseListKind kind) {
    return kind == HorseListKind::active ? activecolumns : retiredcolumns;
}

int horselistorders(HorseListKind kind) { return kind == HorseListKind::active ? 14 : 8; }

// The result refers into list.stables or to a shared empty string, so it must not be kept beyond
// the list's life.
const std::string& ownername(const HorseList& list, int owner) {
    static const std::string none;
    if (owner < 1 || owner > list.numstables || static_cast<std::size_t>(owner) >= list.stables.size()) return none;
    return list.stables[static_cast<std::size_t>(owner)].name;
}

// The state file comes first because it holds the counts that say how many horse and stable
// records to read.
HorseList loadactivelist(const std::filesystem::path& folder) {
    SeasonState s = readstatefile(folder);
    std::vector<HorseRecord> horses = loadrecords<HorseRecord>(folder / files::horses, s.numhorses);
    return startlist(HorseListKind::active, folder, horses, s.numstables);
}

HorseList loadretiredlist(const std::filesystem::path& folder) {
    SeasonState s = readstatefile(folder);
    std::vector<HorseRecord> horses = loadrecords<HorseRecord>(folder / files::retired, retiredcount(folder));
    return startlist(HorseListKind::retired, folder, horses, s.numstables);
}

// A code outside the list's orders changes nothing. Sorting again by the order already shown moves
// no row, because the sort is stable.
void horselistorder(HorseList& list, int code) {
    if (code < 1 || code > horselistorders(list.kind)) return;
    if (list.sortstate != code) {
        list.sortstate = code;
        list.pages.restart();
    }
    sortlist(list, code);
    fillpage(list);
}

// With 95 horses the pages are rows 1 to 40, 41 to 80, 56 to 95, then 1 to 40 again.
void horselistnext(HorseList& list) {
    list.pages.next();
    horselistorder(list, list.sortstate);
}

std::optional<HorseHandOver> horselistclick(const HorseList& list, int line) {
    if (line < 0 || line > list.pages.last() - list.pages.first()) return std::nullopt;
    const ListedHorse& row = list.horses[static_cast<std::size_t>(list.pages.first() + line)];
    return passlistedhorse(list.folder, row.horse.name, row.record);
}

bool retiredlistopens(const std::filesystem::path& folder, Dialogs& dialogs) {
    if (retiredcount(folder) != 0) return true;
    dialogs.message(noretiredmessage);
    return false;
}

}  // namespace trevalon
