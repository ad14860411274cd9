// The hub's day view, its post draw for the player's horses, and the computer entries.
#include "data/errors.hpp"
#include "gamefolder.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "season/dayview.hpp"
#include "season/entries.hpp"
#include "season/racecodes.hpp"
#include "season/world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace trevalon;

namespace {

using Folder = trevalon::testing::GameFolder;

constexpr int pacer = 2;
constexpr int trotter = 1;

// An ordinary computer-stable horse that may race: rested, not entered, no series mark.
HorseRecord horse(int gait, int age, int raceclass, int owner = 5) {
    HorseRecord h;
    h.gait = static_cast<std::int16_t>(gait);
    h.age = static_cast<std::int16_t>(age);
    h.raceclass = static_cast<std::int16_t>(raceclass);
    h.owner = static_cast<std::int16_t>(owner);
    h.dayssincerace = 7;
    h.health = 100;
    // Rich and often winning: only the class decides, the condition races stay shut.
    h.wins = 10;
    h.careerwins = 20;
    h.careerprize = 1'000'000;
    return h;
}

World makeworld(int theday, std::vector<HorseRecord> list) {
    World w;
    w.state.theday = theday;
    w.state.theyear = 2001;
    w.state.numhorses = static_cast<int>(list.size());
    // Slot 0 is a blank record, so a horse's id is also its index and the 0 of an empty post
    // points at no horse. numhorses leaves this slot out: three horses give a vector of four.
    w.horses.assign(1, HorseRecord{});
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].id = static_cast<std::int16_t>(i + 1);
        list[i].name = padded("Horse " + std::to_string(i + 1), 20);
        w.horses.push_back(list[i]);
    }
    return w;
}

std::vector<int> card(std::initializer_list<int> codes) { return std::vector<int>(codes); }
// Returns 24 codes, the length of a dark day's file. The second twelve run 1 to 9 and then 1, 2,
// 3, so they look like real races, and a reader has to stop after the first twelve.
std::vector<int> darkcard() {
    std::vector<int> c(12, 999);
    for (int s = 0; s < 12; ++s) c.push_back(1 + s % 9);  // the codes drawn behind the twelve 999s
    return c;
}
// No horse in the fit table fits code 999, so a day with this card takes no entry.
const std::vector<int> quietcard = card({999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999});

// Both ends are included. Each day gets the card and an entry file of zeros, so a test that wants
// another card or other entries on one day has to write them after this call.
void writecalendar(const fs::path& folder, int first, int last, const std::vector<int>& codes) {
    for (int d = first; d <= last; ++d) {
        writeracecard(folder, d, codes);
        writeentries(folder, d, Entries{});
    }
}

std::vector<int> postsof(const Entries& e, int slot) {
    return std::vector<int>(e[static_cast<std::size_t>(slot - 1)].begin(), e[static_cast<std::size_t>(slot - 1)].end());
}

// Fills up to ten posts with zeros: posts({4}) is horse 4 in post 1 with nine empty posts, and
// posts({}) is an empty race.
std::vector<int> posts(std::initializer_list<int> first) {
    std::vector<int> v(first);
    v.resize(10, 0);
    return v;
}

// A draw that makes uniform(1, 10) give k.
double drawfor(int k) { return (k - 1 + 0.5) / 10.0; }

// An empty function object. computerentries has to test for it before reporting progress, since
// calling an empty one throws std::bad_function_call.
const std::function<void(const std::string&)> noprogress;

}  // namespace

// ---------------------------------------------------------------------------------------
// Fit table

TEST(AutoEntry, EachHorseFitsExactlyTheCodesOfItsBand) {
    // Gathers the fitting codes from 0 to 1000, so the table below also fails on a code too many,
    // not just on a missing one.
    auto fits = [](const HorseRecord& h) {
        std::set<int> out;
        for (int code = 0; code <= 1000; ++code)
            if (autoentry(h, code)) out.insert(code);
        return out;
    };
    // Takes the horse by value, so the change stays in the copy. The default horse is too
    // successful for codes 11 to 16; a poorer record opens them.
    auto withrecord = [](HorseRecord h, int wins, int careerwins, int careerprize) {
        h.wins = static_cast<std::int16_t>(wins);
        h.careerwins = static_cast<std::int16_t>(careerwins);
        h.careerprize = careerprize;
        return h;
    };
    struct Case {
        const char* what;
        HorseRecord h;
        std::set<int> codes;
    };
    // Some rows sit on the edges of the condition races: code 15 is open at a prize of 99999 and
    // shut at 100000, code 16 open at 249999 and shut at 250000, code 11 open at one win and shut
    // at two. Codes 5, 6 and 7 stay in those rows because they come from the class, not the
    // record. Trotter codes are the pacer codes plus 100. A two-year-old gets 40 or 140 alone, and
    // a younger horse none.
    const Case cases[] = {
        {"class-3 pacer aged 4, no record", withrecord(horse(pacer, 4, 3), 0, 0, 0), {3, 4, 5, 11, 12, 13, 14, 15, 16}},
        {"class-9 pacer aged 4, no record", withrecord(horse(pacer, 4, 9), 0, 0, 0), {10, 11, 12, 13, 14, 15, 16}},
        {"class-9 pacer, rich winner", horse(pacer, 6, 9), {10}},
        {"class-1 pacer, rich winner", horse(pacer, 6, 1), {1, 2}},
        {"class-2 pacer", horse(pacer, 3, 2), {1, 2, 3}},
        {"class-4 pacer", horse(pacer, 3, 4), {5, 6, 7}},
        {"class-5 pacer", horse(pacer, 3, 5), {7, 8}},
        {"class-6 pacer", horse(pacer, 3, 6), {8, 9}},
        {"class-7 pacer", horse(pacer, 3, 7), {8, 9, 10}},
        {"class-8 pacer", horse(pacer, 3, 8), {9, 10}},
        {"class-10 pacer", horse(pacer, 3, 10), {10}},
        {"class-3 trotter aged 4, no record", withrecord(horse(trotter, 4, 3), 0, 0, 0),
         {103, 104, 105, 111, 112, 113, 114, 115, 116}},
        {"class-7 trotter", horse(trotter, 9, 7), {108, 109, 110}},
        {"two-year-old trotter", withrecord(horse(trotter, 2, 3), 0, 0, 0), {140}},
        {"two-year-old pacer", withrecord(horse(pacer, 2, 1), 0, 0, 0), {40}},
        {"yearling", withrecord(horse(pacer, 1, 3), 0, 0, 0), {}},
        {"foal", withrecord(horse(trotter, 0, 3), 0, 0, 0), {}},
        {"wins 1, career 3, prize 99999", withrecord(horse(pacer, 5, 4), 1, 3, 99'999), {5, 6, 7, 11, 12, 14, 15, 16}},
        {"wins 2, career 2, prize 100000", withrecord(horse(pacer, 5, 4), 2, 2, 100'000), {5, 6, 7, 12, 14, 16}},
        {"wins 4, career 4, prize 249999", withrecord(horse(pacer, 5, 4), 4, 4, 249'999), {5, 6, 7, 16}},
        {"prize 250000", withrecord(horse(pacer, 5, 4), 4, 4, 250'000), {5, 6, 7}},
        {"no gait", withrecord(horse(0, 5, 4), 0, 0, 0), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fits(c.h), c.codes) << c.what;
}

TEST(AutoEntry, WindowIsTheNextFiveDaysOrTwoToEightOnDayOne) {
    struct Case {
        int theday, first, last;
    };
    // The window is not cut at the close of the year: day 198 gives 199 to 203. Day 1 is the
    // exception to the plain rule of theday + 1 to theday + 5.
    for (Case c : {Case{1, 2, 8}, Case{2, 3, 7}, Case{75, 76, 80}, Case{194, 195, 199}, Case{198, 199, 203}}) {
        EntryWindow w = entrywindow(c.theday);
        EXPECT_EQ(w.first, c.first) << c.theday;
        EXPECT_EQ(w.last, c.last) << c.theday;
    }
}

// ---------------------------------------------------------------------------------------
// Computer entries on a fixture whose posts are worked out by hand

TEST(ComputerEntries, FixtureWorldGoesIntoTheFirstFittingFreeRaceOfTheWindow) {
    Folder f;
    // Day 10: the window is days 11..15; day 12 is dark; day 16 lies outside it.
    writecalendar(f.path(), 9, 17, quietcard);
    // Races 3 and 4 (codes 3 and 4) both suit a class-3 pacer. Horses 1, 2, 6 and 10 must all land
    // in race 3, because the search goes by race order and race 3 still has room.
    writeracecard(f.path(), 11, card({40, 103, 3, 4, 5, 106, 7, 108, 9, 6, 111, 12}));
    writeracecard(f.path(), 12, darkcard());
    writeracecard(f.path(), 13, card({140, 102, 2, 4, 4, 107, 6, 107, 7, 7, 113, 14}));
    writeracecard(f.path(), 14, card({40, 104, 5, 8, 6, 108, 8, 109, 9, 10, 114, 11}));
    // Race 2 here is the one race in the fixture with code 110, which is all that horse 16 fits.
    // If the window ran a day too far, that horse would be entered.
    writeracecard(f.path(), 16, card({10, 110, 5, 5, 5, 105, 5, 107, 9, 10, 114, 11}));
    // Day 11's race 5 is already full with the horses 21..30.
    Entries day11{};
    for (int p = 0; p < 10; ++p) day11[4][static_cast<std::size_t>(p)] = 21 + p;
    writeentries(f.path(), 11, day11);

    std::vector<HorseRecord> list;
    list.push_back(horse(pacer, 4, 3));                       // 1: code 3, day 11 race 3
    list.push_back(horse(pacer, 5, 3));                       // 2: the same race, the next post
    list.push_back(horse(pacer, 4, 3, playerstable));         // 3: the player's, not marked
    auto marked = horse(pacer, 4, 9, playerstable);           // 4: the player's, marked; class 9
    marked.autoschedule = 1;                                  //    but wins 0: race 12 (code 12)
    marked.wins = 0;
    list.push_back(marked);
    auto tired = horse(pacer, 4, 3);                          // 5: raced five days ago
    tired.dayssincerace = 5;
    list.push_back(tired);
    auto rested = horse(pacer, 4, 3);                         // 6: six days ago: race 3 post 3
    rested.dayssincerace = 6;
    list.push_back(rested);
    list.push_back(horse(pacer, 4, 3));                       // 7: dropped by its draw
    auto freeslot = horse(pacer, 4, 3, 0);                    // 8: a free slot
    freeslot.nextday = freeslotday;
    freeslot.name = padded("Retired", 20);
    list.push_back(freeslot);
    auto entered = horse(pacer, 4, 3);                        // 9: already entered for day 14
    entered.nextday = 14;
    list.push_back(entered);
    auto series = horse(pacer, 4, 3);                         // 10: series mark before day 76
    series.seriesentry = 1;                                   //     does not hold it back
    list.push_back(series);
    list.push_back(horse(pacer, 1, 3));                       // 11: a yearling
    auto baby = horse(trotter, 2, 3);                         // 12: day 13 race 1 (140)
    baby.wins = 0;
    list.push_back(baby);
    list.push_back(horse(trotter, 5, 3));                     // 13: day 11 race 2 (103)
    list.push_back(horse(pacer, 7, 4));                       // 14: code 5 full; code 7 race 7
    list.push_back(horse(pacer, 7, 10));                      // 15: only code 10: day 14 race 10
    list.push_back(horse(trotter, 7, 10));                    // 16: only 110, which is on day 16
    auto bigclass = horse(pacer, 7, 8);                       // 17: code 9 on day 11 race 9
    list.push_back(bigclass);
    // Horses 18 to 20 raced two days ago and are not rested; 21 to 30 already have a next day,
    // matching their posts in race 5. Both groups would otherwise fit code 3, so a missed check
    // would show as extra numbers in race 3.
    for (int n = 18; n <= 30; ++n) {                          // 18..20 idle; 21..30 fill race 5
        auto h = horse(pacer, 6, 3);
        h.nextday = n >= 21 ? 11 : 0;
        h.dayssincerace = n >= 21 ? 7 : 2;
        list.push_back(h);
    }
    World w = makeworld(10, list);

    std::vector<double> draws(30, drawfor(6));
    // Index 6 belongs to horse 7 because the values go to the horses in number order. The free
    // slot 8 takes none, so from there on the index falls back by one more: horse 9 uses draws[7].
    // A result of 2 drops the horse, while the 6 of the others keeps them.
    draws[6] = drawfor(2);  // horse 7
    ScriptedRng rng(draws);
    std::vector<std::string> shown;
    computerentries(f.path(), w, rng, [&](const std::string& s) { shown.push_back(s); });

    EXPECT_EQ(rng.used(), 29u) << "one draw for every horse, none for the free slot 8";
    EXPECT_EQ(shown, (std::vector<std::string>{"", "DONE"}));

    Entries e11 = readentries(f.path(), 11);
    EXPECT_EQ(postsof(e11, 1), posts({}));
    EXPECT_EQ(postsof(e11, 2), posts({13}));
    // Posts fill from the left in horse order. Horses 3 (player's, unmarked), 5 (not rested), 7
    // (dropped) and 9 (already entered) are passed over without leaving a gap.
    EXPECT_EQ(postsof(e11, 3), posts({1, 2, 6, 10}));
    EXPECT_EQ(postsof(e11, 5), posts({21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    // Horse 14 fits codes 5, 6 and 7. Race 5 is full, so race 7 is the next that fits; race 10
    // with code 6 lies further on and stays empty.
    EXPECT_EQ(postsof(e11, 7), posts({14}));
    EXPECT_EQ(postsof(e11, 9), posts({17}));
    EXPECT_EQ(postsof(e11, 12), posts({4}));
    for (int s : {4, 6, 8, 10, 11}) EXPECT_EQ(postsof(e11, s), posts({})) << s;
    EXPECT_EQ(readentries(f.path(), 12), Entries{});
    Entries e13{};
    e13[0][0] = 12;
    EXPECT_EQ(readentries(f.path(), 13), e13);
    Entries e14{};
    e14[9][0] = 15;
    EXPECT_EQ(readentries(f.path(), 14), e14);
    for (int d : {9, 10, 15, 16, 17}) EXPECT_EQ(readentries(f.path(), d), Entries{}) << d;

    // Every horse is written back, with the day it was entered for.
    auto saved = loadrecords<HorseRecord>(f.path() / files::horses, 30);
    // Listed from horse 1, so element i - 1 belongs to horse i. A 0 means not entered, the 500 at
    // horse 8 is its free-slot mark left untouched, and the 14 at horse 9 is the day it had before
    // the run.
    const std::vector<int> nextday = {11, 11, 0,  11, 0,  11, 0,  500, 14, 11, 0,  13, 11, 11, 14,
                                      0,  11, 0,  0,  0,  11, 11, 11,  11, 11, 11, 11, 11, 11, 11};
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(saved[static_cast<std::size_t>(i)].nextday, nextday[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(saved[static_cast<std::size_t>(i)], w.horses[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(ComputerEntries, SeriesMarkHoldsAHorseBackOnlyAfterDay75) {
    for (int theday : {75, 76}) {
        Folder f;
        // Every race takes code 3 and the draw keeps the horse, so the series mark is all that can
        // hold it back. From day 75 it is entered for day 76; from day 76 it stays at 0.
        writecalendar(f.path(), theday + 1, theday + 5, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
        auto h = horse(pacer, 4, 3);
        h.seriesentry = 10;
        World w = makeworld(theday, {h});
        ScriptedRng rng({drawfor(10)});
        computerentries(f.path(), w, rng, noprogress);
        EXPECT_EQ(w.horses[1].nextday, theday == 75 ? 76 : 0) << theday;
    }
}

TEST(ComputerEntries, DayOneFillsDaysTwoToEightAndLeavesDayOneAlone) {
    Folder f;
    writecalendar(f.path(), 1, 9, quietcard);
    // Days 1 and 9 get twelve fitting races although they lie just outside the window of 2 to 8,
    // and inside it only race 5 of day 8 fits. A window off by one at either end would put horses
    // in the wrong file.
    writeracecard(f.path(), 1, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    writeracecard(f.path(), 8, card({999, 999, 999, 999, 3, 999, 999, 999, 999, 999, 999, 999}));
    writeracecard(f.path(), 9, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    World w = makeworld(1, std::vector<HorseRecord>(11, horse(pacer, 4, 3)));
    ScriptedRng keep(std::vector<double>(11, drawfor(9)));
    computerentries(f.path(), w, keep, noprogress);
    EXPECT_EQ(readentries(f.path(), 1), Entries{});
    EXPECT_EQ(readentries(f.path(), 9), Entries{});
    Entries e8 = readentries(f.path(), 8);
    EXPECT_EQ(postsof(e8, 5), posts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "first come, first served";
    EXPECT_EQ(w.horses[11].nextday, 0) << "the eleventh finds the only race full";
}

TEST(ComputerEntries, SameSeedGivesTheSameFiles) {
    auto run = [](std::uint64_t seed, const fs::path& folder) {
        // A fixed seed builds the same 400 horses on every run. The seed argument reaches just the
        // generator handed to computerentries, so a difference between runs comes from there.
        Rng make(99);
        std::vector<HorseRecord> list;
        for (int i = 0; i < 400; ++i) {
            // Each value is drawn into a variable first. C++ leaves the order in which function
            // arguments are evaluated open, so draws made inside the call to horse() could give a
            // different world with another compiler.
            int gait = make.uniform(1, 2);
            int age = make.uniform(0, 9);
            int raceclass = make.uniform(1, 10);
            int owner = make.uniform(1, 100);
            auto h = horse(gait, age, raceclass, owner);
            h.wins = static_cast<std::int16_t>(make.uniform(0, 5));
            h.careerwins = static_cast<std::int16_t>(make.uniform(0, 6));
            h.careerprize = make.uniform(0, 300'000);
            h.dayssincerace = static_cast<std::int16_t>(make.uniform(3, 9));
            h.autoschedule = static_cast<std::int16_t>(make.uniform(0, 1));
            list.push_back(h);
        }
        writecalendar(folder, 41, 45, card({40, 104, 3, 6, 5, 107, 8, 108, 7, 10, 112, 15}));
        World w = makeworld(40, list);
        Rng rng(seed);
        computerentries(folder, w, rng, noprogress);
        std::string all = readwholefile(folder / files::horses);
        for (int d = 41; d <= 45; ++d) all += readwholefile(folder / entryname(d));
        return all;
    };
    Folder a, b, c;
    std::string first = run(2024, a.path());
    EXPECT_EQ(first, run(2024, b.path()));
    EXPECT_NE(first, run(2025, c.path()));
}

TEST(ComputerEntries, AHorseAnInvitationPostedOnADayIsEnteredOnAnotherDayOnly) {
    Folder f;
    // Day 11 slot 6 holds an invitational field (horse 1 invited, its next day left 0); day 12
    // has room too. The invited horse goes to day 12, the other fills day 11 as before.
    writecalendar(f.path(), 11, 15, quietcard);
    writeracecard(f.path(), 11, card({3, 3, 3, 3, 3, 201, 3, 3, 3, 3, 3, 3}));
    writeracecard(f.path(), 12, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    Entries day11{};
    // Slot 6, post 1. The horse's own nextday stays 0, so the entry file is the one place that
    // shows it is taken; the file has to be searched before the horse is given a second post on
    // day 11.
    day11[5][0] = 1;
    writeentries(f.path(), 11, day11);
    World w = makeworld(10, {horse(pacer, 4, 3), horse(pacer, 4, 3)});
    ScriptedRng rng({drawfor(9), drawfor(9)});
    computerentries(f.path(), w, rng, noprogress);

    Entries e11 = readentries(f.path(), 11);
    EXPECT_EQ(postsof(e11, 1), posts({2}));
    EXPECT_EQ(postsof(e11, 6), posts({1})) << "the invitation keeps its post";
    EXPECT_EQ(postsof(readentries(f.path(), 12), 1), posts({1})) << "the invited horse is entered the next day";
    EXPECT_EQ(w.horses[1].nextday, 12);
    EXPECT_EQ(w.horses[2].nextday, 11);
}

TEST(ComputerEntries, AFreeSlotIsNeverEnteredEvenWhenAskedDirectly) {
    Folder f;
    writecalendar(f.path(), 3, 3, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    auto freeslot = horse(pacer, 4, 3, 0);
    freeslot.nextday = freeslotday;
    World w = makeworld(2, {freeslot, horse(pacer, 4, 3)});
    // The arguments after the world are day, race and horse. Horse 1 would suit code 3 by gait,
    // age and class, and race 1 is empty, so the refusal comes from its being a free slot. On
    // success, as for horse 2 below, the call sets nextday and writes the post to the entry file.
    EXPECT_FALSE(attempttojoin(f.path(), w, 3, 1, 1));
    EXPECT_EQ(w.horses[1].nextday, freeslotday);
    EXPECT_TRUE(attempttojoin(f.path(), w, 3, 1, 2));
    EXPECT_EQ(w.horses[2].nextday, 3);
    EXPECT_EQ(postsof(readentries(f.path(), 3), 1), posts({2}));
}

// ---------------------------------------------------------------------------------------
// Broken files: the day view shows what it can, the entries stop with the file's name

TEST(BrokenFiles, DayViewShowsWhatItCanAndEntriesNameTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::string badfile;
        std::function<void(const DayView&)> check;
    };
    const std::string day11 = entryname(11);
    auto entrieswith = [](std::vector<int> numbers) {
        // Captures the numbers by copy, because the parameter is gone once entrieswith returns and
        // this inner function runs later.
        return [numbers](const fs::path& folder) {
            std::string bytes;
            for (int n : numbers) bytes.append(" ").append(std::to_string(n)).append(" \r\n");
            writefileatomic(folder / entryname(11), bytes);
        };
    };
    // Real horses stand on both sides of the bad number, which shows that the view carries on
    // after it.
    std::vector<int> beyond(120, 0);
    beyond[0] = 1;
    beyond[1] = 3;  // the world holds two horses
    beyond[2] = 2;
    std::vector<int> negative(120, 0);
    negative[5] = -4;
    // The day view uses each file as far as it goes. With five codes on the card, titles[4] is set
    // and titles[5] keeps its old text; with just the items 2, 0, 1, posts 1 and 3 are filled and
    // the rest stay empty. A missing entry file does not keep the titles from appearing.
    const Case cases[] = {
        {"unknown code", [](const fs::path& folder) { writeracecard(folder, 11, card({3, 3, 77, 3, 3, 3, 3, 3, 3, 3, 3, 3})); },
         racecardname(11),
         [](const DayView& v) {
             EXPECT_EQ(v.titles[2], "before") << "an unknown code keeps the caption";
             EXPECT_EQ(v.titles[1], *showtitle(3));
         }},
        {"short card", [](const fs::path& folder) { writefileatomic(folder / racecardname(11), std::string(" 3 \r\n").append(" 3 \r\n").append(" 3 \r\n").append(" 3 \r\n").append(" 3 \r\n")); }, racecardname(11),
         [](const DayView& v) {
             EXPECT_EQ(v.titles[4], *showtitle(3));
             EXPECT_EQ(v.titles[5], "before");
         }},
        {"missing card", [](const fs::path& folder) { fs::remove(folder / racecardname(11)); }, racecardname(11),
         [](const DayView& v) { EXPECT_EQ(v.titles[0], "before"); }},
        {"horse beyond horse.dat", entrieswith(beyond), day11,
         [](const DayView& v) {
             EXPECT_EQ(v.rows[0][0], padded("Horse 1", 20));
             EXPECT_EQ(v.rows[0][1], "") << "a number beyond the horse array shows an empty row";
             EXPECT_EQ(v.rows[0][2], padded("Horse 2", 20));
         }},
        {"negative horse number", entrieswith(negative), day11,
         [](const DayView& v) { EXPECT_EQ(v.rows[0][5], ""); }},
        {"fewer than 120 items", entrieswith({2, 0, 1}), day11,
         [](const DayView& v) {
             EXPECT_EQ(v.rows[0][0], padded("Horse 2", 20));
             EXPECT_EQ(v.rows[0][2], padded("Horse 1", 20));
             EXPECT_EQ(v.rows[11][9], "");
         }},
        {"missing entry file", [](const fs::path& folder) { fs::remove(folder / entryname(11)); }, day11,
         [](const DayView& v) {
             EXPECT_EQ(v.titles[0], *showtitle(3));
             for (const auto& list : v.rows)
                 for (const auto& row : list) EXPECT_EQ(row, "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        writecalendar(f.path(), 11, 15, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
        c.spoil(f.path());
        World w = makeworld(10, {horse(pacer, 4, 3), horse(pacer, 4, 3)});
        savehorses(f.path(), w);
        const std::string horsesbefore = readwholefile(f.path() / files::horses);
        const std::string entriesbefore = fileexists(f.path() / day11) ? readwholefile(f.path() / day11) : "";

        DayView view;
        view.titles.fill("before");
        // This leftover in race 4 must go in every case, even with the entry file missing, while a
        // caption stays where the card gives no title: rows are cleared, titles are just
        // overwritten.
        view.rows[3][3] = "stale";
        EXPECT_NO_THROW(showraces(f.path(), 11, w, view));
        EXPECT_EQ(view.rows[3][3], "");
        EXPECT_EQ(view.whatday, "Showing races for day # 11");
        c.check(view);

        ScriptedRng rng({drawfor(5)});
        try {
            computerentries(f.path(), w, rng, noprogress);
            // ADD_FAILURE records the failure without throwing, so the checks below still run. An
            // exception of another type passes the handler and fails the test.
            ADD_FAILURE() << "no FileError";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.badfile);
        }
        EXPECT_EQ(readwholefile(f.path() / files::horses), horsesbefore) << "nothing is written";
        if (fileexists(f.path() / day11)) {
            EXPECT_EQ(readwholefile(f.path() / day11), entriesbefore);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Day view

TEST(DayView, ShowsTitlesAndNamesAsStoredWithEmptyRowsForEmptyPosts) {
    Folder f;
    writeracecard(f.path(), 5, {1, 101, 10, 110, 40, 140, 55, 11, 18, 201, 999, 16});
    Entries e{};
    // Horse 3 is in post 1, horse 1 in post 3 and horse 2 in post 10. Rows follow the posts, not
    // the horse numbers, and gaps are not closed up.
    e[0] = {3, 0, 1, 0, 0, 0, 0, 0, 0, 2};
    e[11][9] = 1;
    writeentries(f.path(), 5, e);
    World w = makeworld(5, {horse(pacer, 4, 3), horse(pacer, 4, 3), horse(pacer, 4, 3)});

    DayView view;
    view.titles[8] = "Kept";
    showraces(f.path(), 5, w, view);
    EXPECT_EQ(view.whatday, "Showing races for day # 5");
    EXPECT_EQ(view.titles[2], "Open Pace");
    EXPECT_EQ(view.titles[3], "OPEN Trot");
    EXPECT_EQ(view.titles[8], "Kept") << "code 18 has no day-view title";
    EXPECT_EQ(view.titles[10], "Track is Dark");
    const int codes[] = {1, 101, 10, 110, 40, 140, 55, 11, 18, 201, 999, 16};
    // The four indexes left out are checked by literal text above: 2, 3 and 10 pin the exact
    // wording, 8 the kept caption. Dereferencing showtitle needs a code that has a title, which 18
    // has not.
    for (std::size_t k : {0u, 1u, 4u, 5u, 6u, 7u, 9u, 11u}) EXPECT_EQ(view.titles[k], *showtitle(codes[k])) << k;
    const std::array<std::string, 10> first = {padded("Horse 3", 20), "", padded("Horse 1", 20), "", "", "", "", "", "",
                                               padded("Horse 2", 20)};
    EXPECT_EQ(view.rows[0], first);
    EXPECT_EQ(view.rows[11][9], padded("Horse 1", 20));
    EXPECT_EQ(view.rows[11][8], "");
}

TEST(DayView, DarkDayShowsTrackIsDarkOverTenEmptyRows) {
    Folder f;
    writeracecard(f.path(), 6, darkcard());
    writeentries(f.path(), 6, Entries{});
    World w = makeworld(6, {horse(pacer, 4, 3)});
    DayView view;
    view.rows[0][0] = "left over";
    showraces(f.path(), 6, w, view);
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(view.titles[k], "Track is Dark") << k;
        for (const auto& row : view.rows[k]) EXPECT_EQ(row, "") << k;
    }
    EXPECT_EQ(view.whatday, "Showing races for day # 6");
}

TEST(DayView, ShowracesChangesNoFile) {
    Folder f;
    writeracecard(f.path(), 7, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    Entries e{};
    e[0][0] = 1;
    writeentries(f.path(), 7, e);
    const std::string before = readwholefile(f.path() / entryname(7));
    World w = makeworld(7, {horse(pacer, 4, 3, playerstable)});
    DayView view;
    showraces(f.path(), 7, w, view);
    EXPECT_EQ(readwholefile(f.path() / entryname(7)), before);
}

// ---------------------------------------------------------------------------------------
// Post draw of the player's horses

namespace {

// Twelve horses: 1 and 2 the player's, the rest of other stables.
World drawworld() {
    std::vector<HorseRecord> list;
    for (int i = 1; i <= 12; ++i) list.push_back(horse(pacer, 4, 3, i <= 2 ? playerstable : 9));
    return makeworld(20, list);
}

// Writes the entries to a fresh folder, runs rearrange with the scripted draws and reads the file
// back, so the result is judged from disk. The number of draws must match exactly, since one too
// many would hand later races the wrong values.
Entries rearranged(const Entries& before, std::vector<double> draws, std::size_t expectdraws) {
    Folder f;
    writeentries(f.path(), 20, before);
    ScriptedRng rng(std::move(draws));
    rearrange(f.path(), 20, drawworld(), rng);
    EXPECT_EQ(rng.used(), expectdraws);
    return readentries(f.path(), 20);
}

}  // namespace

TEST(Rearrange, PlayersHorseInAFullFieldTakesTheDrawnPost) {
    Entries full{};
    full[3] = {3, 4, 1, 5, 6, 7, 8, 9, 10, 11};
    struct Case {
        int k;
        std::array<int, 10> race;
    };
    // Horse 1 starts in post 3 and changes places with the holder of the drawn post. drawfor(7) is
    // 0.65 and picks post 7: horse 8 moves to post 3 and horse 1 to post 7. Drawing its own post 3
    // leaves the field as it was, yet the draw still counts.
    for (Case c : {Case{7, {3, 4, 8, 5, 6, 7, 1, 9, 10, 11}}, Case{3, {3, 4, 1, 5, 6, 7, 8, 9, 10, 11}},
                   Case{1, {1, 4, 3, 5, 6, 7, 8, 9, 10, 11}}, Case{10, {3, 4, 11, 5, 6, 7, 8, 9, 10, 1}}}) {
        Entries after = rearranged(full, {drawfor(c.k)}, 1);
        EXPECT_EQ(after[3], c.race) << c.k;
        Entries rest = after;
        rest[3] = full[3];
        EXPECT_EQ(rest, full) << "other races stay";
    }
}

TEST(Rearrange, NineHorseFieldKeepsEveryPostAndDrawsNothing) {
    Entries nine{};
    nine[0] = {3, 4, 1, 5, 6, 7, 8, 9, 10, 0};
    // An empty post in the middle makes the field short just as one at the end does, so the
    // scripted value must stay unused here too.
    nine[1] = {3, 4, 1, 5, 0, 7, 8, 9, 10, 11};
    nine[2] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // full, but nobody of the player's
    EXPECT_EQ(rearranged(nine, {drawfor(4)}, 0), nine);
}

TEST(Rearrange, TwoPlayersHorsesOnlyTheHigherPostMoves) {
    Entries two{};
    // The player's horses are 1 in post 2 and 2 in post 6. One draw is made, for the horse in post
    // 6: a 2 swaps the pair, and a 9 sends horse 2 to post 9 and brings horse 9 to post 6.
    two[5] = {3, 1, 4, 5, 6, 2, 7, 8, 9, 10};
    // The draw picks the other player horse's post: the two change places.
    EXPECT_EQ(rearranged(two, {drawfor(2)}, 1)[5], (std::array<int, 10>{3, 2, 4, 5, 6, 1, 7, 8, 9, 10}));
    // Any other post: the horse in post 2 stays.
    EXPECT_EQ(rearranged(two, {drawfor(9)}, 1)[5], (std::array<int, 10>{3, 1, 4, 5, 6, 9, 7, 8, 2, 10}));
}

TEST(Rearrange, DrawsInSlotOrderOncePerFullFieldWithAPlayersHorse) {
    Entries e{};
    // Race 2 takes the draw of 1 and race 9 the draw of 10. Taken the other way round, horse 1
    // would draw its own post 10 and horse 2 its own post 1, and both fields would stay unchanged,
    // so the result gives the order away.
    e[1] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 1};
    e[8] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Entries after = rearranged(e, {drawfor(1), drawfor(10)}, 2);
    EXPECT_EQ(after[1], (std::array<int, 10>{1, 4, 5, 6, 7, 8, 9, 10, 11, 3}));
    EXPECT_EQ(after[8], (std::array<int, 10>{12, 4, 5, 6, 7, 8, 9, 10, 11, 2}));
}

TEST(Rearrange, ANumberBeyondTheHorseArrayIsATakenPostOfAnotherStable) {
    Entries e{};
    // The world holds twelve horses, so 999 must be tested against that size before its owner is
    // looked up. It still fills its post: the field counts as full, and the draw of 10 swaps it
    // with horse 1 from post 9.
    e[0] = {3, 4, 5, 6, 7, 8, 9, 10, 1, 999};
    Entries after = rearranged(e, {drawfor(10)}, 1);
    EXPECT_EQ(after[0], (std::array<int, 10>{3, 4, 5, 6, 7, 8, 9, 10, 999, 1}));
}

TEST(Rearrange, ShortEntryFileIsAFileErrorAndStaysAsItWas) {
    Folder f;
    // Two numbers in place of 120. The read has to fail before anything is written, or the last
    // comparison would not hold.
    const std::string shortfile = " 1 \r\n 2 \r\n";
    writefileatomic(f.path() / entryname(20), shortfile);
    Rng rng(1);
    try {
        rearrange(f.path(), 20, drawworld(), rng);
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), entryname(20));
    }
    EXPECT_EQ(readwholefile(f.path() / entryname(20)), shortfile);
}
