#pragma once
// The race calendar: one day's race card and its empty entry file.
#include "data/random.hpp"

#include <filesystem>
#include <vector>

namespace trevalon {

// Days whose number leaves 6 or 0 when divided by 7 are dark in every season.
bool isdarkday(int day);

// The lines of a day's race card: on a dark day twelve 999 first, then the twelve codes
// drawn as for any day.
std::vector<int> drawcardcodes(int day, Rng& rng);

// Writes the race card and an empty entry file of the day, replacing earlier ones.
void drawcard(const std::filesystem::path& folder, int day, Rng& rng);

}  // namespace trevalon
