#pragma once
// The stables view: any stable's horses with this year's figures, its money, its driver and
// its trainer. It reads the world when it opens and writes nothing.
#include "data/records.hpp"
#include "data/statefiles.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

// One line of the horse columns, with the horse.dat record it was built from, so a click on
// the name opens the card of that horse and not of another of the same name.
struct StableHorseRow {
    int record = 0;
    std::string name;   // List2: the 20-character name
    std::string age;    // List8
    std::string races;  // List3
    std::string wins;   // List4
    std::string places; // List5
    std::string shows;  // List6
    std::string prize;  // List7, in the currency format
};

struct StablesView {
    std::filesystem::path folder;
    SeasonState state;
    std::vector<HorseRecord> horses;  // element i is record i
    std::vector<TrainerRecord> trainers;
    std::vector<StableRecord> stables;
    std::vector<DriverRecord> drivers;

    std::vector<std::string> List1;  // every stable's 25-character name, in record order
    int chosen = 0;                  // the stable shown, 0 before the first click
    std::vector<StableHorseRow> rows;
    std::string Label8;   // the chosen stable's money
    std::string Label10;  // its driver
    std::string Label14;  // its trainer
};

// Reads the season state file and the four record files; a missing or short one is a
// FileError naming it.
StablesView loadstablesview(const std::filesystem::path& folder);

// A click on line `line` (0-based) of List1: stable line + 1. A line that names no stable
// changes nothing.
void showstable(StablesView& view, int line);

// The horse of line `line` (0-based) of List2, or nothing for a line that is not there.
const StableHorseRow* stablehorse(const StablesView& view, int line);

}  // namespace trevalon
