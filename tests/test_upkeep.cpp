/*
 * Runs the daily upkeep on small hand-built worlds and checks the money charged, the fields
 * changed, the news and the number of random draws used. Town holds a world in memory and feeds
 * upkeepcharges a scripted list of draws; HandWorld adds a retired horse and a record book and
 * saves its world to a folder for upkeepday. A script must follow the order in which the upkeep
 * draws: stables, horses, training, retired horses, trainer swap, driver swap, auction. One draw
 * too many or too few shifts the outcomes after it, which is why the count is checked along with
 * the results.
 */
#include "data/commit.hpp"
#include "raceday/upkeep.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace trevalon;
using trevalon::testing::GameFolder;

namespace {

// The draw that makes Int(Rnd x n) give k.
double pick(int k, int n) { return (k + 0.5) / n; }

// A world in memory on day 6 (the day end has already moved it on): stables named
// "Kestmoor" and "Stable s", no horses, trainers or drivers until a test adds them.
struct Town {
    World w;
    explicit Town(int stables = 2) {
        w.state.theday = 6;
        w.state.theyear = 2001;
        w.state.stablename = "Kestmoor";
        for (int s = 1; s <= stables; ++s) {
            StableRecord st;
            // Record s has to land at index s, because stable(s) indexes the vector directly; slot
            // 0 is already there before the first push.
            st.id = static_cast<std::int16_t>(s);
            st.name = padded(s == 1 ? "Kestmoor" : "Stable " + std::to_string(s), 25);
            // Starting from 1000 lets the tests write the expected balance as 1000 less the
            // charges. Treatment 1 costs 25 a day for a horse off the property and gives a poor
            // day on rolls 0 to 99 of 3000.
            st.cash = 1000;
            st.treatment = 1;
            w.stables.push_back(st);
        }
        w.state.numstables = stables;
        // Slot 0 takes one of the 64 places, so 63 horses can be added before a push could move
        // the vector and leave earlier references dangling.
        w.horses.reserve(64);  // the tests hold references to the horses they add
    }
    StableRecord& stable(int s) { return w.stables[static_cast<std::size_t>(s)]; }
    HorseRecord& horse(int h) { return w.horses[static_cast<std::size_t>(h)]; }
    // A four-year-old mare off the property, in full health.
    HorseRecord& addhorse(int owner) {
        HorseRecord h;
        h.id = static_cast<std::int16_t>(w.horses.size());
        h.name = padded("Horse " + std::to_string(w.horses.size()), 20);
        h.owner = static_cast<std::int16_t>(owner);
        h.age = 4;
        h.sex = 2;
        h.gait = 2;
        h.health = 100;
        // The class sum counts speed twice and the other four ratings once, so a horse left as it
        // is here has 2 x 60 + 4 x 60 = 360.
        h.speed = h.acceleration = h.stamina = h.control = h.legwork = 60;
        h.dayssincerace = 7;
        w.horses.push_back(h);
        // The count leaves out slot 0, so it equals the index of the last horse, and the first
        // horse added is number 1.
        w.state.numhorses = static_cast<int>(w.horses.size()) - 1;
        return w.horses.back();
    }
    // An employer of 0 makes a free trainer, 1 is the player's stable and a higher number a
    // computer stable. The same holds for drivers.
    void addtrainer(int employer) {
        TrainerRecord t;
        t.id = static_cast<std::int16_t>(w.trainers.size());
        t.name = padded("Trainer " + std::to_string(w.trainers.size()), 25);
        t.employer = static_cast<std::int16_t>(employer);
        w.trainers.push_back(t);
        w.state.numtrainers = static_cast<int>(w.trainers.size()) - 1;
    }
    void adddriver(int employer) {
        DriverRecord d;
        d.id = static_cast<std::int16_t>(w.drivers.size());
        d.name = padded("Driver " + std::to_string(w.drivers.size()), 25);
        d.employer = static_cast<std::int16_t>(employer);
        w.drivers.push_back(d);
        w.state.numdrivers = static_cast<int>(w.drivers.size()) - 1;
    }
    // Runs the upkeep on the scripted draws: those before the staff swaps, then the one wasted
    // draw of each swap with nobody to draw from, then those of the auction at two.
    std::vector<std::string> run(std::vector<double> draws, const std::vector<double>& auction = {}) {
        // A swap draws once even when there is nobody to draw; the value has no effect, but the
        // script has to supply it. Trainers come before drivers and both before the auction, so
        // these lines must stay in this order.
        if (w.state.numtrainers == 0) draws.push_back(0.0);
        if (w.state.numdrivers == 0) draws.push_back(0.0);
        draws.insert(draws.end(), auction.begin(), auction.end());
        return runexactly(draws);
    }
    std::vector<std::string> runexactly(std::vector<double> draws) {
        // The count is taken before the extra value goes on, so an upkeep that draws once too
        // often shows as used = expected + 1 and does not run off the end of the script.
        const std::size_t n = draws.size();
        draws.push_back(0.999);  // never to be reached
        ScriptedRng rng(draws);
        // One element is slot 0 alone, which means no retired horses.
        std::vector<HorseRecord> retired(1);
        auto news = upkeepcharges(w, retired, rng);
        used = rng.used();
        expected = n;
        return news;
    }
    std::size_t used = 0;
    std::size_t expected = 0;
};

// Being a macro, it reports a failure at the line of the test that uses it. It says something only
// after run or runexactly, since both counts are 0 until then.
#define EXPECT_ALL_DRAWS_USED(town) EXPECT_EQ((town).used, (town).expected) << "draws made"

}  // namespace

// --- Stables -------------------------------------------------------------------------------

struct BuildingCase {
    std::int32_t hands;
    std::array<std::int16_t, 5> counts;  // stables, equipment barns, storage barns, large and small sheds
    // The roll plus one is the day's cost of one building of that kind, so rolls 0 to 9 mean 1 to
    // 10 each. A kind with a count of 0 has no entry, because no draw is made for it.
    std::vector<int> rolls;              // Int(Rnd x 10) for each kind owned, in that order
    std::int64_t upkeep;                 // the maintenance charged
};
class UpkeepBuildings : public ::testing::TestWithParam<BuildingCase> {};

TEST_P(UpkeepBuildings, WagesAndUpkeepByKindTripledWhenHandsAreShort) {
    const BuildingCase& c = GetParam();
    Town t(1);
    StableRecord& st = t.stable(1);
    st.hands = c.hands;
    st.stables = c.counts[0];
    st.equipmentbarns = c.counts[1];
    st.storagebarns = c.counts[2];
    st.largesheds = c.counts[3];
    st.smallsheds = c.counts[4];
    std::vector<double> draws;
    // pick lands in the middle of the interval for r: pick(3, 10) is 0.35, which times 10 is 3.5
    // and is cut down to 3. The middle keeps floating-point rounding away from the edges.
    for (int r : c.rolls) draws.push_back(pick(r, 10));
    auto news = t.run(draws);

    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_TRUE(news.empty());
    // Each hand earns 33; a negative number of hands pays nothing, where a plain product would add
    // to the cash.
    const std::int64_t wages = c.hands > 0 ? 33 * static_cast<std::int64_t>(c.hands) : 0;
    EXPECT_EQ(st.salaries, wages);
    EXPECT_EQ(st.maintenance, c.upkeep);
    // This world has no horses, so wages and maintenance are the whole bill.
    EXPECT_EQ(st.cash, 1000 - wages - c.upkeep);
}

// Half the number of buildings is compared with the hands, and equality is enough to avoid
// tripling: 10 buildings need 5 hands. The single small shed with no hands costs (0 + 1) x 1 = 1,
// tripled to 3.
INSTANTIATE_TEST_SUITE_P(
    Stables, UpkeepBuildings,
    ::testing::Values(
        // 10 buildings, 4 hands: 10 / 2 exceeds 4. (3+1)x2 + (0+1)x3 + (9+1)x4 + (4+1)x1 = 56, tripled.
        BuildingCase{4, {2, 3, 0, 4, 1}, {3, 0, 9, 4}, 168},
        BuildingCase{5, {2, 3, 0, 4, 1}, {3, 0, 9, 4}, 56},
        // 9 buildings, 4 hands: 4.5 exceeds 4.
        BuildingCase{4, {0, 0, 9, 0, 0}, {1}, 54},
        BuildingCase{0, {0, 0, 0, 0, 1}, {0}, 3},
        BuildingCase{2, {0, 0, 0, 0, 0}, {}, 0},
        BuildingCase{-3, {0, 0, 0, 0, 0}, {}, 0}));

struct SulkyCase {
    std::array<std::int16_t, 3> owned;  // sliders, aero gliders, stealth riders
    std::int16_t parts;
    // There is one roll for a kind, however many of it the stable owns, and none for a kind it
    // does not own.
    std::vector<int> rolls;  // Int(Rnd x 100) for each kind owned
    std::array<std::int16_t, 3> left;
    std::int16_t partsleft;
    std::vector<std::string> news;
};
class UpkeepSulkies : public ::testing::TestWithParam<SulkyCase> {};

TEST_P(UpkeepSulkies, ABreakUsesAPartOrLosesTheSulky) {
    const SulkyCase& c = GetParam();
    Town t(1);
    StableRecord& st = t.stable(1);
    st.sliders = c.owned[0];
    st.aerogliders = c.owned[1];
    st.stealthriders = c.owned[2];
    st.sulkyparts = c.parts;
    std::vector<double> draws;
    for (int r : c.rolls) draws.push_back(pick(r, 100));
    EXPECT_EQ(t.run(draws), c.news);
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ((std::array<std::int16_t, 3>{st.sliders, st.aerogliders, st.stealthriders}), c.left);
    EXPECT_EQ(st.sulkyparts, c.partsleft);
}

// A break takes a roll of exactly 50; 49 and 51 on either side leave the sulky whole. In the last
// case two breaks use two of the five parts, 5 - 2 = 3, and still give a single news item.
INSTANTIATE_TEST_SUITE_P(
    Stables, UpkeepSulkies,
    ::testing::Values(
        SulkyCase{{1, 0, 0}, 0, {50}, {0, 0, 0}, 0, {"Day # 6Your Sulky Broke!"}},
        SulkyCase{{1, 0, 0}, 2, {50}, {1, 0, 0}, 1, {"Day # 6Your sulky broke and you used parts to fix it."}},
        SulkyCase{{1, 0, 0}, 0, {49}, {1, 0, 0}, 0, {}},
        SulkyCase{{0, 2, 0}, 0, {51}, {0, 2, 0}, 0, {}},
        // The one part mends the first break; the next two are lost. One item of each, repair first.
        SulkyCase{{1, 1, 3}, 1, {50, 50, 50}, {1, 0, 2}, 0,
                  {"Day # 6Your sulky broke and you used parts to fix it.", "Day # 6Your Sulky Broke!"}},
        SulkyCase{{2, 0, 1}, 5, {50, 50}, {2, 0, 1}, 3, {"Day # 6Your sulky broke and you used parts to fix it."}}));

// --- Horses ----------------------------------------------------------------------------------

struct StablingCase {
    int treatment;
    int roll;  // Int(Rnd x 3000)
    int fee;
    bool poor;
};
class UpkeepStabling : public ::testing::TestWithParam<StablingCase> {};

TEST_P(UpkeepStabling, OffThePropertyTheTreatmentSetsTheFeeAndThePoorDayChance) {
    const StablingCase& c = GetParam();
    Town t;
    t.stable(1).treatment = static_cast<std::int16_t>(c.treatment);
    HorseRecord& h = t.addhorse(1);
    // From 80 the health can move a point either way without meeting its limits of 25 and 100, so
    // a poor day and a good day give different results.
    h.health = 80;
    std::vector<double> draws;
    // Treatments 0 and 5 have no terms: they make no poor-day draw, charge no fee and count as a
    // good day.
    if (stablingterms(c.treatment).known) draws.push_back(pick(c.roll, 3000));
    draws.push_back(pick(1, 2));  // the health draw of the player's horse: 1 either way
    t.run(draws);
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ(t.stable(1).stablefees, c.fee);
    EXPECT_EQ(t.stable(1).cash, 1000 - c.fee);
    EXPECT_EQ(h.health, c.poor ? 79 : 81);
    EXPECT_EQ(h.dayssincerace, 8);
}

// The first four pairs stand on the two sides of the poor-day limit, which is a roll below 100,
// 50, 25 or 5 of 3000 for treatments 1 to 4. The dearer the treatment, the rarer the poor day.
INSTANTIATE_TEST_SUITE_P(Horses, UpkeepStabling,
                         ::testing::Values(StablingCase{1, 99, 25, true}, StablingCase{1, 100, 25, false},
                                           StablingCase{2, 49, 38, true}, StablingCase{2, 50, 38, false},
                                           StablingCase{3, 24, 53, true}, StablingCase{3, 25, 53, false},
                                           StablingCase{4, 4, 89, true}, StablingCase{4, 5, 89, false},
                                           StablingCase{0, 0, 0, false}, StablingCase{5, 0, 0, false}));

struct StoresCase {
    std::int16_t feed, supplies, vitamins;
    // A horse eats the feed roll plus one, so 1 to 3, but uses the supplies and vitamins rolls as
    // they are, 0 or 1.
    int feedroll, suppliesroll, vitaminsroll;  // Int(Rnd x 3), Int(Rnd x 2), Int(Rnd x 2)
    std::int16_t feedleft, suppliesleft, vitaminsleft;
    int roomgained;
    bool poor;
};
class UpkeepStores : public ::testing::TestWithParam<StoresCase> {};

TEST_P(UpkeepStores, OnThePropertyTheHorseEatsFromTheStoresAndAShortStoreMakesAPoorDay) {
    const StoresCase& c = GetParam();
    Town t;
    StableRecord& st = t.stable(1);
    st.feed = c.feed;
    st.supplies = c.supplies;
    st.vitamins = c.vitamins;
    st.feedroom = 10;
    // The dearest treatment is set, so a fee charged for a horse at home would show both in the
    // fees and in the cash.
    st.treatment = 4;
    HorseRecord& h = t.addhorse(1);
    h.onproperty = 1;
    h.health = 50;
    t.run({pick(c.feedroll, 3), pick(c.suppliesroll, 2), pick(c.vitaminsroll, 2), pick(1, 2)});
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ(st.feed, c.feedleft);
    EXPECT_EQ(st.supplies, c.suppliesleft);
    EXPECT_EQ(st.vitamins, c.vitaminsleft);
    // Room grows by what was really taken from feed, supplies and vitamins together, not by what
    // the horse wanted.
    EXPECT_EQ(st.feedroom, 10 + c.roomgained);
    EXPECT_EQ(h.health, c.poor ? 49 : 51);
    EXPECT_EQ(st.stablefees, 0) << "no fee for a horse at home";
    EXPECT_EQ(st.cash, 1000);
}

// A store is short when the use exceeds what it holds, so empty supplies and vitamins with rolls
// of 0 leave the day good. In the last case feed of -4 ends at 0 and frees no room; the 2 gained
// are 1 supplies and 1 vitamins.
INSTANTIATE_TEST_SUITE_P(
    Horses, UpkeepStores,
    ::testing::Values(
        // 2 feed, a use of 3: it eats 2, the feed is gone and the day is poor.
        StoresCase{2, 5, 5, 2, 1, 0, 0, 4, 5, 3, true}, StoresCase{9, 5, 5, 0, 0, 1, 8, 5, 4, 2, false},
        StoresCase{9, 0, 5, 1, 1, 0, 7, 0, 5, 2, true}, StoresCase{9, 5, 0, 2, 0, 1, 6, 5, 0, 3, true},
        StoresCase{9, 0, 0, 0, 0, 0, 8, 0, 0, 1, false}, StoresCase{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, true},
        StoresCase{-4, 1, 1, 0, 1, 1, 0, 0, 0, 2, true}));

TEST(Upkeep, PlayerHealthStaysWithin25And100AndComputerHorsesDrawNone) {
    struct Case {
        std::int16_t health;
        int poorroll;  // Int(Rnd x 3000), treatment 1
        std::int16_t after;
    };
    // The limits are applied after the step: 100 + 1 stays 100, 26 - 1 is 25, and 20 - 1 comes out
    // at 25, so a horse that starts below the floor is lifted to it even on a poor day.
    for (const Case& c : {Case{100, 100, 100}, Case{25, 0, 25}, Case{26, 0, 25}, Case{99, 100, 100},
                          Case{20, 0, 25}}) {
        Town t;
        HorseRecord& h = t.addhorse(1);
        h.health = c.health;
        t.run({pick(c.poorroll, 3000), pick(1, 2)});
        EXPECT_ALL_DRAWS_USED(t);
        EXPECT_EQ(h.health, c.after) << c.health;
    }
    Town t;
    HorseRecord& h = t.addhorse(2);
    h.health = 60;
    // Roll 0 makes a poor day, yet there is no health draw behind it in the script, and the 60
    // must stand.
    t.run({pick(0, 3000)});
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ(h.health, 60);
}

TEST(Upkeep, DrugsAreChargedAsExtraExpenses) {
    Town t;
    HorseRecord& a = t.addhorse(2);
    a.ketoprofin = 1;
    a.lasix = 1;
    HorseRecord& b = t.addhorse(2);
    b.lasix = 1;
    b.ketoprofin = 2;  // not a ticked box
    t.run({pick(500, 3000), pick(500, 3000)});
    EXPECT_ALL_DRAWS_USED(t);
    // Lasix is 15 for each of the two horses and ketoprofin 10 for the first: 15 + 15 + 10 = 40.
    // The second horse's ketoprofin of 2 adds nothing.
    EXPECT_EQ(t.stable(2).extraexpenses, 40);
    EXPECT_EQ(t.stable(2).cash, 1000 - 40 - 2 * 25);
    EXPECT_EQ(t.stable(2).stablefees, 50);
}

TEST(Upkeep, OnlyAComputerStablesEntireMaleOverTwoCanBeGelded) {
    struct Case {
        int owner;
        std::int16_t sex, age, gelded;
        bool draws;
    };
    for (const Case& c : {Case{2, 1, 3, 0, true}, Case{2, 1, 2, 0, false}, Case{1, 1, 5, 0, false},
                          Case{2, 2, 5, 0, false}, Case{2, 1, 5, 1, false}, Case{0, 1, 5, 0, true}}) {
        Town t;
        HorseRecord& h = t.addhorse(c.owner);
        h.sex = c.sex;
        h.age = c.age;
        h.gelded = c.gelded;
        std::vector<double> draws;
        // The gelding draw comes before the stabling draw and is made just for a horse that meets
        // the conditions. Owner 0 has no stable to charge, so the stabling draw falls away, and
        // the health draw is there for the player's horse alone.
        if (c.draws) draws.push_back(pick(500, 9000));
        if (c.owner != 0) draws.push_back(pick(2000, 3000));
        if (c.owner == 1) draws.push_back(pick(0, 2));
        auto news = t.run(draws);
        EXPECT_ALL_DRAWS_USED(t);
        EXPECT_EQ(h.gelded, c.draws ? 1 : c.gelded) << c.owner << " " << c.sex << " " << c.age;
        if (c.draws && c.owner == 2) {
            EXPECT_EQ(news, std::vector<std::string>{"Day # 6- Stable 2 castrated their horse Horse 1"});
        } else if (c.draws) {
            // Owner 0 has no stable name, so nothing stands between the two blanks.
            EXPECT_EQ(news, std::vector<std::string>{"Day # 6-  castrated their horse Horse 1"});
        } else {
            EXPECT_TRUE(news.empty());
        }
    }
    Town t;
    HorseRecord& h = t.addhorse(3 - 1);
    h.sex = 1;
    h.age = 7;
    t.run({pick(499, 9000), pick(2000, 3000)});
    EXPECT_EQ(h.gelded, 0) << "only the draw of 500 gelds";
}

TEST(Upkeep, TrainingChargesEachTickedBoxAndRaisesOnItsDrawInTheTableOrder) {
    Town t;
    HorseRecord& h = t.addhorse(2);
    // The boxes are drawn in the order acceleration, control, double, leg work, speed, stamina. A
    // single kind wins on a roll of 50; double training also wins on 51, the roll on which control
    // loses.
    h.accelerationtraining = 1;
    h.controltraining = 1;
    h.doubletraining = 1;
    h.legworktraining = 1;
    h.speedtraining = 1;
    h.staminatraining = 1;
    h.speed = 60;
    // acceleration wins, control loses on 51, double wins on 51, leg work loses, speed wins, stamina wins.
    t.run({pick(3000 - 1, 3000), pick(50, 100), pick(51, 100), pick(51, 100), pick(49, 100), pick(50, 100),
           pick(50, 100)});
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ(h.acceleration, 61);
    EXPECT_EQ(h.control, 60);
    // Speed gains from two boxes, double training and speed training: 60 + 1 + 1.
    EXPECT_EQ(h.speed, 62);
    EXPECT_EQ(h.legwork, 60);
    EXPECT_EQ(h.stamina, 61);
    // Six ticked boxes cost 6 together, although control and leg work gained nothing: the charge
    // does not depend on the outcome.
    EXPECT_EQ(t.stable(2).extraexpenses, 6);
    EXPECT_EQ(t.stable(2).cash, 1000 - 25 - 6);
}

TEST(Upkeep, TrainingNeverLiftsARatingAbove95NorLowersOneAboveIt) {
    Town t;
    HorseRecord& a = t.addhorse(2);
    a.speedtraining = 1;
    a.speed = 95;
    HorseRecord& b = t.addhorse(2);
    b.staminatraining = 1;
    b.stamina = 97;
    HorseRecord& c = t.addhorse(2);
    c.doubletraining = 1;
    c.speed = 94;
    // The three stabling draws come first, then the three training draws, because training is a
    // pass of its own after the horses have been stabled. All three training rolls win, so it is
    // the limit of 95 that holds the first two ratings where they are.
    t.run({pick(9, 3000), pick(9, 3000), pick(9, 3000), pick(50, 100), pick(50, 100), pick(50, 100)});
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ(a.speed, 95);
    EXPECT_EQ(b.stamina, 97);
    EXPECT_EQ(c.speed, 95);
}

// --- Staff swaps ----------------------------------------------------------------------------

struct SwapCase {
    std::vector<int> employers;  // trainer (and driver) 1.. employers
    // There are up to three draws: who is fired, who is hired, and whether the swap goes through.
    // A case lists fewer where the upkeep stops early.
    std::vector<double> draws;
    std::vector<int> after;
    bool swapped;
};
class UpkeepSwaps : public ::testing::TestWithParam<SwapCase> {};

TEST_P(UpkeepSwaps, AComputerStableFiresOneAndHiresAFreeOneOnMoreThan75) {
    const SwapCase& c = GetParam();
    for (bool drivers : {false, true}) {
        // Stable 1 is the player's, so three stables make employer 3 a computer stable that may
        // swap.
        Town t(3);
        std::vector<double> draws;
        for (int e : c.employers) drivers ? t.adddriver(e) : t.addtrainer(e);
        // The draw of the empty trainer list has to stand ahead of the driver draws here.
        // Town::run would add it at the end, which is why this test builds the full script itself
        // and calls runexactly.
        if (drivers) draws.push_back(0.0);  // no trainer to draw
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        if (!drivers) draws.push_back(0.0);  // no driver to draw
        auto news = t.runexactly(draws);
        EXPECT_ALL_DRAWS_USED(t);
        std::vector<int> after;
        for (std::size_t i = 1; i <= c.employers.size(); ++i)
            after.push_back(drivers ? t.w.drivers[i].employer : t.w.trainers[i].employer);
        EXPECT_EQ(after, c.after);
        if (c.swapped) {
            const std::string word = drivers ? "driver" : "trainer";
            const std::string name = drivers ? "Driver " : "Trainer ";
            EXPECT_EQ(news, std::vector<std::string>{"Day # 6 -Stable 3: Fired " + word + " " + name + "1 and hired " +
                                                     word + " " + name + "3"});
        } else {
            EXPECT_TRUE(news.empty());
        }
    }
}

// Rolls count from 0 and people from 1, so pick(0, 3) is number 1. The last roll has to exceed 75:
// 76 swaps, 75 does not. An employer of -1 is free just as 0 is, as the last case shows, where
// number 3 is hired from -1 and the fired one is left at 0.
INSTANTIATE_TEST_SUITE_P(
    Staff, UpkeepSwaps,
    ::testing::Values(
        SwapCase{{3, 1, 0}, {pick(0, 3), pick(2, 3), pick(76, 100)}, {0, 1, 3}, true},
        SwapCase{{3, 1, 0}, {pick(0, 3), pick(2, 3), pick(75, 100)}, {3, 1, 0}, false},
        SwapCase{{3, 1, 0}, {pick(0, 3), pick(1, 3)}, {3, 1, 0}, false},   // the second one is employed
        SwapCase{{3, 1, -1}, {pick(1, 3)}, {3, 1, -1}, false},              // the player's own is never drawn away
        SwapCase{{3, 1, 0}, {pick(2, 3)}, {3, 1, 0}, false},                // a free one first: nothing
        SwapCase{{3, 1, -1}, {pick(0, 3), pick(2, 3), pick(99, 100)}, {0, 1, 3}, true}));

// --- Auction at two ---------------------------------------------------------------------------

TEST(Upkeep, YoungHorsesAreSlatedForTheAuctionWithTheirOpeningPrice) {
    Town t;
    HorseRecord& foal = t.addhorse(1);  // the player's too
    foal.age = 0;
    foal.speed = foal.acceleration = foal.stamina = foal.control = foal.legwork = 40;  // class sum 240: class 3
    HorseRecord& two = t.addhorse(2);
    two.age = 2;
    HorseRecord& yearling = t.addhorse(2);
    yearling.age = 1;
    yearling.auctionattwo = 1;  // slated again: the draw is made every day
    // The foal, the horse of two and the yearling make one stabling draw each, and the player's
    // foal a health draw after its own. The auction part has two draws, not three, because a horse
    // of two makes none. A roll of 50 in 700 slates the horse.
    t.run({pick(9, 3000), pick(0, 2), pick(9, 3000), pick(9, 3000)}, {pick(50, 700), pick(50, 700)});
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_EQ(foal.auctionattwo, 1);
    EXPECT_EQ(two.auctionattwo, 0);
    EXPECT_EQ(yearling.auctionattwo, 1);

    Town u;
    HorseRecord& y = u.addhorse(2);
    y.age = 1;
    y.speed = 70;
    y.acceleration = y.stamina = y.control = y.legwork = 65;  // 400: class 7
    // A roll of 49 misses by one and leaves the horse alone. The same world is then run again with
    // 50, so the second result differs by the auction roll and not by the horse's ratings.
    auto news = u.run({pick(9, 3000)}, {pick(49, 700)});
    EXPECT_ALL_DRAWS_USED(u);
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(y.auctionattwo, 0);
    news = u.run({pick(9, 3000)}, {pick(50, 700)});
    EXPECT_EQ(news, std::vector<std::string>{"Day # 6 -Stable 2: Horse 1 has been slated to be auctioned! $300,000"});
}

TEST(Upkeep, SlatedPriceFollowsTheAuctionLadderForAnOwnersHorse) {
    struct Case {
        int classsum;
        std::int64_t price;
    };
    // Neighbouring sums stand on the edges of the ladder: 209 to 210 goes from 20,000 to 50,000,
    // 279 to 280 from 60,000 to 70,000, and 549 to 550 from 800,000 to 9,000,000.
    for (const Case& c : {Case{120, 20000}, Case{209, 20000}, Case{210, 50000}, Case{279, 60000}, Case{280, 70000},
                          Case{389, 180000}, Case{449, 610000}, Case{549, 800000}, Case{550, 9000000}}) {
        HorseRecord h;
        // Speed counts twice in the class sum, so half the sum goes there and an odd remainder
        // into leg work: 209 gives 104 and 1, and 2 x 104 + 1 = 209.
        h.speed = static_cast<std::int16_t>(c.classsum / 2);
        h.legwork = static_cast<std::int16_t>(c.classsum % 2);
        EXPECT_EQ(slatedprice(h), c.price) << c.classsum;
    }
}

// --- Free slots, retired horses, money ---------------------------------------------------------

TEST(Upkeep, FreeSlotsAreNeitherChargedNorChangedNorDrawnFor) {
    Town t;
    HorseRecord& slot = t.addhorse(2);
    // This value is what marks the slot as free. The fields set below would otherwise bring
    // charges and draws: drugs, training, and an age of 1 for the auction.
    slot.nextday = freeslotday;
    slot.name = padded("Retired", 20);
    slot.sex = 1;
    slot.age = 1;
    slot.ketoprofin = slot.lasix = 1;
    slot.speedtraining = slot.doubletraining = 1;
    HorseRecord& home = t.addhorse(1);
    home.nextday = freeslotday;
    home.onproperty = 1;
    home.age = 5;
    home.sex = 1;
    t.stable(1).feed = 4;
    const World before = t.w;
    // The script is empty, so the draws expected are just the two that run adds for the empty
    // trainer and driver lists.
    auto news = t.run({});
    EXPECT_ALL_DRAWS_USED(t);
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(t.w.horses, before.horses);
    EXPECT_EQ(t.w.stables, before.stables);
}

TEST(Upkeep, RetiredHorsesCostTheirOwnersStablingAndOnlyAPoorDayDrawsForHealth) {
    Town t;
    t.stable(1).treatment = 2;
    t.stable(2).feed = 1;
    // Slot 0 comes first, so the horses pushed below are retired horses 1 to 4.
    std::vector<HorseRecord> retired(1);
    HorseRecord r;
    r.owner = 1;
    r.health = 60;
    retired.push_back(r);  // poor day: one more draw
    retired.push_back(r);  // good day: none
    // A feed roll of 0 means a use of 1, which the last feed just covers. The supplies and
    // vitamins rolls are 0 too, so the empty stores do not make the day poor and no health draw
    // follows.
    r.owner = 2;
    r.onproperty = 1;
    retired.push_back(r);  // eats 1 feed of the last 1
    r.owner = 0;
    r.onproperty = 0;
    r.dead = 1;
    retired.push_back(r);  // owned by nobody: no fee, no draw
    t.w.state.numtrainers = 0;
    // The two zeros at the end are the draws of the empty trainer and driver lists, which come
    // after the retired horses.
    std::vector<double> draws{pick(49, 3000), pick(1, 2), pick(50, 3000), pick(0, 3), pick(0, 2), pick(0, 2), 0.0,
                              0.0};
    ScriptedRng rng(draws);
    upkeepcharges(t.w, retired, rng);
    EXPECT_EQ(rng.used(), draws.size());
    // Two retired horses at treatment 2 cost 38 each.
    EXPECT_EQ(t.stable(1).stablefees, 76);
    EXPECT_EQ(t.stable(1).cash, 1000 - 76);
    EXPECT_EQ(t.stable(2).feed, 0);
    EXPECT_EQ(t.stable(2).feedroom, 1);
    EXPECT_EQ(retired[1].health, 59);
    EXPECT_EQ(retired[2].health, 60);
}

TEST(Upkeep, MoneySaturatesInItsFields) {
    Town t(1);
    StableRecord& st = t.stable(1);
    st.cash = std::numeric_limits<std::int32_t>::min() + 10;
    st.salaries = std::numeric_limits<std::int32_t>::max() - 10;
    // A million hands earn 33,000,000, far more than the 10 left before the limit in both cash and
    // salaries. A 32-bit sum that wrapped would turn a deep debt into a fortune.
    st.hands = 1000000;
    // This 16-bit field starts at its top value, so the 3 feed eaten must leave it at 32767. The
    // days since the last race are tested in the same way below.
    st.feedroom = 32767;
    st.feed = 10;
    st.treatment = 1;
    HorseRecord& h = t.addhorse(1);
    h.onproperty = 1;
    h.dayssincerace = 32767;
    t.run({pick(2, 3), pick(0, 2), pick(0, 2), pick(0, 2)});
    EXPECT_EQ(st.cash, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(st.salaries, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(st.feedroom, 32767);
    EXPECT_EQ(h.dayssincerace, 32767);
}

TEST(Upkeep, ABadOwnerOrEmployerIsRefusedBeforeAnythingChanges) {
    struct Case {
        const char* file;
        int which;  // 0 horse owner, 1 retired owner, 2 trainer employer, 3 driver employer
        int value;
    };
    for (const Case& c : {Case{files::horses, 0, 3}, Case{files::horses, 0, -1}, Case{files::retired, 1, 9},
                          Case{files::trainers, 2, 3}, Case{files::drivers, 3, 4}}) {
        Town t;
        // With two hands there are wages to pay, so a check made after the stables had been
        // charged would show up when the stables are compared below.
        t.stable(1).hands = 2;
        t.addhorse(1);
        t.addtrainer(0);
        t.adddriver(0);
        std::vector<HorseRecord> retired(2);
        if (c.which == 0) t.horse(1).owner = static_cast<std::int16_t>(c.value);
        if (c.which == 1) retired[1].owner = static_cast<std::int16_t>(c.value);
        if (c.which == 2) t.w.trainers[1].employer = static_cast<std::int16_t>(c.value);
        if (c.which == 3) t.w.drivers[1].employer = static_cast<std::int16_t>(c.value);
        const World before = t.w;
        // The seed does not matter here, as the error has to come whatever the draws would have
        // been.
        Rng rng(1);
        try {
            upkeepcharges(t.w, retired, rng);
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file);
        }
        EXPECT_EQ(t.w.stables, before.stables);
        EXPECT_EQ(t.w.horses, before.horses);
    }
}

// --- The whole unload on a game folder ---------------------------------------------------------

namespace {

// A folder worked through by hand: every step of the upkeep acts once, in its order.
struct HandWorld {
    Town t;
    // One element, slot 0; the retired horse pushed in the constructor becomes number 1.
    std::vector<HorseRecord> retired{1};
    RecordBook book;

    HandWorld() {
        StableRecord& me = t.stable(1);
        me.hands = 1;
        me.stables = 1;
        me.treatment = 2;
        me.sliders = 1;
        me.sulkyparts = 1;
        me.feed = 5;
        me.supplies = 1;
        // The scripted vitamins roll is 1, so it is this empty store that makes the day poor for
        // horse 1, while feed and supplies suffice.
        me.vitamins = 0;
        me.feedroom = 10;
        me.horsecount = 1;
        t.stable(2).horsecount = 2;

        HorseRecord& h1 = t.addhorse(1);  // at home, on lasix and in speed training
        h1.onproperty = 1;
        h1.health = 90;
        h1.age = 3;
        h1.lasix = 1;
        h1.speedtraining = 1;
        HorseRecord& h2 = t.addhorse(2);  // an entire horse of a computer stable
        h2.sex = 1;
        h2.age = 4;
        HorseRecord& h3 = t.addhorse(2);  // a free slot with every box ticked
        // The slot still has stable 2 as its owner, but it is not part of that stable's horsecount
        // of 2, which stands for horses 2 and 4.
        h3.nextday = freeslotday;
        h3.name = padded("Retired", 20);
        h3.age = 1;
        h3.sex = 1;
        h3.ketoprofin = h3.lasix = h3.speedtraining = 1;
        HorseRecord& h4 = t.addhorse(2);  // a yearling of class 3
        // Being under two brings the auction draw. The class sum is 2 x 40 + 4 x 40 = 240, which
        // gives the opening price of $60,000 in the news.
        h4.age = 1;
        h4.speed = h4.acceleration = h4.stamina = h4.control = h4.legwork = 40;

        t.addtrainer(2);
        t.addtrainer(0);
        t.addtrainer(1);
        t.adddriver(1);
        t.adddriver(0);

        HorseRecord r;
        r.id = 9;
        r.name = padded("Old Timer", 20);
        r.owner = 1;
        r.health = 70;
        retired.push_back(r);

        // The other holder keeps its defaults, which show up as None, 280 and Race in the expected
        // bytes of the record book.
        book.pacer = RecordHolder{"Quick Step", 113, 2, 40, 2001, "Open Pace"};
    }

    static std::vector<double> draws() {
        // Horse 1's training draw stands after horse 4's stabling draw because training waits
        // until the horses have been stabled. Horse 3 is a free slot and has no entry. The retired
        // horse's two draws are entries 10 and 11 counted from 0, and another test cuts them out
        // by position, so a draw added ahead of them means changing those offsets too.
        return {
            pick(6, 10),    // stable 1: upkeep of its one stable building, 7
            pick(50, 100),  // its slider breaks: the part mends it
            pick(2, 3),     // horse 1 eats 3 feed,
            pick(1, 2),     //   1 supplies
            pick(1, 2),     //   and 1 vitamins, of none: a poor day
            pick(1, 2),     //   health - 1
            pick(500, 9000),  // horse 2 is gelded
            pick(99, 3000),   //   a poor day (no health draw: not the player's)
            pick(100, 3000),  // horse 4: a good day
            pick(50, 100),    // horse 1's speed training wins
            pick(49, 3000),   // the retired horse has a poor day
            pick(1, 2),       //   health - 1, in this copy only
            pick(0, 3),       // trainer 1, of stable 2,
            pick(1, 3),       //   trainer 2, free,
            pick(76, 100),    //   swapped
            pick(0, 2),       // driver 1 is the player's: nothing more
            pick(50, 700),    // horse 4 is slated for the auction
        };
    }

    // The number of retired horses has a file of its own and has to agree with the records saved
    // beside it. The record book is not written here, because upkeepday takes it as an argument
    // and writes it.
    void writeto(const GameFolder& f) const {
        writestatefile(f.path(), t.w.state);
        saverecords(f / files::horses, t.w.horses, t.w.state.numhorses);
        saverecords(f / files::stables, t.w.stables, t.w.state.numstables);
        saverecords(f / files::trainers, t.w.trainers, t.w.state.numtrainers);
        saverecords(f / files::drivers, t.w.drivers, t.w.state.numdrivers);
        saverecords(f / files::retired, retired, 1);
        writeretiredcount(f.path(), 1);
        writepaperheader(f.path(), newgamepaperheader);
    }
};

}  // namespace

TEST(UpkeepDay, HandWorkedDayChargesChangesAndReportsInOrder) {
    GameFolder f;
    HandWorld hw;
    hw.writeto(f);
    const std::string retiredbytes = f.read(files::retired);
    World w = loadworld(f.path());
    std::vector<double> draws = HandWorld::draws();
    const std::size_t n = draws.size();
    // One value beyond the script, so that a draw too many shows in the count below.
    draws.push_back(0.999);
    ScriptedRng rng(draws);
    upkeepday(f.path(), w, hw.book, rng);
    EXPECT_EQ(rng.used(), n);

    const World after = loadworld(f.path());
    EXPECT_EQ(after.horses, w.horses) << "the world in memory is the one written";
    EXPECT_EQ(after.stables, w.stables);
    EXPECT_EQ(after.trainers, w.trainers);
    EXPECT_EQ(after.drivers, w.drivers);

    const StableRecord& me = after.stables[1];
    EXPECT_EQ(me.salaries, 33);
    EXPECT_EQ(me.maintenance, 7);
    EXPECT_EQ(me.sulkyparts, 0);
    EXPECT_EQ(me.sliders, 1);
    EXPECT_EQ(me.extraexpenses, 15 + 1);
    EXPECT_EQ(me.stablefees, 38) << "the retired horse's fee";
    // Wages, maintenance, lasix, speed training and the retired horse's fee leave 906. Horse 1
    // lives on the property and costs feed and supplies in place of a fee.
    EXPECT_EQ(me.cash, 1000 - 33 - 7 - 15 - 1 - 38);
    EXPECT_EQ(me.feed, 2);
    EXPECT_EQ(me.supplies, 0);
    EXPECT_EQ(me.vitamins, 0);
    // The 3 feed and 1 supplies taken are added to 10; the vitamins that were not there free no
    // room.
    EXPECT_EQ(me.feedroom, 14);
    const StableRecord& two = after.stables[2];
    EXPECT_EQ(two.stablefees, 50) << "two horses, the free slot not charged";
    EXPECT_EQ(two.cash, 950);
    EXPECT_EQ(two.extraexpenses, 0);
    EXPECT_EQ(me.horsecount, 1);
    EXPECT_EQ(two.horsecount, 2);

    EXPECT_EQ(after.horses[1].health, 89);
    EXPECT_EQ(after.horses[1].speed, 61);
    EXPECT_EQ(after.horses[1].dayssincerace, 8);
    EXPECT_EQ(after.horses[2].gelded, 1);
    // Horse 2 had a poor day, but a horse of a computer stable keeps its health.
    EXPECT_EQ(after.horses[2].health, 100);
    EXPECT_EQ(after.horses[3], hw.t.w.horses[3]) << "the free slot is untouched";
    EXPECT_EQ(after.horses[4].auctionattwo, 1);
    EXPECT_EQ(after.trainers[1].employer, 0);
    EXPECT_EQ(after.trainers[2].employer, 2);
    EXPECT_EQ(after.trainers[3].employer, 1);
    EXPECT_EQ(after.drivers[1].employer, 1);

    EXPECT_EQ(f.read(files::retired), retiredbytes) << "retired horses are not written back";
    EXPECT_EQ(readrecordbook(f.path()), hw.book);
    EXPECT_EQ(f.read(files::recordbook),
              "Quick Step\r\n 113 \r\n 2 \r\n 40 \r\n 2001 \r\nOpen Pace\r\nNone\r\n 280 \r\n 0 \r\n 0 \r\n 0 \r\nRace\r\n");
    // The items stand in the order of the steps, with a blank line before each. Poor days,
    // training and the retired horse leave no trace in the news.
    EXPECT_EQ(f.read(files::paper),
              "Trevalon Raceway News!\r\n"
              "\r\nDay # 6Your sulky broke and you used parts to fix it.\r\n"
              "\r\nDay # 6- Stable 2 castrated their horse Horse 2\r\n"
              "\r\nDay # 6 -Stable 2: Fired trainer Trainer 1 and hired trainer Trainer 2\r\n"
              "\r\nDay # 6 -Stable 2: Horse 4 has been slated to be auctioned! $60,000\r\n");
}

TEST(UpkeepDay, NoRetiredFileOrCountMeansNoRetiredHorses) {
    // Either file missing by itself has the same effect: the retired horse is not seen, though the
    // other file is still there.
    for (const char* missing : {files::retired, files::retiredcount}) {
        GameFolder f;
        HandWorld hw;
        hw.writeto(f);
        std::filesystem::remove(f / missing);
        World w = loadworld(f.path());
        std::vector<double> draws = HandWorld::draws();
        draws.erase(draws.begin() + 10, draws.begin() + 12);  // the retired horse's two draws
        ScriptedRng rng(draws);
        upkeepday(f.path(), w, hw.book, rng);
        EXPECT_EQ(rng.used(), draws.size()) << missing;
        // Horse 1 lives on the property, so the retired horse's 38 was the player's whole stabling
        // bill.
        EXPECT_EQ(loadworld(f.path()).stables[1].stablefees, 0) << missing;
        if (std::string(missing) == files::retired) {
            EXPECT_FALSE(f.exists(files::retired)) << "the upkeep creates none";
        }
    }
}

TEST(UpkeepDay, ABadRetiredFileStopsTheUpkeepBeforeAnyWrite) {
    struct Case {
        int count;
        int records;  // in retired.dat
        const char* file;
    };
    // Counts of 2001 and -1 are refused as such and name the count file. A count of 3 is accepted
    // as a number, but there is one record to read, so the error names the retired file.
    for (const Case& c : {Case{2001, 1, files::retiredcount}, Case{-1, 1, files::retiredcount},
                          Case{3, 1, files::retired}}) {
        GameFolder f;
        HandWorld hw;
        hw.writeto(f);
        writeretiredcount(f.path(), c.count);
        // The snapshot is taken after the bad count is written, so it shows the folder just as the
        // upkeep finds it.
        const auto before = f.snapshot();
        World w = loadworld(f.path());
        Rng rng(4);
        try {
            upkeepday(f.path(), w, hw.book, rng);
            ADD_FAILURE() << "no error for a count of " << c.count;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file) << c.count;
        }
        EXPECT_EQ(f.snapshot(), before) << c.count;
    }
    GameFolder f;
    HandWorld hw;
    hw.writeto(f);
    f.write(files::retiredcount, "many\r\n");
    World w = loadworld(f.path());
    Rng rng(4);
    EXPECT_THROW(upkeepday(f.path(), w, hw.book, rng), FileError);
}

TEST(UpkeepDay, ASeededDayIsTheSameDayEveryTime) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        GameFolder f;
        HandWorld hw;
        hw.writeto(f);
        World w = loadworld(f.path());
        Rng rng(2024);
        // One generator runs through all 50 days and the world carries over in memory, so a
        // difference early on works its way into the later days and the final files.
        for (int day = 0; day < 50; ++day) upkeepday(f.path(), w, hw.book, rng);
        const std::string files = f.read(files::horses) + f.read(files::stables) + f.read(files::paper);
        if (run == 0) {
            first = files;
        } else {
            EXPECT_EQ(files, first);
        }
    }
}

TEST(UpkeepDay, TheFourRecordFilesArePublishedWithOneSyncAndLeftWhole) {
    GameFolder f;
    HandWorld hw;
    hw.writeto(f);
    World w = loadworld(f.path());
    Rng rng(7);
    {
        // The folder's journal stands already, as it does in any game after its first step.
        FileCommit first(f.path());
        writeswitch(f.path() / files::autoadvance, 0);
        first.commit();
    }
    // Read after the first commit, so the syncs of that step stay out of the count.
    const std::uint64_t waits = disksynccount();
    FileCommit step(f.path());
    // The call is made while the step is open, so the files written by the upkeep are published
    // together by the commit below, with one wait for the disk.
    upkeepday(f.path(), w, hw.book, rng);
    step.commit();
    EXPECT_EQ(disksynccount() - waits, 1u);
    const World after = loadworld(f.path());
    EXPECT_EQ(after.horses, w.horses);
    EXPECT_EQ(after.stables, w.stables);
    EXPECT_EQ(after.trainers, w.trainers);
    EXPECT_EQ(after.drivers, w.drivers);
    // No file with .tmp in its name may be left in the folder once the step is committed.
    for (const auto& [name, bytes] : f.snapshot()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}
