#pragma once
// The race calendar: which codes each day's twelve race slots carry. The special days put
// their series and invitational codes into fixed slots; every other slot is drawn.
#include "data/random.hpp"

#include <filesystem>
#include <vector>

namespace trevalon {

// Days 6, 7, 13, 14, ... of every season: the day number leaves 6 or 0 when divided by 7.
// No series or invitational day is dark.
bool isdarkday(int day);

// True when the day fixes at least one slot (25 days between 9 and 198).
bool isspecialday(int day);
// The code a special day fixes in a slot 1..12, or 0 when the slot is drawn.
int fixedcode(int day, int slot);

// The lines of day N's race card file for day 1..365: the twelve slot codes, preceded by
// twelve 999 on a dark day (so 24 codes; readers take the first twelve). A dark day still
// makes every draw of an ordinary day, so the sequence of draws never depends on darkness.
// Throws std::out_of_range for a day outside the calendar.
std::vector<int> drawcardcodes(int day, Rng& rng);
// The same with the darkness given by the caller.
std::vector<int> drawcardcodes(int day, bool dark, Rng& rng);

// Writes day N's race card ("day N.scd") and its empty entry file ("sked N.scd", 120 zeros),
// replacing earlier ones. The first form takes the darkness from isdarkday.
void drawcard(const std::filesystem::path& folder, int day, Rng& rng);
void drawcard(const std::filesystem::path& folder, int day, bool dark, Rng& rng);

}  // namespace trevalon
