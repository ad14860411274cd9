// Settling a race: purses, counters, form and class, points, heat lists, records, news, the
// chart and history files and the end-of-race steps.
#include "data/errors.hpp"
#include "data/qualifierlists.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "gamefolder.hpp"
#include "racefixture.hpp"
#include "raceday/chartfiles.hpp"
#include "raceday/settlement.hpp"
#include "season/racecodes.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace trevalon;
using trevalon::testing::GameFolder;

namespace {

// A race started on the fixture world and then finished by hand: each finisher is made up
// from its post's runner and handed to the settlement as the race would hand it.
struct ScriptedRace {
    GameFolder folder;
    World world = fixture::raceworld();
    RecordBook book;
    std::optional<Race> race;
    World atstart;  // the world after the start's charges

    explicit ScriptedRace(int code, int day = 5) {
        world.state.theday = day;
        RaceSetup setup = fixture::racesetup(code);
        setup.day = day;
        Rng rng(7);
        race = startrace(world, setup, rng, fixture::fixedseed(7));
        atstart = world;
    }

    Finisher finisher(int post, int place, int seconds = 115, int fifths = 0) const {
        const Runner* r = race->runner(post);
        Finisher f;
        f.post = post;
        f.horse = r->horse;
        f.owner = r->owner;
        f.driver = r->driver;
        f.trainer = r->trainer;
        f.place = place;
        f.seconds = seconds;
        f.fifths = fifths;
        f.last = place == race->runnercount();
        f.values = r->values;
        f.values.finpos = place;
        f.values.fintime = paddedtimetext(seconds / 60, seconds % 60, fifths);
        f.values.finmargin = place == 1 ? 9999 : 5.0 * (place - 1);
        return f;
    }

    RaceSettlement settle(int post, int place, int seconds = 115, int fifths = 0) {
        return trevalon::settle(folder.path(), world, book, *race, finisher(post, place, seconds, fifths));
    }

    // Posts 0..9 finish in the order given, one second apart.
    std::vector<RaceSettlement> finish(const std::vector<int>& order) {
        std::vector<RaceSettlement> out;
        for (std::size_t i = 0; i < order.size(); ++i)
            out.push_back(settle(order[i], static_cast<int>(i) + 1, 115 + static_cast<int>(i)));
        return out;
    }

    const HorseRecord& horse(int post) const { return world.horses[static_cast<std::size_t>(race->runner(post)->horse)]; }
    const HorseRecord& horseatstart(int post) const {
        return atstart.horses[static_cast<std::size_t>(race->runner(post)->horse)];
    }
};

TEST(PurseSplit, SharesOfThePlacesInWholeDollars) {
    struct Case {
        std::int64_t purse;
        std::array<std::int64_t, 6> shares;  // places 1..6
        std::array<std::int64_t, 6> owner;
    };
    const Case cases[] = {
        {15000, {7500, 3750, 1950, 1200, 600, 0}, {6000, 3000, 1560, 960, 480, 0}},
        {45000, {22500, 11250, 5850, 3600, 1800, 0}, {18000, 9000, 4680, 2880, 1440, 0}},
        {9000, {4500, 2250, 1170, 720, 360, 0}, {3600, 1800, 936, 576, 288, 0}},
        // Odd purses are cut down, and the owner's four fifths rounded to the nearest dollar.
        {1001, {500, 250, 130, 80, 40, 0}, {400, 200, 104, 64, 32, 0}},
        {7, {3, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int place = 1; place <= 6; ++place) {
            const auto i = static_cast<std::size_t>(place - 1);
            EXPECT_EQ(pursesplit(c.purse, place), c.shares[i]) << c.purse << " place " << place;
            EXPECT_EQ(ownershare(pursesplit(c.purse, place)), c.owner[i]) << c.purse << " place " << place;
        }
    EXPECT_EQ(pursesplit(15000, 10), 0);
    EXPECT_EQ(pursesplit(15000, 0), 0);
    // A purse far beyond any card's still splits without overflow.
    EXPECT_EQ(pursesplit(std::int64_t{1} << 40, 1), std::int64_t{1} << 39);
}

TEST(FormAndClass, MovesByPlaceAndWithinOneToTen) {
    struct Case {
        int form, raceclass, place;
        FormAndClass after;
    };
    const Case cases[] = {
        {-30, 5, 1, {0, 6}},     // below -35: form cleared, a class up
        {-30, 10, 2, {0, 10}},   // the top class stays
        {30, 5, 10, {0, 4}},     // above 35: form cleared, a class down
        {30, 1, 10, {0, 1}},     // the bottom class stays
        {-20, 5, 1, {-35, 5}},   // exactly -35 is not below it
        {30, 5, 5, {35, 5}},     // exactly 35 is not above it
        {0, 5, 3, {-8, 5}},
        {0, 5, 4, {-5, 5}},
        {0, 5, 6, {6, 5}},
        {-33, 5, 3, {0, 6}},
        {0, 0, 6, {6, 1}},       // a class outside 1..10 is brought back in
        {0, 14, 6, {6, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formafter(c.form, c.raceclass, c.place), c.after)
            << c.form << " class " << c.raceclass << " place " << c.place;
}

TEST(Settlement, ScriptedFinishPaysAndCountsEveryFinisher) {
    ScriptedRace r(12);  // "NW 4 Races/Year", purse 15000, no points
    // Stable 3 has no trainer: its runner credits only the driver.
    for (TrainerRecord& t : r.world.trainers)
        if (t.employer == 3) t.employer = 0;
    r.atstart = r.world;
    // The start had found its trainer; the finisher says none, as a start would have found.
    const std::vector<int> order = {4, 2, 7, 0, 9, 1, 3, 5, 6, 8};
    const std::array<std::int64_t, 10> shares = {7500, 3750, 1950, 1200, 600, 0, 0, 0, 0, 0};

    for (std::size_t i = 0; i < order.size(); ++i) {
        const int post = order[i];
        const int place = static_cast<int>(i) + 1;
        Finisher f = r.finisher(post, place, 115 + place);
        if (f.owner == 3) f.trainer = 0;
        const RaceSettlement s = settle(r.folder.path(), r.world, r.book, *r.race, f);
        EXPECT_EQ(s.place, place);
        EXPECT_EQ(s.share, shares[i]);
        EXPECT_EQ(s.points, 0);
        EXPECT_EQ(s.listline, signednumber(place) + " " + padded(r.horse(post).name, 20));
        EXPECT_EQ(s.lblfin, place == 1 ? f.values.fintime : "");
        if (place == 1) {
            EXPECT_EQ(s.listline, " 1 Runner 5" + std::string(12, ' '));
        }
        if (place == 10) {
            EXPECT_EQ(s.listline, " 10 Runner 9" + std::string(12, ' '));
        }
    }

    for (std::size_t i = 0; i < order.size(); ++i) {
        const int post = order[i];
        const int place = static_cast<int>(i) + 1;
        const std::int64_t share = shares[i];
        SCOPED_TRACE("place " + std::to_string(place));
        const Runner& run = *r.race->runner(post);
        const HorseRecord& h = r.horse(post);
        const HorseRecord& h0 = r.horseatstart(post);
        EXPECT_EQ(h.races, h0.races + 1);
        EXPECT_EQ(h.careerraces, h0.careerraces + 1);
        EXPECT_EQ(h.wins, h0.wins + (place == 1));
        EXPECT_EQ(h.careerwins, h0.careerwins + (place == 1));
        EXPECT_EQ(h.places, h0.places + (place == 2));
        EXPECT_EQ(h.careerplaces, h0.careerplaces + (place == 2));
        EXPECT_EQ(h.shows, h0.shows + (place == 3));
        EXPECT_EQ(h.careershows, h0.careershows + (place == 3));
        EXPECT_EQ(h.prize, h0.prize + share);
        EXPECT_EQ(h.careerprize, h0.careerprize + share);
        EXPECT_EQ(h.form, formafter(h0.form, h0.raceclass, place).form);
        EXPECT_EQ(h.points, h0.points);
        EXPECT_EQ(h.besttime, 115 + place);

        const StableRecord& s = r.world.stables[static_cast<std::size_t>(run.owner)];
        const StableRecord& s0 = r.atstart.stables[static_cast<std::size_t>(run.owner)];
        EXPECT_EQ(s.starts, s0.starts + 1);
        EXPECT_EQ(s.wins, s0.wins + (place == 1));
        EXPECT_EQ(s.places, s0.places + (place == 2));
        EXPECT_EQ(s.cash, s0.cash + ownershare(share));
        EXPECT_EQ(s.winnings, s0.winnings + ownershare(share));
        EXPECT_EQ(s.prize, s0.prize + share);

        const DriverRecord& d = r.world.drivers[static_cast<std::size_t>(run.driver)];
        const DriverRecord& d0 = r.atstart.drivers[static_cast<std::size_t>(run.driver)];
        EXPECT_EQ(d.races, d0.races + 1);
        EXPECT_EQ(d.careerraces, d0.careerraces + 1);
        EXPECT_EQ(d.wins + d.places + d.shows, d0.wins + d0.places + d0.shows + (place <= 3));
        EXPECT_EQ(d.careershows, d0.careershows + (place == 3));
        EXPECT_EQ(d.prize, d0.prize + share);
        EXPECT_EQ(d.careerprize, d0.careerprize + share);

        if (run.owner == 3) {
            if (run.trainer > 0) {
                // The trainer the start found is left alone when the owner has none.
                EXPECT_EQ(r.world.trainers[static_cast<std::size_t>(run.trainer)],
                          r.atstart.trainers[static_cast<std::size_t>(run.trainer)]);
            }
            continue;
        }
        const TrainerRecord& t = r.world.trainers[static_cast<std::size_t>(run.trainer)];
        const TrainerRecord& t0 = r.atstart.trainers[static_cast<std::size_t>(run.trainer)];
        EXPECT_EQ(t.races, t0.races + 1);
        EXPECT_EQ(t.careerraces, t0.careerraces + 1);
        EXPECT_EQ(t.wins, t0.wins + (place == 1));
        EXPECT_EQ(t.careerplaces, t0.careerplaces + (place == 2));
        EXPECT_EQ(t.shows, t0.shows + (place == 3));
        EXPECT_EQ(t.prize, t0.prize + share);
        EXPECT_EQ(t.careerprize, t0.careerprize + share);
    }
}

TEST(Settlement, PlayersHorseGetsItsNewsLineWhateverThePlace) {
    ScriptedRace r(12);
    // Post 0 is stable 1's horse, the player's; it runs sixth and wins nothing.
    r.finish({4, 2, 7, 3, 9, 0});
    EXPECT_EQ(r.folder.read(files::paper),
              "\r\nDay # 5 -NW 4 Races/Year: Runner 1 finished # 6 and won $0\r\n");

    ScriptedRace w(10, 42);  // "OPEN PACE", 45000
    const RaceSettlement s = w.settle(0, 1);
    EXPECT_EQ(s.news, std::vector<std::string>{"Day # 42 -OPEN PACE: Runner 1 finished # 1 and won $22,500"});
    EXPECT_EQ(w.folder.read(files::paper), "\r\nDay # 42 -OPEN PACE: Runner 1 finished # 1 and won $22,500\r\n");
}

TEST(Settlement, ChampionshipWinnersMakeTheNews) {
    struct Case {
        int code;
        std::string line;
    };
    const Case cases[] = {
        {55, "Day # 198 -KMR Pacing Finals!: Runner 3 won the KMR Pacing Championship"},
        {62, "Day # 198 -KMR Baby Racer Championship!: Runner 3 won the Baby Racer Championship"},
        {72, "Day # 198 -KMR Championship Finals: Runner 3 won the KMR Championship"},
    };
    for (const Case& c : cases) {
        ScriptedRace r(c.code, 198);
        r.finish({2, 4, 5});  // only the winner's line; nobody of the player's runs in the first three
        EXPECT_EQ(r.folder.read(files::paper), "\r\n" + c.line + "\r\n") << c.code;
    }
    // The player's champion: the championship line first, then its own.
    ScriptedRace r(55, 198);
    const RaceSettlement s = r.settle(0, 1, 112, 3);
    ASSERT_EQ(s.news.size(), 2u);
    EXPECT_EQ(s.news[0], "Day # 198 -KMR Pacing Finals!: Runner 1 won the KMR Pacing Championship");
    EXPECT_EQ(s.news[1], "Day # 198 -KMR Pacing Finals!: Runner 1 finished # 1 and won $250,000");
    // A heat of the same series makes no championship news.
    ScriptedRace heat(50, 190);
    heat.finish({3, 4});
    EXPECT_FALSE(heat.folder.exists(files::paper));
}

TEST(Settlement, PointsOnlyBeforeDay170) {
    struct Case {
        int code, day, place, points;
    };
    const Case cases[] = {
        {10, 169, 1, 10}, {10, 170, 1, 0}, {10, 169, 5, 1}, {10, 169, 6, 0},
        {140, 100, 2, 7}, {203, 50, 1, 20}, {203, 50, 4, 6}, {20, 100, 1, 0},
    };
    for (const Case& c : cases) {
        ScriptedRace r(c.code, c.day);
        const int post = 6;
        const int before = r.horse(post).points;
        std::vector<int> order;
        for (int p = 0; order.size() + 1 < static_cast<std::size_t>(c.place); ++p)
            if (p != post) order.push_back(p);
        r.finish(order);
        const RaceSettlement s = r.settle(post, c.place, 130);
        EXPECT_EQ(s.points, c.points) << c.code << " day " << c.day << " place " << c.place;
        EXPECT_EQ(r.horse(post).points, before + c.points) << c.code << " day " << c.day;
    }
}

TEST(Settlement, TrackRecordFallsToTheWinnerOnly) {
    ScriptedRace r(10);
    r.book.pacer = {"Old Pacer", 112, 2, 40, 2000, "OPEN PACE"};
    r.book.trotter = {"Old Trotter", 117, 0, 41, 2000, "OPEN TROT"};
    const RecordBook before = r.book;

    // A runner-up faster than the record takes nothing; the winner only at its own time.
    r.settle(3, 1, 113, 0);
    EXPECT_EQ(r.book, before);
    r.settle(4, 2, 110, 0);
    EXPECT_EQ(r.book, before);

    // An equal time and fifths hands the record to the newer horse, which keeps its name padded.
    ScriptedRace e(10, 77);
    e.world.state.theyear = 2003;
    e.book = before;
    const RaceSettlement s = e.settle(5, 1, 112, 2);
    EXPECT_TRUE(s.newrecord);
    EXPECT_EQ(e.book.pacer, (RecordHolder{padded("Runner 6", 20), 112, 2, 77, 2003, "OPEN PACE"}));
    EXPECT_EQ(e.book.trotter, before.trotter);

    // A trot race goes to the trotting record.
    ScriptedRace t(110, 30);
    t.book = before;
    t.settle(1, 1, 116, 4);
    EXPECT_EQ(t.book.pacer, before.pacer);
    EXPECT_EQ(t.book.trotter, (RecordHolder{padded("Runner 2", 20), 116, 4, 30, 2001, "OPEN TROT"}));

    // The record book file itself waits for the upkeep.
    EXPECT_FALSE(t.folder.exists(files::recordbook));
}

TEST(Settlement, BestTimeOnlyWhenFaster) {
    struct Case {
        int best, bestfifths, seconds, fifths;
        int after, afterfifths;
    };
    const Case cases[] = {
        {200, 0, 130, 4, 130, 4},  // never raced
        {115, 2, 115, 2, 115, 2},  // equal stays
        {115, 2, 115, 1, 115, 1},
        {115, 2, 116, 0, 115, 2},
        {115, 2, 114, 4, 114, 4},
    };
    for (const Case& c : cases) {
        ScriptedRace r(20);
        HorseRecord& h = r.world.horses[static_cast<std::size_t>(r.race->runner(2)->horse)];
        h.besttime = static_cast<std::int16_t>(c.best);
        h.besttimefifths = static_cast<std::int16_t>(c.bestfifths);
        r.settle(2, 4, c.seconds, c.fifths);
        EXPECT_EQ(h.besttime, c.after) << c.best << "." << c.bestfifths << " vs " << c.seconds << "." << c.fifths;
        EXPECT_EQ(h.besttimefifths, c.afterfifths);
    }
}

TEST(Settlement, HeatFinishersFillTheQualifierLists) {
    // Five heats of the pacing series: two qualifiers each, ten names in finishing order.
    ScriptedRace r(50, 190);
    r.folder.write("pacing3.ddd", "stale\r\n");
    std::vector<std::string> expected;
    for (int code = 50; code <= 54; ++code) {
        ScriptedRace heat(code, 190);
        const int first = code - 50, second = (code - 50 + 5) % 10;
        for (int place = 1; place <= 3; ++place) {
            const int post = place == 1 ? first : place == 2 ? second : 9 - first;
            trevalon::settle(r.folder.path(), heat.world, heat.book, *heat.race, heat.finisher(post, place));
        }
        expected.push_back(padded("Runner " + std::to_string(first + 1), 20));
        expected.push_back(padded("Runner " + std::to_string(second + 1), 20));
    }
    EXPECT_EQ(readqualifiernames(r.folder.path(), 3), expected);

    // A baby trot pair: the first five of each heat by record number, the first heat's first.
    GameFolder f;
    ScriptedRace h91(91, 187), h92(92, 187);
    for (int place = 1; place <= 7; ++place)
        trevalon::settle(f.path(), h91.world, h91.book, *h91.race, h91.finisher(place - 1, place));
    for (int place = 1; place <= 7; ++place)
        trevalon::settle(f.path(), h92.world, h92.book, *h92.race, h92.finisher(10 - place, place));
    EXPECT_EQ(readqualifiernumbers(f.path(), 4, 20, 10), (std::vector<int>{1, 2, 3, 4, 5, 10, 9, 8, 7, 6}));
    EXPECT_EQ(f.read("pacing4.ddd").substr(0, 10), " 1 \r\n 2 \r\n");
    // Running the first heat again starts its file afresh.
    ScriptedRace again(91, 187);
    trevalon::settle(f.path(), again.world, again.book, *again.race, again.finisher(6, 1));
    EXPECT_EQ(f.read("pacing4.ddd"), " 7 \r\n");

    // The table of lists, places and starts.
    struct Case {
        int code, place;
        HeatListEntry entry;
    };
    const Case cases[] = {
        {50, 1, {3, true, true}},   {50, 2, {3, true, false}},  {50, 3, {}},
        {54, 1, {3, true, false}},  {85, 1, {4, false, true}},  {89, 2, {4, false, false}},
        {89, 3, {}},                {94, 5, {4, false, false}}, {95, 1, {4, false, false}},
        {80, 1, {1, false, true}},  {215, 1, {1, false, true}}, {216, 5, {1, false, false}},
        {60, 1, {1, true, true}},   {61, 5, {1, true, false}},  {70, 1, {2, true, true}},
        {71, 3, {2, true, false}},  {71, 6, {}},                {55, 1, {}},
        {10, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(heatlistentry(c.code, c.place), c.entry) << c.code << " " << c.place;
}

TEST(Settlement, ChartFileStartsAfreshWithTheWinner) {
    ScriptedRace r(20);
    const std::string chart = chartfilename(5, 3);
    r.folder.write(chart, "an earlier season's chart\r\n");
    r.settle(3, 1, 114, 1);
    r.settle(0, 2, 115, 0);
    EXPECT_EQ(r.folder.read(chart), chartline(padded("Runner 4", 20), r.finisher(3, 1, 114, 1).values) +
                                        chartline(padded("Runner 1", 20), r.finisher(0, 2, 115, 0).values));
}

TEST(Settlement, BadRecordNumbersChangeNothing) {
    struct Case {
        const char* what;
        void (*spoil)(Finisher&);
        std::string file;
    };
    const Case cases[] = {
        {"horse 0", [](Finisher& f) { f.horse = 0; }, "sked 5.scd"},
        {"horse beyond", [](Finisher& f) { f.horse = 11; }, "sked 5.scd"},
        {"owner", [](Finisher& f) { f.owner = 11; }, files::horses},
        {"driver", [](Finisher& f) { f.driver = 21; }, files::drivers},
        {"trainer", [](Finisher& f) { f.trainer = -1; }, files::trainers},
    };
    for (const Case& c : cases) {
        ScriptedRace r(10);
        Finisher f = r.finisher(0, 1);
        c.spoil(f);
        try {
            trevalon::settle(r.folder.path(), r.world, r.book, *r.race, f);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file) << c.what;
        }
        EXPECT_EQ(r.world.horses, r.atstart.horses) << c.what;
        EXPECT_EQ(r.world.stables, r.atstart.stables) << c.what;
        EXPECT_TRUE(r.folder.snapshot().empty()) << c.what;
    }
}

TEST(Settlement, MoneyAndCountersSaturateInTheirFields) {
    ScriptedRace r(72, 198);  // a million-dollar purse
    HorseRecord& h = r.world.horses[static_cast<std::size_t>(r.race->runner(1)->horse)];
    h.careerprize = std::numeric_limits<std::int32_t>::max() - 10;
    h.careerraces = std::numeric_limits<std::int16_t>::max();
    h.form = std::numeric_limits<std::int16_t>::max();
    StableRecord& s = r.world.stables[static_cast<std::size_t>(r.race->runner(1)->owner)];
    s.cash = std::numeric_limits<std::int32_t>::max() - 5;
    s.winnings = std::numeric_limits<std::int32_t>::min();
    r.settle(1, 10);  // no share, and form beyond any field
    r.settle(1, 1);
    EXPECT_EQ(h.careerprize, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(h.prize, 500000);
    EXPECT_EQ(h.careerraces, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(s.cash, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.winnings, std::numeric_limits<std::int32_t>::min() + 400000);
}

TEST(EndOfRace, SavesRecordsWritesHistoriesAndTheSelector) {
    GameFolder folder;
    World world = fixture::raceworld();
    RecordBook book;
    RaceSetup setup = fixture::racesetup(20);
    setup.racenumber = 12;
    Rng rng(3);
    auto race = startrace(world, setup, rng, fixture::fixedseed(3));
    ASSERT_TRUE(race);
    for (int i = 1; i <= 10; ++i) starthistoryfile(folder.path(), world.horses[static_cast<std::size_t>(i)].name);

    const SettledRace done = settlerace(folder.path(), world, book, *race, ClaimTicks{}, rng, true);

    ASSERT_EQ(done.finishers.size(), 10u);
    EXPECT_EQ(done.end.lblviewpast, 11);
    EXPECT_FALSE(done.end.openpostrace);
    EXPECT_TRUE(done.end.autoannounce.empty());
    EXPECT_TRUE(done.end.claims.empty());
    EXPECT_EQ(readtransfer(folder.path()), (ChartChoice{5, 12}));

    // The chart in finishing order; the records on file as the world holds them.
    const std::vector<ChartLine> chart = readchartfile(folder.path(), 5, 12);
    ASSERT_EQ(chart.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(chart[static_cast<std::size_t>(i)].values.finpos, i + 1);
    EXPECT_EQ(loadrecords<HorseRecord>(folder / files::horses, 10), world.horses);
    EXPECT_EQ(loadrecords<StableRecord>(folder / files::stables, 10), world.stables);

    // One history line per runner, with the winner's margin as the race left it.
    for (const Runner& run : race->runners()) {
        const std::string& name = world.horses[static_cast<std::size_t>(run.horse)].name;
        EXPECT_EQ(folder.read(historyfilename(name)),
                  name + "\r\n" + historyline(racetitle(20), race->values(run.post), 5, 12));
        const HorseHistory hist = readhistory(folder.path(), name);
        ASSERT_EQ(hist.lines.size(), 1u);
        if (run.values.finpos == 1) {
            EXPECT_LT(hist.lines[0].values.finmargin, 9999);
            EXPECT_GE(chart[0].values.finmargin, 9999);
        }
    }

    // Watched, the chart window opens after the race.
    World again = fixture::raceworld();
    auto watched = startrace(again, setup, rng, fixture::fixedseed(3));
    EXPECT_TRUE(settlerace(folder.path(), again, book, *watched, ClaimTicks{}, rng, false).end.openpostrace);
}

TEST(EndOfRace, ClaimsComeAfterTheStablesAreSaved) {
    // In a claiming race the player's ticked claim is settled after stable.dat is written,
    // so the file still holds the cash from before the claim.
    GameFolder folder;
    World world = fixture::raceworld();
    world.stables[1].cash = 5000000;
    RecordBook book;
    RaceSetup setup = fixture::racesetup(5);
    Rng rng(11);
    auto race = startrace(world, setup, rng, fixture::fixedseed(11));
    ASSERT_TRUE(race);
    ClaimTicks ticked{};
    ticked[4] = true;
    const SettledRace done = settlerace(folder.path(), world, book, *race, ticked, rng, true);
    ASSERT_FALSE(done.end.claims.empty());
    const Claim& mine = done.end.claims.back();
    EXPECT_EQ(mine.buyer, 1);
    EXPECT_EQ(mine.horse, 5);
    EXPECT_EQ(world.horses[5].owner, 1);
    std::int64_t moved = 0;
    for (const Claim& c : done.end.claims) moved += (c.seller == 1 ? c.price : 0) - (c.buyer == 1 ? c.price : 0);
    const auto onfile = loadrecords<StableRecord>(folder / files::stables, 10);
    EXPECT_EQ(onfile[1].cash + moved, world.stables[1].cash);
    EXPECT_EQ(loadrecords<HorseRecord>(folder / files::horses, 10)[5].owner, 5);
}

}  // namespace

namespace {

// One race run twice on the same draws, once with every finisher's chart line written as it
// crosses and once with the lines kept until the race is over: every file of the two folders
// must come out byte for byte the same, an earlier season's longer chart included.
TEST(BatchedChart, LeavesTheSameFilesAsTheFinisherByFinisherWrites) {
    for (const bool earlierchart : {false, true}) {
        SCOPED_TRACE(earlierchart ? "over an earlier season's chart" : "no chart yet");
        RaceSetup setup = fixture::racesetup(20);
        setup.racenumber = 4;
        GameFolder byfinisher, batched;
        for (GameFolder* f : {&byfinisher, &batched}) {
            const World w = fixture::raceworld();
            for (int i = 1; i <= 10; ++i) starthistoryfile(f->path(), w.horses[static_cast<std::size_t>(i)].name);
            if (earlierchart) f->write(chartfilename(5, 4), std::string(40, 'x') + "\r\n" + std::string(3000, 'y'));
        }

        World w1 = fixture::raceworld();
        RecordBook b1;
        Rng r1(9);
        auto race1 = startrace(w1, setup, r1, fixture::fixedseed(9));
        ASSERT_TRUE(race1);
        std::vector<RaceSettlement> paid1;
        while (!race1->over())
            for (const Finisher& f : race1->tick(r1)) paid1.push_back(settle(byfinisher.path(), w1, b1, *race1, f));
        const EndOfRace end1 = endofrace(byfinisher.path(), w1, *race1, ClaimTicks{}, r1, true);

        World w2 = fixture::raceworld();
        RecordBook b2;
        Rng r2(9);
        auto race2 = startrace(w2, setup, r2, fixture::fixedseed(9));
        ASSERT_TRUE(race2);
        const SettledRace done = settlerace(batched.path(), w2, b2, *race2, ClaimTicks{}, r2, true);

        ASSERT_EQ(paid1.size(), 10u);
        EXPECT_EQ(done.finishers, paid1);
        EXPECT_EQ(done.end, end1);
        EXPECT_EQ(batched.snapshot(), byfinisher.snapshot());
        EXPECT_EQ(readchartfile(batched.path(), 5, 4).size(), 10u);
    }
}

// A chart the winner never started (only scripted finishes do that) keeps what the file held
// and gains the lines after it, as the appends would have left it.
TEST(BatchedChart, WithoutAWinnerTheLinesGoAfterTheFile) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "file present" : "file missing");
        ScriptedRace one(20), two(20);
        const std::string chart = chartfilename(5, 3);
        if (present) {
            one.folder.write(chart, "kept\r\n");
            two.folder.write(chart, "kept\r\n");
        }
        one.settle(2, 2, 116);
        one.settle(5, 3, 117);
        PendingChart pending;
        trevalon::settle(two.folder.path(), two.world, two.book, *two.race, two.finisher(2, 2, 116), pending);
        trevalon::settle(two.folder.path(), two.world, two.book, *two.race, two.finisher(5, 3, 117), pending);
        EXPECT_FALSE(two.folder.exists(chart) && !present) << "a line was written before the race was over";
        writechart(two.folder.path(), *two.race, pending);
        EXPECT_EQ(two.folder.read(chart), one.folder.read(chart));
        EXPECT_TRUE(pending.lines.empty());
    }
}

// At a race's end horse.dat and stable.dat are whole on disk: every counted record, the
// world's bytes, no temporary left beside them, and the race's every file published with one
// sync of the journal (and one of the folder, which the journal is new to).
TEST(EndOfRace, LeavesHorseAndStableFilesWholeAndPublishedWithOneSync) {
    GameFolder folder;
    World world = fixture::raceworld();
    RecordBook book;
    RaceSetup setup = fixture::racesetup(20);
    Rng rng(5);
    auto race = startrace(world, setup, rng, fixture::fixedseed(5));
    ASSERT_TRUE(race);
    const std::uint64_t files = syncedfilecount(), waits = disksynccount();

    settlerace(folder.path(), world, book, *race, ClaimTicks{}, rng, true);

    EXPECT_EQ(syncedfilecount() - files, 2u);
    EXPECT_EQ(disksynccount() - waits, 2u);
    EXPECT_TRUE(folder.exists(trevalon::files::journal));
    EXPECT_EQ(folder.read(files::horses), encoderecords(world.horses, world.state.numhorses));
    EXPECT_EQ(folder.read(files::stables), encoderecords(world.stables, world.state.numstables));
    for (const auto& [name, bytes] : folder.snapshot()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

}  // namespace
