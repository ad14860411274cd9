#pragma once
// The hub's behaviour without its window: the start-up, the menus by situation, the broke
// test, day navigation, auto-advance and the race-list click. The window only binds
// controls to what is here.
#include "data/dialogs.hpp"
#include "data/random.hpp"
#include "season/dayview.hpp"
#include "season/world.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace trevalon {

inline constexpr int brokelimit = -25000;
inline constexpr int hubtimerms = 3500;
inline constexpr const char* hubcaption = "Trevalon Harness Racing";
inline constexpr const char* brokemessage = "Your stable is broke!  You are done my friend.  Have to try again!";
inline constexpr const char* notrainermessage = "You must hire a trainer first.  Go to YOUR STABLE and hire one.";
inline constexpr const char* noretiredmessage = "No retired horses yet!";

// What the hub's controls show after a start-up or an action.
struct HubControls {
    // Menu items by situation (before asking whether their windows exist yet).
    bool goRaces = false;
    bool Auction = false;
    bool Endyear = false;
    bool lblAuction = false;  // visible
    bool lblLoading = false;
    bool Label7 = false;      // newspaper notice, shown with Picture1
    std::string info;         // Windows-1252
    DayView view;             // Race titles, List1 rows (stored 20-character names), whatday
};

struct Hub {
    std::filesystem::path folder;
    // No season state file: only "Start New Game" and "Quit" are offered.
    bool gamepresent = false;
    World world;
    int theday = 0;
    int theyear = 0;
    int currentday = 0;
    int playertrainer = 0;
    int autoadvance = 0;
    int auctionflag = 0;
    int newsflag = 0;
    // Whether the state file and each record file were read whole: a file not read whole is
    // never written back, and the record counts are only trusted from a state file read whole.
    bool stateread = false;
    bool horsesread = false;
    bool trainersread = false;
    bool stablesread = false;
    bool driversread = false;
    HubControls controls;
};

// The menu items of the hub, for the question of which of them may be used.
enum class HubMenu {
    Newgame, Auction, Endyear, Quit, goRaces, pacingleaders, hrsTransactions, rtdHorses, View, Yourstable, mnuRecords,
    mnuLeaders  // the career leaders
};

// Whether a menu item is enabled now: the situation, and whether a game is present.
bool hubmenuenabled(const Hub& hub, HubMenu item);

// The whole start-up, in its fifteen steps; reads on past every failure.
void hubstartup(Hub& hub, Dialogs& dialogs, Rng& rng);

// "It is Day 5 in 2001      Kestmoor Stables" from the day, the year and stable 1's name.
std::string hubinfo(int theday, int theyear, const std::string& stablename);

// Day navigation: moves currentday by step (-1, +1, -7, +7) with the season's bounds and
// redraws the day view; does nothing unless racing is open.
void hubmoveday(Hub& hub, int step);

// The day a step leads to: below 1 becomes 198, above 198 becomes 1.
int boundday(int day);

// Redraws the day view for hub.currentday (titles, rows, whatday).
void hubshowraces(Hub& hub);

// The auto-advance labels.
void hubautoadvance(Hub& hub, bool on);

// Whether a tick of Timer1 presses "Go To Races/Advance".
bool hubtimerfires(const Hub& hub);

// "Go To Races/Advance": the computer entries for the coming days, every horse written back.
// The progress line goes to `progress` (Label4).
void hubgoraces(Hub& hub, Rng& rng, const std::function<void(const std::string&)>& progress);

// The "Auction" item: a stable without a trainer is told to hire one first and nothing else
// happens (false); with a trainer the auction may open (true).
bool hubauction(const Hub& hub, Dialogs& dialogs);

// A click on row `row` of race list `list`: writes the row's name to pass.dat as record 1.
// Returns false (and writes nothing) for an empty row.
bool hubraceclick(Hub& hub, int list, int row);

}  // namespace trevalon
