#pragma once
// The doctor: castrates one of the player's males, free of charge. A gelding runs a little
// faster and steadier and never breeds.
#include "data/fileio.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"

#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* doctorcaption = "Doctor";
inline constexpr const char* castratecaption = "Click to castrate the highlighted horse.";
inline constexpr const char* castratedmessage = "This horse has been castrated and can no longer breed.";
inline constexpr const char* doctorhelp =
    "Castration - This is a very touchy subject.  If you castrate your horse he may and most likely will run faster "
    "and stay focused. The down side is that you will never be able to breed this horse.  Tough decision. ";

struct Doctor {
    fs::path folder;
    SeasonState state;
    std::vector<HorseRecord> horses{1};
    // List1: the eligible males, each row with the record it was built from.
    std::vector<std::string> List1;
    std::vector<int> List1records;
    int selected = -1;  // the row picked, -1 none
    bool Label2visible = false;
    std::string Label2;
};

// A horse the doctor may castrate: the player's, male, above age 1, active, not gelded.
bool castratable(const HorseRecord& h);

// Reads the state and the horses and lists the eligible males in record order. A missing or
// short file is a FileError.
void loaddoctor(Doctor& d, const fs::path& folder);

// A click on row `row`: the row is picked and "Castrate" shows its caption.
void doctorpick(Doctor& d, int row);

// The castration of the picked row's horse, one step of the game; false when no row is
// picked (nothing is written).
bool castrate(Doctor& d);

// The ratings after the operation: three more, at most 95.
void geld(HorseRecord& h);

}  // namespace trevalon
