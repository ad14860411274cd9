// The yearly auction: the lots the start builds, their prices and opening bidders, the rounds,
// the player's raises, the trainer's words and the end that sells every lot in one commit.
#include "stable/auction.hpp"

#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "raceday/chartfiles.hpp"
#include "worldfixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace trevalon;
using fixture::TempFolder;

namespace {

// uniform(a, b) of a ScriptedRng gives d for the draw (d - a + 0.5) / (b - a + 1).
double at(int d, int a, int b) { return (d - a + 0.5) / (b - a + 1); }

std::string name20(const std::string& s) { return padded(s, 20); }

// Name lists of the sizes the auction reads, "Male 1".. , "Female 1".., "Either 1"..; `change`
// may replace entries (1-based) of each list.
void writelists(const fs::path& folder, const std::map<int, std::string>& male = {},
                const std::map<int, std::string>& female = {}, const std::map<int, std::string>& either = {}) {
    auto write = [&](const char* file, const char* stem, int count, const std::map<int, std::string>& change) {
        ItemWriter w;
        for (int i = 1; i <= count; ++i) {
            auto it = change.find(i);
            w.textline(it != change.end() ? it->second : std::string(stem) + " " + std::to_string(i));
        }
        writefileatomic(folder / file, w.bytes());
    };
    write("mhname.txt", "Male", auctionmalenames, male);
    write("fhname.txt", "Female", auctionfemalenames, female);
    write("bhname.txt", "Either", auctioneithernames, either);
}

HorseRecord retiredhorse(const std::string& name, int owner, int sex, int raceclass) {
    HorseRecord h;
    h.id = 1;
    h.name = name20(name);
    h.owner = static_cast<std::int16_t>(owner);
    h.sex = static_cast<std::int16_t>(sex);
    h.raceclass = static_cast<std::int16_t>(raceclass);
    h.age = 12;
    h.father = name20("Unknown");
    h.mother = name20("Unknown");
    return h;
}

// The small world (24 horses, 22..24 free, four stables, trainer 1 the player's), day 1,
// with the flag file and the newspaper, and the given retired horses.
fixture::World auctionworld(const fs::path& folder, const std::vector<HorseRecord>& retired = {}) {
    fixture::World w = fixture::makeworld();
    fixture::writeworld(folder, w);
    std::vector<HorseRecord> r(1);
    r.insert(r.end(), retired.begin(), retired.end());
    saverecords(folder / files::retired, r);
    writeretiredcount(folder, static_cast<int>(retired.size()));
    writeswitch(folder / files::auctionover, 0);
    writepaperheader(folder, newgamepaperheader);
    return w;
}

void setratings(HorseRecord& h, int v) { h.speed = h.acceleration = h.stamina = h.control = h.legwork = static_cast<std::int16_t>(v); }

std::map<std::string, std::string> snapshot(const TempFolder& dir) {
    std::map<std::string, std::string> out;
    for (const std::string& f : dir.files()) out[f] = readwholefile(dir.path() / f);
    return out;
}

}  // namespace

TEST(AuctionPrices, TheClassLadderAndTheOpeningPrices) {
    struct Case {
        int classsum, raceclass;
        std::int64_t newprice, ownerprice;
    };
    for (const Case c : {Case{120, 1, 20000, 20000}, Case{209, 1, 20000, 20000}, Case{210, 2, 50000, 50000},
                         Case{239, 2, 50000, 50000}, Case{240, 3, 70000, 60000}, Case{280, 4, 100000, 70000},
                         Case{310, 5, 140000, 90000}, Case{349, 5, 140000, 90000}, Case{350, 6, 280000, 180000},
                         Case{390, 7, 400000, 300000}, Case{430, 8, 710000, 610000}, Case{450, 9, 900000, 800000},
                         Case{549, 9, 900000, 800000}, Case{550, 10, 1000000, 9000000}}) {
        SCOPED_TRACE(c.classsum);
        EXPECT_EQ(auctionclass(c.classsum), c.raceclass);
        EXPECT_EQ(newhorseprice(c.raceclass), c.newprice);
        EXPECT_EQ(ownerhorseprice(c.raceclass), c.ownerprice);
    }
}

TEST(AuctionPrices, TheBidderSearchLowersThePriceUntilADrawnStableIsRichEnough) {
    std::vector<std::int64_t> cash(101, 0);
    cash[3] = 1000000;  // more than ten times any price below 100,000
    cash[7] = 5000000;
    // Stable 7 at 999,999 and stable 3 at 999,998 are too poor, stable 5 has nothing; then the
    // script keeps drawing stable 3, which takes the lot once the price is below 100,000.
    std::int64_t price = 1000000;
    ScriptedRng rng({at(7, 2, 100), at(3, 2, 100), at(5, 2, 100), at(3, 2, 100)});
    EXPECT_EQ(openingbidder(price, cash, 100, rng), 3);
    EXPECT_EQ(price, 99999);
    EXPECT_EQ(rng.used(), static_cast<std::size_t>(1000000 - 99999));

    // A stable beyond the world's stables never bids, and nor does stable 1.
    std::vector<std::int64_t> few(101, 0);
    few[1] = 1'000'000'000;
    few[5] = 1'000'000'000;
    price = 50;
    ScriptedRng beyond({at(5, 2, 100)});
    EXPECT_EQ(openingbidder(price, few, 4, beyond), 0);
    EXPECT_EQ(price, 1);
}

// The game's own generator goes through the search exactly as the rule reads: each try lowers
// the price by 1 and draws a stable by uniform(2, 100), and the first one with more than ten
// times the price bids. A few rich stables among poor ones make long searches.
TEST(AuctionPrices, TheGamesGeneratorSearchesTryByTryAsTheRuleReads) {
    std::vector<std::int64_t> cash(101, 0);
    cash[2] = 400001;   // bids below 40,001
    cash[57] = 700000;  // below 70,000
    cash[100] = 900000; // below 90,000
    cash[44] = -5;
    for (std::uint64_t seed : {1u, 7u, 2024u, 99991u}) {
        SCOPED_TRACE(seed);
        for (std::int64_t start : {std::int64_t{100000}, std::int64_t{9000000}}) {
            Rng game(seed);
            std::int64_t price = start;
            const int bidder = openingbidder(price, cash, 100, game);

            Rng rule(seed);
            std::int64_t expected = start;
            int expectedbidder = 0;
            while (expected > 1 && !expectedbidder) {
                --expected;
                const int s = rule.uniform(2, 100);
                if (cash[static_cast<std::size_t>(s)] > 10 * expected) expectedbidder = s;
            }
            ASSERT_NE(expectedbidder, 0);
            EXPECT_EQ(bidder, expectedbidder);
            EXPECT_EQ(price, expected);
            EXPECT_EQ(game.draw(), rule.draw()) << "the search made as many draws as the rule";
        }
    }
    // The ends of the draw: 0 names stable 2, the last draw below 1 stable 100.
    std::vector<std::int64_t> ends(101, 0);
    ends[100] = 1000;
    std::int64_t price = 50;
    ScriptedRng edge({0.0, std::nextafter(1.0, 0.0)});
    EXPECT_EQ(openingbidder(price, ends, 100, edge), 100);
    EXPECT_EQ(price, 48);
    ends[100] = 0;
    ends[2] = 1000;
    price = 50;
    ScriptedRng low({std::nextafter(1.0 / 99, 0.0)});
    EXPECT_EQ(openingbidder(price, ends, 100, low), 2);
    EXPECT_EQ(price, 49);
}

TEST(AuctionPrices, ABrokeWorldLeavesTheLotWithoutBidderAtOneDollarInBoundedTime) {
    struct Case {
        std::int64_t richest;
        bool bidder;
    };
    for (const Case c : {Case{-5000000, false}, Case{0, false}, Case{10, false}, Case{11, true}}) {
        SCOPED_TRACE(c.richest);
        std::vector<std::int64_t> cash(101, -100);
        cash[50] = c.richest;
        std::int64_t price = 9000000;
        Rng rng(4);
        const int s = openingbidder(price, cash, 100, rng);
        EXPECT_EQ(price, 1);
        EXPECT_EQ(s, c.bidder ? 50 : 0);
    }
    // A generator that keeps drawing a broke stable still ends the search.
    std::vector<std::int64_t> cash(101, 0);
    cash[80] = 100;
    std::int64_t price = 30;
    ScriptedRng stuck({at(2, 2, 100)});
    EXPECT_EQ(openingbidder(price, cash, 100, stuck), 0);
    EXPECT_EQ(price, 1);
}

TEST(AuctionStart, RefillsWithAFoalANewLotAndPutsUpAnOwnersTwoYearOld) {
    TempFolder dir;
    const fs::path& f = dir.path();
    fixture::World w = auctionworld(f, {retiredhorse("Old Mare", 1, 2, 7), retiredhorse("Old Stallion", 3, 1, 6),
                                        retiredhorse("Third", 2, 1, 9), retiredhorse("Fourth", 2, 2, 9)});
    // Horse 5: the player's two-year-old marked for the auction, kept on the property.
    HorseRecord& five = w.horses[5];
    --w.stables[static_cast<std::size_t>(five.owner)].horsecount;
    five.owner = 1;
    ++w.stables[1].horsecount;
    five.age = 2;
    five.auctionattwo = 1;
    five.onproperty = 1;
    five.races = 5;
    five.careerprize = 1234;
    five.seriesentry = 2;
    five.autoschedule = 1;
    five.speedtraining = 1;
    five.lasix = 1;
    five.nextday = 9;
    five.form = -4;
    setratings(five, 40);  // class sum 240: class 3
    for (int i = 1; i <= 21; ++i)
        if (i != 5 && w.horses[static_cast<std::size_t>(i)].age == 2) w.horses[static_cast<std::size_t>(i)].age = 3;
    w.stables[1].freestalls = 0;
    // The male counter stands before the list's last name, the female one before a name an
    // active horse bears.
    w.state.mnamesused = 999;
    w.state.fnamesused = 4;
    w.state.bnamesused = 0;
    fixture::writeworld(f, w);
    writeretiredcount(f, 4);  // the world's writer counts none
    writelists(f, {}, {{5, "Horse 7"}});
    const auto beforefiles = snapshot(dir);

    ScriptedRng rng({
        // horse 5: the random part 5 (so 60,010), then stable 2 at 60,009
        at(5, 0, 89999), at(2, 2, 100),
        // slot 22: male roll; parents 1 and 2 (the player's mare, stable 3's stallion); survives;
        at(1, 1, 5), at(1, 0, 3), at(2, 0, 3), at(0, 0, 4),
        // extra roll, six ratings of 50, a pacer
        at(3, 1, 5), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84),
        at(1, 0, 2),
        // slot 23: female roll; parent 0 refused; ratings of 20 (class 1); random part 0, stable 3
        // at 19,999; a trotter
        at(3, 1, 5), at(0, 0, 3), at(1, 0, 3), at(2, 1, 5), at(20, 20, 84), at(20, 20, 84), at(20, 20, 84),
        at(20, 20, 84), at(20, 20, 84), at(20, 20, 84), at(0, 0, 19999), at(3, 2, 100), at(0, 0, 2),
        // slot 24, the last record: a valid pair but never a foal; either-sex roll and a filly;
        // ratings of 84 (class 9); random part 1 (900,010), stable 4 at 900,009; a pacer
        at(4, 1, 5), at(1, 0, 3), at(2, 0, 3), at(2, 1, 2), at(1, 1, 5), at(84, 20, 84), at(84, 20, 84),
        at(84, 20, 84), at(84, 20, 84), at(84, 20, 84), at(84, 20, 84), at(1, 0, 19999), at(4, 2, 100),
        at(2, 0, 2)});
    Auction a = loadauction(f);
    RecordingDialogs dialogs;
    ASSERT_TRUE(startauction(a, rng, dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(rng.used(), 41u);

    ASSERT_EQ(a.lots.size(), 3u);
    EXPECT_EQ(a.lots[0], (AuctionLot{5, 60009, 2, false}));
    EXPECT_EQ(a.lots[1], (AuctionLot{23, 19999, 3, true}));
    EXPECT_EQ(a.lots[2], (AuctionLot{24, 900009, 4, true}));
    EXPECT_EQ(a.List1, (std::vector<std::string>{name20("Horse 5"), name20("Female 6"), name20("Either 1")}));
    EXPECT_EQ(a.moneyavailable, 1000000) << "shown before the stud fee is paid";

    const HorseRecord& foal = a.world.horses[22];
    EXPECT_EQ(foal.name, name20("Male 1000"));
    EXPECT_EQ(foal.age, 0);
    EXPECT_EQ(foal.owner, 3) << "the mare is the player's, so the foal goes to the stallion's stable";
    EXPECT_EQ(foal.sex, 1);
    EXPECT_EQ(foal.father, name20("Old Stallion"));
    EXPECT_EQ(foal.mother, name20("Old Mare"));
    EXPECT_EQ(foal.raceclass, auctionclass(300));
    EXPECT_EQ(foal.gait, 2);
    EXPECT_EQ(foal.extraroll, 3);
    EXPECT_EQ(foal.nextday, 0);
    EXPECT_EQ(foal.dayssincerace, 7);
    EXPECT_EQ(foal.namegender, w.horses[22].namegender) << "kept from the slot";

    const HorseRecord& filly = a.world.horses[23];
    EXPECT_EQ(filly.name, name20("Female 6")) << "entry 5 is borne by an active horse";
    EXPECT_EQ(filly.sex, 2);
    EXPECT_EQ(filly.gait, 1);
    EXPECT_EQ(filly.raceclass, 1);
    EXPECT_EQ(filly.father, name20("Unknown"));
    const HorseRecord& last = a.world.horses[24];
    EXPECT_EQ(last.age, 2);
    EXPECT_EQ(last.owner, 0);
    EXPECT_EQ(last.sex, 2);
    EXPECT_EQ(last.raceclass, 9);
    EXPECT_EQ(last.mother, name20("Unknown"));

    const HorseRecord& lot5 = a.world.horses[5];
    EXPECT_EQ(lot5.owner, 1) << "the seller owns it until the end";
    EXPECT_EQ(lot5.raceclass, 3);
    for (int v : {int{lot5.auctionattwo}, int{lot5.onproperty}, int{lot5.races}, int{lot5.careerprize},
                  int{lot5.seriesentry}, int{lot5.autoschedule}, int{lot5.speedtraining}, int{lot5.nextday},
                  int{lot5.form}})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(lot5.lasix, 1) << "the drug boxes stay";
    EXPECT_EQ(a.world.stables[1].freestalls, 1) << "the stall is given back when the lot is put up";

    EXPECT_EQ(a.world.state.mnamesused, 1);
    EXPECT_EQ(a.world.state.fnamesused, 6);
    EXPECT_EQ(a.world.state.bnamesused, 1);
    EXPECT_EQ(a.world.stables[1].cash, 1070000);
    EXPECT_EQ(a.world.stables[1].breeding, 70000);
    EXPECT_EQ(a.world.stables[1].stud, 0);
    EXPECT_EQ(snapshot(dir), beforefiles) << "the start writes nothing";

    // The rounds: the script's last draw (stable 4, then a roll of 1) takes nothing.
    for (int r = 2; r <= 5; ++r) {
        ASSERT_TRUE(advanceround(a, rng));
        EXPECT_EQ(a.round, r);
    }
    EXPECT_FALSE(advanceround(a, rng));
    EXPECT_EQ(snapshot(dir), beforefiles) << "nor do the rounds";
    ASSERT_TRUE(endauction(a, rng));

    // The settlement, byte for byte.
    std::vector<StableRecord> stables = w.stables;
    stables[1].cash = 1000000 + 70000 + 60009;
    stables[1].breeding = 70000;
    stables[1].sales = 60009;
    stables[1].freestalls = 1;
    stables[1].horsecount = static_cast<std::int16_t>(w.stables[1].horsecount - 1);
    stables[2].cash -= 60009;
    stables[2].horsecount = static_cast<std::int16_t>(w.stables[2].horsecount + 1);
    stables[3].cash -= 19999;
    stables[3].horsecount = static_cast<std::int16_t>(w.stables[3].horsecount + 2);  // the foal and the filly
    stables[4].cash -= 900009;
    stables[4].horsecount = static_cast<std::int16_t>(w.stables[4].horsecount + 1);
    EXPECT_EQ(readwholefile(f / files::stables), encoderecords(stables, 4));

    std::vector<HorseRecord> horses = a.world.horses;
    horses[5].owner = 2;
    horses[23].owner = 3;
    horses[24].owner = 4;
    EXPECT_EQ(readwholefile(f / files::horses), encoderecords(horses, 24));
    EXPECT_EQ(loadrecords<HorseRecord>(f / files::horses, 24)[22], a.world.horses[22]);

    for (const char* n : {"Male 1000", "Female 6", "Either 1", "Horse 5"})
        EXPECT_EQ(readwholefile(f / historyfilename(n)), name20(n) + "\r\n") << n;
    EXPECT_EQ(readpaperlines(f), (std::vector<std::string>{newgamepaperheader, "",
                                                           "Your stable has been paid $ 70000 for the use of " + name20("Old Mare"),
                                                           "The foal was named " + name20("Male 1000")}));
    SeasonState s = readstatefile(f);
    EXPECT_EQ(s.mnamesused, 1);
    EXPECT_EQ(s.fnamesused, 6);
    EXPECT_EQ(s.bnamesused, 1);
    EXPECT_EQ(s.stablename, w.state.stablename);
    EXPECT_EQ(readswitch(f / files::auctionover), 1);

    // A second start this season changes nothing.
    const auto after = snapshot(dir);
    Auction again = loadauction(f);
    RecordingDialogs second;
    Rng any(1);
    EXPECT_FALSE(startauction(again, any, second));
    EXPECT_EQ(second.messages, std::vector<std::string>{auctionovermessage});
    EXPECT_TRUE(again.lots.empty());
    EXPECT_EQ(snapshot(dir), after);
}

TEST(AuctionStart, FewRetiredHorsesGiveNoFoalsAndTheLastRetiredIsNeverAParent) {
    for (int R : {0, 1, 2}) {
        SCOPED_TRACE(R);
        TempFolder dir;
        std::vector<HorseRecord> retired = {retiredhorse("Dam", 2, 2, 9), retiredhorse("Sire", 3, 1, 9)};
        retired.resize(static_cast<std::size_t>(R));
        auctionworld(dir.path(), retired);
        writelists(dir.path());
        Rng rng(11);
        Auction a = loadauction(dir.path());
        RecordingDialogs d;
        ASSERT_TRUE(startauction(a, rng, d));
        EXPECT_EQ(a.lots.size(), 3u) << "every refilled slot is a lot";
    }
}

// Slot 22 draws retired horses 1 and 2 as its parents; whether they make a foal is decided
// by every rule of the pair and by the survival roll.
TEST(AuctionStart, APairMakesAFoalOnlyWhenEveryRuleHoldsAndItsRollSurvives) {
    struct Case {
        const char* what;
        HorseRecord sire, dam;
        int survival;  // the roll of a valid pair
        bool foal;
    };
    const HorseRecord sire = retiredhorse("Sire", 2, 1, 6);
    const HorseRecord dam = retiredhorse("Dam", 3, 2, 6);
    auto with = [](HorseRecord h, void (*change)(HorseRecord&)) {
        change(h);
        return h;
    };
    const Case cases[] = {
        {"a roll of 0 survives", sire, dam, 0, true},
        {"a roll of 1 survives", sire, dam, 1, true},
        {"a roll of 2 drops the pair", sire, dam, 2, false},
        {"a roll of 3 drops the pair", sire, dam, 3, false},
        {"a roll of 4 survives", sire, dam, 4, true},
        {"one parent the player's", with(sire, [](HorseRecord& h) { h.owner = 1; }), dam, 0, true},
        {"both parents the player's", with(sire, [](HorseRecord& h) { h.owner = 1; }),
         with(dam, [](HorseRecord& h) { h.owner = 1; }), 0, false},
        {"a gelded sire", with(sire, [](HorseRecord& h) { h.gelded = 1; }), dam, 0, false},
        {"a gelded dam", sire, with(dam, [](HorseRecord& h) { h.gelded = 1; }), 0, false},
        {"a dead sire", with(sire, [](HorseRecord& h) { h.dead = 1; }), dam, 0, false},
        {"a dead dam", sire, with(dam, [](HorseRecord& h) { h.dead = 1; }), 0, false},
        {"a sire of class 5", with(sire, [](HorseRecord& h) { h.raceclass = 5; }), dam, 0, false},
        {"a dam of class 5", sire, with(dam, [](HorseRecord& h) { h.raceclass = 5; }), 0, false},
        {"two males", sire, with(dam, [](HorseRecord& h) { h.sex = 1; }), 0, false},
        {"two females", with(sire, [](HorseRecord& h) { h.sex = 2; }), dam, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auctionworld(dir.path(), {c.sire, c.dam, retiredhorse("Filler", 3, 1, 9)});
        writelists(dir.path());
        const bool valid = c.foal || c.survival == 2 || c.survival == 3;
        // Slot 22: a male roll, the parents 1 and 2, the survival roll of a valid pair, the
        // extra roll and six ratings of 20; a lot's opening price and bidder; a pacer.
        std::vector<double> draws{at(1, 1, 5), at(1, 0, 2), at(2, 0, 2)};
        if (valid) draws.push_back(at(c.survival, 0, 4));
        draws.push_back(at(1, 1, 5));
        for (int r = 0; r < 6; ++r) draws.push_back(at(20, 20, 84));
        if (!c.foal) draws.insert(draws.end(), {at(0, 0, 19999), at(3, 2, 100)});
        draws.push_back(at(1, 0, 2));
        // Slots 23 and 24: lots without parents.
        for (int slot = 23; slot <= 24; ++slot) {
            draws.insert(draws.end(), {at(1, 1, 5), at(0, 0, 2), at(0, 0, 2), at(1, 1, 5)});
            for (int r = 0; r < 6; ++r) draws.push_back(at(20, 20, 84));
            draws.insert(draws.end(), {at(0, 0, 19999), at(3, 2, 100), at(1, 0, 2)});
        }
        ScriptedRng rng(draws);
        Auction a = loadauction(dir.path());
        RecordingDialogs d;
        ASSERT_TRUE(startauction(a, rng, d));
        EXPECT_EQ(rng.used(), draws.size());
        const HorseRecord& h = a.world.horses[22];
        EXPECT_EQ(h.age, c.foal ? 0 : 2);
        EXPECT_EQ(h.father, name20(c.foal ? "Sire" : "Unknown"));
        EXPECT_EQ(h.mother, name20(c.foal ? "Dam" : "Unknown"));
        EXPECT_EQ(a.lots.size(), c.foal ? 2u : 3u);
    }
}

TEST(AuctionStart, NameCountersWrapAndAListWhoseNamesAreAllBorneLendsAFreeNameOfAnother) {
    TempFolder dir;
    fixture::World w = auctionworld(dir.path());
    w.state.mnamesused = 998;
    fixture::writeworld(dir.path(), w);
    // Male entries 999 and 1000, then (the counter back at 1) entry 2; every female name is
    // one an active horse bears.
    std::map<int, std::string> female;
    for (int i = 1; i <= auctionfemalenames; ++i) female[i] = "Horse 9";
    writelists(dir.path(), {}, female);
    // Three male rolls, then a female one for a fourth slot.
    HorseRecord& h21 = w.horses[21];
    h21.nextday = freeslotday;
    fixture::writeworld(dir.path(), w);
    std::vector<double> draws;
    for (int slot = 0; slot < 4; ++slot) {
        draws.push_back(at(slot < 3 ? 1 : 3, 1, 5));
        for (int k = 0; k < 7; ++k) draws.push_back(at(30, 20, 84));  // extra roll and ratings
        draws.push_back(at(0, 0, 19999));
        draws.push_back(at(2, 2, 100));
        draws.push_back(at(30, 20, 84));  // the gait (1 or 2)
    }
    ScriptedRng rng(draws);
    Auction a = loadauction(dir.path());
    RecordingDialogs d;
    ASSERT_TRUE(startauction(a, rng, d));
    ASSERT_EQ(a.List1.size(), 4u);
    EXPECT_EQ(a.List1[0], name20("Male 999"));
    EXPECT_EQ(a.List1[1], name20("Male 1000"));
    EXPECT_EQ(a.List1[2], name20("Male 2"));
    EXPECT_EQ(a.List1[3], name20("Either 1")) << "after a whole turn the either-sex list lends its first free name";
    EXPECT_EQ(a.world.state.mnamesused, 2);
    EXPECT_EQ(a.world.state.fnamesused, 1);
    EXPECT_EQ(a.world.state.bnamesused, w.state.bnamesused);

    // With every name of every list borne, the female list's next name is taken as it stands.
    std::map<int, std::string> male, either;
    for (int i = 1; i <= auctionmalenames; ++i) male[i] = "Horse 9";
    for (int i = 1; i <= auctioneithernames; ++i) either[i] = "Horse 9";
    writelists(dir.path(), male, female, either);
    ScriptedRng again(draws);
    Auction b = loadauction(dir.path());
    ASSERT_TRUE(startauction(b, again, d));
    ASSERT_EQ(b.List1.size(), 4u);
    EXPECT_EQ(b.List1[3], name20("Horse 9")) << "after a whole turn of every list the name is taken as it stands";
}

TEST(AuctionStart, PastTheFemaleLimitAFemaleRollTakesTheEitherSexListAndDrawsTheSex) {
    TempFolder dir;
    fixture::World w = auctionworld(dir.path());
    // 510 is not past the limit: the first roll still takes female entry 511; from then on
    // the counter stands at 511 and a female roll goes to the either-sex list.
    w.state.fnamesused = 510;
    w.state.bnamesused = 0;
    fixture::writeworld(dir.path(), w);
    writelists(dir.path());
    ScriptedRng rng({
        // slot 22: female roll; extra roll, six ratings of 50 (class 4); random part 0, stable 2
        // at 99,999; a trotter
        at(3, 1, 5), at(2, 1, 5), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84),
        at(50, 20, 84), at(0, 0, 19999), at(2, 2, 100), at(0, 0, 2),
        // slot 23: female roll turned either-sex, so the sex is drawn: a colt
        at(3, 1, 5), at(1, 1, 2), at(2, 1, 5), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84),
        at(50, 20, 84), at(50, 20, 84), at(0, 0, 19999), at(3, 2, 100), at(0, 0, 2),
        // slot 24: the same, a filly
        at(3, 1, 5), at(2, 1, 2), at(2, 1, 5), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84), at(50, 20, 84),
        at(50, 20, 84), at(50, 20, 84), at(0, 0, 19999), at(4, 2, 100), at(0, 0, 2)});
    Auction a = loadauction(dir.path());
    RecordingDialogs d;
    ASSERT_TRUE(startauction(a, rng, d));
    EXPECT_EQ(rng.used(), 35u);

    EXPECT_EQ(a.List1, (std::vector<std::string>{name20("Female 511"), name20("Either 1"), name20("Either 2")}));
    ASSERT_EQ(a.lots.size(), 3u);
    EXPECT_EQ(a.lots[0], (AuctionLot{22, 99999, 2, true}));
    EXPECT_EQ(a.lots[1], (AuctionLot{23, 99999, 3, true}));
    EXPECT_EQ(a.lots[2], (AuctionLot{24, 99999, 4, true}));
    EXPECT_EQ(a.world.horses[22].sex, 2);
    EXPECT_EQ(a.world.horses[23].sex, 1) << "an either-sex name's horse is not taken for a filly";
    EXPECT_EQ(a.world.horses[24].sex, 2);
    for (int i : {22, 23, 24}) EXPECT_EQ(a.world.horses[static_cast<std::size_t>(i)].raceclass, 4) << i;
    EXPECT_EQ(a.world.state.fnamesused, 511) << "female names past 511 are never used";
    EXPECT_EQ(a.world.state.bnamesused, 2);
    EXPECT_EQ(a.world.state.mnamesused, 0);
}

TEST(AuctionStart, AFoalOfThePlayersStallionPaysTheStudFee) {
    TempFolder dir;
    fixture::World w = auctionworld(dir.path(), {retiredhorse("Their Mare", 2, 2, 6), retiredhorse("Our Stallion", 1, 1, 8),
                                                 retiredhorse("Filler", 3, 1, 6)});
    writelists(dir.path());
    ScriptedRng rng({
        // slot 22: male roll; parents 1 and 2 (stable 2's mare, the player's stallion); survives
        // with a roll of 4; extra roll, six ratings of 60 (class 6), a pacer
        at(1, 1, 5), at(1, 0, 2), at(2, 0, 2), at(4, 0, 4), at(1, 1, 5), at(60, 20, 84), at(60, 20, 84),
        at(60, 20, 84), at(60, 20, 84), at(60, 20, 84), at(60, 20, 84), at(1, 0, 2),
        // slot 23: the same pair the other way round, dropped by a survival roll of 2: a lot,
        // ratings of 20 (class 1), random part 0, stable 3 at 19,999, a trotter
        at(2, 1, 5), at(2, 0, 2), at(1, 0, 2), at(2, 0, 4), at(1, 1, 5), at(20, 20, 84), at(20, 20, 84),
        at(20, 20, 84), at(20, 20, 84), at(20, 20, 84), at(20, 20, 84), at(0, 0, 19999), at(3, 2, 100), at(0, 0, 2),
        // slot 24, the last record: the pair again, but never a foal
        at(1, 1, 5), at(2, 0, 2), at(1, 0, 2), at(1, 1, 5), at(20, 20, 84), at(20, 20, 84), at(20, 20, 84),
        at(20, 20, 84), at(20, 20, 84), at(20, 20, 84), at(0, 0, 19999), at(4, 2, 100), at(0, 0, 2)});
    Auction a = loadauction(dir.path());
    RecordingDialogs d;
    ASSERT_TRUE(startauction(a, rng, d));
    EXPECT_EQ(rng.used(), 39u);

    const HorseRecord& foal = a.world.horses[22];
    EXPECT_EQ(foal.name, name20("Male 1"));
    EXPECT_EQ(foal.age, 0);
    EXPECT_EQ(foal.owner, 2) << "the first parent's stable, not the player";
    EXPECT_EQ(foal.father, name20("Our Stallion"));
    EXPECT_EQ(foal.mother, name20("Their Mare"));
    EXPECT_EQ(foal.raceclass, 6);
    ASSERT_EQ(a.lots.size(), 2u);
    EXPECT_EQ(a.lots[0], (AuctionLot{23, 19999, 3, true}));
    EXPECT_EQ(a.lots[1], (AuctionLot{24, 19999, 4, true}));
    EXPECT_EQ(a.world.horses[23].father, name20("Unknown")) << "a dropped pair leaves no parents";

    // The stallion's class 8 earns 80,000, once: the dropped pair pays nothing.
    EXPECT_EQ(a.world.stables[1].cash, 1080000);
    EXPECT_EQ(a.world.stables[1].stud, 80000);
    EXPECT_EQ(a.world.stables[1].breeding, 0);

    ScriptedRng quiet({at(50, 2, 100)});  // a stable beyond the world: no takeovers
    while (advanceround(a, quiet)) {
    }
    ASSERT_TRUE(endauction(a, quiet));
    const auto stables = loadrecords<StableRecord>(dir.path() / files::stables, 4);
    EXPECT_EQ(stables[1].cash, 1080000);
    EXPECT_EQ(stables[1].stud, 80000);
    EXPECT_EQ(stables[1].breeding, 0);
    EXPECT_EQ(stables[2].horsecount, w.stables[2].horsecount + 1);
    EXPECT_EQ(readpaperlines(dir.path()),
              (std::vector<std::string>{newgamepaperheader, "",
                                        "Your stable has been paid $ 80000 for the use of " + name20("Our Stallion"),
                                        "The foal was named " + name20("Male 1")}));
}

// A round's takeover needs more than ten times the bid: a stable with exactly ten times the
// bid draws no more and leaves the lot; one dollar more and it may take it.
TEST(AuctionRounds, ATakeoverNeedsMoreThanTenTimesTheBid) {
    TempFolder dir;
    auctionworld(dir.path());
    Auction a = loadauction(dir.path());
    a.world.stables[3].cash = 500000;
    a.world.stables[4].cash = 500001;
    a.lots = {AuctionLot{5, 50000, playerstable, false}, AuctionLot{6, 50000, 2, false}};
    ScriptedRng rng({at(3, 2, 100), at(4, 2, 100), at(9, 1, 10), at(100, 100, 2099)});
    biddingpass(a, rng, true);
    EXPECT_EQ(rng.used(), 4u);
    EXPECT_EQ(a.lots[0], (AuctionLot{5, 50000, playerstable, false}));
    EXPECT_TRUE(a.List3.empty());
    EXPECT_EQ(a.lots[1], (AuctionLot{6, 50100, 4, false}));
}

TEST(AuctionRounds, ComputerTakeoversAndThePlayersRaises) {
    TempFolder dir;
    auctionworld(dir.path());
    writelists(dir.path());
    Rng seeded(2);
    Auction a = loadauction(dir.path());
    RecordingDialogs d;
    ASSERT_TRUE(startauction(a, seeded, d));
    ASSERT_EQ(a.lots.size(), 3u);
    // Rich enough to take any lot in the passes below.
    for (int s = 2; s <= 4; ++s) a.world.stables[static_cast<std::size_t>(s)].cash = 100000000;
    EXPECT_FALSE(raisebid(a, 0));
    EXPECT_FALSE(raisebid(a, 4));

    const AuctionLot first = a.lots[0];
    ASSERT_TRUE(raisebid(a, 1));
    ASSERT_TRUE(raisebid(a, 1));
    EXPECT_EQ(a.lots[0].bid, first.bid + 2000);
    EXPECT_EQ(a.lots[0].bidder, 1);
    EXPECT_EQ(a.List2, std::vector<std::string>{a.List1[0]});
    EXPECT_EQ(a.moneyavailable, 1000000 - (first.bid + 2000));
    ASSERT_TRUE(raisebid(a, 3));
    EXPECT_EQ(a.List2, (std::vector<std::string>{a.List1[0], a.List1[2]}));

    // Round 2's pass: lot 1 drawn by stable 2 with a roll of 9 changes hands for 100 + 500;
    // lot 2's stable is 5 (beyond the world) and lot 3's roll of 8 takes nothing.
    ScriptedRng pass({at(2, 2, 100), at(9, 1, 10), at(500, 100, 2099), at(5, 2, 100), at(3, 2, 100), at(8, 1, 10)});
    const AuctionLot third = a.lots[2];
    ASSERT_TRUE(advanceround(a, pass));
    EXPECT_EQ(pass.used(), 6u);
    EXPECT_EQ(a.lots[0].bidder, 2);
    EXPECT_EQ(a.lots[0].bid, first.bid + 2000 + 500);
    EXPECT_EQ(a.lots[2], third);
    EXPECT_EQ(a.List3, std::vector<std::string>{a.List1[0]});
    EXPECT_EQ(a.List2, std::vector<std::string>{a.List1[2]});
    EXPECT_EQ(a.moneyavailable, 1000000 - third.bid);
    EXPECT_EQ(auctiontitle(a), "Kestmoor Raceway Auction for 2001 (2 year olds) Round # 2 of 5");

    // Round 3 clears the lost list; round 5 has no pass; the end cannot come before round 5.
    ScriptedRng none({at(2, 2, 100), at(1, 1, 10)});
    EXPECT_FALSE(endauction(a, none));
    ASSERT_TRUE(advanceround(a, none));
    EXPECT_TRUE(a.List3.empty());
    ASSERT_TRUE(advanceround(a, none));
    const std::size_t used = none.used();
    ASSERT_TRUE(advanceround(a, none));
    EXPECT_EQ(none.used(), used) << "round 5 brings no pass";
    EXPECT_EQ(a.round, 5);

    // The player holds lot 3 to the end and pays for it.
    const fixture::World w = fixture::makeworld();
    ASSERT_TRUE(endauction(a, none));
    auto stables = loadrecords<StableRecord>(dir.path() / files::stables, 4);
    EXPECT_EQ(stables[1].cash, 1000000 - third.bid);
    EXPECT_EQ(stables[1].horsepurchases, third.bid);
    EXPECT_EQ(stables[1].horsecount, w.stables[1].horsecount + 1);
    EXPECT_EQ(loadrecords<HorseRecord>(dir.path() / files::horses, 24)[static_cast<std::size_t>(third.horse)].owner, 1);
}

TEST(AuctionRounds, ABrokeWorldLeavesItsLotsUnsoldAndTheirSlotsFree) {
    TempFolder dir;
    fixture::World w = auctionworld(dir.path());
    for (int s = 2; s <= 4; ++s) w.stables[static_cast<std::size_t>(s)].cash = s == 3 ? -50000 : 10;
    HorseRecord& two = w.horses[6];
    two.age = 2;
    two.auctionattwo = 1;
    setratings(two, 25);  // class 1
    for (int i = 1; i <= 21; ++i)
        if (i != 6 && w.horses[static_cast<std::size_t>(i)].age == 2) w.horses[static_cast<std::size_t>(i)].age = 3;
    fixture::writeworld(dir.path(), w);
    writelists(dir.path());
    const auto beforehorses = loadrecords<HorseRecord>(dir.path() / files::horses, 24);
    for (int i : {22, 23, 24}) starthistoryfile(dir.path(), beforehorses[static_cast<std::size_t>(i)].name);

    Rng rng(8);
    Auction a = loadauction(dir.path());
    RecordingDialogs d;
    ASSERT_TRUE(startauction(a, rng, d));
    ASSERT_EQ(a.lots.size(), 4u);
    for (const AuctionLot& lot : a.lots) {
        EXPECT_EQ(lot.bidder, 0) << "horse " << lot.horse;
        EXPECT_EQ(lot.bid, 1);
    }
    while (advanceround(a, rng)) {
    }
    ASSERT_TRUE(endauction(a, rng));
    const auto horses = loadrecords<HorseRecord>(dir.path() / files::horses, 24);
    for (int i : {22, 23, 24}) EXPECT_EQ(horses[static_cast<std::size_t>(i)], beforehorses[static_cast<std::size_t>(i)]);
    EXPECT_EQ(horses[6].owner, w.horses[6].owner) << "an unsold two-year-old stays with its owner";
    EXPECT_EQ(loadrecords<StableRecord>(dir.path() / files::stables, 4), w.stables);
    for (int i : {22, 23, 24}) EXPECT_FALSE(fileexists(dir.path() / historyfilename(a.List1[static_cast<std::size_t>(i - 21)])));
    for (int i : {22, 23, 24})
        EXPECT_TRUE(fileexists(dir.path() / historyfilename(beforehorses[static_cast<std::size_t>(i)].name)))
            << "a slot left free keeps its horse and its history";
    EXPECT_EQ(readswitch(dir.path() / files::auctionover), 1);
}

TEST(AuctionRounds, ANewHorseInAGeneratedFreeSlotTakesTheOldHistoryFilesAway) {
    TempFolder dir;
    fixture::World w = auctionworld(dir.path());
    // Slot 22 as the new game leaves it, slot 23 bearing an active horse's name, slot 24 vacated.
    w.horses[22].name = name20("Generated Slot");
    w.horses[23].name = w.horses[5].name;
    w.horses[24].name = name20("Retired");
    fixture::writeworld(dir.path(), w);
    writelists(dir.path());
    for (const std::string& n : {name20("Generated Slot"), w.horses[5].name}) {
        writefileatomic(dir.path() / historyfilename(n), n + "\r\n");
        writefileatomic(dir.path() / previoushistoryfilename(n), n + "\r\n");
    }
    writefileatomic(dir.path() / historyfilename("Stranger"), name20("Stranger") + "\r\n");
    Rng rng(2);
    const HeldAuction held = holdauction(dir.path(), rng);
    ASSERT_TRUE(held.held);
    ASSERT_EQ(held.sold, 3);
    const auto horses = loadrecords<HorseRecord>(dir.path() / files::horses, 24);
    for (int i : {22, 23, 24}) EXPECT_TRUE(fileexists(dir.path() / historyfilename(horses[static_cast<std::size_t>(i)].name))) << i;
    EXPECT_FALSE(fileexists(dir.path() / historyfilename("Generated Slot")));
    EXPECT_FALSE(fileexists(dir.path() / previoushistoryfilename("Generated Slot")));
    EXPECT_TRUE(fileexists(dir.path() / historyfilename(w.horses[5].name))) << "a name still borne keeps its history";
    EXPECT_TRUE(fileexists(dir.path() / previoushistoryfilename(w.horses[5].name)));
    EXPECT_TRUE(fileexists(dir.path() / historyfilename("Stranger"))) << "nothing but the replaced horses' own";
}

TEST(AuctionRounds, AnAuctionLeftBeforeItsEndChangesNothingAndCanBeHeldAgain) {
    TempFolder dir;
    auctionworld(dir.path(), {retiredhorse("Dam", 2, 2, 9), retiredhorse("Sire", 3, 1, 9), retiredhorse("Last", 2, 1, 9)});
    writelists(dir.path());
    const auto before = snapshot(dir);
    {
        Rng rng(3);
        Auction a = loadauction(dir.path());
        RecordingDialogs d;
        ASSERT_TRUE(startauction(a, rng, d));
        advanceround(a, rng);
        raisebid(a, 1);
    }
    EXPECT_EQ(snapshot(dir), before);
    Rng rng(3);
    HeldAuction held = holdauction(dir.path(), rng);
    EXPECT_TRUE(held.held);
    EXPECT_EQ(held.lots + held.foals, 3);
    EXPECT_EQ(held.sold, held.lots);
    for (const HorseRecord& h : loadrecords<HorseRecord>(dir.path() / files::horses, 24)) {
        if (h.id == 0) continue;
        EXPECT_FALSE(isfreeslot(h)) << h.id;
    }
    Rng again(3);
    EXPECT_FALSE(holdauction(dir.path(), again).held);
}

TEST(AuctionComments, TheTrainersWordsOnALot) {
    fixture::World fw = fixture::makeworld();
    World w;
    w.state = fw.state;
    w.stables = fw.stables;
    HorseRecord h;
    h.speed = 62;
    h.acceleration = 45;
    h.stamina = 20;
    h.control = 50;
    h.legwork = 61;
    h.raceclass = 5;
    h.sex = 2;
    h.gait = 1;
    h.owner = 0;
    TrainerRecord t;
    t.speedbias = 30;    // +3: 65
    t.accelbias = 69;    // +8: 53
    t.staminabias = 40;  // +5: 25; movement (50 + 61 + 5) / 2 = 58
    t.classjudgement = 45;  // error 2: opinion 7
    LotComments c = trainercommentsonlot(h, t, w);
    EXPECT_EQ(c.Label9, "Above Average");
    EXPECT_EQ(c.Label11, "Average");
    EXPECT_EQ(c.Label13, "No Lungs");
    EXPECT_EQ(c.Label19, "Average");
    EXPECT_EQ(c.Label27, "Solid Horse");
    EXPECT_EQ(c.Label25, "Could be");
    EXPECT_EQ(c.Label15, "Good");
    EXPECT_EQ(c.Label17, "Good");
    EXPECT_EQ(c.Label21, "Female");
    EXPECT_EQ(c.Label30, "Trotter");
    EXPECT_EQ(c.Label23, "Not Listed");
    h.owner = 2;
    h.sex = 1;
    h.gait = 2;
    t.speedbias = 69;  // 62 + 8 = 70: not above 70
    c = trainercommentsonlot(h, t, w);
    EXPECT_EQ(c.Label9, "Above Average");
    EXPECT_EQ(c.Label23, padded("Stable 2", 25));
    EXPECT_EQ(c.Label21, "Male");
    EXPECT_EQ(c.Label30, "Pacer");

    struct Case {
        int value;
        const char* word;
    };
    for (const Case k : {Case{10, "World Class"}, Case{9, "Big Time"}, Case{8, "Ready To Run"}, Case{7, "Could be"},
                         Case{4, "Work Needed"}, Case{3, "Not Close"}, Case{2, "Never Ready"}, Case{-1, "Never Ready"}})
        EXPECT_EQ(readinessword(k.value), k.word) << k.value;
}

TEST(AuctionRounds, ThePlayerBuysBackItsOwnTwoYearOld) {
    TempFolder dir;
    fixture::World w = auctionworld(dir.path());
    HorseRecord& mine = w.horses[9];  // stable 1's in the fixture
    ASSERT_EQ(mine.owner, 1);
    mine.age = 2;
    mine.auctionattwo = 1;
    for (int i = 1; i <= 21; ++i)
        if (i != 9 && w.horses[static_cast<std::size_t>(i)].age == 2) w.horses[static_cast<std::size_t>(i)].age = 3;
    fixture::writeworld(dir.path(), w);
    // Retired horses bear the first name of each list: the new horses take the second ones.
    std::vector<HorseRecord> retired(1);
    retired.push_back(retiredhorse("Male 1", 2, 1, 3));
    retired.push_back(retiredhorse("Female 1", 2, 2, 3));
    retired.push_back(retiredhorse("Either 1", 2, 1, 3));
    saverecords(dir.path() / files::retired, retired);
    writeretiredcount(dir.path(), 3);
    writelists(dir.path());

    Rng rng(6);
    Auction a = loadauction(dir.path());
    RecordingDialogs d;
    ASSERT_TRUE(startauction(a, rng, d));
    ASSERT_EQ(a.lots.front().horse, 9);
    ASSERT_EQ(a.List1.size(), 4u);
    for (const std::string& n : a.List1)
        for (const char* borne : {"Male 1", "Female 1", "Either 1"}) EXPECT_NE(n, name20(borne));
    // No computer stable can outbid the player in the passes.
    for (int s = 2; s <= 4; ++s) a.world.stables[static_cast<std::size_t>(s)].cash = 0;
    ASSERT_TRUE(raisebid(a, 1));
    const std::int64_t price = a.lots.front().bid;
    while (advanceround(a, rng)) {
    }
    ASSERT_TRUE(endauction(a, rng));
    const auto stables = loadrecords<StableRecord>(dir.path() / files::stables, 4);
    EXPECT_EQ(stables[1].sales, price);
    EXPECT_EQ(stables[1].horsepurchases, price);
    EXPECT_EQ(stables[1].cash, w.stables[1].cash);
    EXPECT_EQ(stables[1].horsecount, w.stables[1].horsecount);
    EXPECT_EQ(loadrecords<HorseRecord>(dir.path() / files::horses, 24)[9].owner, 1);
}
