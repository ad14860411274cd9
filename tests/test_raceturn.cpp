// A runner's turn: the section it stands in, its step, traffic and lanes, the calls and the
// finish, each set up as a position on the oval.
#include "raceaccess.hpp"
#include "racefixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using A = RaceTestAccess;

namespace {

// A ten-runner race with every runner put out of the way; tests place the ones they need.
struct Oval {
    World world = fixture::raceworld();
    Race race;
    explicit Oval(int code = 20, bool highspeed = false)
        : race([&] {
              for (int h = 1; h <= 10; ++h) world.horses[h].driverorders = 0;
              Rng rng(1);
              return *startrace(world, fixture::racesetup(code, highspeed), rng, fixture::fixedseed(1));
          }()) {
        A::clearoval(race);
    }
    Runner& put(int post, int section, int left, int top, int lane) {
        Runner& r = A::runner(race, post);
        r.tracksection = section;
        r.left = left;
        r.top = top;
        r.lane = lane;
        r.lapflag = section >= 8;
        // Past the calls before this section, so that tests see only what they set up.
        if (section > 3) r.values.fqpos = 9;
        if (section > 5) r.values.sqpos = 9;
        if (section > 7) r.values.tqpos = 9;
        return r;
    }
    void turn(int post, std::vector<double> draws = {0.0}) {
        ScriptedRng rng(std::move(draws));
        A::turn(race, post, rng);
    }
};

}  // namespace

TEST(RaceTurn, SectionOfTheOval) {
    struct Case {
        int from, left, top;
        bool lapflag;
        int section;
    };
    const Case cases[] = {
        {1, 9120, 2100, false, 1},  {1, 9120, 2019, false, 2}, {2, 8281, 1400, false, 2}, {2, 8280, 1400, false, 3},
        {3, 6839, 1180, false, 4},  {4, 6000, 2020, false, 5}, {5, 6000, 5040, false, 6}, {6, 6840, 5880, false, 7},
        {7, 8280, 6000, false, 8},  {8, 9119, 5159, true, 8},  {8, 9120, 5159, true, 9},  {8, 9200, 5400, true, 8},
        // Lane 9 of the bottom straight reaches the final turn too.
        {7, 8280, 5880 + 8 * 120, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "," << c.top);
        Oval o;
        Runner& r = o.put(0, c.from, c.left, c.top, 30);
        r.lapflag = c.lapflag;
        o.turn(0);
        EXPECT_EQ(r.tracksection, c.section);
        if (c.section == 8) {
            EXPECT_TRUE(r.lapflag);
        }
    }
}

TEST(RaceTurn, AHoldBackRunnerWideOnTheOpeningStraightDriftsBack) {
    // 7 + Int(30 / 12) - 2 (orders) - 4 (lane above 4) = 3, floor 1, then - 4 for a slow
    // starter outside the rail: -1, so the dot goes one twip back down, and moves in.
    Oval o;
    Runner& r = o.put(4, 1, 9600, 3000, 5);
    r.acceleration = 30;
    r.driverorders = 1;
    const int energy = r.energy;
    o.turn(4);
    EXPECT_EQ(r.top, 3001);
    EXPECT_EQ(r.lane, 4);
    EXPECT_EQ(r.left, 9480);
    EXPECT_EQ(r.energy, energy - 1 + 4 + 2 + 3);
}

TEST(RaceTurn, HighSpeedMultipliesTheStepBeforeTheLanePenalty) {
    Oval o(20, true);
    A::clockstep(o.race);  // the clock makes the factor 3
    Runner& r = o.put(0, 3, 8000, 940, 3);
    r.values.fqpos = 4;
    o.turn(0);
    EXPECT_EQ(r.left, 8000 - (7 * 3 - 3));
}

TEST(RaceTurn, TheStretchDrive) {
    // Nine of ten in sections 7 to 9: from then on every step is 3 + Int(Rnd x 7) and the late terms.
    Oval o;
    for (int p = 1; p <= 8; ++p) o.put(p, 7, 7000, 5880 + 120 * p, 20 + p);
    o.put(9, 3, 7000, 700, 28).values.fqpos = 4;
    o.turn(9);
    EXPECT_FALSE(o.race.stretchdrive());
    Runner& r = o.put(0, 7, 7500, 6600, 1);
    r.speed = 60;
    r.acceleration = 36;
    r.energy = 1001;  // 1000 after the drain: band 2, m = 10 - 2 = 8
    r.values.tqpos = 3;
    o.turn(0, {0.5, 0.5, 0.5});
    EXPECT_TRUE(o.race.stretchdrive());
    EXPECT_EQ(r.left, 7500 + 3 + 3 + 4 + 1);
}

TEST(RaceTurn, LaneCosts) {
    struct Case {
        int section, left, top, lane, cost;
    };
    const Case cases[] = {
        {2, 9000, 1500, 1, 0}, {2, 9000, 1500, 2, 1}, {2, 9000, 1500, 3, 3}, {3, 7000, 940, 2, 3},
        {3, 7000, 700, 4, 4},  {4, 6500, 1500, 2, 1}, {5, 5760, 3000, 3, 0}, {6, 6500, 5500, 3, 3},
        {7, 7500, 6000, 2, 3}, {7, 7500, 6240, 4, 4}, {8, 8500, 5500, 2, 1}, {9, 9240, 4000, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "section " << c.section << " lane " << c.lane);
        Oval o;
        Runner& r = o.put(0, c.section, c.left, c.top, c.lane);
        const int energy = r.energy;
        o.turn(0);
        EXPECT_EQ(energy - r.energy, 1 + c.cost);  // the drain of every turn, and the lane's cost
    }
}

TEST(RaceTraffic, OpeningStraight) {
    // Two in lane 1, 100 apart: the rear one's step of 10 would leave 90, under 97: it stands.
    for (int lane : {1, 2}) {
        SCOPED_TRACE(lane);
        Oval o;
        const int left = 9120 + 120 * (lane - 1);
        o.put(0, 1, left, 3000, lane);
        Runner& rear = o.put(1, 1, left, 3100, lane);
        rear.acceleration = 36;
        o.turn(1);
        EXPECT_EQ(rear.top, 3100);
        EXPECT_EQ(rear.lane, 1);  // from lane 2 it still moves in, the rail being clear
        EXPECT_EQ(rear.left, 9120);
    }
}

TEST(RaceTraffic, BoxedOnTheRailOfTheTopStraight) {
    Oval o;
    o.put(0, 3, 6900, 1180, 1).values.fqpos = 1;
    Runner& r = o.put(1, 3, 7000, 1180, 1);
    r.values.fqpos = 2;
    o.turn(1);
    EXPECT_EQ(r.lane, 2);
    EXPECT_EQ(r.top, 1060);
    EXPECT_EQ(r.left, 7000 - (7 + 4));
    EXPECT_TRUE(r.pulledout);
    // Once out it stays out on the top straight, with the rail clear.
    A::runner(o.race, 0).left = 5000;
    o.turn(1);
    EXPECT_EQ(r.lane, 2);
}

TEST(RaceTraffic, ABrokenTrotterMovesOutToLaneFour) {
    Oval o(105);
    o.put(5, 5, 3000, 5000, 7);  // a dot lower on the oval, so the trotter is no front-runner
    Runner& r = o.put(0, 5, 6000, 3000, 1);
    r.values.sqpos = 3;
    r.breakcount = 50;
    r.basestep = 5;
    std::vector<int> lanes;
    for (int t = 0; t < 4; ++t) {
        o.turn(0);
        lanes.push_back(r.lane);
    }
    EXPECT_EQ(lanes, (std::vector<int>{2, 3, 4, 4}));
    EXPECT_EQ(r.left, 6000 - 3 * 120);
    EXPECT_EQ(r.breakcount, 46);
    EXPECT_EQ(r.basestep, 5);
}

TEST(RaceTraffic, TheFrontRunnerOfTheFarStraightTakesTheRail) {
    Oval o;
    Runner& r = o.put(0, 5, 5880, 4000, 2);
    r.values.sqpos = 1;
    r.basestep = 9;
    o.turn(0);
    EXPECT_EQ(r.lane, 1);
    EXPECT_EQ(r.left, 6000);
    EXPECT_EQ(r.top, 4000 + 2 * 9);  // its step, and a further one
}

TEST(RaceTraffic, AFinishedRunnerBlocksOnlyInTheTickItCrosses) {
    for (bool parked : {false, true}) {
        SCOPED_TRACE(parked);
        Oval o;
        Runner& first = o.put(0, 9, 9120, 2285, 1);
        first.values.strpos = 1;
        Runner& second = o.put(1, 9, 9120, 2340, 1);
        second.values.strpos = 2;
        if (parked) {
            o.turn(0);  // crosses
            ASSERT_TRUE(first.finishedflag);
        }
        o.turn(0);  // crosses, or is parked at top 0
        EXPECT_TRUE(first.finishedflag);
        EXPECT_EQ(first.top, parked ? 0 : 2275);
        o.turn(1);
        if (parked) {
            EXPECT_EQ(second.lane, 1);
            EXPECT_EQ(second.top, 2330);
        } else {
            // Blocked by the dot just past the line: it pulls out and goes on.
            EXPECT_EQ(second.lane, 2);
            EXPECT_EQ(second.left, 9240);
            EXPECT_EQ(second.top, 2330);
        }
    }
}

TEST(RaceCalls, TheHalfPaceFloor) {
    struct Case {
        int topclass, minutes, seconds, elapsed;
        const char* shows;
        int elapsedafter;
    };
    const Case cases[] = {
        {7, 1, 4, 64, " 1: 05. 0", 65}, {2, 0, 52, 52, " 0: 58. 0", 58}, {2, 1, 4, 64, " 0: 58. 0", 58},
        {8, 0, 50, 50, " 0: 54. 0", 54}, {8, 1, 4, 64, " 1: 04. 0", 64}, {5, 0, 55, 55, " 0: 56. 0", 56},
        {4, 0, 59, 59, " 0: 57. 0", 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Oval o;
        A::topclass(o.race) = c.topclass;
        A::clockminutes(o.race) = c.minutes;
        A::clockseconds(o.race) = c.seconds;
        A::elapsedseconds(o.race) = c.elapsed;
        Runner& r = o.put(0, 5, 6000, 2700, 1);
        r.values.sqpos = 0;
        o.turn(0);
        EXPECT_EQ(r.values.sqpos, 1);
        EXPECT_EQ(r.values.sqtime, c.shows);
        EXPECT_EQ(o.race.tote().lblsq, c.shows);
        EXPECT_EQ(o.race.elapsedseconds(), c.elapsedafter);
        EXPECT_EQ(o.race.callleader(), 0);
    }
}

TEST(RaceCalls, TheQuarterAndThreeQuarterFloors) {
    {
        Oval o;
        A::elapsedseconds(o.race) = A::clockseconds(o.race) = 29;
        Runner& r = o.put(0, 3, 8280, 1180, 1);
        r.values.fqpos = 0;
        o.turn(0);
        EXPECT_EQ(r.values.fqtime, " 0: 30. 0");
        EXPECT_EQ(o.race.tote().lblfq, " 0: 30. 0");
    }
    struct Case {
        int code, raceclass, elapsed;
        const char* shows;
        int tq;
    };
    const Case cases[] = {
        {20, 2, 72, " 1: 23. 0", 80}, {20, 4, 79, " 1: 22. 0", 80}, {20, 6, 60, " 1: 21. 0", 80},
        {20, 7, 72, " 1: 20. 0", 80}, {105, 2, 80, " 1: 25. 0", 85}, {20, 2, 90, " 1: 30. 0", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Oval o(c.code);
        A::elapsedseconds(o.race) = c.elapsed;
        A::clockminutes(o.race) = c.elapsed / 60;
        A::clockseconds(o.race) = c.elapsed % 60;
        Runner& r = o.put(0, 7, 6900, 5880, 1);
        r.values.tqpos = 0;
        r.raceclass = c.raceclass;
        o.turn(0);
        EXPECT_EQ(r.values.tqtime, c.shows);
        EXPECT_EQ(o.race.tote().lbltq, c.shows);
        EXPECT_EQ(o.race.tqseconds(), c.tq);
    }
}

TEST(RaceCalls, LengthsBehindAreMeasuredToTheLatestLeader) {
    Oval o;
    Runner& leader = o.put(0, 5, 6000, 2700, 1);
    o.turn(0);  // leads the half
    ASSERT_EQ(o.race.callleader(), 0);
    leader.left = 6000;
    Runner& late = o.put(1, 3, 8200, 1180, 1);
    A::fqcount(o.race) = 4;  // the quarter was led long ago
    o.turn(1);
    EXPECT_EQ(late.values.fqpos, 5);
    EXPECT_DOUBLE_EQ(late.values.fqbehind, (8200 - 6000) / 100.0);
    EXPECT_EQ(late.values.fqlane, 1);
}

TEST(RaceFinish, TheWinnersTimeAndTheMargins) {
    Oval o;
    A::tqseconds(o.race) = 80;
    A::finalquarterbase(o.race) = 27;
    A::finalquarterspan(o.race) = 2;
    A::fifths(o.race) = 2;
    o.put(0, 9, 9120, 2289, 1).values.strpos = 1;
    o.put(1, 9, 9240, 2289, 2).values.strpos = 2;
    o.put(2, 9, 9360, 2289, 3).values.strpos = 3;
    o.turn(0, {0.99});  // the last quarter's draw: 27 + 1
    ASSERT_EQ(o.race.finishers().size(), 1u);
    const Finisher& winner = o.race.finishers()[0];
    EXPECT_EQ(winner.place, 1);
    EXPECT_EQ(winner.seconds, 108);
    EXPECT_EQ(winner.fifths, 2);
    EXPECT_EQ(winner.values.fintime, " 1: 48. 2");
    EXPECT_DOUBLE_EQ(winner.values.finmargin, 9999.44);
    EXPECT_EQ(o.race.tote().lblfin, " 1: 48. 2");
    EXPECT_TRUE(o.race.winnerin());
    // The runner-up within the same second: 0.44, and the winner's margin becomes 0.
    o.turn(1);
    EXPECT_DOUBLE_EQ(o.race.finishers()[1].values.finmargin, 0.44);
    EXPECT_DOUBLE_EQ(o.race.values(0).finmargin, 0);
    EXPECT_DOUBLE_EQ(o.race.finishers()[0].values.finmargin, 9999.44);
    // Three seconds after the winner, fifths 0: 15 lengths.
    A::secondssincewinner(o.race) = 3;
    A::elapsedseconds(o.race) = 111;
    A::clockseconds(o.race) = 51;
    A::fifths(o.race) = 0;
    o.turn(2);
    EXPECT_DOUBLE_EQ(o.race.finishers()[2].values.finmargin, 15);
    EXPECT_EQ(o.race.finishers()[2].seconds, 111);
    EXPECT_EQ(o.race.values(0).finmargin, 0);
}

TEST(RaceFinish, AWinnerPastTwoMinutes) {
    Oval o;
    A::tqseconds(o.race) = 100;
    A::finalquarterbase(o.race) = 27;
    A::finalquarterspan(o.race) = 2;
    o.put(0, 9, 9120, 2289, 1).values.strpos = 1;
    o.turn(0, {0.0});
    EXPECT_EQ(o.race.finishers()[0].values.fintime, " 2: 07. 0");
}

TEST(RaceFinish, RunnersCrossingInOneTickArePlacedInPostOrder) {
    Oval o;
    o.put(3, 9, 9120, 2285, 1).values.strpos = 1;
    o.put(6, 9, 9840, 2281, 7).values.strpos = 2;  // further past the line after its step
    Rng rng(1);
    o.race.tick(rng);
    ASSERT_EQ(o.race.finishers().size(), 2u);
    EXPECT_EQ(o.race.finishers()[0].post, 3);
    EXPECT_EQ(o.race.finishers()[1].post, 6);
    EXPECT_EQ(o.race.finishers()[1].place, 2);
}

TEST(RaceTurn, BaseStepOnTheFarStraight) {
    struct Case {
        const char* what;
        int sqpos, breakcount, basestep, lane, energy, leaderspeed;
        int basestepafter, breakafter;
    };
    const Case cases[] = {
        {"the break ends", 1, 1, 5, 1, 3000, 50, 9, 0},
        {"still broken", 3, 2, 5, 1, 3000, 50, 5, 1},
        {"a faster leader: no move", 2, 0, 7, 1, 3000, 80, 7, 0},
        {"a leader within reach", 2, 0, 7, 1, 3000, 60, 8, 0},
        {"tired", 2, 0, 7, 1, 600, 60, 7, 0},
        {"far back", 6, 0, 7, 1, 500, 80, 10, 0},
        {"second, outside", 2, 0, 7, 2, 3000, 80, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Oval o(105);
        Runner& leader = o.put(9, 5, 3000, 2000, 25);
        leader.speed = static_cast<std::int16_t>(c.leaderspeed);
        A::callleader(o.race) = 9;
        Runner& r = o.put(0, 5, 6120 - 120 * c.lane, 3000, c.lane);
        r.speed = 60;
        r.values.sqpos = c.sqpos;
        r.breakcount = c.breakcount;
        r.basestep = c.basestep;
        r.energy = c.energy + 1;
        o.turn(0);
        EXPECT_EQ(r.basestep, c.basestepafter);
        EXPECT_EQ(r.breakcount, c.breakafter);
    }
}
