/*
 * Makes whole new games in scratch folders and checks what lands on disk, then drives the same
 * work through the name box. createnewgame takes a folder that already holds the six name lists, a
 * stable name and a random source, and writes every game file; runnewgame wraps it with the
 * prompt, the refusals and the error messages. Tests that only look share one world built once by
 * the NewGameWorld fixture, while the rest build their own. Fixed seeds and scripted draws make
 * results repeatable, and comparing folder snapshots shows that a refused or failed start wrote
 * nothing.
 */
#include "season/newgame.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "newgame_fixture.hpp"
#include "season/hub.hpp"
#include "season/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

using namespace trevalon;
using newgametest::GameFolder;
using newgametest::listname;
using newgametest::snapshot;

namespace {

void noprogress(const std::string&) {}

std::string filebytes(const fs::path& p) { return readwholefile(p); }

void writebytes(const fs::path& p, const std::string& bytes) {
    // Binary mode, so the bytes on disk are the ones given and comparisons with CR LF text hold on
    // every platform.
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::string trimmedname(const std::string& s) { return trimmed(s); }

// One new game shared by the tests that only look at what it made.
class NewGameWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Built once for the whole suite, because each new game writes over 1,600 files. The name
        // lists have to be in the folder before createnewgame runs. The world is then loaded back
        // from disk, so the tests judge what was saved and not what was in memory.
        folder_ = new GameFolder;
        newgametest::writenamelists(folder_->path());
        Rng rng(20010101);
        createnewgame(folder_->path(), "Blue Ridge", rng, [](const std::string& p) { progress_.push_back(p); });
        world_ = new World(loadworld(folder_->path()));
    }
    static void TearDownTestSuite() {
        delete world_;
        delete folder_;
        // The vector is static and outlives the suite; without this a repeated run in the same
        // process would add to the old progress lines.
        progress_.clear();
    }
    // The tests get const references, since a change made by one would be seen by those that run
    // after it.
    static const fs::path& folder() { return folder_->path(); }
    static const World& world() { return *world_; }

    static GameFolder* folder_;
    static World* world_;
    static std::vector<std::string> progress_;
};
GameFolder* NewGameWorld::folder_ = nullptr;
World* NewGameWorld::world_ = nullptr;
std::vector<std::string> NewGameWorld::progress_;

}  // namespace

TEST_F(NewGameWorld, StateFileHoldsDayOneOf2001AndTheNameCounters) {
    const SeasonState& s = world().state;
    // Each of the 860 horses takes exactly one name from one of the three lists.
    EXPECT_EQ(s.fnamesused + s.mnamesused + s.bnamesused, 860);
    // Numbers are written with a blank on either side, the stable name without. After day, year
    // and name come the counts of horses, trainers, stables and drivers, then the names used.
    std::string expected = " 1 \r\n 2001 \r\nBlue Ridge\r\n 860 \r\n 200 \r\n 100 \r\n 400 \r\n" +
                           numberitem(s.fnamesused) + "\r\n" + numberitem(s.mnamesused) + "\r\n" +
                           numberitem(s.bnamesused) + "\r\n";
    EXPECT_EQ(filebytes(folder() / files::state), expected);
    // The caption puts the male counter first, whereas the state file puts the female one first.
    // Swapping the two would go unnoticed only if the counts happened to be equal.
    EXPECT_EQ(namecounterscaption(s), signednumber(s.mnamesused) + "-" + signednumber(s.fnamesused) + "-" +
                                          signednumber(s.bnamesused));
}

TEST_F(NewGameWorld, RecordFilesHoldExactlyTheNewCounts) {
    EXPECT_EQ(filebytes(folder() / files::horses).size(), 860u * HorseRecord::length);
    EXPECT_EQ(filebytes(folder() / files::trainers).size(), 200u * TrainerRecord::length);
    EXPECT_EQ(filebytes(folder() / files::stables).size(), 100u * StableRecord::length);
    EXPECT_EQ(filebytes(folder() / files::drivers).size(), 400u * DriverRecord::length);
    // The history file is written at full length from the start, 1000 records of zero bytes, so a
    // season's record can be read before it has been played.
    EXPECT_EQ(filebytes(folder() / files::history), std::string(1000u * YearRecord::length, '\0'));
}

TEST_F(NewGameWorld, WritesEveryFileOfANewGameAndNoOther) {
    std::set<std::string> expected = {"mhname.txt",      "fhname.txt",      "bhname.txt",  "tname.txt",
                                      "sname.txt",       "driver.txt",      "horse.dat",   "trainer.dat",
                                      "stable.dat",      "jockey.dat",      "history.dat", "trevalon.ddd",
                                      "treva.ddd",       "horseinfo.hif",   "paper.out",   "records.out",
                                      "autoadvance.out", "auctionover",     "mon.dat"};
    for (int d = 1; d <= 365; ++d) {
        expected.insert(racecardname(d));
        expected.insert(entryname(d));
    }
    // The name goes into the file name with its padding: 20 characters, trailing blanks included.
    for (int i = 1; i <= 860; ++i) expected.insert("hse" + world().horses[static_cast<std::size_t>(i)].name + ".ddd");
    std::set<std::string> found;
    for (const auto& [name, bytes] : snapshot(folder())) found.insert(name);
    // 19 single files, two for each of the 365 days and one for each horse. The size is checked
    // apart from the set because two horses with the same name would leave one file fewer.
    EXPECT_EQ(found.size(), 19u + 730u + 860u);  // the test lists never repeat a name
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(fileexists(folder() / "day 5.scd"));
    EXPECT_TRUE(fileexists(folder() / "sked 365.scd"));
}

TEST_F(NewGameWorld, SmallFilesHoldTheirNewGameContent) {
    EXPECT_EQ(filebytes(folder() / files::honours), "HIF\r\n");
    EXPECT_EQ(filebytes(folder() / files::autoadvance), " 0 \r\n");
    EXPECT_EQ(filebytes(folder() / files::auctionover), " 0 \r\n");
    EXPECT_EQ(filebytes(folder() / files::retiredcount), " 0 \r\n");
    EXPECT_EQ(filebytes(folder() / files::paper), "Trevalon Raceway News!\r\n");
    // Six lines stand for a record nobody holds: name, seconds, fifths, day, year and race. The
    // file carries them twice, once for each gait.
    std::string holder = "None\r\n 280 \r\n 0 \r\n 0 \r\n 0 \r\nRace\r\n";
    EXPECT_EQ(filebytes(folder() / files::recordbook), holder + holder);
    std::string money;
    // All hundred lines are alike, the first included, although stable 1 itself starts with
    // 1,000,000 in the stables file.
    for (int i = 0; i < 100; ++i) money += " 10000000 \r\n";
    EXPECT_EQ(filebytes(folder() / files::money), money);
    for (int i : {1, 500, 860}) {
        const std::string& name = world().horses[static_cast<std::size_t>(i)].name;
        EXPECT_EQ(filebytes(folder() / ("hse" + name + ".ddd")), name + "\r\n") << i;
    }
}

TEST_F(NewGameWorld, HorsesAreMadeAsTheNewGameMakesThem) {
    int trotters = 0;
    // Start beyond the range on either side, so the first rating replaces both.
    int lo = 1000, hi = -1;
    for (int i = 1; i <= 860; ++i) {
        const HorseRecord& h = world().horses[static_cast<std::size_t>(i)];
        SCOPED_TRACE("horse " + std::to_string(i));
        EXPECT_EQ(h.id, i);
        for (int r : {h.speed, h.acceleration, h.stamina, h.reserverating, h.control, h.legwork}) {
            EXPECT_TRUE(r >= 20 && r <= 84) << r;
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        EXPECT_TRUE(h.extraroll >= 1 && h.extraroll <= 5);
        // The class is not drawn: it must follow from the ratings through classsum and
        // newgameclass.
        EXPECT_EQ(h.raceclass, newgameclass(classsum(h)));
        EXPECT_TRUE(h.raceclass >= 1 && h.raceclass <= 9);
        EXPECT_TRUE(h.gait == 1 || h.gait == 2);
        trotters += h.gait == 1;
        EXPECT_EQ(h.health, 100);
        EXPECT_EQ(h.besttime, 200);
        EXPECT_EQ(h.dayssincerace, 7);
        EXPECT_EQ(h.father, padded("Unknown", 20));
        EXPECT_EQ(h.mother, padded("Unknown", 20));
        EXPECT_EQ(h.name.size(), 20u);

        // Everything not named above stays 0.
        HorseRecord zero = h;
        // Sets back each field a new game fills, in a copy, and compares the rest with a fresh
        // record. A field that starts out non-zero by mistake shows up here; one that a new game
        // is meant to fill has to be added to these lines.
        zero.id = 0;
        zero.name = std::string(20, ' ');
        zero.age = zero.namegender = zero.extraroll = zero.owner = zero.gait = zero.nextday = zero.raceclass = 0;
        zero.speed = zero.acceleration = zero.stamina = zero.reserverating = zero.control = zero.legwork = 0;
        zero.health = zero.besttime = zero.dayssincerace = zero.sex = 0;
        zero.father = zero.mother = std::string(20, ' ');
        EXPECT_EQ(zero, HorseRecord{});

        // Horses 1 to 770 go to the computer stables, where nextday is the day of the first entry
        // or 0 for none. The last 90 belong to nobody and carry the day 500.
        if (i <= 770) {
            EXPECT_TRUE(h.owner >= 2 && h.owner <= 100);
            EXPECT_TRUE(h.nextday >= 0 && h.nextday <= 5);
        } else {
            EXPECT_EQ(h.owner, 0);
            EXPECT_EQ(h.nextday, 500);
        }
    }
    // 860 horses with six ratings each make 5,160 draws over 65 values, so both ends turn up. A
    // range that was one too narrow would fail here, not in the check of each rating.
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 84);
    // The bounds are 215 and 358, around the 287 expected. The seed is fixed, so the count is the
    // same on each run.
    EXPECT_GT(trotters, 860 / 4);  // about one in three
    EXPECT_LT(trotters, 860 * 5 / 12);
}

TEST_F(NewGameWorld, AgesFollowTheRecordNumber) {
    auto age = [&](int i) { return world().horses[static_cast<std::size_t>(i)].age; };
    struct Band {
        int first, last, lo, hi;
    };
    // The bands join without a gap from record 1 to 860. Where lo equals hi the age is fixed by
    // the record number; only 71 to 100 are drawn.
    for (Band b : {Band{1, 10, 2, 2}, Band{11, 40, 0, 0}, Band{41, 70, 1, 1}, Band{71, 100, 3, 6}, Band{101, 200, 3, 3},
                   Band{201, 300, 4, 4}, Band{301, 400, 5, 5}, Band{401, 500, 6, 6}, Band{501, 600, 7, 7},
                   Band{601, 860, 8, 8}}) {
        std::set<int> seen;
        for (int i = b.first; i <= b.last; ++i) {
            EXPECT_TRUE(age(i) >= b.lo && age(i) <= b.hi) << "horse " << i << " aged " << age(i);
            seen.insert(age(i));
        }
        if (b.lo != b.hi) {
            // Thirty draws over four ages: all four have to appear, which the bounds alone would
            // not show.
            EXPECT_EQ(seen.size(), 4u) << "horses 71..100 draw 3 to 6";
        }
    }
    EXPECT_EQ(age(5), 2);
    EXPECT_EQ(age(25), 0);
    EXPECT_EQ(age(50), 1);
    EXPECT_EQ(age(860), 8);
}

TEST_F(NewGameWorld, NamesComeFromTheListsInOrderAndMatchTheCounters) {
    int colts = 0, fillies = 0, either = 0;
    for (int i = 1; i <= 860; ++i) {
        const HorseRecord& h = world().horses[static_cast<std::size_t>(i)];
        std::string name = trimmedname(h.name);
        SCOPED_TRACE(name);
        if (name.rfind("Colt", 0) == 0) {
            EXPECT_EQ(name, listname("mhname.txt", ++colts));
            EXPECT_EQ(h.namegender, 1);
            EXPECT_EQ(h.sex, 1);
        } else if (name.rfind("Filly", 0) == 0) {
            EXPECT_EQ(name, listname("fhname.txt", ++fillies));
            EXPECT_EQ(h.namegender, 2);
            EXPECT_EQ(h.sex, 2);
        } else {
            EXPECT_EQ(name, listname("bhname.txt", ++either));
            // For an either-sex name, namegender and sex are two separate draws and may differ, so
            // each is only held to its range.
            EXPECT_TRUE(h.namegender == 1 || h.namegender == 2);
            EXPECT_TRUE(h.sex == 1 || h.sex == 2);
        }
    }
    EXPECT_EQ(world().state.mnamesused, colts);
    EXPECT_EQ(world().state.fnamesused, fillies);
    EXPECT_EQ(world().state.bnamesused, either);
    // Two draws in five take the male list, one the female list, two the either-sex list.
    EXPECT_GT(colts, 280);
    // Of 860 names about 344 are expected from this list, as from the male one, and about 172 from
    // the female list; the limits leave room below that.
    EXPECT_GT(either, 280);
    EXPECT_GT(fillies, 130);
}

TEST_F(NewGameWorld, TrainersAndDriversAreDrawnWithinTheirRanges) {
    int tlo = 1000, thi = -1, rlo = 1000, rhi = -1;
    for (int i = 1; i <= 200; ++i) {
        const TrainerRecord& t = world().trainers[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.id, i);
        EXPECT_EQ(t.name, padded(listname("tname.txt", i), 25));
        // Trainer i starts with stable i for the computer stables 2 to 100. The player's stable 1
        // has none, and trainers 101 to 200 are free.
        EXPECT_EQ(t.employer, i >= 2 && i <= 100 ? i : 0) << "trainer " << i;
        for (int v : {t.generalskill, t.accelskill, t.reserved77, t.reserved73, t.reserved35, t.accelbias, t.speedbias,
                      t.staminabias, t.reserved67, t.classjudgement, t.speedskill, t.reserved33}) {
            tlo = std::min(tlo, v);
            thi = std::max(thi, v);
        }
        // Kept apart from the other twelve because its range is ten lower: 20 to 59 against 30 to
        // 69.
        rlo = std::min<int>(rlo, t.reserved27);
        rhi = std::max<int>(rhi, t.reserved27);
        TrainerRecord rest = t;
        // As with the horses, the filled fields are cleared in a copy and the remainder must equal
        // a default record.
        rest.id = rest.employer = 0;
        rest.name = std::string(25, ' ');
        rest.generalskill = rest.accelskill = rest.reserved27 = rest.reserved77 = rest.reserved73 = rest.reserved35 = 0;
        rest.accelbias = rest.speedbias = rest.staminabias = rest.reserved67 = rest.classjudgement = 0;
        rest.speedskill = rest.reserved33 = 0;
        EXPECT_EQ(rest, TrainerRecord{}) << "trainer " << i;
    }
    // Both ends must have been drawn, which pins the range exactly: 40 values, 30 to 69.
    EXPECT_EQ(tlo, 30);
    EXPECT_EQ(thi, 69);
    EXPECT_EQ(rlo, 20);
    EXPECT_EQ(rhi, 59);

    int dlo = 1000, dhi = -1;
    for (int i = 1; i <= 400; ++i) {
        const DriverRecord& d = world().drivers[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.id, i);
        EXPECT_EQ(d.name, padded(listname("driver.txt", i), 25));
        // Drivers are handed out like trainers: one each for stables 2 to 100, none for the
        // player, and the other 300 free.
        EXPECT_EQ(d.employer, i >= 2 && i <= 100 ? i : 0) << "driver " << i;
        for (int v : {d.reserved55, d.reserved57, d.control, d.reserved61, d.reserved63, d.maneuvering, d.reserved67,
                      d.reserved69, d.reserved71}) {
            dlo = std::min(dlo, v);
            dhi = std::max(dhi, v);
        }
        DriverRecord rest = d;
        rest.id = rest.employer = 0;
        rest.name = std::string(25, ' ');
        rest.reserved55 = rest.reserved57 = rest.control = rest.reserved61 = rest.reserved63 = 0;
        rest.maneuvering = rest.reserved67 = rest.reserved69 = rest.reserved71 = 0;
        EXPECT_EQ(rest, DriverRecord{}) << "driver " << i;
    }
    EXPECT_EQ(dlo, 20);
    EXPECT_EQ(dhi, 49);
}

TEST_F(NewGameWorld, ComputerStablesOwnTheFirst770HorsesAndThePlayerNone) {
    // Indexed by stable number, with element 0 counting the horses nobody owns: 860 - 770 = 90.
    std::vector<int> owned(101);
    for (int i = 1; i <= 860; ++i) ++owned[static_cast<std::size_t>(world().horses[static_cast<std::size_t>(i)].owner)];
    EXPECT_EQ(owned[0], 90);
    EXPECT_EQ(owned[1], 0);
    for (int s = 1; s <= 100; ++s) {
        const StableRecord& st = world().stables[static_cast<std::size_t>(s)];
        SCOPED_TRACE("stable " + std::to_string(s));
        // The stored count has to agree with the owner fields in the horse file; the two are kept
        // in separate files.
        EXPECT_EQ(st.horsecount, owned[static_cast<std::size_t>(s)]);
        if (s > 1) {
            EXPECT_GT(st.horsecount, 0);
        }
        StableRecord expected;
        expected.id = static_cast<std::int16_t>(s);
        expected.name = padded(s == 1 ? "Blue Ridge" : listname("sname.txt", s), 25);
        expected.cash = s == 1 ? 1000000 : 10000000;
        expected.treatment = 1;
        expected.reserved55 = 1;
        // Taken over from the record because it was checked above; the comparison below is then
        // about everything else.
        expected.horsecount = st.horsecount;
        // No building, no room, no stock, no equipment, an empty ledger.
        EXPECT_EQ(st, expected);
    }
}

TEST_F(NewGameWorld, CalendarHasACardAndAnEmptyEntryFileForEveryDay) {
    for (int d = 1; d <= 365; ++d) {
        std::size_t lines = splitlines(filebytes(folder() / racecardname(d))).size();
        // Two days in each seven, such as 6 and 7 or 13 and 14, have cards of 24 lines instead of
        // 12.
        bool dark = d % 7 == 6 || d % 7 == 0;
        EXPECT_EQ(lines, dark ? 24u : 12u) << "day " << d;
        // Days 1 to 5 are skipped because the first entries are placed there; the next test covers
        // them.
        if (d > 5) {
            EXPECT_EQ(readentries(folder(), d), Entries{}) << "day " << d;
        }
    }
    EXPECT_EQ(readracecard(folder(), 190)[0], 60);
}

TEST_F(NewGameWorld, FirstEntriesFillDaysOneToFiveFirstComeFirstServed) {
    // Indexed by record number, so 861 elements for 860 horses.
    std::vector<int> placedin(861, 0);
    int entered = 0;
    for (int d = 1; d <= 5; ++d) {
        RaceCard card = readracecard(folder(), d);
        Entries e = readentries(folder(), d);
        for (int slot = 1; slot <= 12; ++slot) {
            const auto& race = e[static_cast<std::size_t>(slot - 1)];
            // last and gap start again for each race. Record numbers must rise from post to post,
            // and after the first empty post no other may be filled.
            int last = 0;
            bool gap = false;
            for (int post : race) {
                if (post == 0) {
                    gap = true;
                    continue;
                }
                EXPECT_FALSE(gap) << "posts fill from post 1";
                // ASSERT and not EXPECT, because the number is used as an index right below.
                ASSERT_TRUE(post >= 1 && post <= 770) << post;
                EXPECT_GT(post, last) << "a field fills in record order";
                last = post;
                const HorseRecord& h = world().horses[static_cast<std::size_t>(post)];
                EXPECT_TRUE(firstentryfits(h, card[static_cast<std::size_t>(slot - 1)]));
                EXPECT_EQ(h.nextday, d);
                // The count is compared before it goes up: 0 the first time, 1 for a horse that is
                // entered again.
                EXPECT_EQ(placedin[static_cast<std::size_t>(post)]++, 0) << "horse " << post << " entered twice";
                ++entered;
            }
        }
    }
    int withnextday = 0;
    for (int i = 1; i <= 770; ++i) {
        const HorseRecord& h = world().horses[static_cast<std::size_t>(i)];
        if (h.nextday != 0) {
            ++withnextday;
            continue;
        }
        // A horse left out found every race it fits full.
        for (int d = 1; d <= 5; ++d) {
            RaceCard card = readracecard(folder(), d);
            Entries e = readentries(folder(), d);
            for (int slot = 1; slot <= 12; ++slot)
                if (firstentryfits(h, card[static_cast<std::size_t>(slot - 1)])) {
                    // Index 9 is the tenth and last post. Since posts fill from the first, a
                    // filled last one means the race is full.
                    EXPECT_NE(e[static_cast<std::size_t>(slot - 1)][9], 0) << "horse " << i << " day " << d;
                }
        }
    }
    // Each entered horse was counted once and had its nextday set, so equal totals mean no horse
    // carries a day without standing in a race.
    EXPECT_EQ(withnextday, entered);
    EXPECT_GT(entered, 200);
    EXPECT_EQ(progress_.front(), "Loaded");
    // "Loaded" comes first, then one line for each of the 770 horses in turn, ending in "770".
    EXPECT_EQ(progress_.size(), 771u);
    EXPECT_EQ(progress_.back(), "770");
}

TEST(NewGameRules, ClassThresholds) {
    struct Case {
        int sum, cls;
    };
    // Most classes are tested on both sides of their border, such as 219 and 220. Ratings from 20
    // to 84 give sums from 120 to 504, so a new game reaches classes 1 to 9; class 10 begins at
    // 600, beyond its reach.
    for (Case c : {Case{120, 1}, Case{219, 1}, Case{220, 2}, Case{239, 2}, Case{240, 3}, Case{269, 3}, Case{270, 4},
                   Case{299, 4}, Case{300, 5}, Case{319, 5}, Case{320, 6}, Case{379, 6}, Case{380, 7}, Case{399, 7},
                   Case{400, 8}, Case{449, 8}, Case{450, 9}, Case{504, 9}, Case{599, 9}, Case{600, 10}})
        EXPECT_EQ(newgameclass(c.sum), c.cls) << c.sum;
    HorseRecord h;
    // Five ratings of 84 add up to 420 and the expected sum is 504, so one of the five counts
    // twice. The sixth, left at 20, must not enter the sum.
    h.speed = h.acceleration = h.stamina = h.control = h.legwork = 84;
    h.reserverating = 20;  // not counted
    EXPECT_EQ(classsum(h), 504);
}

TEST(NewGameRules, FirstEntryFitTable) {
    struct Case {
        int age, gait, cls, code;
        bool fits;
    };
    // Codes above 100 go with gait 1 and the plain ones with gait 2: a trotter of 3 fits 101, a
    // pacer of 3 does not. For pacers age and class both count: at 5 years, code 8 takes classes 5
    // and 6 but not 7. Code 40 takes the two-year-old pacer and refuses one of 3. Codes that match
    // no rule, such as 17 or 999, fit nobody.
    const Case cases[] = {
        {3, 2, 1, 1, true},    {3, 2, 2, 2, true},    {3, 2, 3, 2, false},   {3, 2, 2, 3, true},
        {3, 2, 3, 4, true},    {3, 2, 4, 4, false},   {4, 2, 3, 5, true},    {4, 2, 4, 6, true},
        {4, 2, 5, 6, false},   {4, 2, 4, 7, true},    {4, 2, 5, 7, true},    {4, 2, 6, 7, false},
        {5, 2, 5, 8, true},    {5, 2, 6, 8, true},    {5, 2, 7, 8, false},   {5, 2, 6, 9, true},
        {5, 2, 7, 9, true},    {5, 2, 8, 9, false},   {6, 2, 7, 10, true},   {6, 2, 9, 10, true},
        {6, 2, 6, 10, false},  {8, 2, 9, 11, true},   {8, 2, 1, 16, true},   {3, 2, 1, 101, false},
        {3, 1, 1, 101, true},  {3, 1, 5, 108, true},  {3, 1, 5, 8, false},   {3, 1, 9, 116, true},
        {3, 1, 7, 110, true},  {3, 2, 1, 40, false},  {2, 2, 1, 40, true},   {2, 2, 1, 1, false},
        {2, 1, 1, 140, false}, {2, 1, 1, 101, false}, {1, 2, 1, 1, false},   {0, 2, 1, 40, false},
        {5, 2, 9, 999, false}, {5, 2, 9, 201, false}, {5, 1, 9, 85, false},  {5, 2, 9, 17, false},
    };
    for (const Case& c : cases) {
        HorseRecord h;
        h.age = static_cast<std::int16_t>(c.age);
        h.gait = static_cast<std::int16_t>(c.gait);
        h.raceclass = static_cast<std::int16_t>(c.cls);
        EXPECT_EQ(firstentryfits(h, c.code), c.fits)
            << "age " << c.age << " gait " << c.gait << " class " << c.cls << " code " << c.code;
    }
}

TEST(NewGame, OneSeedGivesOneWorldByteForByte) {
    GameFolder a, b, c;
    for (const GameFolder* f : {&a, &b, &c}) newgametest::writenamelists(f->path());
    // Two sources with the same seed, not one used twice: a source moves on with each draw, so the
    // second game would get other numbers.
    Rng r1(77), r2(77), r3(78);
    createnewgame(a.path(), "Same", r1, noprogress);
    createnewgame(b.path(), "Same", r2, noprogress);
    createnewgame(c.path(), "Same", r3, noprogress);
    auto sa = snapshot(a.path());
    EXPECT_EQ(sa, snapshot(b.path()));
    // Another seed has to reach the horses, the trainers and the calendar, not just one of them.
    EXPECT_NE(sa.at("horse.dat"), readwholefile(c.path() / "horse.dat"));
    EXPECT_NE(sa.at("trainer.dat"), readwholefile(c.path() / "trainer.dat"));
    EXPECT_NE(sa.at("day 2.scd"), readwholefile(c.path() / "day 2.scd"));
}

TEST(NewGame, LongStableNameIsCutInTheStableAndWholeInTheStateFile) {
    GameFolder f;
    newgametest::writenamelists(f.path());
    Rng rng(5);
    std::string name = "The Thirty Character Stable Co";  // 30 characters
    ASSERT_EQ(name.size(), 30u);
    createnewgame(f.path(), name, rng, noprogress);
    // The field in the stables file holds 25 characters, so the last five are lost there; the
    // state file keeps the name as a line of any length.
    EXPECT_EQ(readrecord<StableRecord>(f.path() / files::stables, 1).name, name.substr(0, 25));
    EXPECT_EQ(readstatefile(f.path()).stablename, name);
}

TEST(NewGame, StableNameIsRefusedBeforeAnythingIsWritten) {
    GameFolder f;
    newgametest::writenamelists(f.path());
    auto before = snapshot(f.path());
    Rng rng(5);
    // An empty name, a comma and a line break. The state file stores the name as one line, so a
    // line break would shift each line after it.
    for (std::string bad : {std::string(), std::string("Smith, Jones"), std::string("Line\nBreak")})
        EXPECT_THROW(createnewgame(f.path(), bad, rng, noprogress), std::invalid_argument) << bad;
    EXPECT_EQ(snapshot(f.path()), before);
}

TEST(NewGame, FemaleListRunsOutIntoTheEitherSexList) {
    // Every name draw asks for the female list; after its 510 names the either-sex list serves.
    GameFolder f;
    newgametest::writenamelists(f.path());
    ScriptedRng rng({0.5});
    // With all draws at 0.5 each name draw picks the female list. It has 510 names for 860 horses,
    // so 860 - 510 = 350 come from the either-sex list.
    createnewgame(f.path(), "Fillies Only", rng, noprogress);
    SeasonState s = readstatefile(f.path());
    EXPECT_EQ(s.fnamesused, 510);
    EXPECT_EQ(s.mnamesused, 0);
    EXPECT_EQ(s.bnamesused, 350);
    auto horses = loadrecords<HorseRecord>(f.path() / files::horses, 860);
    // Record 510 has the last female name and 511 the first either-sex one; the change falls
    // between them with no name lost or used twice.
    EXPECT_EQ(trimmed(horses[510].name), listname("fhname.txt", 510));
    EXPECT_EQ(trimmed(horses[511].name), listname("bhname.txt", 1));
}

TEST(NewGame, ReplacesAnEarlierGameAndItsLeftovers) {
    GameFolder f;
    newgametest::writenamelists(f.path());
    const std::string oldhorse = padded("Old Timer", 20);
    // Files an earlier game could have left that a new game does not write itself. They must go,
    // or the new game would pick them up as its own.
    const std::vector<std::string> leftovers = {
        "invite 38.ddd", "invite 198.ddd", "series 22.ddd", "series 170.ddd", "pacing1.ddd",   "pacing2.ddd",
        "pacing3.ddd",   "pacing4.ddd",    "results 23 4.ddd", "results 5 12.ddd", "transfer.ddd", "pass.dat",
        "retired.dat",   "hse" + oldhorse + ".ddd", "pre" + oldhorse + ".ddd"};
    // Close to the leftover patterns but outside them, by a leading zero, a missing number or a
    // horse name that is not 20 characters. These belong to the player and must stay untouched.
    const std::vector<std::string> strangers = {"notes.txt", "invite.ddd", "results 23.ddd", "invite 038.ddd",
                                                "hseshort.ddd", "Pass.dat", "pacing5.ddd", "save.bak"};
    for (const auto& n : leftovers) writebytes(f.path() / n, " 1 \r\n");
    for (const auto& n : strangers) writebytes(f.path() / n, "mine\r\n");
    // Longer than the new file, so a write that only replaced the first 860 records would leave
    // old ones behind the new.
    writebytes(f.path() / files::horses, std::string(2000 * HorseRecord::length, 'x'));
    writebytes(f.path() / files::state, "old state\r\n");

    Rng rng(9);
    createnewgame(f.path(), "Fresh Start", rng, noprogress);

    for (const auto& n : leftovers) EXPECT_FALSE(fileexists(f.path() / n)) << n;
    for (const auto& n : strangers) EXPECT_EQ(readwholefile(f.path() / n), "mine\r\n") << n;
    EXPECT_EQ(readwholefile(f.path() / files::horses).size(), 860u * HorseRecord::length);
    EXPECT_EQ(readstatefile(f.path()).stablename, "Fresh Start");

    // The same seed over an empty folder gives the same world.
    GameFolder clean;
    newgametest::writenamelists(clean.path());
    Rng again(9);
    createnewgame(clean.path(), "Fresh Start", again, noprogress);
    auto withstrangers = snapshot(f.path());
    // With the player's own files taken out, both folders must match byte for byte: nothing of the
    // old game may influence the new one.
    for (const auto& n : strangers) withstrangers.erase(n);
    EXPECT_EQ(withstrangers, snapshot(clean.path()));
}

TEST(NewGame, EarlierGameFilePatterns) {
    const std::string name20 = padded("Some Horse", 20);
    struct Case {
        std::string file;
        bool earlier;
    };
    // The whole name has to match, so a temporary file ending in .tmp1-2 is not taken. Numbers
    // carry no leading zero, "results" needs exactly two of them, "pacing" runs from 1 to 4, and a
    // horse's name is the full 20 characters. Case counts. Files a new game writes itself, such as
    // horse.dat, are not matched.
    const Case cases[] = {
        {"invite 9.ddd", true},       {"invite 198.ddd", true},    {"series 50.ddd", true},
        {"results 1 1.ddd", true},    {"results 198 12.ddd", true}, {"pacing1.ddd", true},
        {"pacing4.ddd", true},        {"transfer.ddd", true},      {"pass.dat", true},
        {"retired.dat", true},        {"hse" + name20 + ".ddd", true}, {"pre" + name20 + ".ddd", true},
        {"horse.dat", false},         {"treva.ddd", false},        {"trevalon.ddd", false},
        {"day 5.scd", false},         {"sked 5.scd", false},       {"invite5.ddd", false},
        {"invite 5.ddd.tmp1-2", false}, {"results 1.ddd", false},  {"results 1 1 1.ddd", false},
        {"invite 05.ddd", false},     {"series .ddd", false},      {"hseabc.ddd", false},
        {"pre" + name20 + ".txt", false}, {"pacing0.ddd", false},  {"mhname.txt", false},
        {"Retired.dat", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isearliergamefile(c.file), c.earlier) << c.file;
}

TEST(NewGame, MissingOrShortListLeavesTheFolderAsItWas) {
    GameFolder f;
    newgametest::writenamelists(f.path());
    // One name short of the 100 needed. The lists are checked before anything is written, which
    // the equal snapshots show.
    newgametest::writelist(f.path(), "sname.txt", 99);
    auto before = snapshot(f.path());
    Rng rng(3);
    EXPECT_THROW(createnewgame(f.path(), "Short", rng, noprogress), FileError);
    EXPECT_EQ(snapshot(f.path()), before);
}

namespace {

// A folder holding a finished game, for the tests of the input box.
struct EarlierGame {
    GameFolder folder;
    // The folder as it stood right after the game was made; tests compare against it to show that
    // nothing changed.
    std::map<std::string, std::string> files;
    EarlierGame() {
        newgametest::writenamelists(folder.path());
        Rng rng(1);
        createnewgame(folder.path(), "Old Stable", rng, noprogress);
        files = snapshot(folder.path());
    }
};

}  // namespace

TEST(RunNewGame, EmptyAnswerOrCancelChangesNothing) {
    EarlierGame g;
    // An empty string is OK pressed on an empty box, and an empty optional is Cancel. Both end the
    // matter with one prompt and no message.
    for (std::optional<std::string> answer : {std::optional<std::string>(""), std::optional<std::string>()}) {
        RecordingDialogs dialogs;
        dialogs.answers = {answer};
        Rng rng(2);
        EXPECT_FALSE(runnewgame(g.folder.path(), dialogs, rng, noprogress));
        EXPECT_EQ(dialogs.prompts, std::vector<std::string>{"What is your stables name"});
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(snapshot(g.folder.path()), g.files);
    }
}

TEST(RunNewGame, RefusedNameGetsItsMessageAndTheBoxAgain) {
    GameFolder f;
    newgametest::writenamelists(f.path());
    RecordingDialogs dialogs;
    // Answers are used up in order: two refused names, then one that is accepted. Hence three
    // prompts but two messages.
    dialogs.answers = {std::string("Smith, Jones"), std::string("Back\\Slash"), std::string("Caf\xC3\xA9 Royale")};
    Rng rng(2);
    std::vector<std::string> progress;
    EXPECT_TRUE(runnewgame(f.path(), dialogs, rng, [&](const std::string& p) { progress.push_back(p); }));
    EXPECT_EQ(dialogs.prompts.size(), 3u);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The expected text comes from checkplayername itself, so the wording can change without
    // touching this test.
    EXPECT_EQ(dialogs.messages[0], checkplayername("Smith, Jones").refusal);
    EXPECT_EQ(dialogs.messages[1], checkplayername("Back\\Slash").refusal);
    // Kept as Windows-1252.
    EXPECT_EQ(readstatefile(f.path()).stablename, "Caf\xE9 Royale");
    EXPECT_EQ(readrecord<StableRecord>(f.path() / files::stables, 1).name, padded("Caf\xE9 Royale", 25));
    EXPECT_EQ(progress.front(), "Loaded");
}

TEST(RunNewGame, RefusedThenCancelledWritesNothing) {
    EarlierGame g;
    RecordingDialogs dialogs;
    dialogs.answers = {std::string("A \"quoted\" name"), std::nullopt};
    // After the refusal the box comes up again, and cancelling that second box must leave the old
    // game as it was.
    Rng rng(2);
    EXPECT_FALSE(runnewgame(g.folder.path(), dialogs, rng, noprogress));
    EXPECT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(snapshot(g.folder.path()), g.files);
}

TEST(RunNewGame, MissingOrShortNameListIsAMessageAndTheOldGameStays) {
    for (std::string list : {"tname.txt", "bhname.txt"}) {
        for (bool missing : {true, false}) {
            EarlierGame g;
            // 150 names are too few for either list, which need 200 and 2,000.
            if (missing) fs::remove(g.folder.path() / list);
            else newgametest::writelist(g.folder.path(), list, 150);
            auto before = snapshot(g.folder.path());
            RecordingDialogs dialogs;
            dialogs.answers = {std::string("New Stable")};
            Rng rng(2);
            // Where createnewgame throws, runnewgame turns the error into a message that names the
            // list and returns false.
            EXPECT_FALSE(runnewgame(g.folder.path(), dialogs, rng, noprogress));
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_NE(dialogs.messages[0].find(list), std::string::npos) << dialogs.messages[0];
            EXPECT_EQ(snapshot(g.folder.path()), before);
            EXPECT_EQ(readstatefile(g.folder.path()).stablename, "Old Stable");
        }
    }
}

TEST(RunNewGame, SeedsFromTheClock) {
    GameFolder a, b;
    newgametest::writenamelists(a.path());
    newgametest::writenamelists(b.path());
    for (const GameFolder* f : {&a, &b}) {
        RecordingDialogs dialogs;
        dialogs.answers = {std::string("Clockwork")};
        Rng rng(42);  // the same fixed seed both times; the clock must replace it
        ASSERT_TRUE(runnewgame(f->path(), dialogs, rng, noprogress));
    }
    // Equal seeds give equal horse files, so if the seed passed in were used, these two would be
    // the same.
    EXPECT_NE(readwholefile(a.path() / files::horses), readwholefile(b.path() / files::horses));
}

TEST(NewGame, DrawsAreTakenInTheirOrder) {
    // With every name draw at 0.5 the female list serves horses 1..510 and the either-sex list
    // 511..860, so each draw's place in the sequence is known: nine draws a horse, one more for
    // the age of horses 71..100, two more for the sex of an either-sex name.
    std::vector<double> script(11851, 0.5);
    // A rating is 20 plus the whole part of the draw times 65. (j + 0.5) / 65 lies in the middle
    // of step j, so rounding cannot tip it over, and horse 1 gets 21 to 26 in the order of the
    // draws.
    for (int j = 1; j <= 6; ++j) script[static_cast<std::size_t>(1 + j)] = (j + 0.5) / 65;  // horse 1's ratings
    script[8] = 0.1;       // horse 1's gait draw: 0, a trotter
    // Seventy horses at nine draws end at 629; 630 is horse 71's name and 631 its age, 3 plus the
    // whole part of 0.99 * 4, so 6. Horse 72 draws 0.5 and is 5.
    script[631] = 0.99;    // horse 71's age: 6
    // 510 * 9 draws and 30 for the ages put horse 511 at 4620 with its name; its two extra draws
    // come next.
    script[4621] = 0.1;    // horse 511's name gender: 1
    script[4622] = 0.9;    // horse 511's sex: 2
    // 4620 draws for horses 1 to 510, then 350 horses at eleven each: 4620 + 3850 = 8470.
    const int trainer1 = 8470;
    for (int j = 0; j < 13; ++j) script[static_cast<std::size_t>(trainer1 + j)] = (j + 0.5) / 40;
    // Each of the 200 trainers takes 13 draws, so the owners start at 11070.
    const int owners = trainer1 + 200 * 13;
    script[owners] = 0.0;          // horse 1: stable 1 is drawn and drawn again
    // The stable is the whole part of the draw times 100, plus 1. 0.0 gives 1, the player's, and
    // is drawn again; 0.255 gives 26, and the 0.5 of the other horses gives 51.
    script[owners + 1] = 0.255;    // stable 26
    // 770 horses plus the one repeated draw. A missing or extra draw anywhere before this would
    // shift driver 1's nine values.
    const int driver1 = owners + 771;
    for (int j = 0; j < 9; ++j) script[static_cast<std::size_t>(driver1 + j)] = (j + 0.5) / 30;

    GameFolder f;
    newgametest::writenamelists(f.path());
    ScriptedRng rng(script);
    createnewgame(f.path(), "In Order", rng, noprogress);
    World w = loadworld(f.path());

    const HorseRecord& h1 = w.horses[1];
    EXPECT_EQ(trimmed(h1.name), "Filly 0001");
    EXPECT_EQ(h1.extraroll, 3);
    EXPECT_EQ(std::vector<int>({h1.speed, h1.acceleration, h1.stamina, h1.reserverating, h1.control, h1.legwork}),
              std::vector<int>({21, 22, 23, 24, 25, 26}));
    EXPECT_EQ(h1.gait, 1);
    EXPECT_EQ(h1.owner, 26);
    EXPECT_EQ(w.horses[2].owner, 51);
    EXPECT_EQ(w.horses[2].gait, 2);
    EXPECT_EQ(w.horses[71].age, 6);
    EXPECT_EQ(w.horses[72].age, 5);
    EXPECT_EQ(trimmed(w.horses[511].name), "Either 0001");
    EXPECT_EQ(w.horses[511].namegender, 1);
    EXPECT_EQ(w.horses[511].sex, 2);

    const TrainerRecord& t = w.trainers[1];
    // The third value is 22 and not 32, because reserved27 counts from 20 while the others count
    // from 30.
    EXPECT_EQ(std::vector<int>({t.generalskill, t.accelskill, t.reserved27, t.reserved77, t.reserved73, t.reserved35,
                                t.accelbias, t.speedbias, t.staminabias, t.reserved67, t.classjudgement, t.speedskill,
                                t.reserved33}),
              std::vector<int>({30, 31, 22, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}));
    const DriverRecord& d = w.drivers[1];
    EXPECT_EQ(std::vector<int>({d.reserved55, d.reserved57, d.control, d.reserved61, d.reserved63, d.maneuvering,
                                d.reserved67, d.reserved69, d.reserved71}),
              std::vector<int>({20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(w.stables[26].horsecount, 1);
    // Horse 1 went to stable 26; the other 769 drew 51.
    EXPECT_EQ(w.stables[51].horsecount, 769);
}

TEST(NewGame, WorksWithTheShippedNameLists) {
    GameFolder f;
    // Puts the shipped lists into the empty folder; unlike the test lists they hold real names, so
    // lengths and repeats matter.
    ensurenamelists(f.path());
    ASSERT_EQ(checknamelists(f.path()), "");
    RecordingDialogs dialogs;
    dialogs.answers = {std::string("Shipped Lists")};
    Rng rng(11);
    ASSERT_TRUE(runnewgame(f.path(), dialogs, rng, noprogress));
    EXPECT_TRUE(dialogs.messages.empty());
    World w = loadworld(f.path());
    std::set<std::string> names;
    for (int i = 1; i <= 860; ++i) {
        names.insert(w.horses[static_cast<std::size_t>(i)].name);
        EXPECT_NE(trimmed(w.horses[static_cast<std::size_t>(i)].name), "") << i;
    }
    // A set drops repeats, so 860 entries mean that no two horses share a name, nor the history
    // file named after it.
    EXPECT_EQ(names.size(), 860u);
    int historyfiles = 0;
    for (const auto& [name, bytes] : snapshot(f.path())) historyfiles += name.rfind("hse", 0) == 0;
    EXPECT_EQ(historyfiles, 860);
    EXPECT_NE(trimmed(w.stables[2].name), "");
    EXPECT_NE(trimmed(w.trainers[200].name), "");
    EXPECT_NE(trimmed(w.drivers[400].name), "");
}

TEST(NewGame, HubOpensOnAuctionDayWithRacingClosed) {
    EarlierGame g;
    // The earlier game's player had hired a trainer.
    World old = loadworld(g.folder.path());
    // Hired by stable 1, the player's. The new game must write all trainers afresh, or the hub
    // would still find one employed.
    old.trainers[150].employer = 1;
    savetrainers(g.folder.path(), old);

    RecordingDialogs dialogs;
    dialogs.answers = {std::string("Hub Check")};
    Rng rng(4);
    ASSERT_TRUE(runnewgame(g.folder.path(), dialogs, rng, noprogress));
    Hub hub;
    hub.folder = g.folder.path();
    // Reads the folder as the program does on opening, so this also shows that the files of a new
    // game can be loaded by the hub.
    hubstartup(hub, dialogs, rng);
    EXPECT_TRUE(hub.gamepresent);
    EXPECT_EQ(hub.theday, 1);
    EXPECT_EQ(hub.theyear, 2001);
    EXPECT_EQ(hub.playertrainer, 0);
    EXPECT_FALSE(hub.controls.goRaces);
    EXPECT_TRUE(hub.controls.Auction);
    EXPECT_TRUE(hub.controls.lblAuction);
    EXPECT_EQ(hub.controls.info, hubinfo(1, 2001, padded("Hub Check", 25)));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(RunNewGame, HorseNameThatCannotNameAFileIsAMessage) {
    EarlierGame g;
    std::string list = readwholefile(g.folder.path() / "mhname.txt");
    // The replacement is as long as the original, so the list keeps its length and its count; the
    // slash is the only fault. Horse names become file names, so the list has to be refused before
    // anything is written.
    list.replace(list.find("Colt 0003"), 9, "Colt/0003");
    writebytes(g.folder.path() / "mhname.txt", list);
    auto before = snapshot(g.folder.path());
    RecordingDialogs dialogs;
    dialogs.answers = {std::string("New Stable")};
    Rng rng(2);
    EXPECT_FALSE(runnewgame(g.folder.path(), dialogs, rng, noprogress));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("mhname.txt"), std::string::npos) << dialogs.messages[0];
    EXPECT_EQ(snapshot(g.folder.path()), before);
}

TEST(RunNewGame, ANameOfBlanksAloneIsNoNameAndChangesNothing) {
    EarlierGame g;
    // Up to 25 blanks, a whole name field. The box treats them like an empty answer, without a
    // message, while createnewgame called directly throws.
    for (const char* blanks : {" ", "   ", "                         "}) {
        RecordingDialogs dialogs;
        dialogs.answers = {std::string(blanks)};
        Rng rng(2);
        EXPECT_FALSE(runnewgame(g.folder.path(), dialogs, rng, noprogress)) << '"' << blanks << '"';
        EXPECT_EQ(dialogs.prompts.size(), 1u);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(snapshot(g.folder.path()), g.files);
        Rng direct(2);
        EXPECT_THROW(createnewgame(g.folder.path(), blanks, direct, noprogress), std::invalid_argument);
        EXPECT_EQ(snapshot(g.folder.path()), g.files);
    }
}

TEST(RunNewGame, TheNameBoxTakesTheTwentyFiveCharactersStableDatKeeps) {
    struct Typed {
        std::string typed;     // UTF-8, as the player types it
        std::string kept;      // Windows-1252, as the state file and stable 1 keep it
    };
    // The cut is made after the change to Windows-1252, where é is one byte: "Café Royale Racing
    // Stable" is 25 characters but 26 bytes in UTF-8, and cutting those would lose the last
    // letter. The fourth name fills the field exactly and stays whole.
    const Typed cases[] = {
        {std::string(300, 'K'), std::string(25, 'K')},
        {"Kestmoor Farms and Stables of the North", "Kestmoor Farms and Stable"},
        {"Caf\xC3\xA9 Royale Racing Stables Ltd", "Caf\xE9 Royale Racing Stable"},
        {"Exactly twenty-five chars", "Exactly twenty-five chars"},
    };
    for (const Typed& c : cases) {
        GameFolder f;
        newgametest::writenamelists(f.path());
        RecordingDialogs dialogs;
        dialogs.answers = {c.typed};
        Rng rng(2);
        ASSERT_TRUE(runnewgame(f.path(), dialogs, rng, noprogress)) << c.typed;
        EXPECT_EQ(dialogs.limits, std::vector<std::size_t>{25});
        // Through the box the state file gets the cut name as well, so it agrees with stable 1;
        // createnewgame called directly keeps a longer name whole there.
        EXPECT_EQ(readstatefile(f.path()).stablename, c.kept);
        EXPECT_EQ(readrecord<StableRecord>(f.path() / files::stables, 1).name, padded(c.kept, 25));
    }
}
