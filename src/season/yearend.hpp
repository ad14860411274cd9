#pragma once
// The close of the year on day 199, without its window: the season's money lists and the
// horses' honours, the stable ranking and the player's season in history.dat, ageing,
// retirements and deaths, the history files rolled to the previous season, the season
// counters and ledgers reset, and day 1 of the next year. The window `frmEndofYear` only
// shows what runyearend returns.
#include "data/random.hpp"
#include "data/records.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* yearendcaption = "End of the Year";
inline constexpr const char* toptwentyheading = "Top 20 Prize Money";
inline constexpr const char* rankingheading = "Stable Rankings";
inline constexpr int toptwentyrows = 20;

// The season's profit from the fifteen ledger fields: the five incomes less the ten expenses.
std::int64_t seasonprofit(const StableRecord& stable);
// The ranking score: the profit in whole ten thousands of dollars (1 when there was no
// profit), two for every win and one for every second place over all seasons.
std::int64_t stablescore(const StableRecord& stable);
// "#", the rank, the group's text and the year: "# 2  in winnings (3yr olds) Yr  2001 ".
// `group` is the age group 2, 3 or 4 (4 or more).
std::string honourline(int rank, int group, int year);

// Everything the window shows, texts as the game keeps them (Windows-1252; the window turns
// them into display text), and what the close did.
struct YearEndView {
    // Fixed captions.
    std::string caption = yearendcaption;
    std::string Label8 = "END OF YEAR TOP 30 MONEY WINNERS";
    std::string Label10 = "PACERS";
    std::string Label11 = "TROTTERS";
    std::string Label1 = "2 Year Olds";  // over the pacer lists
    std::string Label2 = "3 Year Olds";
    std::string Label3 = "4+ Year Olds";
    std::string Label14 = "2 Year Olds";  // over the trotter lists
    std::string Label13 = "3 Year Olds";
    std::string Label12 = "4+ Year Olds";
    std::string Label4 = "Trainers";
    std::string Label5 = "Drivers";
    std::string Label6 = "Stables Prize";
    std::string Label7 = "STABLE RANKS";
    std::string mnuMain = "Main";      // the menu that holds mnuReturn
    std::string mnuReturn = "Return";  // back to the hub, which then stands on day 1

    // Set by the close.
    std::string Label9;        // "TOP STABLE FOR 2001"
    std::string lbltopstable;  // the first-ranked stable's name, trimmed
    // The top-20 lists: the heading and then rows "1. " and the stored name, 21 rows in all;
    // rows beyond the horses or people that qualify are the rank and ". " alone.
    std::vector<std::string> lst2yearolds, lst3yearolds, lst4yearolds;  // pacers aged 2, 3, 4+
    std::vector<std::string> List3, List2, List1;                       // trotters aged 2, 3, 4+
    std::vector<std::string> lsttrainers, lstjockeys, lststables;
    // "Stable Rankings", then every stable in ranking order: "1. " and its 25-character name.
    std::vector<std::string> lstRank;

    // Not shown by the window.
    int closedyear = 0;        // the season just closed
    int newyear = 0;           // the season the state file now holds, on day 1
    YearRecord playerseason;   // what history.dat keeps for the closed season
    std::vector<int> retired;  // horse.dat numbers retired by this close, in record order
    std::vector<int> died;     // retired.dat numbers that died this year, as the close leaves the file
    // The names of the dead horses that left a full retired.dat to make room, in the order they left.
    std::vector<std::string> left;
    // horse.dat numbers whose retirement draw came up while retired.dat was full of living
    // horses: they stay active.
    std::vector<int> keptactive;
};

// The whole close of the year on the game in `folder`, which must stand on day 199. Every
// file is read and every change worked out before anything is written; the rewrites, the
// honours and the season state file (day 1 of the next year) are then one step, so a failure
// at any point leaves the season on day 199 as it stood. Throws FileError naming the file on a missing, short or
// malformed file, on a day other than 199 and on a season beyond history.dat's 1000.
// The draws: one uniform 0..9 for each retired horse that turns 10 or more, in retired.dat
// order, then one uniform 0..4 for each active horse that turns 8 or more, in horse.dat order.
YearEndView runyearend(const std::filesystem::path& folder, Rng& rng);

}  // namespace trevalon
