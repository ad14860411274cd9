/*
 * Builds the same race surroundings in memory at every call: raceworld fills the record tables and
 * racesetup the entries that point into them. The two share day 5, which is also the horses'
 * nextday, and racesetup names horses 1 to 10, so the world used with it needs at least ten
 * horses.
 */
#pragma once
// A small world for races: ten stables with a driver and a trainer each, free drivers to
// spare, and ten pacers of middling class, horse i owned by stable i and entered in post i.
#include "raceday/race.hpp"
#include "season/world.hpp"
#include "data/gamefiles.hpp"

#include <string>

namespace trevalon::fixture {

inline World raceworld(int numhorses = 10, int numdrivers = 20) {
    World w;
    w.state.theday = 5;
    w.state.theyear = 2001;
    w.state.numhorses = numhorses;
    w.state.numstables = 10;
    w.state.numdrivers = numdrivers;
    w.state.numtrainers = 10;
    // One record more than there are horses, so that an id is its own index and slot 0 stays
    // blank.
    w.horses.resize(static_cast<std::size_t>(numhorses) + 1);
    for (int i = 1; i <= numhorses; ++i) {
        HorseRecord& h = w.horses[static_cast<std::size_t>(i)];
        h.id = static_cast<std::int16_t>(i);
        h.name = std::string("Runner ") + std::to_string(i);
        h.name.resize(20, ' ');
        h.age = 4;
        // Past horse 10 this names a stable outside the table, so a caller with more horses deals
        // the owners out again, as RacewayDay::world does.
        h.owner = static_cast<std::int16_t>(i);
        h.gait = 2;
        h.nextday = 5;
        h.raceclass = 5;
        h.speed = static_cast<std::int16_t>(45 + 2 * i);
        h.acceleration = static_cast<std::int16_t>(35 + i);
        h.stamina = static_cast<std::int16_t>(50 + i);
        h.control = 40;
        h.legwork = 40;
        h.health = 100;
        // Ten horses take 1 to 5, then 0, then 1 to 4, so every value from 0 to 5 is present.
        h.driverorders = static_cast<std::int16_t>(i % 6);
        h.besttime = 200;
    }
    w.stables.resize(11);
    for (int s = 1; s <= 10; ++s) {
        StableRecord& st = w.stables[static_cast<std::size_t>(s)];
        st.id = static_cast<std::int16_t>(s);
        st.cash = 100000;
    }
    w.drivers.resize(static_cast<std::size_t>(numdrivers) + 1);
    for (int d = 1; d <= numdrivers; ++d) {
        DriverRecord& dr = w.drivers[static_cast<std::size_t>(d)];
        dr.id = static_cast<std::int16_t>(d);
        dr.employer = static_cast<std::int16_t>(d <= 10 ? d : 0);
    }
    w.trainers.resize(11);
    for (int t = 1; t <= 10; ++t) {
        w.trainers[static_cast<std::size_t>(t)].id = static_cast<std::int16_t>(t);
        w.trainers[static_cast<std::size_t>(t)].employer = static_cast<std::int16_t>(t);
    }
    return w;
}

inline RaceSetup racesetup(int racecode = 20, bool highspeed = false) {
    RaceSetup s;
    s.day = 5;
    s.racenumber = 3;
    s.racecode = racecode;
    for (int p = 0; p < 10; ++p) s.entries[static_cast<std::size_t>(p)] = p + 1;
    s.trackroll = 10;
    s.highspeed = highspeed;
    return s;
}

// The seed is captured by value, so the seeder may outlive this call; each run of it restarts the
// generator.
inline RaceSeeder fixedseed(std::uint64_t seed) {
    return [seed](Rng& rng) { rng.seed(seed); };
}

}  // namespace trevalon::fixture
