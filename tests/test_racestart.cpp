// The race start: the field, the flags, the charges, drivers and trainers, the start state
// and the order of its draws.
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "racefixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace trevalon;
using fixture::fixedseed;
using fixture::racesetup;
using fixture::raceworld;

namespace {

// A seeder that notes how many scripted draws the start made before it.
struct SeedCounter {
    std::size_t drawsbefore = 0;
    bool seeded = false;
    RaceSeeder seeder(ScriptedRng& rng) {
        return [this, &rng](Rng&) {
            drawsbefore = rng.used();
            seeded = true;
        };
    }
};

}  // namespace

TEST(RaceStart, RunsWithSevenRunnersAndSkipsWithSix) {
    for (int empty : {3, 4}) {
        SCOPED_TRACE(empty);
        World w = raceworld();
        for (int h = 1; h <= 10; ++h) w.horses[h].dayssincerace = 9;
        RaceSetup s = racesetup();
        for (int p = 10 - empty; p < 10; ++p) s.entries[p] = 0;
        Rng rng(3);
        const World before = w;
        auto race = startrace(w, s, rng, fixedseed(1));
        // The entered horses' next race day is cleared either way.
        for (int p = 0; p < 10 - empty; ++p) EXPECT_EQ(w.horses[p + 1].nextday, 0);
        if (empty == 3) {
            ASSERT_TRUE(race);
            EXPECT_EQ(race->runnercount(), 7);
            EXPECT_EQ(w.horses[1].dayssincerace, 0);
        } else {
            EXPECT_FALSE(race);
            // Nothing else: no money, no days since racing.
            for (int h = 1; h <= 10; ++h) EXPECT_EQ(w.horses[h].dayssincerace, 9);
            EXPECT_EQ(w.stables, before.stables);
        }
    }
}

TEST(RaceStart, RunnersAreTheEnteredPostsAndAFreeSlotNeverRuns) {
    World w = raceworld();
    w.horses[4].nextday = freeslotday;  // a free slot drawn into post 4
    RaceSetup s = racesetup();
    s.entries[1] = 0;  // a gap at post 2
    Rng rng(3);
    auto race = startrace(w, s, rng, fixedseed(1));
    ASSERT_TRUE(race);
    EXPECT_EQ(w.horses[4].nextday, freeslotday);
    EXPECT_EQ(race->runnercount(), 8);
    std::vector<int> posts;
    for (const Runner& r : race->runners()) posts.push_back(r.post);
    EXPECT_EQ(posts, (std::vector<int>{0, 2, 4, 5, 6, 7, 8, 9}));
    // A runner keeps its own post, lane and dot.
    const Runner* r = race->runner(9);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->values.postpos, 10);
    EXPECT_EQ(r->lane, 10);
    EXPECT_EQ(r->left, 9120 + 120 * 9);
    EXPECT_EQ(r->top, 4200);
    EXPECT_EQ(race->runner(1), nullptr);
    EXPECT_EQ(race->runner(3), nullptr);
    const auto dots = race->dots();
    EXPECT_FALSE(dots[1].runner);
    EXPECT_FALSE(dots[3].runner);
    EXPECT_TRUE(dots[2].runner);
    EXPECT_EQ(race->driverof()[3], 0);
}

TEST(RaceStart, AnEntryOrOwnerOutOfRangeIsAFileError) {
    {
        World w = raceworld();
        RaceSetup s = racesetup();
        s.entries[6] = 11;
        Rng rng(3);
        try {
            (void)startrace(w, s, rng, fixedseed(1));
            FAIL();
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "sked 5.scd");
        }
        EXPECT_EQ(w.horses[1].nextday, 5);  // nothing was touched
    }
    for (int owner : {-1, 11}) {
        World w = raceworld();
        w.horses[3].owner = static_cast<std::int16_t>(owner);
        Rng rng(3);
        try {
            (void)startrace(w, racesetup(), rng, fixedseed(1));
            FAIL();
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "horse.dat");
        }
    }
}

TEST(RaceStart, TrotAndSpreadFlags) {
    struct Case {
        int code;
        int trotterat;   // horse made a trotter, 0 none
        int twoyearold;  // horse aged 2, 0 none
        bool trot, spread;
    };
    const Case cases[] = {
        {20, 0, 0, false, false}, {105, 0, 0, true, false}, {5, 7, 0, true, false},  {100, 0, 0, false, false},
        {200, 0, 0, false, false}, {20, 0, 4, false, true}, {13, 0, 0, false, true}, {116, 0, 0, true, true},
        {17, 0, 0, false, false}, {10, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        World w = raceworld();
        if (c.trotterat) w.horses[c.trotterat].gait = 1;
        if (c.twoyearold) w.horses[c.twoyearold].age = 2;
        Rng rng(3);
        auto race = startrace(w, racesetup(c.code), rng, fixedseed(1));
        ASSERT_TRUE(race);
        EXPECT_EQ(race->trotflag(), c.trot);
        EXPECT_EQ(race->spreadflag(), c.spread);
    }
}

TEST(RaceStart, TopClassSetsTheLastQuarter) {
    struct Case {
        int topclass, base, span;
    };
    for (const Case& c : {Case{0, 32, 2}, Case{1, 31, 2}, Case{3, 29, 3}, Case{6, 28, 2}, Case{8, 27, 2},
                          Case{10, 26, 2}}) {
        World w = raceworld();
        for (int h = 1; h <= 10; ++h) w.horses[h].raceclass = static_cast<std::int16_t>(h == 4 ? c.topclass : 0);
        Rng rng(3);
        auto race = startrace(w, racesetup(), rng, fixedseed(1));
        EXPECT_EQ(race->topclass(), c.topclass);
        EXPECT_EQ(race->finalquarterbase(), c.base);
        EXPECT_EQ(race->finalquarterspan(), c.span);
    }
}

TEST(RaceStart, RunnerStartState) {
    World w = raceworld();
    w.horses[2].stamina = 60;
    w.horses[2].lasix = 1;
    w.horses[3].stamina = 60;
    Rng rng(3);
    auto race = startrace(w, racesetup(), rng, fixedseed(1));
    EXPECT_EQ(race->runner(1)->energy, 4900);
    EXPECT_EQ(race->runner(2)->energy, 4200);
    for (const Runner& r : race->runners()) {
        EXPECT_EQ(r.tracksection, 1);
        EXPECT_EQ(r.basestep, 7);
        EXPECT_EQ(r.breakcount, 0);
        EXPECT_EQ(r.lane, r.post + 1);
        EXPECT_FALSE(r.lapflag || r.pulledout || r.finishedflag);
    }
    // No call has been led yet, whatever the race before it did.
    EXPECT_EQ(race->callleader(), -1);
    EXPECT_EQ(race->elapsedseconds(), 0);
    EXPECT_EQ(race->hundredths(), 0);
    EXPECT_FALSE(race->stretchdrive());
}

TEST(RaceStart, SulkyRentalAndTransportPerRunner) {
    World w = raceworld();
    // Stable 1 (horses 1 and 6): a slider, no trailer. Stable 2 (horses 2, 7): no sulky, two trailers.
    w.horses[6].owner = 1;
    w.horses[7].owner = 2;
    w.stables[1].sliders = 1;
    w.stables[2].trailers = 2;
    for (int s = 3; s <= 10; ++s) w.stables[s].stealthriders = 1;
    // The draws: stable 2's two transports, then a free driver for each of the lower posts
    // of the two stables that run two horses.
    ScriptedRng rng({0.0, 0.999, 0.5, 0.5});
    SeedCounter counter;
    auto race = startrace(w, racesetup(), rng, counter.seeder(rng));
    ASSERT_TRUE(race);
    EXPECT_TRUE(counter.seeded);
    EXPECT_EQ(counter.drawsbefore, 4u);
    EXPECT_EQ(w.stables[1].cash, 100000 - 300);
    EXPECT_EQ(w.stables[1].transport, 300);
    EXPECT_EQ(w.stables[1].rentals, 0);
    EXPECT_EQ(w.stables[2].cash, 100000 - 400 - 25 - 39);
    EXPECT_EQ(w.stables[2].rentals, 400);
    EXPECT_EQ(w.stables[2].transport, 25 + 39);
    EXPECT_EQ(w.stables[5].cash, 100000 - 150);
}

TEST(RaceStart, DriversAndTrainers) {
    World w = raceworld();
    // Stable 3 hires no driver and no trainer; its horses 3 and 8 are in posts 3 and 8.
    w.horses[8].owner = 3;
    w.drivers[3].employer = 0;
    w.trainers[3].employer = 0;
    // Stable 1 runs horses 1 and 6 and has a second driver: the last in record order drives.
    w.horses[6].owner = 1;
    w.drivers[12].employer = 1;
    Rng rng(11);
    auto race = startrace(w, racesetup(), rng, fixedseed(1));
    const auto& d = race->driverof();
    // The higher post keeps the stable's driver, the lower one is given a free driver.
    EXPECT_EQ(d[5], 12);
    EXPECT_EQ(w.drivers[d[0]].employer, 0);
    EXPECT_EQ(w.drivers[d[2]].employer, 0);
    EXPECT_EQ(w.drivers[d[7]].employer, 0);
    EXPECT_EQ(d[3], 4);
    std::vector<int> all(d.begin(), d.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a driver drives twice";
    EXPECT_EQ(race->trainerof()[2], 0);
    EXPECT_EQ(race->trainerof()[7], 0);
    EXPECT_EQ(race->trainerof()[4], 5);
    EXPECT_EQ(race->runner(4)->trainer, 5);
    EXPECT_EQ(race->runner(5)->driver, 12);
}

TEST(RaceStart, FreelanceDriverDrawsFromTheFreeDriversOnly) {
    World w = raceworld(10, 13);  // drivers 11, 12, 13 free
    {
        ScriptedRng rng({0.999});
        EXPECT_EQ(freelancedriver(w, rng), 13);
        EXPECT_EQ(rng.used(), 1u);
    }
    {
        ScriptedRng rng({0.0});
        const int taken[] = {11};
        EXPECT_EQ(freelancedriver(w, rng, taken), 12);
    }
    {
        const int taken[] = {11, 12, 13};
        ScriptedRng rng({0.5});
        EXPECT_EQ(freelancedriver(w, rng, taken), 0);
        EXPECT_EQ(rng.used(), 0u);
    }
}

TEST(RaceStart, NoFreeDriverLeft) {
    // Every driver is employed and stable 5 has none: its runner goes without a driver, and
    // stable 1 with two runners keeps its own driver on both. The start ends.
    World w = raceworld(10, 10);
    w.horses[6].owner = 1;
    w.drivers[5].employer = 6;
    Rng rng(5);
    auto race = startrace(w, racesetup(), rng, fixedseed(1));
    ASSERT_TRUE(race);
    const auto& d = race->driverof();
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[5], 1);
    EXPECT_EQ(d[4], 0);
    // Still a race: it runs to the end.
    while (!race->over()) race->tick(rng);
    EXPECT_EQ(race->finishers().size(), 10u);
    EXPECT_FALSE(race->finishers().back().stopped);
}

TEST(RaceStart, DrawsComeBeforeTheSeedInTheirOrder) {
    // Stable 2 (posts 2 and 7) has no driver and a trailer: post 2 draws a driver then its
    // transport, post 7 likewise; both draw the same free driver, so post 2 draws again.
    World w = raceworld();
    w.horses[7].owner = 2;
    w.drivers[2].employer = 0;  // free drivers: 2, 11..20
    w.stables[2].trailers = 1;
    ScriptedRng rng({0.0, 0.5, 0.0, 0.999, 0.999});
    SeedCounter counter;
    auto race = startrace(w, racesetup(), rng, counter.seeder(rng));
    EXPECT_EQ(counter.drawsbefore, 5u);
    EXPECT_EQ(w.stables[2].transport, 32 + 39);
    // The lower post takes the last of the free drivers not already in the race.
    EXPECT_EQ(race->driverof()[1], 20);
    EXPECT_EQ(race->driverof()[6], 2);
}

TEST(RaceStart, WindowTexts) {
    EXPECT_EQ(trackcondition(0), "Fast");
    EXPECT_EQ(trackcondition(90), "Fast");
    EXPECT_EQ(trackcondition(91), "Good");
    EXPECT_EQ(trackcondition(95), "Good");
    EXPECT_EQ(trackcondition(96), "Sloppy");
    EXPECT_EQ(trackcondition(99), "Sloppy");
    EXPECT_EQ(daylabel(23), "Day: 23");
    EXPECT_EQ(racelabel(4), "Race # 4");
}
