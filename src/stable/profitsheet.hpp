#pragma once
// The profit sheet: the player stable's income and expenses of the season, their sums and the
// profit or loss. It only reads.
#include "data/records.hpp"

#include <array>
#include <filesystem>
#include <string>

namespace trevalon {

inline constexpr const char* profitsheetcaption = "Profit/Loss Sheet";

// One line of the sheet: the caption label, its text, the value label, its help ("" for none).
struct SheetLine {
    const char* caption;
    const char* text;
    const char* value;
    const char* help;
};

// The five income lines, then the ten expense lines, top to bottom.
extern const std::array<SheetLine, 5> incomelines;
extern const std::array<SheetLine, 10> expenselines;

struct ProfitSheet {
    std::string lblstable;
    std::string Label19;
    std::array<std::string, 5> income;     // lblwinnings .. lblstud
    std::array<std::string, 10> expenses;  // lblfees .. lbltrans
    std::string lbltotal, lbltotals, lblprofit;
};

// The sheet from stable 1's ledger fields and the season's year.
ProfitSheet profitsheet(const StableRecord& stable, int theyear);

// The load: the season state and stable.dat, read on past a missing or short file (what
// cannot be read shows as 0).
ProfitSheet loadprofitsheet(const std::filesystem::path& folder);

// The help message of a line caption's text ("Winnings", ...); "" for "Total", "PROFIT/LOSS"
// and any other text.
std::string sheethelp(const std::string& captiontext);

}  // namespace trevalon
