#pragma once
// The end of a race day: the season moves to the next day and the day just raced gets a
// fresh card for next season. The upkeep of the same unload lives in upkeep.hpp.
#include "data/random.hpp"
#include "data/statefiles.hpp"
#include "season/world.hpp"

#include <filesystem>

namespace trevalon {

// Whether a day's card is a dark one: a dark card carries 999 in every slot, so slot 2 tells.
bool darkcard(const RaceCard& racecode);

// `savefile`: theday + 1 in world.state, the season state file rewritten with it (every other
// line as the world holds it), then the card of the day just raced drawn afresh for next
// season with an empty entry file, dark when `racecode` (the card the raceway raced) was dark.
// Only days 1..198 are raced; any other day throws std::out_of_range before anything is written,
// since days 199..365 keep the cards of the new game.
void savefile(const std::filesystem::path& folder, World& world, const RaceCard& racecode, Rng& rng);

// The same, reading the card of world.state.theday from its file (still the card just raced).
void savefile(const std::filesystem::path& folder, World& world, Rng& rng);

// The whole close of a raced day in its order: savefile, then the daily upkeep (upkeepday),
// which therefore dates its news with the new day.
void endraceday(const std::filesystem::path& folder, World& world, const RecordBook& book, const RaceCard& racecode,
                Rng& rng);

}  // namespace trevalon
