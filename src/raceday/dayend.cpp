/*
 * Closes a raced day: moves the season on by one day, draws a new card for the day just raced and
 * runs the daily upkeep. endraceday puts these steps under one FileCommit, which it commits after
 * the last of them.
 */
#include "raceday/dayend.hpp"

#include "data/commit.hpp"
#include "data/gamefiles.hpp"
#include "raceday/upkeep.hpp"
#include "season/calendar.hpp"
#include "season/racecodes.hpp"

#include <stdexcept>
#include <string>

namespace trevalon {

bool darkcard(const RaceCard& racecode) { return racecode[1] == darkcode; }

void savefile(const std::filesystem::path& folder, World& world, const RaceCard& racecode, Rng& rng) {
    const int raced = world.state.theday;
    if (raced < 1 || raced > lastraceday)
        throw std::out_of_range("the day end of day " + std::to_string(raced) + ", which is not a race day");
    // Moved on before the write, since the file takes its day from world.state; raced keeps the
    // old day for the card.
    world.state.theday = raced + 1;
    writestatefile(folder, world.state);
    drawcard(folder, raced, darkcard(racecode), rng);
}

void savefile(const std::filesystem::path& folder, World& world, Rng& rng) {
    const int raced = world.state.theday;
    // Tested here as well, because the card is read before the other savefile makes its own test.
    if (raced < 1 || raced > lastraceday)
        throw std::out_of_range("the day end of day " + std::to_string(raced) + ", which is not a race day");
    savefile(folder, world, readracecard(folder, raced), rng);
}

void endraceday(const std::filesystem::path& folder, World& world, const RecordBook& book, const RaceCard& racecode,
                Rng& rng) {
    FileCommit step(folder);
    savefile(folder, world, racecode, rng);
    upkeepday(folder, world, book, rng);
    // The day is over: nothing of it is left to resume.
    removefile(folder / racedayprogressfile);
    step.commit();
}

}  // namespace trevalon
