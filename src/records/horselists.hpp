#pragma once
// The two horse lists: every horse of horse.dat (the active list) or of retired.dat (the
// retired list), forty rows a page, in the order of the column button last pressed. Each
// press sorts the list's own copy again; equal keys keep the order the previous press left.
// Neither list writes a record file: they sort a copy, never the file.
#include "data/dialogs.hpp"
#include "data/records.hpp"
#include "records/handover.hpp"
#include "records/listpages.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

// A horse of a list with the record it was read from: the rows move, the record stays theirs.
struct ListedHorse {
    int record = 0;
    HorseRecord horse;
};

enum class HorseListKind { active, retired };

// One column of a list window: its list box, the button over it (none for the retired list's
// "Dead"/"Alive" column) and the button's caption.
struct HorseListColumn {
    const char* list;
    const char* button;  // nullptr: no button
    const char* caption;
};

// The columns left to right; the column of button code c is element c - 1.
const std::vector<HorseListColumn>& horselistcolumns(HorseListKind kind);
// The number of orders: 14 for the active list, 8 for the retired one.
int horselistorders(HorseListKind kind);

struct HorseList {
    HorseListKind kind = HorseListKind::active;
    std::filesystem::path folder;
    int numstables = 0;
    std::vector<ListedHorse> horses{1};    // element 0 unused
    std::vector<StableRecord> stables{1};  // element 0 the empty stable of owner 0
    int sortstate = 0;                     // the order shown, 1.. horselistorders(kind); 0 before the first
    ListPages pages;
    // The page shown: for each column, its lines top to bottom.
    std::vector<std::vector<std::string>> columns;
};

// The windows' loads: the season state file, the horses and stable.dat, then the name order
// on the first page. A missing or short file is a FileError, but a missing retired.dat or
// treva.ddd reads as no retired horses: the first retirement makes them.
HorseList loadactivelist(const std::filesystem::path& folder);
HorseList loadretiredlist(const std::filesystem::path& folder);

// A column button: a new order starts at the first page, the order shown keeps its page.
void horselistorder(HorseList& list, int code);
// "Next 40".
void horselistnext(HorseList& list);
// A click on line `line` (from 0) of the name column: hands that row's horse to its card by
// pass.dat. Nothing for a line that the page does not show.
std::optional<HorseHandOver> horselistclick(const HorseList& list, int line);

// The name of the stable that owns a horse; empty for owner 0 and for a number that names no
// stable of the list.
const std::string& ownername(const HorseList& list, int owner);

// The hub's "Retired Horses": false, after "No retired horses yet!", when there is no retired
// horse; true when the list may open.
bool retiredlistopens(const std::filesystem::path& folder, Dialogs& dialogs);

}  // namespace trevalon
