#pragma once
// One race day played with nobody at the windows, through the calls the windows make: the
// hub's start-up, "Go To Races/Advance", the raceway pressed through the day unwatched (no
// claim box ticked) and the day end. The season program plays a game forward with it.
#include "data/random.hpp"
#include "raceday/race.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trevalon {

struct PlayedDay {
    // False when the hub does not open racing today (no game, auction day before the
    // auction, the close of the year, a broke stable): nothing after the start-up ran.
    bool raced = false;
    int day = 0;  // the day the hub opened on
    // What the hub's start-up said in its message boxes.
    std::vector<std::string> messages;
};

// Any FileError from the hub's computer entries, the raceway or the day end goes to the caller.
PlayedDay playraceday(const std::filesystem::path& folder, Rng& rng, const RaceSeeder& seeder = clockseeder);

// The next day of the season played as the season program plays it: day 199 closes the year
// (`yearclosed`), day 1 holds the auction (start, every round, end) as a player who does not bid,
// any other day is a race day. `raced` and `yearclosed` both false: the hub opened no racing.
struct NextDay {
    int day = 0;
    int year = 0;
    bool raced = false;
    bool yearclosed = false;
    std::vector<std::string> messages;
};
NextDay playnextday(const std::filesystem::path& folder, Rng& rng, const RaceSeeder& seeder = clockseeder);

// A race seeder that draws each race's seed from the game's own generator, so that one seed
// for the game gives one folder, race for race.
void generatorseeder(Rng& rng);

// How the season program's generator starts on a folder: from a new seed; else, in a seeded
// game, where its last step left it (trevalon.rng); else from the clock. For a seeded game
// the result is the generator seeder, and every step on this thread keeps the generator's
// state; otherwise the clock seeder. A trevalon.rng that holds no state is a FileError.
RaceSeeder startgenerator(const std::filesystem::path& folder, std::optional<std::uint64_t> seed, Rng& rng);

}  // namespace trevalon
