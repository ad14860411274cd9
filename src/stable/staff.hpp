#pragma once
// The two staff windows without their controls: every trainer (every driver) of the game in
// pages of forty, in one of twelve orders, and the hire that contracts one to the player's
// stable. The window keeps its own copy of the staff and the stables from opening to its way
// out; only the way out writes them.
#include "data/dialogs.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "records/listpages.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

namespace trevalon {

// The columns of a staff window, left to right; the button above each sorts by it.
enum class StaffColumn {
    name, employer, races, wins, places, shows, prize, careerraces, careerwins, careerplaces, careershows, careerprize
};
inline constexpr int staffcolumns = 12;

// What one of the two windows says and how its name order runs.
struct StaffTexts {
    const char* caption;
    const char* file;
    const char* namebutton;      // Command1
    const char* employerbutton;  // Command3
    const char* nextbutton;      // cmdNext40
    const char* hirebutton;      // cmdHire
    const char* title;           // Label3
    const char* blurb;           // Label4
    const char* busy;            // the chosen one works for a stable already
    const char* hired;           // the chosen one now works for the player
    const char* fired;           // joined after `hired`, then the released one's 25-character name
    bool nameascending;          // A before Z
    StaffColumn opening;         // the order the window opens on
};

inline constexpr const char* staffavailable = "Available";
inline constexpr const char* staffyearlabel = "CURRENT YEAR";
inline constexpr const char* staffcareerlabel = "CAREER";
inline constexpr std::array<const char*, staffcolumns - 2> stafffigurebuttons{
    "RACES", "WINS", "PLACE", "SHOW", "Prize Money", "RACES", "WINS", "PLACE", "SHOW", "Prize Money"};

inline constexpr StaffTexts trainertexts{
    "Hire a trainer",
    files::trainers,
    "TRAINER NAME",
    "Working For",
    "Next 40 Trainers",
    "Hire Trainer",
    "HIRE TRAINER",
    "Trainers will do many things.  Keep your horses healthy, train them in key areas of racing and help you at "
    "auctions!",
    "This trainer is already working for someone.",
    "This Trainer is now contracted to your stable!",
    " You have fired trainer ",
    false,
    StaffColumn::employer,
};

inline constexpr StaffTexts drivertexts{
    "Drivers",
    files::drivers,
    "DRIVER NAME",
    "Current Stable",
    "Next 40 Drivers",
    "Hire Driver",
    "HIRE DRIVER",
    "You gonna let anybody drive your horses or you gonna hand pick em ?  Be careful.  Some guys are good, but some "
    "just don't have a clue.",
    "This Driver is already working for someone.",
    "This Driver is now contracted to your stable!",
    " You have fired Driver ",
    true,
    StaffColumn::name,
};

// One of the two windows' copy of the game: R is TrainerRecord or DriverRecord.
template <class R>
class StaffList {
public:
    static const StaffTexts& texts() {
        if constexpr (std::is_same_v<R, TrainerRecord>)
            return trainertexts;
        else
            return drivertexts;
    }

    // One row of the staff array: the record and the record number it was read from, which
    // the way out puts it back at whatever order the array is in.
    struct Member {
        int record = 0;
        R rec;
    };

    // The load: the season state file, stable.dat and the staff file by the state's counts,
    // then the window's opening order on its first page. A missing or short file, or a
    // record that works for a stable the game does not have, is a FileError.
    static StaffList load(const std::filesystem::path& folder);

    // A column button: the whole array sorted by that column's order (equal keys keep the
    // order the previous sort left), then the first page.
    void sortby(StaffColumn column);
    // "Next 40": the following page, after the last the first again.
    void nextpage();

    // The rows of the page shown, one vector per column (Windows-1252 texts).
    std::array<std::vector<std::string>, staffcolumns> page() const;
    // The array element that row `row` (0-based) of the page shown holds; 0 for no such row.
    int element(int row) const;

    // The hire button with row `row` of the page selected (-1 for none). Tells the player
    // what happened; changes only the window's copy.
    void hire(int row, Dialogs& dialogs);

    // The way out: the array sorted back into record order, then stable.dat and the staff
    // file rewritten whole, as one step of the game.
    void wayout();

    std::filesystem::path folder;
    SeasonState state;
    std::vector<StableRecord> stables{1};
    std::vector<Member> staff{1};  // element 0 is never used
    ListPages pages;
    StaffColumn order = StaffColumn::name;
};

using TrainerList = StaffList<TrainerRecord>;
using DriverList = StaffList<DriverRecord>;

// The record number of the last record in record order that works for the player's stable
// (`employer` 1), 0 when none does: the player's trainer or driver.
int playerstaff(const std::vector<TrainerRecord>& trainers);
int playerstaff(const std::vector<DriverRecord>& drivers);

}  // namespace trevalon
