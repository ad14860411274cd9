#pragma once
// A horse's figures of the season and of its career, and its next race day, as every window
// that shows a horse shows them: the cards, the stable window and the sale.
#include "data/records.hpp"

#include <string>

namespace trevalon {

// Races, wins, places, shows and prize money, this season and over the career
// (Windows-1252).
struct FigureTexts {
    std::string lblraces, lblwin, lblplace, lblshow, lblprize;
    std::string lblcareerraces, lblcareerwin, lblcareerplace, lblcareershow, lblcareerprize;
    bool operator==(const FigureTexts&) const = default;
};

// The ten texts of a horse's record: the counts as plain numbers, the prizes as money.
void fillfigures(FigureTexts& texts, const HorseRecord& h);

// The "Next day scheduled:" line for a horse's `nextday`.
std::string scheduledline(int nextday);

}  // namespace trevalon
