// The race clock: what each tick adds, the fifths digit, the rollover and the time texts.
#include "raceaccess.hpp"
#include "racefixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using A = RaceTestAccess;

namespace {

// Gives a race that has started but not ticked, with fixed seeds so that each call with the same
// arguments starts alike. The result of startrace is dereferenced unchecked, so the setup must be
// one that it accepts.
Race startedrace(int code = 20, bool highspeed = false, int trackroll = 10) {
    World w = fixture::raceworld();
    RaceSetup s = fixture::racesetup(code, highspeed);
    s.trackroll = trackroll;
    Rng rng(1);
    return *startrace(w, s, rng, fixture::fixedseed(1));
}

}  // namespace

TEST(RaceClock, WhatOneTickAdds) {
    struct Case {
        const char* what;
        int code;
        bool highspeed;
        int trackroll;
        bool seen3, seen5, seen6, seen7, winnerin;
        int fq, sq, tq, str;  // runners past each call, of 10
        double added;
    };
    // The amounts added are in hundredths of a second. High speed triples the plain pace tick, 3 *
    // 9.5 = 28.5, and a tick can also add nothing or take time away: the terms of the last row
    // come to -6.0, so its clock falls from 30 to 24.
    const Case cases[] = {
        {"pace, fast track", 20, false, 10, false, false, false, false, false, 0, 0, 0, 0, 9.5},
        {"high speed", 20, true, 10, false, false, false, false, false, 0, 0, 0, 0, 28.5},
        {"trot, sloppy", 105, false, 97, false, false, false, false, false, 0, 0, 0, 0, 10.1},
        {"trot, good", 105, false, 91, false, false, false, false, false, 0, 0, 0, 0, 10.1},
        {"top straight", 20, false, 10, true, false, false, false, false, 0, 0, 0, 0, 12.0},
        {"quarter open, far straight", 20, false, 10, true, true, false, false, false, 3, 0, 0, 0, 2.2},
        {"field past the quarter", 20, false, 10, true, true, false, false, false, 10, 0, 0, 0, 8.0},
        {"after the winner, stretch open", 20, false, 10, true, true, true, true, true, 10, 10, 10, 4, -4.0},
        {"after the winner, spread", 13, false, 10, true, true, true, true, true, 10, 10, 10, 4, 0.0},
        {"high speed, half and three-quarters open", 20, true, 10, true, true, true, true, false, 10, 5, 2, 0,
         10 + 20 - 3 - 1.5 - 1.5 + 6 - 4.5 - 15 - 16.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Race race = startedrace(c.code, c.highspeed, c.trackroll);
        // The calls and counts are set by hand, so a single clockstep can be tested in any phase
        // without running the race up to it.
        A::seen3(race) = c.seen3;
        A::seen5(race) = c.seen5;
        A::seen6(race) = c.seen6;
        A::seen7(race) = c.seen7;
        A::winnerin(race) = c.winnerin;
        A::fqcount(race) = c.fq;
        A::sqcount(race) = c.sq;
        A::tqcount(race) = c.tq;
        A::strcount(race) = c.str;
        // The field counts tenths of a hundredth, so 300 reads as 30.0 through hundredths().
        A::hundredthstenths(race) = 300;
        A::clockstep(race);
        EXPECT_DOUBLE_EQ(race.hundredths(), 30 + c.added);
    }
}

TEST(RaceClock, ASecondEveryElevenTicksOfAPaceRace) {
    Race race = startedrace();
    for (int t = 1; t <= 10; ++t) A::clockstep(race);
    // Ten ticks of 9.5 make 95.0, still short of 100, so the second turns only on the eleventh.
    EXPECT_DOUBLE_EQ(race.hundredths(), 95);
    EXPECT_EQ(race.fifths(), 4);
    EXPECT_EQ(race.elapsedseconds(), 0);
    A::clockstep(race);  // 104.5: the new second, shown with fifths 0, the rest dropped
    EXPECT_EQ(race.elapsedseconds(), 1);
    EXPECT_EQ(race.clockseconds(), 1);
    EXPECT_EQ(race.fifths(), 0);
    EXPECT_DOUBLE_EQ(race.hundredths(), 0);
}

TEST(RaceClock, MinutesAndTheSecondsSinceTheWinner) {
    Race race = startedrace();
    A::clockseconds(race) = 59;
    // Deliberately not in step with the 59 above: elapsedseconds is a counter of its own that runs
    // on to 120 while clockseconds wraps to 0 and carries into the minutes.
    A::elapsedseconds(race) = 119;
    A::winnerin(race) = true;
    A::hundredthstenths(race) = 990;
    A::clockstep(race);
    EXPECT_EQ(race.clockminutes(), 1);
    EXPECT_EQ(race.clockseconds(), 0);
    EXPECT_EQ(race.elapsedseconds(), 120);
    // This count moves with the second's rollover, and only the winnerin flag set above lets it
    // start.
    EXPECT_EQ(race.secondssincewinner(), 1);
}

TEST(RaceClock, ExactlyOneHundredKeepsTheDigitAndStillRollsOver) {
    Race race = startedrace();
    A::hundredthstenths(race) = 905;  // + 9.5 = 100.0
    A::fifths(race) = 3;
    A::clockstep(race);
    // At exactly 100.0 no band of fifthsof applies and the previous digit stays, here 3; the
    // rollover does include 100.0.
    EXPECT_EQ(race.fifths(), 3);
    EXPECT_EQ(race.elapsedseconds(), 1);
}

TEST(RaceClock, FallingHundredthsShowFifthsZeroAndHoldTheSecond) {
    Race race = startedrace();
    A::seen3(race) = A::seen5(race) = A::seen6(race) = A::seen7(race) = true;
    A::winnerin(race) = true;
    A::fqcount(race) = A::sqcount(race) = A::tqcount(race) = 10;
    A::strcount(race) = 4;
    A::hundredthstenths(race) = 60;
    // With these flags and counts a tick takes off 4.0, as in the table of the first test: 6.0,
    // 2.0, -2.0 and on down. The clock must not borrow from the seconds when it passes below zero.
    for (int t = 0; t < 50; ++t) A::clockstep(race);
    EXPECT_LT(race.hundredths(), 0);
    EXPECT_EQ(race.fifths(), 0);
    EXPECT_EQ(race.elapsedseconds(), 0);
}

TEST(RaceClock, FifthsDigit) {
    struct Case {
        int tenths, previous, digit;
    };
    // Inputs are tenths of a hundredth. The digit changes just above 10.0, 24.0, 49.0 and 74.0, so
    // the bands are not equal fifths: 24.0 still shows 1 and 24.5 shows 2. Exactly 100.0 returns
    // the previous digit, and above it the digit is 0.
    const Case cases[] = {
        {-50, 4, 0}, {0, 3, 0},   {100, 3, 0},  {105, 0, 1},  {240, 0, 1},  {245, 0, 2},  {490, 0, 2},
        {495, 0, 3}, {740, 0, 3}, {745, 0, 4},  {995, 0, 4},  {1000, 2, 2}, {1000, 4, 4}, {1005, 4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fifthsof(c.tenths, c.previous), c.digit) << c.tenths / 10.0;
}

TEST(RaceClock, TimeTexts) {
    // Only the padded form fills the seconds to two digits; from 10 seconds up the fill adds
    // nothing. Both put a blank before each number.
    EXPECT_EQ(paddedtimetext(1, 5, 2), " 1: 05. 2");
    EXPECT_EQ(plaintimetext(1, 5, 2), " 1: 5. 2");
    EXPECT_EQ(plaintimetext(0, 29, 3), " 0: 29. 3");
    EXPECT_EQ(paddedtimetext(1, 55, 4), " 1: 55. 4");
    EXPECT_EQ(paddedtimetext(1, 0, 0), " 1: 00. 0");
    EXPECT_EQ(paddedtimetext(1, 10, 0), " 1: 10. 0");
}
