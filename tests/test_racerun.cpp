// Whole races from the start to the last runner over the line.
#include "raceaccess.hpp"
#include "racefixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace trevalon;
using A = RaceTestAccess;

namespace {

// The two vectors run in parallel: entry i of crossingtick is the tick in which finishers[i] was
// handed on.
struct RaceRecord {
    std::vector<Finisher> finishers;  // as the ticks handed them on
    std::vector<int> crossingtick;
    int ticks = 0;
};

// Ticks the race until it is over. The clock is read after each tick returns, so runners handed on
// by one call share the same crossing tick, which the tie check on posts relies on.
RaceRecord runtoend(Race& race, Rng& rng) {
    RaceRecord run;
    while (!race.over()) {
        for (const Finisher& f : race.tick(rng)) {
            run.finishers.push_back(f);
            run.crossingtick.push_back(race.ticks());
        }
    }
    run.ticks = race.ticks();
    return run;
}

// Returns a reference into v, so v must outlive the result. The finish falls to the default
// branch.
const std::string& calltime(const RaceValues& v, RaceEventKind k) {
    switch (k) {
        case RaceEventKind::quarter: return v.fqtime;
        case RaceEventKind::half: return v.sqtime;
        case RaceEventKind::threequarters: return v.tqtime;
        case RaceEventKind::stretch: return v.strtime;
        default: return v.fintime;
    }
}

// Positions, lengths and lanes of every call, as a runner's values hold them.
struct Call {
    int pos;
    double behind;
    int lane;
};
// The default branch answers for the stretch, and the finish would land there too, so callers must
// leave the finish out before asking.
Call callof(const RaceValues& v, RaceEventKind k) {
    switch (k) {
        case RaceEventKind::quarter: return {v.fqpos, v.fqbehind, v.fqlane};
        case RaceEventKind::half: return {v.sqpos, v.sqbehind, v.sqlane};
        case RaceEventKind::threequarters: return {v.tqpos, v.tqbehind, v.tqlane};
        default: return {v.strpos, v.strbehind, v.strlane};
    }
}

// Everything a finished race must hold, whatever the draws.
void checkfinishedrace(const Race& race, const RaceRecord& run) {
    const int n = race.runnercount();
    // Guards the indexing below. A failed ASSERT returns from this helper only, so the calling
    // test still goes on to its own checks.
    ASSERT_EQ(static_cast<int>(run.finishers.size()), n);
    // The race's own list must keep each finisher as it was handed on, even though the winner's
    // margin in race.values() changes afterwards.
    EXPECT_EQ(run.finishers, race.finishers());
    std::vector<int> posts;
    const Finisher& winner = run.finishers.front();
    for (int i = 0; i < n; ++i) {
        const Finisher& f = run.finishers[static_cast<std::size_t>(i)];
        SCOPED_TRACE(f.post);
        EXPECT_EQ(f.place, i + 1);
        EXPECT_EQ(f.values.finpos, i + 1);
        EXPECT_EQ(f.last, i + 1 == n);
        // Stopped marks a runner placed by the tick limit, so here each one must have crossed the
        // line itself.
        EXPECT_FALSE(f.stopped);
        const Runner& r = *race.runner(f.post);
        EXPECT_EQ(f.horse, r.horse);
        EXPECT_EQ(f.driver, race.driverof()[static_cast<std::size_t>(f.post)]);
        EXPECT_TRUE(r.finishedflag);
        posts.push_back(f.post);
        // The time text is the runner's time.
        EXPECT_EQ(f.values.fintime, paddedtimetext(f.seconds / 60, f.seconds % 60, f.fifths));
        // The winner is left out because it is handed on with a margin of 9999 plus its fraction,
        // and its stored margin moves later, so neither margin check in this block could hold for
        // it. For the others, three seconds after the winner with fifths 2 gives 15.44.
        if (i > 0) {
            const Finisher& before = run.finishers[static_cast<std::size_t>(i - 1)];
            // Crossed no earlier than the one before it; in one tick the lower post first.
            EXPECT_GE(run.crossingtick[static_cast<std::size_t>(i)], run.crossingtick[static_cast<std::size_t>(i - 1)]);
            if (run.crossingtick[static_cast<std::size_t>(i)] == run.crossingtick[static_cast<std::size_t>(i - 1)]) {
                EXPECT_GT(f.post, before.post);
            }
            EXPECT_GE(f.seconds, before.seconds);
            // Five lengths to each second since the winner, and the fraction of its fifths.
            EXPECT_NEAR(f.values.finmargin, 5 * (f.seconds - winner.seconds) + 0.22 * f.fifths, 1e-9);
            // Its final values are those handed on; only the winner's margin moves later.
            EXPECT_EQ(f.values, race.values(f.post));
        }
    }
    // Sorting brings equal posts together, so adjacent_find reaching the end proves that no runner
    // was placed twice.
    std::sort(posts.begin(), posts.end());
    EXPECT_EQ(std::adjacent_find(posts.begin(), posts.end()), posts.end());
    // The winner: handed on with 9999 and its fraction, left with the runner-up's whole margin.
    EXPECT_NEAR(winner.values.finmargin, 9999 + 0.22 * winner.fifths, 1e-9);
    // Whole seconds only, without fifths: a winner at 108 and a runner-up at 110 leave 10, and two
    // in the same second leave 0. It needs a field of at least two.
    EXPECT_DOUBLE_EQ(race.values(winner.post).finmargin, 5.0 * (run.finishers[1].seconds - winner.seconds));
    // The last quarter is the base plus a whole draw below the span: base 27 and span 2 allow 27
    // or 28 seconds.
    EXPECT_GE(winner.seconds - race.tqseconds(), race.finalquarterbase());
    EXPECT_LT(winner.seconds - race.tqseconds(), race.finalquarterbase() + race.finalquarterspan());
    // The three-quarter time is raised to at least 80 seconds, or 85 for a trot, and the quickest
    // base, at top class 10, is 26. That gives 106 and 111.
    EXPECT_GE(winner.seconds, race.trotflag() ? 111 : 106);
    EXPECT_EQ(race.tote().lblfin, winner.values.fintime);

    // The calls: every runner passed each in turn, the orders run 1..n, the leader is 0 behind.
    for (RaceEventKind k : {RaceEventKind::quarter, RaceEventKind::half, RaceEventKind::threequarters,
                            RaceEventKind::stretch, RaceEventKind::finish}) {
        SCOPED_TRACE(static_cast<int>(k));
        std::vector<const RaceEvent*> events;
        for (const RaceEvent& e : race.events())
            if (e.kind == k) events.push_back(&e);
        // Each runner must leave exactly one event for each call, and the indexing below depends
        // on it.
        ASSERT_EQ(static_cast<int>(events.size()), n);
        for (int i = 0; i < n; ++i) {
            const RaceEvent& e = *events[static_cast<std::size_t>(i)];
            EXPECT_EQ(e.order, i + 1);
            const RaceValues& v = race.values(e.post);
            EXPECT_EQ(e.timetext, calltime(v, k));
            if (i > 0) { EXPECT_GE(e.tick, events[static_cast<std::size_t>(i - 1)]->tick); }
            // callof would give the stretch values for the finish, whose places and margins were
            // checked above.
            if (k == RaceEventKind::finish) continue;
            const Call c = callof(v, k);
            EXPECT_EQ(c.pos, i + 1);
            EXPECT_GE(c.lane, 1);
            // Only the leader's distance is fixed. The others are measured to the latest call
            // leader, who may already have led a later call.
            if (i == 0) { EXPECT_EQ(c.behind, 0.0); }
        }
    }
    for (const Runner& r : race.runners()) {
        // The board must still show the leader's time after the race, so later runners passing the
        // same call may not overwrite it.
        if (r.values.fqpos == 1) { EXPECT_EQ(race.tote().lblfq, r.values.fqtime); }
        if (r.values.sqpos == 1) { EXPECT_EQ(race.tote().lblsq, r.values.sqtime); }
        if (r.values.tqpos == 1) { EXPECT_EQ(race.tote().lbltq, r.values.tqtime); }
    }
}

}  // namespace

TEST(RaceRun, EveryRunnerFinishes) {
    struct Case {
        const char* what;
        // Code 105 sets the trot flag, 13 the spread flag and 20 neither, so the cases cover
        // different kinds of race.
        int code;
        bool highspeed;
        int runners;
        int trackroll;
    };
    const Case cases[] = {
        {"pace", 20, false, 10, 10},      {"pace, high speed", 20, true, 10, 10}, {"trot", 105, false, 10, 97},
        {"trot, high speed", 105, true, 10, 92}, {"seven runners", 13, false, 7, 50},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(::testing::Message() << c.what << " seed " << seed);
            World w = fixture::raceworld();
            // Gives the ten horses the classes 1 to 10 once each, shifted by the seed: with seed
            // 1, horse 1 gets class 3 and horse 9 gets class 1.
            for (int h = 1; h <= 10; ++h) w.horses[h].raceclass = static_cast<std::int16_t>(1 + (h + seed) % 10);
            RaceSetup s = fixture::racesetup(c.code, c.highspeed);
            s.trackroll = c.trackroll;
            // An entry of 0 leaves the post empty. Seven runners is the smallest field that
            // startrace lets run.
            for (int p = c.runners; p < 10; ++p) s.entries[static_cast<std::size_t>(p)] = 0;
            Rng rng(seed);
            auto race = startrace(w, s, rng, fixture::fixedseed(seed));
            ASSERT_TRUE(race);
            RaceRecord run = runtoend(*race, rng);
            checkfinishedrace(*race, run);
            // High speed multiplies the step, so the same oval must take far fewer ticks.
            EXPECT_LT(run.ticks, c.highspeed ? 1000 : 2500);
            // Nothing more once over.
            EXPECT_TRUE(race->tick(rng).empty());
            // A tick after the end must not move the clock either.
            EXPECT_EQ(race->ticks(), run.ticks);
        }
    }
}

TEST(RaceRun, TheTickLimitEndsARaceWithThePlacesAsTheyStand) {
    World w = fixture::raceworld();
    RaceSetup s = fixture::racesetup();
    s.ticklimit = 700;  // the field is on the far straight
    Rng rng(4);
    auto race = startrace(w, s, rng, fixture::fixedseed(4));
    RaceRecord run = runtoend(*race, rng);
    EXPECT_EQ(run.ticks, 700);
    ASSERT_EQ(run.finishers.size(), 10u);
    // Both start values are high enough for the first finisher to pass: 9 is the last section, and
    // no top on the oval comes near 1 << 30.
    int lastsection = 9;
    int lastalong = 1 << 30;
    for (std::size_t i = 0; i < run.finishers.size(); ++i) {
        const Finisher& f = run.finishers[i];
        EXPECT_EQ(f.place, static_cast<int>(i) + 1);
        EXPECT_TRUE(f.stopped);
        // The runners still out are all handed on together in the tick that reaches the limit.
        EXPECT_EQ(run.crossingtick[i], 700);
        // Placed by how far round they are: the far straight runs down the oval.
        const Runner& r = *race->runner(f.post);
        EXPECT_LE(r.tracksection, lastsection);
        // Tops compare only between two neighbours in section 5, where top grows as a runner
        // advances, so a later place means an equal or smaller top.
        if (r.tracksection == lastsection && r.tracksection == 5) { EXPECT_LE(r.top, lastalong); }
        lastsection = r.tracksection;
        lastalong = r.top;
    }
    // A winner by the tick limit carries the same 9999 margin as one that crossed the line.
    EXPECT_EQ(run.finishers.front().values.finmargin, 9999 + 0.22 * run.finishers.front().fifths);
    EXPECT_TRUE(run.finishers.back().last);
}

TEST(RaceRun, ARunnerWideOnTheBottomStraightFinishes) {
    World w = fixture::raceworld();
    Rng rng(9);
    auto race = startrace(w, fixture::racesetup(), rng, fixture::fixedseed(9));
    // Post 10 has been carried out to lane 9 on the bottom straight, past the first calls.
    Runner& wide = A::runner(*race, 9);
    wide.tracksection = 7;
    wide.lane = 9;
    wide.left = 7000;
    // Lanes lie 120 apart, so lane 9 is eight lanes outside the rail at 5880, which gives 6840.
    wide.top = 5880 + 8 * 120;
    // A position other than 0 marks the call as passed, so this runner will not take the quarter
    // or the half again.
    wide.values.fqpos = 10;
    wide.values.sqpos = 10;
    // A runner's position at a call is the count plus one, so with this runner counted the next to
    // pass gets 2.
    A::fqcount(*race) = 1;
    A::sqcount(*race) = 1;
    RaceRecord run = runtoend(*race, rng);
    ASSERT_EQ(run.finishers.size(), 10u);
    // Looked up by post, since its place depends on the draws.
    const auto it = std::find_if(run.finishers.begin(), run.finishers.end(), [](const Finisher& f) { return f.post == 9; });
    ASSERT_NE(it, run.finishers.end());
    EXPECT_FALSE(it->stopped);
    // wide refers to the runner inside the race, so this reads its state at the end. The flag is
    // set on reaching the final turn, section 8.
    EXPECT_TRUE(wide.lapflag);
    EXPECT_LT(run.ticks, 2500);
}

TEST(RaceRun, TheSameSeedRunsTheSameRaceWatchedOrNot) {
    for (bool highspeed : {false, true}) {
        std::vector<std::vector<Dot>> seen;
        auto run = [&](bool watched, std::uint64_t seed = 1234) {
            World w = fixture::raceworld();
            // Both generators start alike in each run, so only the watching, or the seed given,
            // can make two runs differ.
            Rng rng(77);
            auto race = startrace(w, fixture::racesetup(105, highspeed), rng, fixture::fixedseed(seed));
            RaceRecord r;
            while (!race->over()) {
                for (const Finisher& f : race->tick(rng)) r.finishers.push_back(f);
                if (watched) {
                    const auto dots = race->dots();
                    // Copies the dots of each tick, so that the frames can be counted against the
                    // ticks later.
                    seen.emplace_back(dots.begin(), dots.end());
                    (void)race->events();
                    (void)race->tote();
                }
            }
            r.ticks = race->ticks();
            // One more draw after the race matches only if both runs used up the same number of
            // draws, which catches a view that draws from the generator.
            const double next = rng.draw();
            return std::make_tuple(r.finishers, r.ticks, race->runners(), w.stables, next);
        };
        const auto watched = run(true);
        {
            // The raceway's unwatched loop runs the same race.
            World w = fixture::raceworld();
            Rng rng(77);
            auto race = startrace(w, fixture::racesetup(105, highspeed), rng, fixture::fixedseed(1234));
            std::vector<Finisher> handed;
            // runtofinish returns the tick count and hands each finisher to the callback, so both
            // are held against the ticked run.
            EXPECT_EQ(runtofinish(*race, rng, [&](const Finisher& f) { handed.push_back(f); }), std::get<1>(watched));
            EXPECT_EQ(handed, std::get<0>(watched));
        }
        const auto unwatched = run(false);
        EXPECT_EQ(watched, unwatched);
        // One frame for each tick of the watched run. The unwatched runs add none.
        EXPECT_EQ(static_cast<int>(seen.size()), std::get<1>(watched));
        // While another seed runs another race.
        EXPECT_NE(std::get<0>(run(false, 4321)), std::get<0>(watched));
    }
}

TEST(RaceRun, ATrotterBreaksStrideAtTheHalf) {
    // The pace race is the control: the same horse with the same legwork must not break there.
    for (int code : {105, 20}) {
        SCOPED_TRACE(code);
        World w = fixture::raceworld();
        for (int h = 1; h <= 10; ++h) w.horses[h].legwork = 0;  // never breaks
        w.horses[4].legwork = 800;                               // always breaks in a trot race
        Rng rng(21);
        auto race = startrace(w, fixture::racesetup(code), rng, fixture::fixedseed(21));
        // Horse 4 stands in post 3, since posts count from 0.
        const Runner& r = *race->runner(3);
        bool broke = false, ended = false;
        int maxlane = 0, breaklane = 0;
        while (!race->over()) {
            // Read before the tick, so that the change from 0 shows the very tick in which the
            // runner passed the half.
            const int sq = r.values.sqpos;
            race->tick(rng);
            for (const Runner& o : race->runners())
                if (o.post != 3) { EXPECT_EQ(o.breakcount, 0); }
            if (sq == 0 && r.values.sqpos > 0 && r.breakcount > 0) {
                // Broken at the call: 85, and one counted off in the same turn.
                EXPECT_EQ(r.breakcount, 84);
                EXPECT_EQ(r.basestep, 5);
                broke = true;
                breaklane = r.lane;
            }
            if (broke && r.breakcount > 0) maxlane = std::max(maxlane, r.lane);
            // The base step is worked out anew on the far straight, section 5, so the break has to
            // end there for the step to leave 5.
            if (broke && r.breakcount == 0 && r.tracksection == 5 && r.basestep != 5) ended = true;
        }
        EXPECT_EQ(broke, code == 105);
        if (code == 105) {
            EXPECT_TRUE(ended) << "the trotter's step is back once the break is over";
            EXPECT_GT(maxlane, breaklane) << "a broken trotter moves out";
        }
        EXPECT_EQ(race->finishers().size(), 10u);
    }
}

TEST(RaceRun, TheViewShowsTheDotsAsTheyRun) {
    World w = fixture::raceworld();
    RaceSetup s = fixture::racesetup();
    // Two empty posts show that dots are indexed by post and that an empty one is marked as having
    // no runner.
    s.entries[8] = s.entries[9] = 0;
    Rng rng(2);
    auto race = startrace(w, s, rng, fixture::fixedseed(2));
    auto dots = race->dots();
    EXPECT_TRUE(dots[0].runner);
    EXPECT_EQ(dots[0].left, 9120);
    EXPECT_EQ(dots[0].top, 4200);
    EXPECT_EQ(dots[7].lane, 8);
    EXPECT_FALSE(dots[8].runner);
    EXPECT_FALSE(dots[9].runner);
    race->tick(rng);
    dots = race->dots();
    // The opening straight runs up the oval, so top falls as a runner advances.
    EXPECT_LT(dots[0].top, 4200);
    // After the race every dot is hidden and parked, save those that crossed in the last tick.
    while (!race->over()) race->tick(rng);
    dots = race->dots();
    for (int p = 0; p < 8; ++p) {
        EXPECT_TRUE(dots[p].finished);
        // Section and flag hold for both kinds of dot, while top does not: a parked one stands at
        // 0, and one that crossed in the last tick is still just past the line.
        EXPECT_EQ(dots[p].section, 9);
    }
}
