#pragma once
// The career leader boards: the top thirty horses, drivers or trainers by a career figure,
// one board at a time. Each board sorts its kind's own copy again, so equal figures keep the
// order the previous board of the same kind left (record order before the first).
#include "data/records.hpp"
#include "records/handover.hpp"
#include "records/horselists.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

enum class LeaderKind { horses, drivers, trainers };

struct LeaderBoard {
    const char* button;
    const char* caption;
    const char* category;      // lblCategory
    const char* nameheader;    // first line of lstTop30
    const char* figureheader;  // first line of List1
    LeaderKind kind;
};

// The eight boards in the order of their buttons.
const std::vector<LeaderBoard>& leaderboards();

inline constexpr int leaderrows = 30;

struct CareerLeaders {
    std::filesystem::path folder;
    std::vector<ListedHorse> horses{1};
    std::vector<DriverRecord> drivers{1};
    std::vector<TrainerRecord> trainers{1};
    std::vector<std::string> List2;  // "#", then "1" to "30"
    int board = -1;                  // the board shown (index into leaderboards()), -1 none yet
    std::string lblCategory;
    std::vector<std::string> lstTop30;  // header, then the names
    std::vector<std::string> List1;     // header, then the figures
};

// The window's load: the season state file, horse.dat, jockey.dat and trainer.dat; no board
// yet. A missing or short file is a FileError.
CareerLeaders loadcareerleaders(const std::filesystem::path& folder);

// A board button (index into leaderboards()).
void showleaderboard(CareerLeaders& leaders, int board);

// A click on line `line` of lstTop30 (from 0, the header first). Only a horse's name on a
// horse board opens a card: the header and the names of drivers and trainers open nothing.
std::optional<HorseHandOver> leaderclick(const CareerLeaders& leaders, int line);

}  // namespace trevalon
