// Selling a horse, the test track and the doctor.
#include "records/horsecard.hpp"
#include "stable/doctor.hpp"
#include "stable/sellhorse.hpp"
#include "stable/testtrack.hpp"

#include "data/text.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// Reads from disk on each call, so it shows what was really saved. n is the number of horses in
// the world, 8 unless a test builds a larger one.
std::vector<HorseRecord> horsesof(const GameFolder& f, int n = 8) { return loadrecords<HorseRecord>(f / files::horses, n); }
std::vector<StableRecord> stablesof(const GameFolder& f) { return loadrecords<StableRecord>(f / files::stables, 4); }

// Changes go through the file, so they must come before the window under test is loaded. A world
// of nine horses needs n = 9 here for the ninth to be read and saved as well.
template <class F>
void edithorses(const GameFolder& f, F&& change, int n = 8) {
    auto hs = horsesof(f, n);
    change(hs);
    saverecords(f / files::horses, hs, n);
}
template <class F>
void editstables(const GameFolder& f, F&& change) {
    auto ss = stablesof(f);
    change(ss);
    saverecords(f / files::stables, ss, 4);
}

// The draws that make stable s the search's draw among four stables.
double drawfor(int s) { return (s - 1) / 4.0 + 0.01; }

}  // namespace

// ---- Selling ----

TEST(SellHorse, TheLoadListsThePlayersActiveHorsesAndDrawsAddsomeOnce) {
    // The player owns horses 4 and 8. Horse 8 is given the day that marks a vacated slot, so only
    // record 4 may be listed.
    GameFolder f;
    SmallWorld{}.writeto(f);
    edithorses(f, [](auto& hs) {
        hs[8].name = padded("Retired", 20);
        hs[8].nextday = freeslotday;
    });
    // Exactly one draw is taken at load: 0.5 gives 7500, and 0.2 gives 3000 in the accepting test
    // below. Later offers reuse that figure instead of drawing it again.
    ScriptedRng rng({0.5});
    SellHorse s;
    loadsellhorse(s, f.path(), rng);
    EXPECT_EQ(s.addsome, 7500);
    EXPECT_EQ(rng.used(), 1u);
    ASSERT_EQ(s.List1records, std::vector<int>{4}) << "the vacated slot is not for sale";
    EXPECT_EQ(s.List1[0], padded("Horse 4", 20));
    EXPECT_FALSE(s.acceptvisible);
    EXPECT_FALSE(s.Label2visible);
}

TEST(SellHorse, TheLoadReadsOnPastMissingFilesAndThenSellsNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    std::filesystem::remove(f / files::stables);
    // The second draw would choose stable 2, but no stables were loaded, so the search still ends
    // without a buyer.
    ScriptedRng rng({0.5, drawfor(2), 0.5});
    SellHorse s;
    loadsellhorse(s, f.path(), rng);
    ASSERT_EQ(s.List1.size(), 2u);
    ASSERT_TRUE(beginsearch(s, 0));
    finishsearch(s, rng);
    EXPECT_EQ(s.stableoffer, "No Offers");
    EXPECT_FALSE(acceptoffer(s));
    // Writing here would create a stable file out of empty records.
    EXPECT_FALSE(f.exists(files::stables)) << "a stable file the load did not read is never written";
}

TEST(SellHorse, TheBuyerSearch) {
    struct Case {
        const char* what;
        std::int32_t cash;
        std::int16_t horsecount;
        std::vector<double> draws;  // the search's draws
        int buyer;
        std::size_t drawsused;
    };
    // A draw for stable s is (s - 1) / 4 + 0.01, so 0.01 means the player and 0.26 stable 2. Here
    // 49 draws hit the player and the 50th hits stable 2.
    const std::vector<double> upto49(49, drawfor(1));
    std::vector<double> last = upto49;
    last.push_back(drawfor(2));
    // A buyer needs at least 2000000 in cash and at most 14 horses, and must not be stable 1. The
    // search gives up after 50 draws and answers 0. A hit on the 49th draw still buys, but the
    // 50th is spent without being considered. The rows with one scripted draw and 50 used rely on
    // the scripted generator answering past the end of its list.
    const Case cases[] = {
        {"rich and not full", 3000000, 5, {drawfor(2)}, 2, 1},
        {"at the bounds", 2000000, 14, {drawfor(2)}, 2, 1},
        {"one dollar short", 1999999, 5, {drawfor(2)}, 0, 50},
        {"full", 3000000, 15, {drawfor(2)}, 0, 50},
        {"the player never buys", 3000000, 5, {drawfor(1), drawfor(1), drawfor(2)}, 2, 3},
        {"found on the 49th draw", 3000000, 5, [] { std::vector<double> d(48, drawfor(1)); d.push_back(drawfor(2)); return d; }(), 2, 49},
        {"the 50th draw never buys", 3000000, 5, last, 0, 50},
    };
    for (const Case& c : cases) {
        GameFolder f;
        SmallWorld{}.writeto(f);
        editstables(f, [&](auto& ss) {
            ss[2].cash = c.cash;
            ss[2].horsecount = c.horsecount;
            ss[1].cash = 90000000;  // the player's money never makes it a buyer
        });
        // A separate generator serves the load, so its draw for addsome does not count among the
        // search's draws.
        Rng seed(1);
        SellHorse s;
        loadsellhorse(s, f.path(), seed);
        ScriptedRng rng(c.draws);
        EXPECT_EQ(findbuyer(s, rng), c.buyer) << c.what;
        EXPECT_EQ(rng.used(), c.drawsused) << c.what;
    }
}

TEST(SellHorse, TheOffer) {
    struct Case {
        const char* what;
        int raceclass, age, speed, acceleration, careerwins, health, wins;
        int addsome;
        double draw;
        std::int64_t offer;
    };
    // The price starts from the class, such as 5000 for class 1 and 55000 for class 7, then
    // changes with age: 10000 more at two, 20000 at three, 1000 at four, and 2000 less at five and
    // six. The random part is the whole number of 1400 times the draw, multiplied by the class:
    // 0.99999 gives 1399, and times 3 that is 4197. addsome counts for classes 5 and 7 but not for
    // 4. A health of 49 costs 1000, while 50 costs nothing.
    const Case cases[] = {
        {"class-3 three-year-old, fast, six wins, lowest draw", 3, 3, 72, 50, 0, 100, 6, 9000, 0.0, 37000},
        {"the same, highest draw", 3, 3, 72, 50, 0, 100, 6, 9000, 0.99999, 37000 + 4197},
        {"class 7 takes addsome", 7, 5, 50, 50, 0, 100, 0, 9000, 0.0, 55000 - 2000 + 9000},
        {"class 5 takes it too", 5, 4, 50, 50, 0, 100, 0, 123, 0.5, 35000 + 1000 + 700 * 5 + 123},
        {"class 4 does not", 4, 2, 50, 50, 0, 100, 0, 9000, 0.0, 25000 + 10000},
        {"a foal: no age change", 1, 0, 50, 50, 0, 100, 0, 9000, 0.0, 5000},
        {"a yearling: no age change", 1, 1, 50, 50, 0, 100, 0, 9000, 0.0, 5000},
        {"every bonus", 10, 4, 71, 61, 11, 100, 6, 0, 0.0, 155000 + 1000 + 1000 + 1000 + 2000 + 1000},
        {"at the bounds: no bonus", 2, 6, 70, 60, 10, 50, 5, 0, 0.0, 9000 - 2000},
        {"poor health", 2, 6, 70, 60, 10, 49, 5, 0, 0.0, 9000 - 2000 - 1000},
        {"a damaged class is worth nothing", -3, 6, 50, 50, 0, 10, 0, 0, 0.9, 0},
    };
    for (const Case& c : cases) {
        HorseRecord h;
        h.raceclass = static_cast<std::int16_t>(c.raceclass);
        h.age = static_cast<std::int16_t>(c.age);
        h.speed = static_cast<std::int16_t>(c.speed);
        h.acceleration = static_cast<std::int16_t>(c.acceleration);
        h.careerwins = static_cast<std::int16_t>(c.careerwins);
        h.health = static_cast<std::int16_t>(c.health);
        h.wins = static_cast<std::int16_t>(c.wins);
        ScriptedRng rng({c.draw});
        EXPECT_EQ(priceoffer(h, c.addsome, rng), c.offer) << c.what;
        // One draw is spent whatever the horse is worth, even for the negative class whose offer
        // is 0, so the draws that follow do not depend on the price.
        EXPECT_EQ(rng.used(), 1u) << c.what;
    }
}

TEST(SellHorse, AcceptingMovesTheHorseTheMoneyTheCountsAndTheStall) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    // These fields are made nonzero so that the comparison after the sale can tell which are
    // cleared and which stay with the horse.
    edithorses(f, [](auto& hs) {
        hs[4].raceclass = 7;
        hs[4].sex = 1;
        hs[4].age = 3;
        hs[4].nextday = 12;
        hs[4].alwayswatch = 1;
        hs[4].onproperty = 1;
        hs[4].autoschedule = 1;
        hs[4].wins = 2;
        hs[4].careerprize = 123456;
    });
    // Stable 3 stands at 14 horses, the most a buyer may have, and so ends at 15. The player's
    // starting cash is left as the small world sets it.
    editstables(f, [](auto& ss) {
        ss[3].cash = 2500000;
        ss[3].horsecount = 14;
        ss[1].horsecount = 2;
        ss[1].freestalls = 3;
        ss[1].sales = 1000;
    });
    const auto horsesbefore = horsesof(f);
    const auto stablesbefore = stablesof(f);
    // Used in order: 0.2 at load for addsome, 0.51 to choose stable 3, then 0.5 for the random
    // part of the price.
    ScriptedRng rng({0.2, drawfor(3), 0.5});
    SellHorse s;
    loadsellhorse(s, f.path(), rng);
    // The search has two steps. beginsearch takes the row and puts up Label2, and finishsearch
    // does the work and takes it down, so the label is visible only between the two calls.
    ASSERT_TRUE(beginsearch(s, 0));
    EXPECT_TRUE(s.Label2visible);
    EXPECT_FALSE(s.acceptvisible);
    finishsearch(s, rng);
    EXPECT_FALSE(s.Label2visible);
    // Class 7 gives 55000, age three 20000, the draw of 0.5 gives 700 * 7 = 4900 and addsome 3000,
    // which makes 82900.
    const std::int64_t offer = 55000 + 20000 + 700 * 7 + 3000;
    EXPECT_EQ(s.saleoffer, offer);
    EXPECT_EQ(s.offeramount, formatmoney(offer));
    EXPECT_EQ(s.stableoffer, padded("Stable 3", 25));
    EXPECT_EQ(s.thename, "Horse 4");
    EXPECT_EQ(s.lblAge, "3");
    EXPECT_EQ(s.lbltype, "Horse") << "a three-year-old male is a horse";
    EXPECT_EQ(s.lblscheduled, "Next day scheduled:  12");
    EXPECT_EQ(s.lblcareerprize, "$123,456");
    EXPECT_EQ(s.lblwin, "2");
    EXPECT_TRUE(s.acceptvisible);

    // The answer is empty when nothing was sold, so it must be tested before it is read.
    auto said = acceptoffer(s);
    ASSERT_TRUE(said);
    EXPECT_EQ(*said, "Horse sold to " + padded("Stable 3", 25));
    auto hs = horsesof(f);
    auto ss = stablesof(f);
    // Only the owner and the two flags tied to the player's stable may change. Comparing the whole
    // record catches a wins, prize or entry field lost in the sale.
    HorseRecord want = horsesbefore[4];
    want.owner = 3;
    want.alwayswatch = 0;
    want.onproperty = 0;
    EXPECT_EQ(hs[4], want) << "entries, settings and figures stay with the horse";
    for (int i : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(hs[static_cast<std::size_t>(i)], horsesbefore[static_cast<std::size_t>(i)]);
    // The same 82900 leaves the buyer with 2417100 and takes the player from 50000 to 132900. The
    // sales total rises by it too.
    EXPECT_EQ(ss[3].cash, 2500000 - offer);
    EXPECT_EQ(ss[3].horsecount, 15);
    EXPECT_EQ(ss[1].cash, 50000 + offer);
    EXPECT_EQ(ss[1].horsecount, 1);
    EXPECT_EQ(ss[1].sales, 1000 + offer);
    EXPECT_EQ(ss[1].freestalls, 4) << "the horse's stall comes back to the player";
    EXPECT_EQ(ss[2], stablesbefore[2]);
    EXPECT_EQ(ss[4], stablesbefore[4]);
    EXPECT_FALSE(acceptoffer(s)) << "an offer sells once";
}

TEST(SellHorse, NoOfferKeepsTheNameAndSellsNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    editstables(f, [](auto& ss) { ss[1].horsecount = 0; });
    const auto before = f.snapshot();
    Rng rng(3);
    SellHorse s;
    loadsellhorse(s, f.path(), rng);
    // Set by hand so the check below can tell a name that was left alone from one that was cleared
    // or replaced.
    s.thename = "Earlier";
    ASSERT_TRUE(beginsearch(s, 1));
    finishsearch(s, rng);
    // Without an offer the amount is a plain 0, not text in the money format.
    EXPECT_EQ(s.offeramount, "0");
    EXPECT_EQ(s.stableoffer, "No Offers");
    EXPECT_EQ(s.thename, "Earlier");
    EXPECT_EQ(s.lblAge, "4") << "the horse is shown all the same";
    EXPECT_FALSE(s.acceptvisible);
    EXPECT_FALSE(acceptoffer(s));
    EXPECT_EQ(f.snapshot(), before);
}

TEST(SellHorse, TheRowSoldIsTheRecordItWasBuiltFrom) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    // Two of the player's horses and one of stable 2 share a name; stable 2's is the last.
    edithorses(f, [](auto& hs) {
        for (int i : {4, 5, 8}) hs[static_cast<std::size_t>(i)].name = padded("Twin", 20);
    });
    editstables(f, [](auto& ss) { ss[3].cash = 5000000; ss[1].horsecount = 2; ss[2].horsecount = 2; });
    // A sale changes the files, so each row is sold in its own copy of the prepared folder.
    for (int row : {0, 1}) {
        GameFolder g;
        for (const auto& [name, bytes] : f.snapshot()) g.write(name, bytes);
        ScriptedRng rng({0.0, drawfor(3), 0.0});
        SellHorse s;
        loadsellhorse(s, g.path(), rng);
        // Rows 0 and 1 stand for records 4 and 8. As both rows show the same name, this list is
        // what tells them apart.
        ASSERT_EQ(s.List1records, (std::vector<int>{4, 8}));
        ASSERT_TRUE(beginsearch(s, row));
        finishsearch(s, rng);
        ASSERT_TRUE(acceptoffer(s));
        auto hs = horsesof(g);
        EXPECT_EQ(hs[4].owner, row == 0 ? 3 : 1);
        EXPECT_EQ(hs[8].owner, row == 1 ? 3 : 1);
        EXPECT_EQ(hs[5].owner, 2) << "another stable's horse of the same name is never sold";
        EXPECT_EQ(stablesof(g)[2].horsecount, 2);
    }
}

TEST(SellHorse, ANewSearchWithdrawsTheOfferShown) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    editstables(f, [](auto& ss) { ss[2].cash = 5000000; });
    ScriptedRng rng({0.0, drawfor(2), 0.0});
    SellHorse s;
    loadsellhorse(s, f.path(), rng);
    ASSERT_TRUE(beginsearch(s, 0));
    finishsearch(s, rng);
    ASSERT_TRUE(s.offerstands);
    // The second search is begun but not finished. Beginning it must already cancel the standing
    // offer, or accepting now would use the first horse's price.
    ASSERT_TRUE(beginsearch(s, 1));
    EXPECT_FALSE(s.offerstands);
    EXPECT_FALSE(acceptoffer(s)) << "the first horse's offer cannot sell the second";
    // Two horses are listed, so row 2 lies just past the end.
    EXPECT_FALSE(beginsearch(s, 2)) << "no such row";
}

// ---- The test track ----

namespace {

// Records count from 1, so the name goes into element 1 of two, padded to its 20 characters. It
// must be written before the track is loaded.
void passname(const GameFolder& f, const std::string& name) {
    std::vector<PassRecord> p(2);
    p[1].name = padded(name, 20);
    saverecords(f / files::pass, p);
}

}  // namespace

TEST(TestTrack, TheTrialTime) {
    struct Case {
        int raceclass, gait, acceleration, speed, stamina;
        double draw1, draw2;
        const char* text;
    };
    // Class, gait and ratings set the base time. The first draw adds 0 to 2 seconds and the second
    // 0 to 4 fifths. For the class 5 pacer the base is 1:51: 0.4 adds one second and 0.2 one
    // fifth, giving 1: 52.1. The digit after the point is fifths, not tenths.
    const Case cases[] = {
        {10, 2, 50, 50, 50, 0.0, 0.0, "1: 45.0"},
        {10, 2, 50, 50, 50, 0.99, 0.99, "1: 47.4"},
        {1, 1, 49, 49, 49, 0.0, 0.0, "2: 00.0"},
        {1, 1, 49, 49, 49, 0.99, 0.5, "2: 02.2"},
        {5, 2, 49, 80, 80, 0.4, 0.2, "1: 52.1"},
        {3, 1, 80, 80, 80, 0.0, 0.0, "1: 55.0"},
    };
    for (const Case& c : cases) {
        HorseRecord h;
        h.raceclass = static_cast<std::int16_t>(c.raceclass);
        h.gait = static_cast<std::int16_t>(c.gait);
        h.acceleration = static_cast<std::int16_t>(c.acceleration);
        h.speed = static_cast<std::int16_t>(c.speed);
        h.stamina = static_cast<std::int16_t>(c.stamina);
        ScriptedRng rng({c.draw1, c.draw2});
        TrialTime t = trialtime(h, rng);
        EXPECT_EQ(besttimetext(t.seconds, t.fifths), c.text) << c.raceclass;
    }
    // The text format on its own: 122 seconds is two minutes and 2 seconds, which must be shown as
    // 02.
    EXPECT_EQ(besttimetext(122, 4), "2: 02.4");
    EXPECT_EQ(besttimetext(131, 1), "2: 11.1");
    EXPECT_EQ(besttimetext(119, 3), "1: 59.3");
}

TEST(TestTrack, TheSentencesAtTheirBounds) {
    // Most bands appear with their highest and lowest rating, so moving a limit by one point
    // fails. For instance 61 still counts as pretty good, while 60 belongs to the band below.
    const std::pair<int, const char*> accel[] = {
        {100, "He is very quick out"}, {90, "He is very quick out"}, {89, "He has great acceleration"},
        {80, "He has great acceleration"}, {79, "His acceleration is very good"}, {70, "His acceleration is very good"},
        {69, "Acceleration is pretty good"}, {61, "Acceleration is pretty good"}, {60, "His acceleration isn't bad"},
        {55, "His acceleration isn't bad"}, {54, "His ability to accelerate"}, {50, "His ability to accelerate"},
        {49, "Acceleration isn't as good"}, {40, "Acceleration isn't as good"}, {39, "He needs some work"},
        {30, "He needs some work"}, {29, "He just doesn't seem"}, {20, "He just doesn't seem"},
        {19, "His accelerations is horrible"}, {0, "His accelerations is horrible"}};
    // rfind with position 0 looks only at the start of the text, so a result of 0 means the
    // sentence begins with these words.
    for (auto [a, start] : accel) EXPECT_EQ(accelerationsentence(a).rfind(start, 0), 0u) << a;
    const std::pair<int, const char*> speed[] = {
        {90, "Overall speed is impressive"}, {89, "Speed is great"}, {80, "Speed is great"}, {79, "Has some fast legs"},
        {70, "Has some fast legs"}, {69, "Speed is definately"}, {62, "Speed is definately"}, {61, "Has some speed."},
        {54, "Has some speed."}, {53, "There is some potential"}, {45, "There is some potential"},
        {44, "The speed is a concern"}, {40, "The speed is a concern"}, {39, "Speed is questionable"},
        {35, "Speed is questionable"}, {34, "The driver will have to"}, {30, "The driver will have to"},
        {29, "Slow. Not a good thing"}, {25, "Slow. Not a good thing"}, {24, "Just too slow"}};
    for (auto [v, start] : speed) EXPECT_EQ(speedsentence(v).rfind(start, 0), 0u) << v;
    // Here the whole sentence is compared. The trailing blank matters because the trainer's
    // comment is put together from several sentences.
    EXPECT_EQ(accelerationsentence(60), "His acceleration isn't bad to start but could use some focus in that area. ");
    EXPECT_EQ(accelerationsentence(61), "Acceleration is pretty good when starting the race. ");
}

TEST(TestTrack, ThreeRunsWithoutAPracticeTrackCostSixHundredAndWithOneNothing) {
    // The same steps run without and with the practice track, so the charge is the only expected
    // difference.
    for (int track : {0, 1}) {
        GameFolder f;
        SmallWorld{}.writeto(f);
        editstables(f, [&](auto& ss) {
            ss[1].practicetrack = static_cast<std::int16_t>(track);
            ss[1].extraexpenses = 50;
        });
        edithorses(f, [](auto& hs) {
            hs[8].acceleration = 75;
            hs[8].speed = 85;
            hs[8].raceclass = 4;
        });
        passname(f, "Horse 8");
        const auto horsesbefore = f.read(files::horses);
        const auto stablesbefore = stablesof(f);
        Rng rng(9);
        TestTrack t;
        loadtesttrack(t, f.path());
        EXPECT_EQ(t.Label1, "Horse 8");
        EXPECT_EQ(t.whichhorse, 8);
        // The charge is made for each run: three times 200 takes cash from 50000 to 49400 and
        // raises the extra expenses from 50 to 650.
        for (int run = 0; run < 3; ++run) {
            std::string said = testrun(t, rng);
            EXPECT_EQ(said, track ? "Test Run!" : "Test Run! Cost was $200");
            EXPECT_EQ(t.Label3.substr(0, 2), "1:");
        }
        // An acceleration of 75 falls in the 70 to 79 band and a speed of 85 in the 80 to 89 band,
        // so both sentences can be foretold.
        EXPECT_EQ(t.Label5, "Trainer comments - His acceleration is very good. Speed is great.  Moves like the wind and "
                            "should win some big races. ");
        auto ss = stablesof(f);
        EXPECT_EQ(ss[1].cash, track ? 50000 : 50000 - 600);
        EXPECT_EQ(ss[1].extraexpenses, track ? 50 : 650);
        // The two fields a run may change are set back to their old values, and the rest of the
        // record must then be equal.
        StableRecord rest = ss[1];
        rest.cash = stablesbefore[1].cash;
        rest.extraexpenses = stablesbefore[1].extraexpenses;
        EXPECT_EQ(rest, stablesbefore[1]);
        EXPECT_EQ(f.read(files::horses), horsesbefore) << "the time is not kept";
    }
}

TEST(TestTrack, TheHorseHandedOverIsTheRecordNotTheLastOfItsName) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    edithorses(f, [](auto& hs) {
        hs[4].name = padded("Twin", 20);
        hs[4].gait = 1;
        hs[4].raceclass = 1;
        hs[7].name = padded("Twin", 20);
        hs[7].raceclass = 10;
    });
    passname(f, "Twin");
    struct Case {
        int handed, found;
    };
    // A handed record counts only if it carries the name passed on. Records 4 and 7 do; 0 means
    // none was handed over, 3 has another name and 99 does not exist, so those three fall back to
    // 7, the last horse of that name.
    for (Case c : {Case{4, 4}, Case{7, 7}, Case{0, 7}, Case{3, 7}, Case{99, 7}}) {
        TestTrack t;
        loadtesttrack(t, f.path(), c.handed);
        EXPECT_EQ(t.whichhorse, c.found) << c.handed;
    }
    edithorses(f, [](auto& hs) {
        hs[6].name = padded("Retired", 20);
        hs[6].nextday = freeslotday;
    });
    // The vacated slot 6 carries the very name asked for and is even handed over directly, yet it
    // must not be found.
    for (auto [name, handed] : {std::pair<const char*, int>{"Nobody", 4}, {"Retired", 6}, {"Retired", 0}}) {
        passname(f, name);
        TestTrack t;
        loadtesttrack(t, f.path(), handed);
        EXPECT_EQ(t.whichhorse, 0) << name;
        const auto before = f.snapshot();
        Rng rng(1);
        // An unfound horse is record 0, and the run must stop before the charge, or a trial of
        // nothing would cost the player 200.
        EXPECT_EQ(testrun(t, rng), "") << name << ": no horse, no run and no charge";
        EXPECT_EQ(f.snapshot(), before);
    }
}

// ---- The doctor ----

TEST(Doctor, TheEligibleMales) {
    // First all the horses are made alike, as males of four owned by the player, and then single
    // ones are spoiled by one condition. A horse absent from the list is therefore absent for that
    // condition alone.
    GameFolder f;
    SmallWorld w;
    w.horses = 9;
    w.writeto(f);
    // The player's horses are 4 and 8; 1, 2, 3, 5, 6, 7 and 9 are given to the player below.
    edithorses(
        f,
        [](auto& hs) {
            for (auto& h : hs) h.owner = 1, h.sex = 1, h.age = 4;
            hs[1].age = 1;           // a yearling colt
            hs[2].age = 2;           // a two-year-old colt: listed
            hs[3].sex = 2;           // a mare
            hs[5].gelded = 1;        // already a gelding
            hs[6].nextday = 500;     // a vacated slot
            hs[6].name = padded("Retired", 20);
            hs[7].owner = 3;         // another stable's
        },
        9);
    Doctor d;
    loaddoctor(d, f.path());
    // Horse 2 shows that age two is old enough, while the yearling, horse 1, is not. Horses 4, 8
    // and 9 were left as they were.
    EXPECT_EQ(d.List1records, (std::vector<int>{2, 4, 8, 9}));
    EXPECT_FALSE(d.Label2visible);
    EXPECT_FALSE(castrate(d)) << "nothing picked";
    // Row 1 is record 4. The pick is what brings up the label, and castrate does nothing without
    // one.
    doctorpick(d, 1);
    EXPECT_TRUE(d.Label2visible);
    EXPECT_EQ(d.Label2, "Click to castrate the highlighted horse.");
}

TEST(Doctor, CastrationRaisesThreeRatingsToAtMost95AndChargesNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    edithorses(f, [](auto& hs) {
        for (int i : {4, 8}) {
            hs[static_cast<std::size_t>(i)].name = padded("Twin", 20);
            hs[static_cast<std::size_t>(i)].sex = 1;
        }
        // Speed and acceleration lie close enough to 95 for the limit to cut the gain, while
        // legwork at 50 shows the full 3 points. Stamina and control also have values where a gain
        // would be visible, as they must stay unchanged.
        hs[4].speed = 94;
        hs[4].acceleration = 92;
        hs[4].legwork = 50;
        hs[4].stamina = 90;
        hs[4].control = 93;
    });
    const auto before = horsesof(f);
    const auto stablesbefore = f.read(files::stables);
    Doctor d;
    loaddoctor(d, f.path());
    ASSERT_EQ(d.List1records, (std::vector<int>{4, 8}));
    doctorpick(d, 0);  // the first of the two of one name
    ASSERT_TRUE(castrate(d));
    auto hs = horsesof(f);
    // Speed goes from 94 to 95 and acceleration from 92 to 95, while legwork goes from 50 to 53.
    // The comparison covers the whole record, so nothing besides these three and the gelded mark
    // may differ.
    HorseRecord want = before[4];
    want.gelded = 1;
    want.speed = 95;
    want.acceleration = 95;
    want.legwork = 53;
    EXPECT_EQ(hs[4], want);
    EXPECT_EQ(hs[8], before[8]) << "the last horse of the name is not the one picked";
    EXPECT_EQ(f.read(files::stables), stablesbefore) << "the doctor charges nothing";
    // A second window is loaded from the files, which shows that the gelding was saved and not
    // only marked in the first window.
    Doctor again;
    loaddoctor(again, f.path());
    EXPECT_EQ(again.List1records, std::vector<int>{8}) << "a gelding leaves the list";
}
