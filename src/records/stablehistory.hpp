#pragma once
// The stable history: the player's profit and final ranking over the last ten seasons, a bar
// a season. It writes nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace trevalon {

inline constexpr int stablehistoryseasons = 10;
// Bars are measured in twips, as the window lays them out (15 twips a pixel on a plain screen).
inline constexpr int twipsperpixel = 15;
inline constexpr int profitbarleft = 1920;  // the bars' left edge
inline constexpr int historylineleft = 3900;    // the upright line across the rows
inline constexpr std::int64_t unusedbarwidth = 1095;

// The bar of one season's profit: a twip for every whole 1,000 dollars of profit + 2,000,000,
// 1 twip when that is not above 0. In 64 bits, so no profit a season can hold overflows it.
std::int64_t profitbarwidth(std::int64_t profit);

struct HistoryRow {
    bool used = false;      // a row after the last season keeps its laid-out look
    int season = 0;         // k: the season 2000 + k
    std::string lblProfit;  // the profit in the currency format
    std::int64_t shpProfit = unusedbarwidth;  // the bar's width in twips
    std::string lblrank;    // "Ranked # 3"
};

struct StableHistoryView {
    std::string Label1 = "Stable History / Accomplishments";
    std::string Label2 = "Stable Profits Over Past 10 Years";
    int theyear = 0;
    int seasons = 0;      // Y: the number of the current season
    int firstshown = 0;   // the season in row 1
    std::array<HistoryRow, stablehistoryseasons> rows{};
};

// Reads the season state file for the year and history.dat records 1..Y; a missing or short
// file is a FileError naming it.
StableHistoryView loadstablehistory(const std::filesystem::path& folder);

}  // namespace trevalon
