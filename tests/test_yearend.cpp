#include "season/yearend.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/fileiohooks.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "worldfixture.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>

using namespace trevalon;
using fixture::TempFolder;

namespace {

// uniform(a, b) of a ScriptedRng gives d for the draw (d - a + 0.5) / (b - a + 1).
double drawfor(int d, int a, int b) { return (d - a + 0.5) / (b - a + 1); }
double tenth(int d) { return drawfor(d, 0, 9); }
double fifth(int d) { return drawfor(d, 0, 4); }

std::string name20(const std::string& s) { return padded(s, 20); }

HorseRecord horse(int id, const std::string& name, int gait, int age, std::int32_t prize, int owner) {
    HorseRecord h;
    h.id = static_cast<std::int16_t>(id);
    h.name = name20(name);
    h.gait = static_cast<std::int16_t>(gait);
    h.age = static_cast<std::int16_t>(age);
    h.prize = prize;
    h.owner = static_cast<std::int16_t>(owner);
    h.speed = 40;
    h.acceleration = 40;
    h.stamina = 40;
    h.control = 33;
    h.legwork = 34;
    h.raceclass = 4;
    h.health = 90;
    h.form = 3;
    // This season's counters, all to be cleared; the career ones to be kept.
    h.nextday = 12;
    h.races = 5;
    h.wins = 2;
    h.places = 1;
    h.shows = 1;
    h.points = 10;
    h.seriesentry = 10;
    h.dayssincerace = 3;
    h.careerraces = 50;
    h.careerwins = 9;
    h.careerprize = 123456;
    h.father = name20("Unknown");
    h.mother = name20("Unknown");
    h.besttime = 120;
    return h;
}

// Day 199 of 2003, eleven horses, four retired horses, four stables whose scores tie, and
// history.dat with seasons 1, 2 and 4 filled in.
struct YearEndGame {
    fixture::World w;
    std::vector<HorseRecord> retired{1};

    YearEndGame() {
        w = fixture::makeworld(fixture::smallworld);
        w.state.theday = 199;
        w.state.theyear = 2003;
        w.state.fnamesused = 11;
        w.state.mnamesused = 22;
        w.state.bnamesused = 33;

        w.horses.assign(1, HorseRecord{});
        w.horses.push_back(horse(1, "Pacer Two A", 2, 2, 5000, 1));
        w.horses.push_back(horse(2, "Pacer Two B", 2, 2, 9000, 2));
        w.horses.push_back(horse(3, "Pacer Three", 2, 3, 7000, 3));
        w.horses.push_back(horse(4, "Trotter Five", 1, 5, 1000, 1));
        w.horses[4].speed = 16;
        w.horses[4].acceleration = 30;
        w.horses[4].stamina = 17;
        w.horses.push_back(horse(5, "Old Seven", 2, 7, 3000, 2));
        w.horses.push_back(horse(6, "Pacer Two A", 1, 6, 800, 3));  // shares horse 1's name
        w.horses.push_back(horse(7, "Old Nine", 2, 9, 100, 4));
        // A slot the player vacated during the season: it keeps the retired horse's figures.
        w.horses.push_back(horse(8, "Retired", 2, 9, 50000, 1));
        w.horses[8].nextday = static_cast<std::int16_t>(freeslotday);
        w.horses.push_back(horse(9, "Pacer Two C", 2, 2, 9000, 1));
        w.horses.push_back(horse(10, "Yearling", 2, 1, 99999, 1));
        w.horses.push_back(horse(11, "Last Horse", 1, 8, 2000, 3));
        w.state.numhorses = 11;

        for (StableRecord& s : w.stables) s.horsecount = 0;
        w.stables[1].horsecount = 5;
        w.stables[2].horsecount = 2;
        w.stables[3].horsecount = 3;
        w.stables[4].horsecount = 0;  // out of step with horse 7: a retirement must not take it below 0

        StableRecord& p = w.stables[1];
        p.winnings = 40000, p.sales = 3000, p.extraincome = 2000, p.breeding = 1500, p.stud = 500;
        p.stablefees = 100, p.rentals = 200, p.feedcost = 300, p.maintenance = 400, p.entryfees = 500;
        p.salaries = 600, p.extraexpenses = 700, p.horsepurchases = 800, p.equipmentcost = 900, p.transport = 1000;
        p.wins = 10, p.places = 4;  // 41,500 profit: 4 + 24 = 28
        p.freestalls = 2;
        w.stables[2].winnings = 9999, w.stables[2].wins = 14;   // base 0: 28, ties with the player
        w.stables[3].wins = 20;                                 // no ledger: base 1, 41
        w.stables[4].entryfees = 50000;                         // a loss: base 1, 1
        w.stables[1].prize = 100, w.stables[2].prize = 500, w.stables[3].prize = 500, w.stables[4].prize = 50;

        for (int i = 1; i <= w.state.numdrivers; ++i) {
            w.drivers[static_cast<std::size_t>(i)].prize = i * 100;
            w.drivers[static_cast<std::size_t>(i)].wins = 3;
            w.drivers[static_cast<std::size_t>(i)].races = 30;
            w.drivers[static_cast<std::size_t>(i)].careerwins = 7;
        }
        w.drivers[2].prize = 800;  // ties with driver 8, and comes first by record order
        for (int i = 1; i <= w.state.numtrainers; ++i) {
            w.trainers[static_cast<std::size_t>(i)].prize = 1000 - i;
            w.trainers[static_cast<std::size_t>(i)].races = 40;
            w.trainers[static_cast<std::size_t>(i)].shows = 2;
            w.trainers[static_cast<std::size_t>(i)].careerprize = 5555;
        }

        HorseRecord r1 = horse(101, "Gone Ten", 2, 9, 0, 2);     // turns 10: drawn for, cannot die
        HorseRecord r2 = horse(102, "Gone Eleven", 1, 10, 0, 1);  // turns 11: dies on a 9, stall freed
        r2.onproperty = 1;
        HorseRecord r3 = horse(103, "Gone Twenty", 2, 19, 0, 3);  // turns 20: always dies
        HorseRecord r4 = horse(104, "Gone Six", 2, 5, 0, 1);      // turns 6: no draw
        retired = {HorseRecord{}, r1, r2, r3, r4};
    }

    // The draws in the order the close makes them.
    static std::vector<double> draws() {
        return {tenth(9), tenth(9), tenth(0),  // retired 1 lives (9 + 10), 2 and 3 die
                fifth(2), fifth(3), fifth(0)};  // horses 5 and 7 retire, 11 stays
    }

    void writeto(const fs::path& folder) const {
        fixture::writeworld(folder, w);
        saverecords(folder / files::retired, retired);
        writeretiredcount(folder, static_cast<int>(retired.size()) - 1);
        std::vector<YearRecord> history(static_cast<std::size_t>(maxseasons) + 1);
        history[1] = {7, 1000};
        history[2] = {5, -2000};
        history[4] = {99, 99};  // a later season is left as it is
        saverecords(folder / files::history, history);
        writehonoursheader(folder);
        // Horse 1 (and 6, of the same name) raced; horse 3 has last year's file from before.
        writefileatomic(folder / ("hse" + name20("Pacer Two A") + ".ddd"),
                        name20("Pacer Two A") + "\r\nPace, 1 , 2 \r\nPace, 3 , 4 \r\n");
        writefileatomic(folder / ("hse" + name20("Pacer Three") + ".ddd"), name20("Pacer Three") + "\nClaim, 5 \n");
        writefileatomic(folder / ("pre" + name20("Pacer Three") + ".ddd"), "old season\r\n");
    }
};

std::string hse(const std::string& n) { return "hse" + name20(n) + ".ddd"; }
std::string pre(const std::string& n) { return "pre" + name20(n) + ".ddd"; }

std::string read(const TempFolder& f, const std::string& name) { return readwholefile(f.path() / name); }

std::map<std::string, std::string> snapshot(const TempFolder& f) {
    std::map<std::string, std::string> out;
    for (const std::string& n : f.files())
        if (fs::is_regular_file(f.path() / n) && n != files::journal) out[n] = read(f, n);
    return out;
}

}  // namespace

TEST(YearEndScore, ProfitBaseWinsAndPlaces) {
    struct Case {
        std::int32_t winnings, entryfees;
        int wins, places;
        std::int64_t score;
    };
    for (const Case& c : std::vector<Case>{{9999, 0, 0, 0, 0},
                                           {10000, 0, 0, 0, 1},
                                           {29999, 0, 0, 0, 2},
                                           {0, 0, 0, 0, 1},
                                           {1, 0, 0, 0, 0},
                                           {0, 7000, 0, 0, 1},
                                           {9999, 0, 10, 4, 24},
                                           {-2147483647 - 1, 2147483647, 0, 0, 1}}) {
        StableRecord s;
        s.winnings = c.winnings;
        s.entryfees = c.entryfees;
        s.wins = static_cast<std::int16_t>(c.wins);
        s.places = static_cast<std::int16_t>(c.places);
        EXPECT_EQ(stablescore(s), c.score) << c.winnings << " " << c.entryfees;
    }
    YearEndGame g;
    EXPECT_EQ(seasonprofit(g.w.stables[1]), 41500);  // every one of the fifteen ledger fields counts
}

TEST(YearEndScore, HonourLineHoldsTheRankTheGroupAndTheYear) {
    EXPECT_EQ(honourline(2, 3, 2001), "# 2  in winnings (3yr olds) Yr  2001 ");
    EXPECT_EQ(honourline(1, 2, 2002), "# 1  in winnings (2yr olds) Yr  2002 ");
    EXPECT_EQ(honourline(20, 4, 2010), "# 20  in winnings (4+yr olds) Yr  2010 ");
}

TEST(YearEnd, ListsAndRankings) {
    TempFolder f;
    YearEndGame g;
    g.writeto(f.path());
    ScriptedRng rng(YearEndGame::draws());
    const YearEndView v = runyearend(f.path(), rng);

    ASSERT_EQ(v.lst2yearolds.size(), 21u);
    EXPECT_EQ(v.lst2yearolds[0], "Top 20 Prize Money");
    // Equal prizes keep record order; the free slot's 50,000 and the yearling are in no list.
    EXPECT_EQ(v.lst2yearolds[1], "1. " + name20("Pacer Two B"));
    EXPECT_EQ(v.lst2yearolds[2], "2. " + name20("Pacer Two C"));
    EXPECT_EQ(v.lst2yearolds[3], "3. " + name20("Pacer Two A"));
    EXPECT_EQ(v.lst2yearolds[4], "4. ");
    EXPECT_EQ(v.lst2yearolds[20], "20. ");
    EXPECT_EQ(v.lst3yearolds[1], "1. " + name20("Pacer Three"));
    EXPECT_EQ(v.lst4yearolds[1], "1. " + name20("Old Seven"));
    EXPECT_EQ(v.lst4yearolds[2], "2. " + name20("Old Nine"));
    EXPECT_EQ(v.lst4yearolds[3], "3. ");
    for (const auto* l : {&v.lst2yearolds, &v.lst3yearolds, &v.lst4yearolds, &v.List1, &v.List2, &v.List3})
        for (const std::string& row : *l) EXPECT_EQ(row.find("Retired"), std::string::npos);
    EXPECT_EQ(v.List3[1], "1. ");  // no 2-year-old trotter
    EXPECT_EQ(v.List2[1], "1. ");
    EXPECT_EQ(v.List1[1], "1. " + name20("Last Horse"));  // the last horse of horse.dat is listed
    EXPECT_EQ(v.List1[2], "2. " + name20("Trotter Five"));
    EXPECT_EQ(v.List1[3], "3. " + name20("Pacer Two A"));

    ASSERT_EQ(v.lstjockeys.size(), 21u);
    EXPECT_EQ(v.lstjockeys[1], "1. " + padded("Driver 2", 25));
    EXPECT_EQ(v.lstjockeys[2], "2. " + padded("Driver 8", 25));
    EXPECT_EQ(v.lstjockeys[3], "3. " + padded("Driver 7", 25));
    EXPECT_EQ(v.lstjockeys[9], "9. ");
    EXPECT_EQ(v.lsttrainers[1], "1. " + padded("Trainer 1", 25));
    EXPECT_EQ(v.lsttrainers[6], "6. " + padded("Trainer 6", 25));
    EXPECT_EQ(v.lststables[1], "1. " + padded("Stable 2", 25));
    EXPECT_EQ(v.lststables[2], "2. " + padded("Stable 3", 25));
    EXPECT_EQ(v.lststables[3], "3. " + padded("Fixture Farms", 25));

    EXPECT_EQ(v.lstRank, (std::vector<std::string>{"Stable Rankings", "1. " + padded("Stable 3", 25),
                                                   "2. " + padded("Fixture Farms", 25), "3. " + padded("Stable 2", 25),
                                                   "4. " + padded("Stable 4", 25)}));
    EXPECT_EQ(v.lbltopstable, "Stable 3");
    EXPECT_EQ(v.Label9, "TOP STABLE FOR 2003");
    EXPECT_EQ(v.caption, "End of the Year");
    EXPECT_EQ(v.Label8, "END OF YEAR TOP 30 MONEY WINNERS");
    EXPECT_EQ(v.playerseason, (YearRecord{2, 41500}));

    // 120 honours, list by list (pacers 2, 3, 4+, then trotters), empty rows included.
    const std::vector<std::string> lines = splitlines(read(f, files::honours));
    ASSERT_EQ(lines.size(), 1u + 240u);
    EXPECT_EQ(lines[0], "HIF");
    EXPECT_EQ(lines[3], name20("Pacer Two C"));
    EXPECT_EQ(lines[4], "# 2  in winnings (2yr olds) Yr  2003 ");
    EXPECT_EQ(lines[7], std::string(20, ' '));
    EXPECT_EQ(lines[8], "# 4  in winnings (2yr olds) Yr  2003 ");
    EXPECT_EQ(lines[41], name20("Pacer Three"));
    EXPECT_EQ(lines[42], "# 1  in winnings (3yr olds) Yr  2003 ");
    EXPECT_EQ(lines[201], name20("Last Horse"));
    EXPECT_EQ(lines[202], "# 1  in winnings (4+yr olds) Yr  2003 ");
    EXPECT_EQ(rng.used(), 6u);
}

TEST(YearEnd, AgesRetiresKillsAndResets) {
    TempFolder f;
    YearEndGame g;
    g.writeto(f.path());
    ScriptedRng rng(YearEndGame::draws());
    const YearEndView v = runyearend(f.path(), rng);
    EXPECT_EQ(rng.used(), 6u);  // no draw for the free slot, the 7-year-old or the retired 6-year-old
    EXPECT_EQ(v.retired, (std::vector<int>{5, 7}));
    EXPECT_EQ(v.died, (std::vector<int>{2, 3}));
    EXPECT_TRUE(v.keptactive.empty());

    const auto horses = loadrecords<HorseRecord>(f.path() / files::horses, 11);
    for (int i : {1, 2, 3, 4, 6, 9, 10, 11}) {
        const HorseRecord& h = horses[static_cast<std::size_t>(i)];
        const HorseRecord& was = g.w.horses[static_cast<std::size_t>(i)];
        EXPECT_EQ(h.age, was.age + 1) << i;
        EXPECT_EQ(h.name, was.name) << i;
        for (int counter : {int{h.nextday}, int{h.races}, int{h.wins}, int{h.places}, int{h.shows}, int{h.points},
                            int{h.seriesentry}, int{h.prize}})
            EXPECT_EQ(counter, 0) << i;
        EXPECT_EQ(h.dayssincerace, 8) << i;
        EXPECT_EQ(h.careerraces, 50) << i;
        EXPECT_EQ(h.careerprize, 123456) << i;
        EXPECT_EQ(h.form, 3) << i;
        EXPECT_EQ(h.raceclass, 4) << i;
    }
    // Ratings weaken from six on, not below 15.
    EXPECT_EQ(horses[4].speed, 15);
    EXPECT_EQ(horses[4].acceleration, 28);
    EXPECT_EQ(horses[4].stamina, 15);
    EXPECT_EQ(horses[6].speed, 37);  // turns 7
    EXPECT_EQ(horses[3].speed, 40);  // turns 4
    EXPECT_EQ(horses[11].speed, 37);

    // The free slot keeps everything, its 500 above all.
    EXPECT_EQ(horses[8], g.w.horses[8]);

    // The retired slots: named "Retired" and free, every other field as the horse left it.
    for (int i : {5, 7}) {
        HorseRecord slot = horses[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.name, name20("Retired"));
        EXPECT_EQ(slot.nextday, freeslotday);
        EXPECT_EQ(slot.age, g.w.horses[static_cast<std::size_t>(i)].age + 1);
        EXPECT_EQ(slot.owner, g.w.horses[static_cast<std::size_t>(i)].owner);
    }

    ASSERT_EQ(readretiredcount(f.path()), 6);
    const auto retired = loadrecords<HorseRecord>(f.path() / files::retired, 6);
    EXPECT_EQ(retired[1].age, 10);
    EXPECT_EQ(retired[1].dead, 0);
    EXPECT_EQ(retired[1].owner, 2);
    EXPECT_EQ(retired[2].dead, 1);
    EXPECT_EQ(retired[2].owner, 0);
    EXPECT_EQ(retired[2].onproperty, 0);
    EXPECT_EQ(retired[3].age, 20);
    EXPECT_EQ(retired[3].dead, 1);
    EXPECT_EQ(retired[3].owner, 0);
    EXPECT_EQ(retired[4].age, 6);
    EXPECT_EQ(retired[4].dead, 0);
    // The new retirees, in record order, as they stand after the birthday: counters cleared.
    HorseRecord five = horses[5];
    five.name = g.w.horses[5].name;
    five.nextday = 0;
    EXPECT_EQ(retired[5], five);
    EXPECT_EQ(retired[5].id, 5);
    EXPECT_EQ(retired[6].name, name20("Old Nine"));
    EXPECT_EQ(retired[6].age, 10);

    const auto stables = loadrecords<StableRecord>(f.path() / files::stables, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(seasonprofit(stables[static_cast<std::size_t>(i)]), 0) << i;
        EXPECT_EQ(stables[static_cast<std::size_t>(i)].winnings, 0);
        EXPECT_EQ(stables[static_cast<std::size_t>(i)].transport, 0);
        EXPECT_EQ(stables[static_cast<std::size_t>(i)].entryfees, 0);
        EXPECT_EQ(stables[static_cast<std::size_t>(i)].wins, g.w.stables[static_cast<std::size_t>(i)].wins);
        EXPECT_EQ(stables[static_cast<std::size_t>(i)].prize, g.w.stables[static_cast<std::size_t>(i)].prize);
    }
    EXPECT_EQ(stables[1].freestalls, 3);  // the dead horse's stall
    EXPECT_EQ(stables[3].freestalls, 0);  // the other death stood nowhere
    EXPECT_EQ(stables[1].horsecount, 5);
    EXPECT_EQ(stables[2].horsecount, 1);
    EXPECT_EQ(stables[3].horsecount, 3);
    EXPECT_EQ(stables[4].horsecount, 0);

    const auto drivers = loadrecords<DriverRecord>(f.path() / files::drivers, 8);
    const auto trainers = loadrecords<TrainerRecord>(f.path() / files::trainers, 6);
    for (int i = 1; i <= 8; ++i) {
        const DriverRecord& d = drivers[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.prize + d.wins + d.places + d.shows + d.races, 0);
        EXPECT_EQ(d.careerwins, 7);
    }
    for (int i = 1; i <= 6; ++i) {
        const TrainerRecord& t = trainers[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.prize + t.wins + t.places + t.shows + t.races, 0);
        EXPECT_EQ(t.careerprize, 5555);
    }

    const auto history = loadrecords<YearRecord>(f.path() / files::history, maxseasons);
    EXPECT_EQ(history[3], (YearRecord{2, 41500}));
    EXPECT_EQ(history[1], (YearRecord{7, 1000}));
    EXPECT_EQ(history[2], (YearRecord{5, -2000}));
    EXPECT_EQ(history[4], (YearRecord{99, 99}));

    SeasonState next = g.w.state;
    next.theday = 1;
    next.theyear = 2004;
    EXPECT_EQ(readstatefile(f.path()), next);
    EXPECT_EQ(v.newyear, 2004);
}

TEST(YearEnd, HistoryFilesRollToThePreviousSeason) {
    TempFolder f;
    YearEndGame g;
    g.writeto(f.path());
    ScriptedRng rng(YearEndGame::draws());
    runyearend(f.path(), rng);

    // Two horses of one name: their shared file is rolled once, so its races are kept.
    EXPECT_EQ(read(f, pre("Pacer Two A")), name20("Pacer Two A") + "\r\nPace, 1 , 2 \r\nPace, 3 , 4 \r\n");
    EXPECT_EQ(read(f, hse("Pacer Two A")), name20("Pacer Two A") + "\r\n");
    // LF lines are copied whole and written with CR LF; last year's file is replaced.
    EXPECT_EQ(read(f, pre("Pacer Three")), name20("Pacer Three") + "\r\nClaim, 5 \r\n");
    // A horse with no history file starts one, and its previous season is its name alone.
    EXPECT_EQ(read(f, pre("Pacer Two B")), name20("Pacer Two B") + "\r\n");
    EXPECT_EQ(read(f, hse("Pacer Two B")), name20("Pacer Two B") + "\r\n");
    // Retirees roll like the rest; the free slot has no files.
    EXPECT_EQ(read(f, hse("Old Seven")), name20("Old Seven") + "\r\n");
    EXPECT_FALSE(fileexists(f.path() / hse("Retired")));
    EXPECT_FALSE(fileexists(f.path() / pre("Retired")));
    for (const std::string& n : f.files()) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

TEST(YearEnd, AFullRetiredFileKeepsTheHorseActiveAndLosesNoRecord) {
    TempFolder f;
    YearEndGame g;
    // 1999 retired horses too young for a death draw: one more fits.
    g.retired.assign(1, HorseRecord{});
    for (int r = 1; r <= maxretired - 1; ++r) g.retired.push_back(horse(r, "Old " + std::to_string(r), 2, 3, 0, 2));
    g.writeto(f.path());
    ScriptedRng rng({fifth(2), fifth(3), fifth(2)});  // horses 5, 7 and 11 all draw retirement
    const YearEndView v = runyearend(f.path(), rng);
    EXPECT_EQ(rng.used(), 3u);
    EXPECT_EQ(v.retired, (std::vector<int>{5}));
    EXPECT_EQ(v.keptactive, (std::vector<int>{7, 11}));

    ASSERT_EQ(readretiredcount(f.path()), maxretired);
    const auto retired = loadrecords<HorseRecord>(f.path() / files::retired, maxretired);
    EXPECT_EQ(fs::file_size(f.path() / files::retired), static_cast<std::uintmax_t>(maxretired) * HorseRecord::length);
    for (int r = 1; r < maxretired; ++r) {
        HorseRecord want = g.retired[static_cast<std::size_t>(r)];
        want.age = 4;
        ASSERT_EQ(retired[static_cast<std::size_t>(r)], want) << r;
    }
    EXPECT_EQ(retired[maxretired].name, name20("Old Seven"));

    const auto horses = loadrecords<HorseRecord>(f.path() / files::horses, 11);
    EXPECT_EQ(horses[5].name, name20("Retired"));
    EXPECT_EQ(horses[7].name, name20("Old Nine"));
    EXPECT_EQ(horses[7].nextday, 0);
    EXPECT_EQ(horses[7].age, 10);
    EXPECT_EQ(horses[11].name, name20("Last Horse"));
    const auto stables = loadrecords<StableRecord>(f.path() / files::stables, 4);
    EXPECT_EQ(stables[3].horsecount, 3);  // horse 11 is still its own

    // The next year, full from the start: every draw that says retire keeps the horse
    // (horse 6 now turns 8 as well).
    writestatefile(f.path(), [&] { SeasonState s = readstatefile(f.path()); s.theday = 199; return s; }());
    ScriptedRng again({fifth(3), fifth(3), fifth(2)});
    const YearEndView w = runyearend(f.path(), again);
    EXPECT_EQ(again.used(), 3u);
    EXPECT_TRUE(w.retired.empty());
    EXPECT_EQ(w.keptactive, (std::vector<int>{6, 7, 11}));
    EXPECT_EQ(readretiredcount(f.path()), maxretired);
}

namespace {

// A full retired.dat of young living horses with a few dead among them: the dead horses
// "Dead Ten" (career prize 500), "Dead Twenty" and "Dead Thirty" (100 each) can leave; "Alive
// Forty" (prize 0) lives and "Flag Fifty" (prize 0) carries a damaged dead flag; "Dies 1500"
// dies this year but has the largest prize. "Dead Ten"'s name is borne again by record 60.
YearEndGame fullretiredgame() {
    YearEndGame g;
    g.retired.assign(1, HorseRecord{});
    for (int r = 1; r <= maxretired; ++r) g.retired.push_back(horse(r, "Old " + std::to_string(r), 2, 2, 0, 2));
    auto set = [&](int r, const std::string& name, int dead, std::int32_t careerprize) {
        HorseRecord& h = g.retired[static_cast<std::size_t>(r)];
        h.name = name20(name);
        h.dead = static_cast<std::int16_t>(dead);
        h.owner = 0;
        h.careerprize = careerprize;
    };
    set(10, "Dead Ten", 1, 500);
    set(20, "Dead Twenty", 1, 100);
    set(30, "Dead Thirty", 1, 100);
    set(40, "Alive Forty", 0, 0);
    set(50, "Flag Fifty", 2, 0);
    set(60, "Dead Ten", 0, 900000);
    set(1500, "Dies 1500", 0, 1000000);
    g.retired[1500].age = 19;
    return g;
}

void writedeadhistories(const fs::path& folder) {
    for (const char* n : {"Dead Twenty", "Dead Thirty", "Dead Ten", "Flag Fifty"})
        writefileatomic(folder / hse(n), name20(n) + "\r\n");
    writefileatomic(folder / pre("Dead Twenty"), name20("Dead Twenty") + "\r\nPace, 1 , 2 \r\n");
}

}  // namespace

TEST(YearEnd, AFullRetiredFileMakesRoomByItsLeastRememberedDeadHorses) {
    TempFolder f;
    YearEndGame g = fullretiredgame();
    g.writeto(f.path());
    writedeadhistories(f.path());
    // "Dies 1500" dies; horses 5, 7 and 11 all draw retirement.
    ScriptedRng rng({tenth(0), fifth(2), fifth(3), fifth(2)});
    const YearEndView v = runyearend(f.path(), rng);
    EXPECT_EQ(rng.used(), 4u);
    EXPECT_EQ(v.retired, (std::vector<int>{5, 7, 11}));
    EXPECT_TRUE(v.keptactive.empty());
    // The smallest prize first, the earliest retired of equals first.
    EXPECT_EQ(v.left, (std::vector<std::string>{name20("Dead Twenty"), name20("Dead Thirty"), name20("Dead Ten")}));
    EXPECT_EQ(v.died, (std::vector<int>{1497})) << "the death is numbered as the file now stands";

    // The records after each one that left moved up; the retirees came last; the count is true.
    ASSERT_EQ(readretiredcount(f.path()), maxretired);
    EXPECT_EQ(fs::file_size(f.path() / files::retired), static_cast<std::uintmax_t>(maxretired) * HorseRecord::length);
    const auto retired = loadrecords<HorseRecord>(f.path() / files::retired, maxretired);
    std::vector<HorseRecord> want{HorseRecord{}};
    for (int r = 1; r <= maxretired; ++r) {
        if (r == 10 || r == 20 || r == 30) continue;
        HorseRecord h = g.retired[static_cast<std::size_t>(r)];
        h.age = static_cast<std::int16_t>(h.age + 1);
        if (r == 1500) h.dead = 1;
        want.push_back(h);
    }
    for (std::size_t r = 1; r < want.size(); ++r) ASSERT_EQ(retired[r], want[r]) << r;
    EXPECT_EQ(retired[1998].name, name20("Old Seven"));
    EXPECT_EQ(retired[1999].name, name20("Old Nine"));
    EXPECT_EQ(retired[2000].name, name20("Last Horse"));
    const auto horses = loadrecords<HorseRecord>(f.path() / files::horses, 11);
    for (int i : {5, 7, 11}) EXPECT_EQ(horses[static_cast<std::size_t>(i)].name, name20("Retired")) << i;

    // The histories of the horses that left go with them; a name still borne keeps its file.
    for (const char* n : {"Dead Twenty", "Dead Thirty"}) {
        EXPECT_FALSE(fs::exists(f.path() / hse(n))) << n;
        EXPECT_FALSE(fs::exists(f.path() / pre(n))) << n;
    }
    EXPECT_TRUE(fs::exists(f.path() / hse("Dead Ten")));
    EXPECT_TRUE(fs::exists(f.path() / hse("Flag Fifty")));
    EXPECT_EQ(read(f, hse("Old Seven")), name20("Old Seven") + "\r\n");

    // A year later the one dead horse left is the one that died this year: it makes room for
    // horse 6, now 8 (the retirees of 9 and 10 are drawn for and live).
    writestatefile(f.path(), [&] { SeasonState s = readstatefile(f.path()); s.theday = 199; return s; }());
    ScriptedRng again({tenth(0), tenth(0), tenth(0), fifth(3)});
    const YearEndView w = runyearend(f.path(), again);
    EXPECT_EQ(again.used(), 4u);
    EXPECT_EQ(w.left, (std::vector<std::string>{name20("Dies 1500")}));
    EXPECT_EQ(w.retired, (std::vector<int>{6}));
    EXPECT_TRUE(w.keptactive.empty());
    EXPECT_EQ(readretiredcount(f.path()), maxretired);
    const auto after = loadrecords<HorseRecord>(f.path() / files::retired, maxretired);
    EXPECT_EQ(after[1496].name, retired[1496].name);
    EXPECT_EQ(after[1497].name, retired[1498].name);
    EXPECT_EQ(after[2000].name, name20("Pacer Two A"));
}

TEST(YearEnd, AFullRetiredFileWhoseLeavingHistoryIsNoFileIsRefused) {
    TempFolder f;
    YearEndGame g = fullretiredgame();
    g.writeto(f.path());
    writedeadhistories(f.path());
    fs::remove(f.path() / pre("Dead Twenty"));
    fs::create_directories(f.path() / pre("Dead Twenty"));
    const auto before = snapshot(f);
    ScriptedRng rng({tenth(0), fifth(2), fifth(3), fifth(2)});
    try {
        runyearend(f.path(), rng);
        ADD_FAILURE() << "the close went through";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), pre("Dead Twenty"));
    }
    EXPECT_EQ(snapshot(f), before);
    EXPECT_TRUE(fs::is_directory(f.path() / pre("Dead Twenty")));

    // A missing history is nothing to remove: the close goes through.
    fs::remove(f.path() / pre("Dead Twenty"));
    fs::remove(f.path() / hse("Dead Thirty"));
    ScriptedRng again({tenth(0), fifth(2), fifth(3), fifth(2)});
    EXPECT_EQ(runyearend(f.path(), again).left.size(), 3u);
    EXPECT_FALSE(fs::exists(f.path() / hse("Dead Twenty")));
}

TEST(YearEnd, AWriteThatFailsOnceTheCloseIsDurableIsCompletedAtTheNextStart) {
    TempFolder closed;
    YearEndGame g;
    g.writeto(closed.path());
    ScriptedRng clean(YearEndGame::draws());
    runyearend(closed.path(), clean);

    // A folder in a file's place is found before the close is made durable (nothing changes),
    // so the failure comes from the disk instead: each operation in turn fails, until one fails
    // after the close is in the journal. The next start completes that close.
    bool durablefailure = false;
    for (long n = 1; n < 5000 && !durablefailure; ++n) {
        TempFolder f;
        g.writeto(f.path());
        const auto before = snapshot(f);
        ScriptedRng rng(YearEndGame::draws());
        detail::failoperation(n, EIO);
        bool failed = false;
        try {
            runyearend(f.path(), rng);
        } catch (const FileError&) {
            failed = true;
        }
        detail::failoperation(0, 0);
        if (!failed) break;  // past the last operation of the close
        recoverfolder(f.path());
        const auto after = snapshot(f);
        if (after == snapshot(closed)) {
            durablefailure = true;
        } else {
            // Failed before it was durable: nothing of the close stands.
            EXPECT_EQ(after, before) << "operation " << n;
        }
    }
    EXPECT_TRUE(durablefailure);
}

TEST(YearEnd, RefusesWithoutWritingAnything) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* file;
    };
    const std::vector<Case> cases = {
        {"not day 199",
         [](const fs::path& d) { SeasonState s = readstatefile(d); s.theday = 198; writestatefile(d, s); },
         files::state},
        {"a season beyond history.dat",
         [](const fs::path& d) { SeasonState s = readstatefile(d); s.theyear = 3001; writestatefile(d, s); },
         files::history},
        {"retired.dat missing under a count", [](const fs::path& d) { fs::remove(d / files::retired); }, files::retired},
        {"retired.dat short of its count", [](const fs::path& d) { writeretiredcount(d, 5); }, files::retired},
        {"the count missing beside retired horses", [](const fs::path& d) { fs::remove(d / files::retiredcount); },
         files::retiredcount},
        {"horse.dat short", [](const fs::path& d) { writefileatomic(d / files::horses, std::string(182 * 10, '\0')); },
         files::horses},
        {"a history file that cannot be read",
         [](const fs::path& d) {
             fs::remove(d / hse("Pacer Three"));
             fs::create_directories(d / hse("Pacer Three"));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        TempFolder f;
        YearEndGame g;
        g.writeto(f.path());
        c.spoil(f.path());
        const auto before = snapshot(f);
        ScriptedRng rng(YearEndGame::draws());
        try {
            runyearend(f.path(), rng);
            ADD_FAILURE() << c.what << ": the close went through";
        } catch (const FileError& e) {
            if (c.file) {
                EXPECT_EQ(e.file(), c.file) << c.what;
            }
        }
        EXPECT_EQ(snapshot(f), before) << c.what;
    }
}

TEST(YearEnd, MissingRetiredFilesAndAShortHistoryStartAfresh) {
    TempFolder f;
    YearEndGame g;
    g.retired.assign(1, HorseRecord{});
    g.writeto(f.path());
    fs::remove(f.path() / files::retired);
    fs::remove(f.path() / files::retiredcount);
    saverecords(f.path() / files::history, std::vector<YearRecord>(2, YearRecord{3, 30}));  // season 2001 only
    ScriptedRng rng({fifth(2), fifth(0), fifth(0)});
    const YearEndView v = runyearend(f.path(), rng);
    EXPECT_EQ(v.retired, (std::vector<int>{5}));
    EXPECT_EQ(readretiredcount(f.path()), 1);
    EXPECT_EQ(loadrecords<HorseRecord>(f.path() / files::retired, 1)[1].name, name20("Old Seven"));
    const auto history = loadrecords<YearRecord>(f.path() / files::history, 3);
    EXPECT_EQ(fs::file_size(f.path() / files::history), 3u * YearRecord::length);
    EXPECT_EQ(history[1], (YearRecord{3, 30}));
    EXPECT_EQ(history[2], YearRecord{});
    EXPECT_EQ(history[3], (YearRecord{2, 41500}));
}
