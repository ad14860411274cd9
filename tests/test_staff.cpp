/*
 * Checks the trainer and driver windows, both built on StaffList, and the hub's Auction item
 * against game files written to a folder. Most tests change records in a StaffWorld, write it out,
 * load a window from it, then sort, page or hire. A hire changes the loaded rows alone; wayout
 * later writes them back in record order. The sort test runs a plain model beside the window, and
 * as ties keep their earlier order, both must go through the same sorts from the same start.
 */
#include "stable/staff.hpp"

#include "data/errors.hpp"
#include "data/random.hpp"
#include "season/hub.hpp"
#include "stafffixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;
using trevalon::testing::StaffWorld;

namespace {

template <class R>
std::vector<int> records(const StaffList<R>& w) {
    std::vector<int> out;
    // Slot 0 holds no person: records and positions both count from 1, which leaves 0 free to mean
    // none.
    for (std::size_t i = 1; i < w.staff.size(); ++i) out.push_back(w.staff[i].record);
    return out;
}

// The game's ranking as it is written down: passes over neighbours 1..n-1, exchanging two
// only when strictly out of order, until a pass exchanges nothing.
template <class R>
void rankingpasses(std::vector<R>& rows, const std::function<bool(const R&, const R&)>& outoforder) {
    // The strict comparison also ends the loop: a rule that called equal rows out of order would
    // swap them back and forth for ever.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i + 1 < rows.size(); ++i)
            if (outoforder(rows[i], rows[i + 1])) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
    }
}

std::string bytesof(const std::string& s) { return padded(s, 25); }

// Each column's key, and whether the larger key comes first.
template <class R>
struct ColumnRule {
    StaffColumn column;
    std::function<bool(const R&, const R&)> outoforder;  // a (just before b) must change places with b
};

// checktwelveorders indexes the result by the numeric value of a StaffColumn, so the entries must
// stay in the enum's order. nameascending touches the name column alone: trainers pass false and
// get Z first, drivers pass true and get A first.
template <class R>
std::vector<ColumnRule<R>> columnrules(bool nameascending) {
    // a is the row in front, so wins 2 before wins 5 gives 2 < 5 and the two swap. Equal keys give
    // false and stay put.
    auto desc = [](auto key) { return [key](const R& a, const R& b) { return key(a) < key(b); }; };
    // Names compare as unsigned bytes, so case counts: "ALAN" sorts below "Alan" because L (0x4C)
    // is less than l (0x6C), and 0xC9 ranks above every ASCII letter.
    auto bytes = [](const R& r) {
        std::string s = bytesof(r.name);
        return std::vector<unsigned char>(s.begin(), s.end());
    };
    return {
        {StaffColumn::name,
         [nameascending, bytes](const R& a, const R& b) { return nameascending ? bytes(a) > bytes(b) : bytes(a) < bytes(b); }},
        {StaffColumn::employer, desc([](const R& r) { return r.employer; })},
        {StaffColumn::races, desc([](const R& r) { return r.races; })},
        {StaffColumn::wins, desc([](const R& r) { return r.wins; })},
        {StaffColumn::places, desc([](const R& r) { return r.places; })},
        {StaffColumn::shows, desc([](const R& r) { return r.shows; })},
        {StaffColumn::prize, desc([](const R& r) { return r.prize; })},
        {StaffColumn::careerraces, desc([](const R& r) { return r.careerraces; })},
        {StaffColumn::careerwins, desc([](const R& r) { return r.careerwins; })},
        {StaffColumn::careerplaces, desc([](const R& r) { return r.careerplaces; })},
        {StaffColumn::careershows, desc([](const R& r) { return r.careershows; })},
        {StaffColumn::careerprize, desc([](const R& r) { return r.careerprize; })},
    };
}

// Few distinct values in every column, so most keys tie; names that differ only in case, in a
// blank, or in a Windows-1252 letter above the ASCII ones.
template <class R>
void scramble(std::vector<R>& staff, std::uint64_t seed) {
    const char* names[] = {"Al Smith", "Alan", "alan", "ALAN", "Al  Smith", "Zed Cole", "\xC9mile Roux", "Bo", "Bo"};
    // The two extremes lie 4,000,000,000 apart, more than a signed 32-bit integer holds, so an
    // order found by subtracting prizes in that width would go wrong.
    const std::int32_t prizes[] = {0, 500, -100, 70000, 2000000000, -2000000000};
    Rng rng(seed);
    // id and employer stay as the world set them, so a caller may set an employer before
    // scrambling.
    for (std::size_t i = 1; i < staff.size(); ++i) {
        R& r = staff[i];
        r.name = padded(names[rng.uniform(0, 8)], 25);
        r.races = static_cast<std::int16_t>(rng.uniform(0, 3));
        r.wins = static_cast<std::int16_t>(rng.uniform(0, 2));
        // The -1 tests signed comparison: read as an unsigned 16-bit value it would be 65535 and
        // rank first instead of last.
        r.places = static_cast<std::int16_t>(rng.uniform(-1, 1));
        r.shows = static_cast<std::int16_t>(rng.uniform(0, 1));
        r.prize = prizes[rng.uniform(0, 5)];
        r.careerraces = static_cast<std::int16_t>(rng.uniform(30000, 30002));
        r.careerwins = static_cast<std::int16_t>(rng.uniform(0, 2));
        r.careerplaces = static_cast<std::int16_t>(rng.uniform(0, 2));
        r.careershows = static_cast<std::int16_t>(rng.uniform(-32768, -32767));
        r.careerprize = prizes[rng.uniform(0, 5)];
    }
}

// Every order after every other, each one twice: after each sort the window's array must be
// what the passes give from the array the sort before left.
template <class R>
void checktwelveorders(std::vector<R> staff, const fs::path& folder, bool nameascending) {
    // staff is a copy and serves as the model, so the caller's world keeps its record order. It
    // must match the records in the folder, which is why the world is written before this runs.
    StaffList<R> w = StaffList<R>::load(folder);
    // The loaded window is already in its opening order, so the model takes that order too;
    // otherwise the first ties would be settled from different arrays.
    rankingpasses<R>(staff, columnrules<R>(nameascending)[static_cast<std::size_t>(StaffList<R>::texts().opening)].outoforder);
    const auto rules = columnrules<R>(nameascending);
    int step = 0;
    // Three sorts for each of twelve rules make 36 steps. Neither array is reset in between, so
    // the order one step leaves decides the ties of the next.
    for (const auto& first : rules)
        for (const auto* rule : {&first, &rules[static_cast<std::size_t>(step * 5 % 12)], &first}) {
            w.sortby(rule->column);
            rankingpasses<R>(staff, rule->outoforder);
            std::vector<int> want;
            for (std::size_t i = 1; i < staff.size(); ++i) want.push_back(staff[i].id);
            ASSERT_EQ(records(w), want) << "step " << step << ", column " << static_cast<int>(rule->column);
            ++step;
        }
}

}  // namespace

TEST(StaffLists, TheTwelveOrdersKeepThePreviousOrderAmongEqualKeys) {
    GameFolder f;
    StaffWorld world;
    scramble(world.trainers, 11);
    scramble(world.drivers, 12);
    world.writeto(f);
    checktwelveorders(world.trainers, f.path(), false);
    checktwelveorders(world.drivers, f.path(), true);
}

TEST(StaffLists, TwoTrainersTiedOnWinsKeepTheOrderOfThePreviousSort) {
    GameFolder f;
    StaffWorld world;
    world.trainers[7].wins = 5;
    world.trainers[9].wins = 5;
    world.trainers[7].name = padded("Bert", 25);
    world.trainers[9].name = padded("Carl", 25);
    world.writeto(f);
    TrainerList w = TrainerList::load(f.path());
    w.sortby(StaffColumn::name);  // Z before A: Carl, then Bert
    // Both have 5 wins, so the name order left above decides: record 9 (Carl) stays ahead of
    // record 7 (Bert). Coming straight from record order, 7 would lead.
    w.sortby(StaffColumn::wins);
    EXPECT_EQ(w.staff[1].record, 9);
    EXPECT_EQ(w.staff[2].record, 7);
    w.sortby(StaffColumn::races);  // every key equal: nothing moves
    w.sortby(StaffColumn::wins);
    EXPECT_EQ(w.staff[1].record, 9);
}

TEST(StaffLists, TheTrainersOpenByEmployerTheDriversByName) {
    GameFolder f;
    StaffWorld world;
    world.trainers[150].employer = 1;
    world.writeto(f);
    TrainerList t = TrainerList::load(f.path());
    auto page = t.page();
    ASSERT_EQ(page[0].size(), 40u);
    // page() is indexed by column, then row. With employers descending, stable s stands at
    // position 101 - s: position 1 is stable 100, and position 40, the last on the page, is stable
    // 61.
    EXPECT_EQ(page[0][0], padded("Trainer 1100", 25));
    EXPECT_EQ(page[1][0], padded("Stable 100", 25));
    EXPECT_EQ(page[0][39], padded("Trainer 1061", 25));
    EXPECT_EQ(page[1][39], padded("Stable 61", 25));
    EXPECT_EQ(page[2][0], "0");
    EXPECT_EQ(page[6][0], "$0");
    // Stables 100..2, then the player's own, then the free ones in record order.
    EXPECT_EQ(t.staff[99].record, 2);
    EXPECT_EQ(t.staff[100].record, 150);
    EXPECT_EQ(t.staff[101].record, 1);
    EXPECT_EQ(t.staff[102].record, 101);
    // Two steps on, the page holds positions 81 to 120, so index 18 is position 99 (stable 2), 19
    // is position 100 (the player's stable) and 20 is position 101, the first free trainer.
    t.nextpage();
    t.nextpage();
    page = t.page();
    EXPECT_EQ(page[1][18], padded("Stable 2", 25));
    EXPECT_EQ(page[1][19], padded("Kestmoor", 25));
    EXPECT_EQ(page[1][20], "Available");
    for (int pg = 0; pg < 2; ++pg) t.nextpage();
    page = t.page();
    for (const std::string& s : page[1]) EXPECT_EQ(s, "Available");

    DriverList d = DriverList::load(f.path());
    page = d.page();
    // Driver names are numbered 1000 + (record * 7) % 400, which keeps name order apart from
    // record order: record 343 gives 2401 % 400 = 1, hence Driver 1001.
    EXPECT_EQ(page[0][0], padded("Driver 1000", 25));
    EXPECT_EQ(page[0][1], padded("Driver 1001", 25));
    EXPECT_EQ(d.staff[1].record, 400);  // (400 * 7) % 400 = 0
}

TEST(StaffLists, PagesOfFortyWrapAfterTheLastAndANewOrderStartsAtTheFirst) {
    GameFolder f;
    StaffWorld world;
    world.writeto(f);
    TrainerList t = TrainerList::load(f.path());
    std::vector<int> firsts;
    // 200 trainers make five pages, so the sixth reading is back at 1. nextpage runs once more
    // after that reading.
    for (int i = 0; i < 6; ++i) {
        firsts.push_back(t.pages.first());
        EXPECT_EQ(t.pages.last() - t.pages.first(), 39);
        t.nextpage();
    }
    EXPECT_EQ(firsts, (std::vector<int>{1, 41, 81, 121, 161, 1}));
    DriverList d = DriverList::load(f.path());
    // 400 drivers make ten pages: nine steps reach 1 + 9 * 40 = 361, and the tenth wraps.
    for (int i = 0; i < 9; ++i) d.nextpage();
    EXPECT_EQ(d.pages.first(), 361);
    EXPECT_EQ(d.pages.last(), 400);
    d.nextpage();
    EXPECT_EQ(d.pages.first(), 1);

    t.nextpage();  // the loop left rows 41 to 80 shown
    EXPECT_EQ(t.pages.first(), 81);
    t.sortby(StaffColumn::wins);
    EXPECT_EQ(t.pages.first(), 1);
    EXPECT_EQ(t.element(0), 1);
    t.nextpage();
    EXPECT_EQ(t.pages.first(), 41);
    // element turns a row of the shown page into a position in staff: 41 + 39 = 80. A row outside
    // 0 to 39 gives 0, the slot that holds no one.
    EXPECT_EQ(t.element(0), 41);
    EXPECT_EQ(t.element(39), 80);
    EXPECT_EQ(t.element(40), 0);
    EXPECT_EQ(t.element(-1), 0);
}

TEST(StaffLists, TheFiguresShowPlainAndThePrizesAsMoney) {
    GameFolder f;
    StaffWorld world;
    DriverRecord& d = world.drivers[400];  // "Driver 1000", the first by name
    d.races = 12;
    d.wins = -3;
    d.places = 4;
    d.shows = 5;
    d.prize = 1234567;
    d.careerraces = 300;
    d.careerwins = 30;
    d.careerplaces = 31;
    d.careershows = 32;
    d.careerprize = -2500;
    world.writeto(f);
    auto page = DriverList::load(f.path()).page();
    std::vector<std::string> row;
    // The page is a list of columns, so one row is gathered by taking index 0 from each.
    for (const auto& col : page) row.push_back(col[0]);
    EXPECT_EQ(row, (std::vector<std::string>{padded("Driver 1000", 25), "Available", "12", "-3", "4", "5",
                                             "$1,234,567", "300", "30", "31", "32", "-$2,500"}));
}

namespace {

struct HireCase {
    const char* what;
    int player;       // the record working for stable 1 before the hire, 0 none
    int clicked;      // the record whose row is picked, 0 none
    std::vector<std::string> messages;
    int nowplayer;    // the record working for stable 1 after it
    int freed;        // the record let go, 0 none
};

}  // namespace

TEST(StaffHire, ATableOfHiresOfTrainersAndDrivers) {
    // A trainer with an employer is refused, the player's own included. When a free one replaces
    // another, the message carries the old name at its full 25 characters: "Trainer 1150" is 12,
    // followed by 13 blanks.
    const HireCase trainercases[] = {
        {"employed elsewhere", 150, 42, {"This trainer is already working for someone."}, 150, 0},
        {"the stable's own", 150, 150, {"This trainer is already working for someone."}, 150, 0},
        {"no trainer yet", 0, 120, {"This Trainer is now contracted to your stable!"}, 120, 0},
        {"one replaced", 150, 120,
         {"This Trainer is now contracted to your stable! You have fired trainer Trainer 1150             "}, 120, 150},
        {"no row", 150, 0, {}, 150, 0},
    };
    for (const HireCase& c : trainercases) {
        GameFolder f;
        StaffWorld world;
        if (c.player) world.trainers[static_cast<std::size_t>(c.player)].employer = 1;
        world.writeto(f);
        auto before = f.snapshot();
        TrainerList w = TrainerList::load(f.path());
        // Sorting by name, Z first, moves rows away from their record numbers, so a hire that took
        // one for the other would show. Record 120, "Trainer 1120", has 80 names ahead of it and
        // lands at position 81.
        w.sortby(StaffColumn::name);
        int row = -1;
        // hire takes a row of the shown page, so pages turn until the wanted position is on view:
        // 81 is on page three (81 to 120) and gives row 0. The turning ends because the pages wrap
        // and cover 1 to 200. A clicked value of 0 matches no one and leaves row at -1, which hire
        // must ignore.
        for (int i = 1; i <= 200; ++i)
            if (w.staff[static_cast<std::size_t>(i)].record == c.clicked) {
                while (w.element(0) > i || w.element(39) < i) w.nextpage();
                row = i - w.element(0);
            }
        RecordingDialogs d;
        w.hire(row, d);
        EXPECT_EQ(d.messages, c.messages) << c.what;
        int player = 0;
        for (const auto& m : w.staff)
            if (m.rec.employer == 1) player = m.record;
        EXPECT_EQ(player, c.nowplayer) << c.what;
        if (c.freed) {
            for (const auto& m : w.staff)
                if (m.record == c.freed) {
                    EXPECT_EQ(m.rec.employer, 0) << c.what;
                }
        }
        EXPECT_EQ(f.snapshot(), before) << "a hire writes nothing: " << c.what;
    }
}

TEST(StaffHire, ADriverHireSpeaksTheDriverTexts) {
    GameFolder f;
    StaffWorld world;
    world.drivers[300].employer = 1;
    world.writeto(f);
    DriverList w = DriverList::load(f.path());
    RecordingDialogs d;
    // Row 0 is "Driver 1000", record 400, a free driver.
    w.hire(0, d);
    ASSERT_EQ(w.staff[1].record, 400);
    EXPECT_EQ(w.staff[1].rec.employer, 1);
    for (const auto& m : w.staff)
        if (m.record == 300) {
            EXPECT_EQ(m.rec.employer, 0);
        }
    // The driver just hired now has employer 1, so a second click on him is refused.
    w.hire(0, d);
    int busy = 0;
    // Only the first page is searched, as hire reads its row from the page shown. busy is a
    // position counted from 1, hence busy - 1 as the row.
    for (int i = 1; i <= 40; ++i)
        if (w.staff[static_cast<std::size_t>(i)].rec.employer > 1) busy = i;
    ASSERT_GT(busy, 0);
    w.hire(busy - 1, d);
    EXPECT_EQ(d.messages,
              (std::vector<std::string>{"This Driver is now contracted to your stable! You have fired Driver " +
                                            padded(world.drivers[300].name, 25),
                                        "This Driver is already working for someone.",
                                        "This Driver is already working for someone."}));
}

TEST(StaffHire, AHireActsOnTheRowClickedNotOnAnotherOfTheSameName) {
    GameFolder f;
    StaffWorld world;
    // Two trainers of one name: record 50 works for stable 50, record 180 is free.
    world.trainers[50].name = padded("Sam Dunn", 25);
    world.trainers[180].name = padded("Sam Dunn", 25);
    // Nine and eight wins put the two at positions 1 and 2, so the test knows which record each
    // row stands for although the names are equal.
    world.trainers[180].wins = 9;
    world.trainers[50].wins = 8;
    world.writeto(f);
    TrainerList w = TrainerList::load(f.path());
    w.sortby(StaffColumn::wins);
    ASSERT_EQ(w.staff[1].record, 180);
    ASSERT_EQ(w.staff[2].record, 50);
    RecordingDialogs d;
    w.hire(0, d);
    EXPECT_EQ(d.messages, (std::vector<std::string>{"This Trainer is now contracted to your stable!"}));
    EXPECT_EQ(w.staff[1].rec.employer, 1);
    EXPECT_EQ(w.staff[2].rec.employer, 50);
    w.hire(1, d);
    EXPECT_EQ(d.messages.back(), "This trainer is already working for someone.");
    EXPECT_EQ(w.staff[1].rec.employer, 1);
}

TEST(StaffWayOut, WritesTheRecordsBackInRecordOrderWithOnlyTheHireChanged) {
    GameFolder f;
    StaffWorld world;
    world.trainers[3].employer = 1;
    scramble(world.trainers, 5);
    world.writeto(f);
    const std::string stablesbefore = f.read(files::stables);
    TrainerList w = TrainerList::load(f.path());
    w.sortby(StaffColumn::prize);
    w.sortby(StaffColumn::name);
    int row = -1;
    // Stops at the first free trainer on the page, since a busy one would be refused and leave no
    // change to check.
    for (int i = 0; i < 40 && row < 0; ++i)
        if (w.staff[static_cast<std::size_t>(w.element(i))].rec.employer == 0) row = i;
    ASSERT_GE(row, 0);
    const int hired = w.staff[static_cast<std::size_t>(w.element(row))].record;
    RecordingDialogs d;
    w.hire(row, d);
    w.wayout();

    auto after = loadrecords<TrainerRecord>(f / files::trainers, 200);
    for (int i = 1; i <= 200; ++i) {
        TrainerRecord want = world.trainers[static_cast<std::size_t>(i)];
        // Just two employers may differ from the world as written: record 3 drops to 0 and the
        // hired record becomes 1. They cannot be the same record, as the hired one was free.
        if (i == 3) want.employer = 0;
        if (i == hired) want.employer = 1;
        EXPECT_EQ(after[static_cast<std::size_t>(i)], want) << "record " << i;
    }
    EXPECT_EQ(f.read(files::stables), stablesbefore);
    EXPECT_EQ(playerstaff(after), hired);
}

TEST(StaffWayOut, TheDriverWayOutWritesJockeyDatAndLeavesTrainersAlone) {
    GameFolder f;
    StaffWorld world;
    world.writeto(f);
    const std::string trainersbefore = f.read(files::trainers);
    DriverList w = DriverList::load(f.path());
    RecordingDialogs d;
    w.hire(0, d);  // record 400, first by name
    w.wayout();
    auto after = loadrecords<DriverRecord>(f / files::drivers, 400);
    for (int i = 1; i <= 400; ++i) EXPECT_EQ(after[static_cast<std::size_t>(i)].id, i);
    EXPECT_EQ(playerstaff(after), 400);
    EXPECT_EQ(f.read(files::trainers), trainersbefore);
}

TEST(StaffLists, AMissingShortOrWildFileIsAFileErrorNamingIt) {
    // spoil damages a good folder, drivers picks the window to load, and file is the name the
    // error must carry, which need not be the window's own record file.
    struct Case {
        const char* what;
        std::function<void(const GameFolder&)> spoil;
        bool drivers;
        const char* file;
    };
    const Case cases[] = {
        {"no trainer.dat", [](const GameFolder& f) { std::filesystem::remove(f / files::trainers); }, false,
         "trainer.dat"},
        {"a short jockey.dat", [](const GameFolder& f) { f.write(files::drivers, f.read(files::drivers).substr(0, 790)); },
         true, "jockey.dat"},
        {"no stable.dat", [](const GameFolder& f) { std::filesystem::remove(f / files::stables); }, true, "stable.dat"},
        {"an employer beyond the stables",
         [](const GameFolder& f) {
             auto t = loadrecords<TrainerRecord>(f / files::trainers, 200);
             // The world has 100 stables, so 101 is the first number past them. The driver case
             // uses -1, just below the 0 that marks a free person.
             t[17].employer = 101;
             saverecords(f / files::trainers, t, 200);
         },
         false, "trainer.dat"},
        {"a negative employer",
         [](const GameFolder& f) {
             auto d = loadrecords<DriverRecord>(f / files::drivers, 400);
             d[5].employer = -1;
             saverecords(f / files::drivers, d, 400);
         },
         true, "jockey.dat"},
        // A hire would make a stable the game does not hold the trainer's employer.
        {"a state file of no stables",
         [](const GameFolder& f) {
             SeasonState s = readstatefile(f.path());
             s.numstables = 0;
             writestatefile(f.path(), s);
         },
         false, "stable.dat"},
    };
    for (const Case& c : cases) {
        GameFolder f;
        StaffWorld().writeto(f);
        c.spoil(f);
        try {
            if (c.drivers)
                DriverList::load(f.path());
            else
                TrainerList::load(f.path());
            // Reached only when the load threw nothing. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.what << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file) << c.what;
        }
    }
}

// --- The hub's "Auction" item ------------------------------------------------------------

TEST(HubAuction, AStableWithoutATrainerIsToldToHireOneAndNothingChanges) {
    // trainer says whether the player's stable has one; enabled, opens and told are the results
    // expected of the menu item, the call and the dialog. They part on day 1 without a trainer:
    // the item is enabled, yet the call refuses and explains.
    struct Case {
        int day;
        bool trainer;
        bool enabled;
        bool opens;
        bool told;
    };
    const Case cases[] = {
        {1, false, true, false, true},
        {1, true, true, true, false},
        {5, false, false, false, false},
        {199, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameFolder f;
        SmallWorld w;
        w.day = c.day;
        w.writeto(f);
        if (!c.trainer) {
            auto t = loadrecords<TrainerRecord>(f / files::trainers, 3);
            t[2].employer = 0;
            saverecords(f / files::trainers, t, 3);
        }
        RecordingDialogs d;
        Rng rng(1);
        Hub hub;
        hub.folder = f.path();
        hubstartup(hub, d, rng);
        // Taken after hubstartup, so that anything the startup writes is not put down to the
        // auction.
        const auto before = f.snapshot();
        EXPECT_EQ(hubmenuenabled(hub, HubMenu::Auction), c.enabled) << "day " << c.day;
        // On days 5 and 199 the call must return false in silence although there is no trainer, so
        // the hiring advice is kept for a day when the item is enabled.
        EXPECT_EQ(hubauction(hub, d), c.opens) << "day " << c.day;
        EXPECT_EQ(d.messages, c.told ? std::vector<std::string>{"You must hire a trainer first.  Go to YOUR STABLE and hire one."}
                                     : std::vector<std::string>{})
            << "day " << c.day;
        EXPECT_EQ(f.snapshot(), before);
    }
}
