#pragma once
// The eight series: the hub's series lists and heat fields, the pacing qualifiers and
// finalists it marks on the horse records, and the heat-finisher lists the raceway writes
// for the hub to read.
#include "season/invitations.hpp"
#include "season/world.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace trevalon {

// HorseRecord.seriesentry marks.
inline constexpr int babypacerqualified = 1;
inline constexpr int pacechampionshipqualified = 2;
inline constexpr int pacingseriesqualified = 3;
inline constexpr int babypacerfinalist = 10;
inline constexpr int pacechampionshipfinalist = 20;
inline constexpr int pacingseriesfinalist = 30;

// The five series lists drawn into the heats (days 22, 85, 171, 172, 173).
const std::vector<ListDraw>& seriesdraws();

// Day 170: ranks the pacers of 2, of 3 and of 4 or more by points, rewrites pacing1.ddd (20),
// pacing2.ddd (20) and pacing3.ddd (50) with their names, a place beyond the horses found
// written as 20 NUL characters; a newspaper item for each qualifier of stable 1; then reads the
// three lists back, pacing3.ddd first, and marks every horse whose name a line holds with 3,
// 2 or 1. Writes horse.dat back when `writehorses` (the hub read it whole). A free slot is
// never ranked or marked. A list that cannot be read back marks nobody (noted in result).
void qualifypacers(const std::filesystem::path& folder, World& world, bool writehorses, SeasonJobsResult& result);

// Day 183: places the marked qualifiers, in record order, into the heats of day 190 (mark 3:
// slots 5 to 9; mark 1: slots 1 and 2; mark 2: slots 3 and 4; a count above the slots places
// nothing) and appends two honours lines for every one of them; a qualifier posted in another
// race of day 190 keeps its honours but takes no heat. Posts no qualifier took keep
// what the entry file held. No horse record changes.
void fillpacingheats(const std::filesystem::path& folder, const World& world);

// Day 191: marks the finishers that pacing3.ddd, pacing2.ddd and pacing1.ddd list by name
// with 30, 20 and 10, writes horse.dat back when `writehorses`, and places the first ten of
// each mark in record order into slots 5, 4 and 3 of day 198, passing over a finalist posted
// in another race of that day (an invitation) for the next. A missing list marks nobody.
void fillpacingfinals(const std::filesystem::path& folder, World& world, bool writehorses, SeasonJobsResult& result);

// How the raceway lists the finishers of one series heat.
struct HeatListRule {
    int list = 0;            // qualifier list 1..4
    bool names = false;      // the 20-character name; otherwise the record number
    bool firstheat = false;  // the group's first heat: its winner starts the file anew
    int places = 0;          // places 1..places are listed
};
// nullptr for a code whose finishers are not listed (every code but the heats).
const HeatListRule* heatlistrule(int code);

// The raceway's write as a finisher of a series heat crosses the line: when the heat lists
// that place, its winner of the group's first heat starts the list anew and every other
// listed place is appended. Returns whether a line was written.
bool writeheatfinisher(const std::filesystem::path& folder, int code, int place, int recordnumber,
                       std::string_view name20);

// On the day a group's heats are run, the hub takes the group's list away after the day's
// jobs, so that the heats start it afresh and a heat that is not run can never leave another
// day's finishers in it: pacing1.ddd on days 30 and 92, pacing4.ddd on 185, 186 and 187,
// pacing1.ddd to pacing3.ddd on day 190.
void clearheatlists(const std::filesystem::path& folder, int theday);

}  // namespace trevalon
