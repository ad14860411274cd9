#pragma once
// The player's stable window without its window: the load, the picked horse, the day view,
// the treatment choice and the save at "Exit". The window only binds controls to what is here.
#include "data/passfile.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "records/figuretexts.hpp"
#include "season/world.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* yourstablecaption = "Your Stable";
inline constexpr const char* scheduleprompt = "Choose a horse to the left and then click on an empty slot to schedule him";
inline constexpr const char* retirecaption = "Click Here To Retire This Horse";
inline constexpr const char* championshipdaytitle = "KMR Pacing Championship";
inline constexpr int championshipcode = 55;

// The help menu: item name, caption and the message of its box.
struct StableHelp {
    const char* name;
    const char* caption;
    std::string message;
};
extern const std::array<StableHelp, 6> stablehelp;

// The treatment items 1..4: name and caption.
struct TreatmentItem {
    const char* name;
    const char* caption;
};
extern const std::array<TreatmentItem, 4> treatmentitems;

// A row of a list the player clicks to act on a horse: its text and the record it was built
// from, so a command acts on that record even when two horses share the name.
struct HorseRow {
    std::string text;  // the 20-character name as stored
    int record = 0;
    bool operator==(const HorseRow&) const = default;
};

// The facility table, in the window's order: Picture3..12, Picture15, Picture1, Picture16.
enum class Facility {
    stables, equipmentbarns, storagebarns, largesheds, smallsheds, hands, sliders, aerogliders,
    stealthriders, trainingbuggies, sulkyparts, trailers, practicetrack
};
inline constexpr int facilitycount = 13;

struct FacilityShown {
    bool picture = false;
    bool number = false;     // the number label is shown (the field is 2 or more)
    std::string count;       // its text
    bool operator==(const FacilityShown&) const = default;
};

// The picked horse's figures as the labels show them.
struct PickedFigures : FigureTexts {
    std::string Label21, Label23, lblgait, lblscheduled;
};

struct YourStable {
    std::filesystem::path folder;
    World world;                       // state, horses, trainers, stables, drivers
    std::vector<HorseRecord> retired{1};
    int retiredcount = 0;
    // Whether each file was read whole: a file not read whole is never written back.
    bool stateread = false, horsesread = false, stablesread = false;
    int playertrainer = 0;             // record number, 0 for none
    int playerdriver = 0;
    int currentday = 0;

    // The shown day: its codes and entries as read, and what the day view shows.
    RaceCard codes{};
    Entries entries{};
    std::array<std::string, 12> Race;                  // titles
    std::array<std::array<HorseRow, 10>, 12> List1;   // rows; record 0 and "" for an empty post

    // Controls.
    std::string Label14;
    std::vector<HorseRow> List2;
    std::vector<HorseRow> List4;
    std::string lblTrainer = "None", lblJockey = "None";
    std::string lblmoney, lblfeed, lblvitamin, lblsupplies;
    std::string lblhorsecapacity, lblequipmentcapacity, lblfeedcapacity;
    std::array<FacilityShown, facilitycount> facilities{};
    PickedFigures figures;
    int picked = -1;                   // row of List2, -1 for none
    bool History = false, mnuRetire = false, mnuTimeHorse = false;  // enabled (before asking if built)
    bool Label25 = false;              // visible
    bool dayview = false;              // the twelve races, Label2, Label3, Label6, Label7, schedulewho
    bool List4visible = true;
    std::string Label7, schedulewho;
    int ticked = 0;                    // treatment item ticked, 0 for none
    bool Stabletreatment = true;       // the menu is there
};

// The menu items and double-clicks of the window that open another window, for the question
// of which of them may be used.
enum class StableMenu {
    Hiretrainer, Hirejockey, Hirehands, purchaseequipment, purchasestable, purchasefeed, mnuTimeHorse,
    horsesell, horsebreed, mnuCastrate, Profitsheet, History, mnuNewspaper, mnuStablehistory,
    HorseChanges,        // List2 double-click: the owner's horse card
    RetiredHorseChanges  // List4 double-click: the retired horse's owner card
};

// Whether an item is enabled now: for "Horse History" and "Time Horse", a horse picked.
bool stablemenuenabled(const YourStable& ys, StableMenu item);

// The load, in its thirteen steps; reads on past every missing or short file.
void loadyourstable(YourStable& ys);

// "It is Day 5 in 2001      " and stable 1's 25-character name as stored, then " Stables".
std::string yourstabletitle(int theday, int theyear, const std::string& stablename25);

// Fills the day view for day `day` (titles, rows, codes, entries); reads on past faults.
void showraces(YourStable& ys, int day);

// A click on row `row` of List2: the figures of the record the row was built from, read
// afresh from horse.dat (a FileError when it cannot be read).
void pickhorse(YourStable& ys, int row);

// The picked horse's record number, 0 for none.
int pickedrecord(const YourStable& ys);

// "Schedule": shows the day view.
void showschedule(YourStable& ys);

// "Previous Day" (-1) and "Next Day" (+1): 1 and 198 wrap to each other.
void browseday(YourStable& ys, int step);

// A treatment item 1..4: ticked and kept in the window's stable 1; nothing is written.
void choosetreatment(YourStable& ys, int treatment);

// "Exit": stable records 1..numstables written back as one step. A stable.dat the load could
// not read whole is read again first (a FileError when it still cannot be read), so a
// partly read file is never written back; the treatment choice is kept.
void saveyourstable(YourStable& ys);

// Before a command writes horse.dat: when the load could not read the state file or horse.dat
// whole, both are read again, a FileError when they still cannot be.
void readhorseswhole(YourStable& ys);


// The type word: "Colt", "Filly", "Horse", "Gelding" or "Mare".
std::string typeword(const HorseRecord& h);

}  // namespace trevalon
