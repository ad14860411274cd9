#pragma once
// The files that carry a race beyond the raceway: each race's chart, each horse's history
// of this season and the last, and the chart selector that tells the chart window which
// race to show.
//
// Lines are the text items of the game joined by commas with nothing between them: a
// number is a blank (or minus), the number and a blank; a text is bare. Every reader throws
// FileError naming the file when it is missing or a line is short or holds a non-number.
#include "data/fileio.hpp"
#include "raceday/racevalues.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

// ---- Race chart: "results D R.ddd", one line per starter in the order they finished ----

// "results 23 4.ddd".
std::string chartfilename(int day, int race);

// Name, then the twenty values: "Name padded to 20   , 3 , 1 ,..., 1 \r\n".
std::string chartline(std::string_view name, const RaceValues& values);

struct ChartLine {
    std::string name;  // as read: leading blanks gone, the padding kept
    RaceValues values;
    bool operator==(const ChartLine&) const = default;
};

// Creates the race's chart afresh, empty, replacing a chart of the same day and race (the
// winner's crossing does this before its own line goes in).
void startchartfile(const fs::path& folder, int day, int race);
// Appends one starter's line as it crosses.
void appendchartline(const fs::path& folder, int day, int race, std::string_view name, const RaceValues& values);
// Every line of the chart, to the end of the file.
std::vector<ChartLine> readchartfile(const fs::path& folder, int day, int race);

// ---- Horse history: "hse" + the 20-character name + ".ddd"; last season's: "pre" ... ----

// The horse's name padded (or cut) to its 20 characters makes the file name. A name that
// holds '/' or '\' or a control character would reach outside the game folder or make a
// name no system can hold: it is refused with FileError.
std::string historyfilename(std::string_view horsename);
std::string previoushistoryfilename(std::string_view horsename);

// "Race title, 3 ,..., 1 , 23 , 4 \r\n": the title, the twenty values, the day, the slot.
std::string historyline(std::string_view racetitle, const RaceValues& values, int day, int race);

struct HistoryLine {
    std::string racetitle;
    RaceValues values;
    int day = 0;   // 1..365
    int race = 0;  // 1..12
    bool operator==(const HistoryLine&) const = default;
};

struct HorseHistory {
    std::string nameline;  // the first line, as it stands
    std::vector<HistoryLine> lines;  // oldest first
    bool operator==(const HorseHistory&) const = default;
};

// Creates (or restarts) the horse's history with its name line alone: a new horse, and each
// horse at the year end once its season has been kept.
void starthistoryfile(const fs::path& folder, std::string_view horsename);
// Appends one race to the horse's history, creating the file when it is missing.
void appendhistoryline(const fs::path& folder, std::string_view horsename, std::string_view racetitle,
                       const RaceValues& values, int day, int race);
// This season's history, or last season's.
HorseHistory readhistory(const fs::path& folder, std::string_view horsename);
HorseHistory readprevioushistory(const fs::path& folder, std::string_view horsename);
// Either kind, by its file path.
HorseHistory readhistoryfile(const fs::path& file);
// The same, line by line into `into`, for the horse cards that read on: on a FileError the
// race lines read before the failing one are kept.
void readhistoryfile(const fs::path& file, HorseHistory& into);
// The year end: this season's history, whole lines, becomes last season's (replacing it),
// then this season's starts again with its name line alone. A horse without a history file
// throws FileError before anything is written.
void keepprevioushistory(const fs::path& folder, std::string_view horsename);

// ---- Chart selector transfer.ddd: two lines, the day and the race slot of the chart ----

struct ChartChoice {
    int chartday = 0;   // 1..365
    int chartrace = 0;  // 1..12
    bool operator==(const ChartChoice&) const = default;
};

void writetransfer(const fs::path& folder, int day, int race);
ChartChoice readtransfer(const fs::path& folder);

}  // namespace trevalon
