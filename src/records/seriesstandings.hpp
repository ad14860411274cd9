#pragma once
// The points standings of the running season's series of one gait: the top twenty
// two-year-olds, the top twenty three-year-olds and the top fifty of four and older, with the
// player's own horses of that gait apart. Every build reads horse.dat afresh.
#include "records/handover.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

// The table sizes: the qualifier counts of the series.
inline constexpr int babyseriesrows = 20;
inline constexpr int championshiprows = 20;
inline constexpr int mainseriesrows = 50;

struct SeriesStandings {
    std::filesystem::path folder;
    int showtrotters = 0;
    // The series titles as the window first shows them.
    std::string Label2 = "Baby Pacing Series";
    std::string Label3 = "KMR Championship Series";
    std::string Label4 = "KMR Pacer Series";
    std::string Label13;
    // The three tables (names and points) and the record behind each line (0 for an empty one).
    std::vector<std::string> lst2yearolds, List4;
    std::vector<std::string> lst3yearolds, List6;
    std::vector<std::string> lst4yearolds, List5;
    std::vector<int> records2, records3, records4;
    std::vector<std::string> List7;  // the player's horses of the gait, in record order
    std::string Label1;              // the player's places in the tables, each line ended by CR
};

// The window's load: the pacers. A missing or short state file or horse.dat is a FileError.
SeriesStandings loadseriesstandings(const std::filesystem::path& folder);
// The click of Label13: pacers to trotters, or back to the pacers by the load.
void seriesswitch(SeriesStandings& standings);
// A click on line `line` (from 0) of table 2, 3 or 4 (lst2yearolds, lst3yearolds,
// lst4yearolds); nothing for an empty line.
std::optional<HorseHandOver> seriesclick(const SeriesStandings& standings, int table, int line);

// The "Series Info" message.
std::string seriesinfo();

}  // namespace trevalon
