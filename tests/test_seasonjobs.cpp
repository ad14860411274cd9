// The hub's season jobs: invitations, series lists, the pacing qualifiers, heats and finals,
// and the copies of the heat finishers into their finals.
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/qualifierlists.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"
#include "season/calendar.hpp"
#include "season/invitations.hpp"
#include "season/racecodes.hpp"
#include "season/seasonjobs.hpp"
#include "season/series.hpp"
#include "season/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace trevalon;

namespace {

using Folder = trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

// These two are the values of the record's gait field, the next two those of its sex field. Both
// fields are 16-bit, hence the casts wherever a test computes one from an int.
constexpr int trotter = 1;
constexpr int pacer = 2;
constexpr int male = 1;
constexpr int female = 2;

// A new Season leaves exactly these headers in the two files, so tests compare the whole file with
// header plus items, which also shows a stray, missing or repeated item.
const std::string paperheader = std::string(newgamepaperheader) + "\r\n";
const std::string honoursheader = "HIF\r\n";

// A horse of a computer stable with a record that no condition of the jobs lets through, so a
// condition applied where it does not belong shuts the horse out.
HorseRecord horse(int gait, int age, int owner = 2) {
    // The record fails each condition: 7 career wins is neither 0 nor at most 2, a career prize of
    // 500000 is above 99999, 3 wins is not 0 and a prize of 9000 is above 500. A test that wants
    // the horse let in must first lower the field concerned.
    HorseRecord h;
    h.gait = static_cast<std::int16_t>(gait);
    h.age = static_cast<std::int16_t>(age);
    h.sex = male;
    h.owner = static_cast<std::int16_t>(owner);
    h.raceclass = 5;
    h.health = 100;
    h.wins = 3;
    h.prize = 9000;
    h.careerwins = 7;
    h.careerprize = 500000;
    return h;
}

// The days whose entry files the jobs fill, laid out empty.
const int jobdays[] = {9, 23, 30, 37, 38, 50, 51, 57, 65, 72, 92, 99, 100, 107, 114, 121, 128,
                       149, 156, 163, 185, 186, 187, 190, 198};

// A season in a temporary folder: the given horses (horse i named "Horse i") in horse.dat,
// empty entry files for the job days and the headers of the newspaper and the honours file.
struct Season {
    // The folder is declared before the world and destroyed after it. Jobs get both: the files by
    // path, the horses from memory.
    Folder folder;
    World world;

    explicit Season(std::vector<HorseRecord> horses, int year = 2001) {
        world.state.theday = 1;
        world.state.theyear = year;
        world.state.stablename = "Kestmoor";
        world.state.numhorses = static_cast<int>(horses.size());
        // Record 0 is a dummy, so a horse's number is its index in world.horses. A horse given as
        // horses[10] becomes number 11, and 0 stays free to mean an empty post.
        world.horses.assign(1, HorseRecord{});
        for (std::size_t i = 0; i < horses.size(); ++i) {
            HorseRecord h = horses[i];
            h.id = static_cast<std::int16_t>(i + 1);
            // A name the test has set is kept, so cases about names can give their own. The others
            // get their number as name, which lets news and name lists be traced back to the
            // record.
            if (trimmed(h.name).empty()) h.name = padded("Horse " + std::to_string(i + 1), 20);
            world.horses.push_back(h);
        }
        // The horse file must match the world at the start, since several tests compare its bytes
        // before and after a run. A test that changes world.horses later must save again if the
        // file matters.
        savehorses(folder.path(), world);
        // The entry files have to exist before a run: a draw whose entry file is absent ends in a
        // failure.
        for (int d : jobdays) writeentries(folder.path(), d, Entries{});
        writepaperheader(folder.path(), newgamepaperheader);
        writehonoursheader(folder.path());
    }
    const fs::path& path() const { return folder.path(); }
    // The same world goes into each run, so marks a job sets in memory carry over to the next
    // day's run without a reload. Passing whole as false stands for a horse file that was read
    // short.
    SeasonJobsResult run(int day, bool whole = true) { return runseasonjobs(path(), world, day, whole); }
    std::string read(const std::string& name) const { return folder.read(name); }
    Entries entries(int day) const { return readentries(path(), day); }
    // Reads the horses back from disk, to tell what a job saved from what it changed in memory
    // alone. The result is indexed by horse number, like world.horses.
    std::vector<HorseRecord> stored() const {
        return loadrecords<HorseRecord>(path() / files::horses, world.state.numhorses);
    }
};

// Builds the text of a number list: a space stands where a minus sign would, and another follows
// the digits. So 5 becomes " 5 " and -2 becomes "-2 ", each with CR LF. Zeros are written too, as
// empty places.
std::string numberlines(const std::vector<int>& v) {
    std::string out;
    for (int n : v) {
        if (n >= 0) out += ' ';
        out += std::to_string(n);
        out += " \r\n";
    }
    return out;
}

// Fills up with zeros, the mark of an empty place. It also cuts a longer vector down to n.
std::vector<int> padto(std::vector<int> v, std::size_t n) {
    v.resize(n, 0);
    return v;
}

// Slots count from 1 and the array from 0, so slot 6 is e[5]. Tests that write e[...] directly use
// the array index.
std::vector<int> slotof(const Entries& e, int slot) {
    const auto& r = e[static_cast<std::size_t>(slot - 1)];
    return std::vector<int>(r.begin(), r.end());
}

// A news item has an empty line before it, so two items in a row give text, blank line, text.
std::string newsitem(const std::string& line) { return "\r\n" + line + "\r\n"; }

std::string name20(const std::string& s) { return padded(s, 20); }

// Reduces the failures to their file names, in the order reported, so a test can check at once how
// many there were and which files they blame.
std::vector<std::string> failurefiles(const SeasonJobsResult& r) {
    std::vector<std::string> out;
    for (const FileError& e : r.failures) out.push_back(e.file());
    return out;
}

// ---------------------------------------------------------------------------------------
// Every list the hub draws, one case a list: who fits, the list file, the race slots, the news.

enum class Condition { none, careerwins0, careerwinsmost2, careerprizemost99999, wins0, prizemost500 };
// The field a draw ranks by, highest first. It may be the same field its condition limits, which
// needs care when a test horse is built.
enum class Key { careerprize, points, prize };

// One row of the expected draw table. The count is ten for each slot, so a row with slots 8 and 9
// has a count of 20; the slice taken for a slot relies on this.
struct DrawCase {
    // The trigger is the day on which the list is drawn, the raceday the later day whose entries
    // it fills and whose number is in the list's file name.
    int trigger, raceday, count;
    ListKind kind;
    std::vector<int> slots;
    int gait, age;
    bool older;  // the age or more
    int sex;     // 0 either
    Condition condition;
    Key key;
    const char* text;  // the newspaper text after the name
};

// Makes a horse satisfy the condition. With edge it sits on the last allowed value, 2 for "at most
// 2" or 99999 for "at most 99999", so a limit tested with "less than" instead would lose it.
void meet(HorseRecord& h, Condition c, bool edge) {
    switch (c) {
        case Condition::none: break;
        case Condition::careerwins0: h.careerwins = 0; break;
        case Condition::careerwinsmost2: h.careerwins = edge ? 2 : 1; break;
        case Condition::careerprizemost99999: h.careerprize = edge ? 99999 : 5000; break;
        case Condition::wins0: h.wins = 0; break;
        case Condition::prizemost500: h.prize = edge ? 500 : 100; break;
    }
}
// Puts the horse one step past the limit: 3 wins where 2 are allowed, 501 where 500 are. It
// returns false when there is no condition to break, so that the caller does not add a fitting
// horse as a near miss.
bool breaks(HorseRecord& h, Condition c) {
    switch (c) {
        case Condition::none: return false;
        case Condition::careerwins0: h.careerwins = 1; return true;
        case Condition::careerwinsmost2: h.careerwins = 3; return true;
        case Condition::careerprizemost99999: h.careerprize = 100000; return true;
        case Condition::wins0: h.wins = 1; return true;
        case Condition::prizemost500: h.prize = 501; return true;
    }
    return false;
}
void setkey(HorseRecord& h, Key k, int v) {
    switch (k) {
        case Key::careerprize: h.careerprize = v; break;
        case Key::points: h.points = static_cast<std::int16_t>(v); break;
        case Key::prize: h.prize = v; break;
    }
}
// Widened to 64 bits so that the 16-bit points and the larger prize fields compare through one
// type.
std::int64_t keyof(const HorseRecord& h, Key k) {
    return k == Key::careerprize ? h.careerprize : k == Key::points ? h.points : h.prize;
}
// True when ranking and limit use the same field, where setting the key would wipe out the value
// put on the edge.
bool keyiscondition(Key k, Condition c) {
    return (k == Key::careerprize && c == Condition::careerprizemost99999) ||
           (k == Key::prize && c == Condition::prizemost500);
}

// The fixture holds nothing; each case builds its own Season, so no files pass from one row to the
// next.
class EveryDraw : public ::testing::TestWithParam<DrawCase> {};

}  // namespace

TEST_P(EveryDraw, TakesTheFittingHorsesByTheKeyIntoItsListItsSlotsAndTheNews) {
    const DrawCase& c = GetParam();
    // Builds a horse that fits the row. The condition is met first and the key set after it,
    // except for an edge horse whose key is the limited field: on day 16 it keeps its career prize
    // of 99999 and so leads the list instead of ranking by 50.
    auto fit = [&](int owner, int keyvalue, bool edge) {
        HorseRecord h = horse(c.gait, c.age, owner);
        if (c.sex) h.sex = static_cast<std::int16_t>(c.sex);
        meet(h, c.condition, edge);
        if (!(edge && keyiscondition(c.key, c.condition))) setkey(h, c.key, keyvalue);
        return h;
    };
    std::vector<HorseRecord> hs;
    std::vector<int> fits;
    auto add = [&](HorseRecord h, bool fitting) {
        hs.push_back(h);
        // The size after the push is the horse's number, because Season numbers from 1.
        if (fitting) fits.push_back(static_cast<int>(hs.size()));
    };
    // Near misses first, with the best keys, so that one let through would show.
    HorseRecord g = fit(2, 400, false);
    g.gait = static_cast<std::int16_t>(c.gait == pacer ? trotter : pacer);
    add(g, false);
    HorseRecord young = fit(2, 400, false);
    // One year too young must fail for both kinds of age rule, the exact age and the age or more.
    young.age = static_cast<std::int16_t>(c.age - 1);
    add(young, false);
    if (!c.older) {
        HorseRecord old = fit(2, 400, false);
        old.age = static_cast<std::int16_t>(c.age + 1);
        add(old, false);
    } else {
        // With "the age or more" there is no upper bound, so a horse six years older still
        // belongs. Its key of 40 is the lowest of the fitting ones, which puts it last among them.
        HorseRecord veryold = fit(3, 40, false);
        veryold.age = static_cast<std::int16_t>(c.age + 6);
        add(veryold, true);
    }
    // A row with sex 0 takes either, so there is no wrong sex to try.
    if (c.sex) {
        HorseRecord other = fit(2, 400, false);
        other.sex = static_cast<std::int16_t>(c.sex == male ? female : male);
        add(other, false);
    }
    // Here the broken value may itself be the key: on day 16 this horse has a career prize of
    // 100000 and would come out on top if the limit were skipped.
    HorseRecord over = fit(2, 400, false);
    if (breaks(over, c.condition)) add(over, false);
    HorseRecord freeslot = fit(2, 900, false);
    // A record whose nextday is freeslotday holds no running horse. It fits the row in all else
    // and its key of 900 beats the usual ones, so a draw that forgot the test would list it high
    // up.
    freeslot.nextday = freeslotday;
    add(freeslot, false);
    // The fitting ones: the player's, a horse of no stable, a computer stable's, one on the edge.
    add(fit(2, 100, false), true);
    add(fit(1, 300, false), true);
    add(fit(0, 200, false), true);
    add(fit(4, 50, true), true);
    // The last four fitting horses were added with owners 2, 1, 0 and 4, so the third from the end
    // is the one with owner 1, the player's. It is the one horse the news should name.
    const int player = fits[fits.size() - 3];

    Season s(hs);
    // The filled slots hold old entries, the others a marker that must survive.
    Entries marked{};
    // The marker is horse 1, which is the near miss of the wrong gait. A fitting horse would not
    // do: being posted in the other slots, it would be passed over for this race.
    for (auto& race : marked) race.fill(1);
    writeentries(s.path(), c.raceday, marked);

    std::vector<int> expected = fits;
    // The sort must be stable, because equal keys go to the lower record. On day 2 the fitting
    // horses are 6 to 9 with keys 100, 300, 200 and 50, which gives 7, 8, 6, 9 and then six zeros.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        // Inside this lambda hs is the world's vector, indexed by horse number, and hides the
        // test's own vector, which counts from 0.
        const auto& hs = s.world.horses;
        return keyof(hs[static_cast<std::size_t>(a)], c.key) > keyof(hs[static_cast<std::size_t>(b)], c.key);
    });
    expected = padto(expected, static_cast<std::size_t>(c.count));

    SeasonJobsResult r = s.run(c.trigger);
    EXPECT_TRUE(r.failures.empty()) << (r.failures.empty() ? "" : r.failures.front().what());
    EXPECT_EQ(r.newsflag, 1);
    // A draw reads the horses and does not change them, so nothing has to be saved.
    EXPECT_FALSE(r.horseswritten);

    const std::string listname = (c.kind == ListKind::invitation ? "invite" : "series") + std::string(" ") +
                                 std::to_string(c.raceday) + ".ddd";
    EXPECT_EQ(s.read(listname), numberlines(expected));

    Entries e = s.entries(c.raceday);
    for (int slot = 1; slot <= 12; ++slot) {
        auto at = std::find(c.slots.begin(), c.slots.end(), slot);
        if (at == c.slots.end()) {
            EXPECT_EQ(slotof(e, slot), std::vector<int>(10, 1)) << "slot " << slot;
        } else {
            // The list is dealt out ten by ten in the order of the row's slots. For slots 8 and 9,
            // slot 9 starts at k = 10 and gets the eleventh to twentieth places; here those are
            // zeros, and they must replace the marker too.
            auto k = static_cast<std::size_t>(at - c.slots.begin()) * 10;
            EXPECT_EQ(slotof(e, slot), std::vector<int>(expected.begin() + static_cast<long>(k),
                                                         expected.begin() + static_cast<long>(k + 10)))
                << "slot " << slot;
            // The slot is the calendar's slot for this list's race.
            const RaceCodeInfo* info = racecodeinfo(fixedcode(c.raceday, slot));
            // An assertion rather than an expectation, because the next line reads through the
            // pointer.
            ASSERT_NE(info, nullptr) << "slot " << slot;
            EXPECT_EQ(info->family, c.kind == ListKind::invitation ? RaceFamily::invitational : RaceFamily::seriesheat);
        }
    }

    // The day in front is the day of the draw; the race day comes at the end of the row's text.
    const std::string line = "Day # " + std::to_string(c.trigger) + " -Horse " + std::to_string(player) + c.text;
    EXPECT_EQ(s.read(files::paper), paperheader + newsitem(line));
}

// The trigger names the case, so two rows must not share one: GoogleTest refuses duplicate
// parameter names. Race days may repeat, as day 30 does with slot 6 for its invitation and slots 8
// and 9 for its series.
INSTANTIATE_TEST_SUITE_P(
    SeasonJobs, EveryDraw,
    ::testing::Values(
        DrawCase{2, 9, 10, ListKind::invitation, {6}, pacer, 3, false, 0, Condition::careerwins0, Key::careerprize,
                 " has been invited to the 1st Year Blues INV on day 9"},
        DrawCase{16, 23, 10, ListKind::invitation, {6}, pacer, 4, true, 0, Condition::careerprizemost99999,
                 Key::careerprize, " has been invited to the Age Before Beauty Pacer INV on day 23"},
        DrawCase{23, 30, 10, ListKind::invitation, {6}, pacer, 4, true, 0, Condition::careerwins0, Key::careerprize,
                 " has been invited to the Zippy Chippy Classic on day 30"},
        DrawCase{30, 37, 10, ListKind::invitation, {6}, trotter, 4, true, 0, Condition::careerprizemost99999,
                 Key::careerprize, " has been invited to the Age Before Beauty Trot INV on day 37"},
        DrawCase{43, 50, 10, ListKind::invitation, {6}, pacer, 4, true, 0, Condition::none, Key::careerprize,
                 " has been invited to the Adley Varrow Memorial on day 50"},
        DrawCase{44, 51, 10, ListKind::invitation, {3}, trotter, 3, false, 0, Condition::none, Key::careerprize,
                 " has been invited to the Brackwell Memorial TROT INV on day 51"},
        DrawCase{50, 57, 10, ListKind::invitation, {6}, pacer, 2, false, 0, Condition::none, Key::points,
                 " has been invited to the Fountain of Youth on day 57"},
        DrawCase{58, 65, 10, ListKind::invitation, {3}, pacer, 4, true, female, Condition::careerwinsmost2,
                 Key::careerprize, " has been invited to the Nessa Thorne Classic INV on day 65"},
        DrawCase{65, 72, 10, ListKind::invitation, {3}, pacer, 4, true, male, Condition::careerwinsmost2,
                 Key::careerprize, " has been invited to the Lakes Circle Classic INV on day 72"},
        DrawCase{92, 99, 10, ListKind::invitation, {3}, trotter, 2, false, 0, Condition::none, Key::points,
                 " has been invited to the Trotters Club INV on day 99"},
        DrawCase{93, 100, 10, ListKind::invitation, {6}, pacer, 3, false, 0, Condition::none, Key::prize,
                 " has been invited to the Summer Classic on day 100"},
        DrawCase{100, 107, 10, ListKind::invitation, {6}, trotter, 4, true, 0, Condition::none, Key::points,
                 " has been invited to the Creeky Bones Trot INV on day 107"},
        DrawCase{107, 114, 10, ListKind::invitation, {6}, pacer, 3, false, female, Condition::none, Key::points,
                 " has been invited to the Ladies Night INV on day 114"},
        DrawCase{114, 121, 10, ListKind::invitation, {6}, pacer, 3, false, male, Condition::none, Key::points,
                 " has been invited to the Gentlemens Club INV on day 121"},
        DrawCase{121, 128, 10, ListKind::invitation, {6}, pacer, 4, true, 0, Condition::none, Key::points,
                 " has been invited to the Creeky Bones Pacer INV on day 128"},
        DrawCase{142, 149, 10, ListKind::invitation, {6}, trotter, 3, false, 0, Condition::none, Key::points,
                 " has been invited to the High Steppin INV on day 149"},
        DrawCase{149, 156, 10, ListKind::invitation, {6}, pacer, 3, false, 0, Condition::wins0, Key::points,
                 " has been invited to the Second Chance INV on day 156"},
        DrawCase{156, 163, 10, ListKind::invitation, {6}, pacer, 2, false, 0, Condition::prizemost500, Key::points,
                 " has been invited to the Growing Pains INV on day 163"},
        DrawCase{190, 198, 10, ListKind::invitation, {9}, pacer, 5, true, 0, Condition::careerprizemost99999,
                 Key::points, " has been invited to the Veterans Club INV on day 198"},
        DrawCase{22, 30, 20, ListKind::series, {8, 9}, pacer, 3, false, 0, Condition::none, Key::careerprize,
                 " has qualified for the VR Classic Series on day 30"},
        DrawCase{85, 92, 20, ListKind::series, {8, 9}, pacer, 2, false, 0, Condition::none, Key::points,
                 " has qualified for the June Bugs on day 92"},
        DrawCase{171, 186, 50, ListKind::series, {8, 9, 10, 11, 12}, trotter, 4, true, 0, Condition::none, Key::points,
                 " has qualified for the KMR Trot Series on day 186"},
        DrawCase{172, 187, 20, ListKind::series, {8, 9}, trotter, 2, false, 0, Condition::none, Key::points,
                 " has qualified for the Baby Trot Series on day 187"},
        DrawCase{173, 185, 20, ListKind::series, {8, 9}, trotter, 3, false, 0, Condition::none, Key::points,
                 " has qualified for the Trot Series on day 185"}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return "day" + std::to_string(info.param.trigger); });

TEST(SeasonJobs, EveryDrawAndCopyIsOnTheDayItsTableGives) {
    // The triggers of the three job tables are merged and sorted, so a row added, dropped or moved
    // in any of them fails here even if no other case covers it. Day 93 is in the list twice, once
    // for a draw and once for a copy.
    std::vector<int> triggers;
    for (const ListDraw& d : invitationdraws()) triggers.push_back(d.trigger);
    for (const ListDraw& d : seriesdraws()) triggers.push_back(d.trigger);
    for (const FinisherCopy& c : finishercopies()) triggers.push_back(c.trigger);
    std::sort(triggers.begin(), triggers.end());
    EXPECT_EQ(triggers, (std::vector<int>{2, 16, 22, 23, 30, 31, 43, 44, 50, 58, 65, 85, 92, 93, 93, 100, 107, 114,
                                          121, 142, 149, 156, 171, 172, 173, 186, 187, 188, 190}));
    // Each copy fills the slot of the final of its heats.
    const int finals[][3] = {{31, 38, 82}, {93, 99, 217}, {186, 198, 96}, {187, 198, 90}, {188, 198, 93}};
    // Each triple is the copy's day, the race day and the code of the final. The code is looked up
    // through the slot that the copy fills, which ties the copy table to the calendar.
    for (const auto& f : finals) {
        auto c = std::find_if(finishercopies().begin(), finishercopies().end(),
                              [&](const FinisherCopy& x) { return x.trigger == f[0]; });
        // The iterator is compared with the end from a further call, so finishercopies() has to
        // return the same container each time. The test stops here if the day has no copy, since
        // the iterator is used next.
        ASSERT_NE(c, finishercopies().end());
        EXPECT_EQ(c->raceday, f[1]);
        EXPECT_EQ(fixedcode(f[1], fillerslots(c->filler).at(0)), f[2]) << "day " << f[0];
    }
}

// ---------------------------------------------------------------------------------------
// The drawing step

TEST(DrawList, TiesGoToTheLowerRecordAndOnlyTheFirstTenAreInvitedOrNamedInTheNews) {
    // Forty two-year-old pacers without points; the player's horse is the eleventh.
    std::vector<HorseRecord> hs(40, horse(pacer, 2));
    // Index 10 is horse number 11, the first one to miss a list of ten when all keys are equal.
    hs[10].owner = 1;
    Season s(hs);
    SeasonJobsResult r = s.run(50);
    // The player's horse fits the race but is not on the list, so there is neither a flag nor an
    // item.
    EXPECT_EQ(r.newsflag, 0);
    EXPECT_EQ(s.read("invite 57.ddd"), numberlines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(slotof(s.entries(57), 6), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(s.read(files::paper), paperheader);

    // One point lifts it to the top, ahead of the tie, and into the news.
    s.world.horses[11].points = 1;
    // The draw ranks the world in memory, so the new point counts without saving the horse file.
    // The list is written afresh, not added to, and horse 10 drops off the end.
    r = s.run(50);
    EXPECT_EQ(r.newsflag, 1);
    EXPECT_EQ(s.read("invite 57.ddd"), numberlines({11, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.read(files::paper),
              paperheader + newsitem("Day # 50 -Horse 11 has been invited to the Fountain of Youth on day 57"));
}

TEST(DrawList, SeveralHorsesOfThePlayerGetOneItemEachInListOrderWithTheirNamesTrimmed) {
    std::vector<HorseRecord> hs(3, horse(pacer, 4, 1));
    for (auto& h : hs) h.careerwins = 0;
    // The leading blanks must go as well as the padding after the name; the item below starts
    // straight with "Low Tide".
    hs[0].name = name20("  Low Tide");
    hs[0].careerprize = 10;
    hs[2].name = name20("Top Dollar");
    hs[2].careerprize = 900;
    // Horse 2 keeps its career prize of 500000 and heads the list, yet gets no item, because its
    // owner is not the player.
    hs[1].owner = 3;
    Season s(hs);
    EXPECT_EQ(s.run(23).newsflag, 1);
    EXPECT_EQ(s.read(files::paper),
              paperheader + newsitem("Day # 23 -Top Dollar has been invited to the Zippy Chippy Classic on day 30") +
                  newsitem("Day # 23 -Low Tide has been invited to the Zippy Chippy Classic on day 30"));
}

TEST(DrawList, AnEntryFileThatCannotBeReadLeavesTheListAndNewsWrittenAndTheJobEnded) {
    std::vector<HorseRecord> hs(2, horse(pacer, 3, 1));
    for (auto& h : hs) h.careerwins = 0;
    Season s(hs);
    // Removes the entry file of the race day only, so the list and the newspaper can still be
    // written.
    std::filesystem::remove(s.path() / "sked 9.scd");
    SeasonJobsResult r = s.run(2);
    EXPECT_EQ(failurefiles(r), std::vector<std::string>{"sked 9.scd"});
    EXPECT_EQ(r.newsflag, 1);
    EXPECT_EQ(s.read("invite 9.ddd"), numberlines(padto({1, 2}, 10)));
    // The job must not make up for the absent file by creating one, which would hide the loss of
    // that day's other entries.
    EXPECT_FALSE(s.folder.exists("sked 9.scd"));
}

TEST(Fillers, AListNamingAHorseOutsideTheFileIsRefusedAndAFreedSlotIsNotPosted) {
    std::vector<HorseRecord> hs(4, horse(pacer, 3));
    hs[2].nextday = freeslotday;
    Season s(hs);
    writenumberlist(s.path() / "series 30.ddd", padto({1, 2, 3, 4}, 20));
    // The freed horse keeps its place as a zero and horse 4 stays in the fourth post: a filler
    // posts by position and does not close the gap.
    fillentries(s.path(), s.world, Filler::seriesadd, 30);
    EXPECT_EQ(slotof(s.entries(30), 8), padto({1, 2, 0, 4}, 10));

    const std::string before = s.read("sked 30.scd");
    // With four horses in the file, 5 is just past the end and -1 is below the allowed range; 0 is
    // legal as an empty place.
    for (int bad : {5, -1}) {
        writenumberlist(s.path() / "series 30.ddd", padto({1, bad}, 20));
        // The exception is caught by hand because EXPECT_THROW would not let the test check which
        // file it names.
        try {
            fillentries(s.path(), s.world, Filler::seriesadd, 30);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "series 30.ddd");
        }
        // The valid 1 in front of the bad number must not have been posted either, so the whole
        // list is checked before anything is written.
        EXPECT_EQ(s.read("sked 30.scd"), before);
    }
    // A list too short for its filler is not a list.
    writenumberlist(s.path() / "series 30.ddd", {1, 2});
    EXPECT_THROW(fillentries(s.path(), s.world, Filler::seriesadd, 30), FileError);
    EXPECT_EQ(s.read("sked 30.scd"), before);
}

// ---------------------------------------------------------------------------------------
// The hub's loads

TEST(SeasonJobs, TheHubsLoadsOnADayRunItsJobsAgainListSlotAndNewsIncluded) {
    Folder f;
    SmallWorld sw;
    sw.day = 23;
    sw.writeto(f);  // eight pacers of four without a win; horses 4 and 8 are the player's
    writeentries(f.path(), 30, Entries{});
    writepaperheader(f.path(), newgamepaperheader);
    const std::string news = newsitem("Day # 23 -Horse 4 has been invited to the Zippy Chippy Classic on day 30") +
                             newsitem("Day # 23 -Horse 8 has been invited to the Zippy Chippy Classic on day 30");
    // Taken after the setup and before the first load, to show at the end that neither load saved
    // the horses.
    const std::string horsesbefore = f.read(files::horses);

    for (int load = 1; load <= 2; ++load) {
        // The world is read from disk again for each load, so nothing kept in memory can tell the
        // jobs that they have already run.
        World w = loadworld(f.path());
        SeasonJobsResult r = runseasonjobs(f.path(), w, w.state.theday, true);
        EXPECT_TRUE(r.failures.empty());
        EXPECT_EQ(r.newsflag, 1);
        EXPECT_EQ(f.read("invite 30.ddd"), numberlines({1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
        EXPECT_EQ(slotof(readentries(f.path(), 30), 6), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
        std::string paper = paperheader;
        // List and slot are replaced by a second load, but the newspaper is appended to, so after
        // two loads it holds the pair of items twice.
        for (int k = 0; k < load; ++k) paper += news;
        EXPECT_EQ(f.read(files::paper), paper) << "load " << load;
    }
    EXPECT_EQ(f.read(files::horses), horsesbefore);
}

TEST(SeasonJobs, ADayWithoutJobsChangesNoFile) {
    std::vector<HorseRecord> hs(5, horse(pacer, 4, 1));
    Season s(hs);
    auto before = s.folder.snapshot();
    // Most of these days lie right beside a job day, such as 1 and 3 around 2. Day 99 is a race
    // day that the jobs fill in advance and that triggers nothing itself.
    for (int day : {1, 3, 24, 99, 184, 189, 199}) {
        SeasonJobsResult r = s.run(day);
        EXPECT_EQ(r.newsflag, 0);
        EXPECT_TRUE(r.failures.empty());
    }
    EXPECT_EQ(s.folder.snapshot(), before);
}

TEST(SeasonJobs, OnDay93TheInvitationIsDrawnAndTheJuneBugFinishersAreCopied) {
    std::vector<HorseRecord> hs(12, horse(pacer, 3, 3));
    hs[0].owner = 1;
    // The Summer Classic ranks by this season's prize. Horse 1 leads with 99999 and the others tie
    // at 9000, so the list is simply 1 to 10.
    hs[0].prize = 99999;
    Season s(hs);
    // The first heat gives 12 - place, that is 11, 10, 9, 8, 7, and the second place + 1, that is
    // 2 to 6. One falling and one rising run show that the copy keeps heat order and placing and
    // does not sort.
    for (int place = 1; place <= 5; ++place) writeheatfinisher(s.path(), 215, place, 12 - place, name20("x"));
    for (int place = 1; place <= 5; ++place) writeheatfinisher(s.path(), 216, place, place + 1, name20("x"));
    SeasonJobsResult r = s.run(93);
    EXPECT_TRUE(r.failures.empty());
    EXPECT_EQ(r.newsflag, 1);
    // Horses 2 to 10 are on both lists without harm, since the races are on different days, 99 and
    // 100.
    EXPECT_EQ(s.read("invite 100.ddd"), numberlines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(s.read("invite 99.ddd"), numberlines({11, 10, 9, 8, 7, 2, 3, 4, 5, 6}));
    EXPECT_EQ(slotof(s.entries(99), 6), (std::vector<int>{11, 10, 9, 8, 7, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.read(files::paper),
              paperheader + newsitem("Day # 93 -Horse 1 has been invited to the Summer Classic on day 100"));
}

// ---------------------------------------------------------------------------------------
// Copies of the heat finishers

TEST(CopyFinishers, ShortListsArePaddedARepeatedHorseIsListedOnceAndAFreedSlotIsNotPosted) {
    std::vector<HorseRecord> hs(8, horse(pacer, 3));
    // Index 6 is horse 7, which the source below lists in fourth place.
    hs[6].nextday = freeslotday;
    Season s(hs);
    s.folder.write("pacing1.ddd", numberlines({3, 5, 3, 7, 2}));
    SeasonJobsResult r = s.run(31);
    EXPECT_TRUE(r.failures.empty());
    // The second 3 turns into a zero and does not let the later ones move up. Horse 7 stays in the
    // list file, but its post in the slot is left empty.
    EXPECT_EQ(s.read("invite 38.ddd"), numberlines(padto({3, 5, 0, 7, 2}, 10)));
    EXPECT_EQ(slotof(s.entries(38), 6), padto({3, 5, 0, 0, 2}, 10));
    // More than ten lines: the first ten.
    s.folder.write("pacing1.ddd", numberlines({1, 2, 3, 4, 5, 6, 8, 1, 2, 3, 4}));
    s.run(31);
    // The eighth to tenth lines repeat 1, 2 and 3 and become zeros; the eleventh is not needed to
    // settle the ten places.
    EXPECT_EQ(s.read("invite 38.ddd"), numberlines({1, 2, 3, 4, 5, 6, 8, 0, 0, 0}));
}

TEST(CopyFinishers, ABadSourceIsAFailureNamingItAndWritesNothing) {
    Season s(std::vector<HorseRecord>(6, horse(pacer, 3)));
    // There are six horses, so 7 is the first number out of range. In the first two texts the bad
    // number comes after good ones, which shows that a partly valid source is not partly copied.
    const std::string bad[] = {
        numberlines({1, 2, 7}),                       // beyond the horses
        numberlines({1, -2}),                         // not a horse number
        name20("Horse 1") + "\r\n" + name20("Horse 2") + "\r\n",  // names where numbers belong
    };
    for (const std::string& content : bad) {
        s.folder.write("pacing1.ddd", content);
        SeasonJobsResult r = s.run(31);
        EXPECT_EQ(failurefiles(r), std::vector<std::string>{"pacing1.ddd"});
        EXPECT_FALSE(s.folder.exists("invite 38.ddd"));
        // The entry file was laid out empty and must still be so, because the list is refused
        // before the slot is touched.
        EXPECT_EQ(s.entries(38), Entries{});
    }
}

TEST(CopyFinishers, AMissingSourceCopiesNothingAndIsNoFailure) {
    Season s(std::vector<HorseRecord>(6, horse(trotter, 4)));
    Entries e{};
    // Slot 6 of day 198 is filled beforehand, as it might be from an earlier load. An absent
    // source must leave it alone and not blank it.
    e[5].fill(4);
    writeentries(s.path(), 198, e);
    for (int day : {31, 93, 186, 187, 188}) {
        SeasonJobsResult r = s.run(day);
        EXPECT_TRUE(r.failures.empty()) << day;
    }
    EXPECT_FALSE(s.folder.exists("invite 38.ddd"));
    EXPECT_FALSE(s.folder.exists("invite 198.ddd"));
    EXPECT_EQ(s.entries(198), e);
}

TEST(CopyFinishers, TheTrotFinalsKeepTheirOwnFieldsThroughSkippedHeatsAndSecondLoads) {
    // Twenty horses make all numbers of the old list valid, so if it were used it would be copied
    // without any failure to give it away.
    Season s(std::vector<HorseRecord>(20, horse(trotter, 3)));
    // Last season's day-187 finishers are still in the file.
    s.folder.write("pacing4.ddd", numberlines({20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));

    // Day 185: the hub loads, then both trot championship heats are run.
    s.run(185);
    EXPECT_FALSE(s.folder.exists("pacing4.ddd"));
    // The heats offer eight places and list five each. The second heat uses place + 5, so 6, 7 and
    // 8 would appear twice if places beyond the fifth were listed.
    for (int place = 1; place <= 8; ++place) writeheatfinisher(s.path(), 94, place, place, "");
    for (int place = 1; place <= 8; ++place) writeheatfinisher(s.path(), 95, place, place + 5, "");
    EXPECT_EQ(s.read("pacing4.ddd"), numberlines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Day 186, loaded twice: the trot championship final is filled and stays filled.
    const std::vector<int> champs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The second load must not empty the final or the list file.
    for (int load = 1; load <= 2; ++load) {
        SeasonJobsResult r = s.run(186);
        EXPECT_TRUE(r.failures.empty());
        EXPECT_EQ(s.read("invite 198.ddd"), numberlines(champs)) << load;
        EXPECT_EQ(slotof(s.entries(198), 8), champs) << load;
    }
    // The first KMR trot heat is not run (a short field); the other four list their first two.
    for (int code = 86; code <= 89; ++code)
        for (int place = 1; place <= 3; ++place) writeheatfinisher(s.path(), code, place, 2 * (code - 86) + 10 + place, "");
    EXPECT_EQ(s.read("pacing4.ddd"), numberlines({11, 12, 13, 14, 15, 16, 17, 18}));

    // Day 187: the KMR trot final gets those eight, never the championship finishers.
    s.run(187);
    const std::vector<int> trots = padto({11, 12, 13, 14, 15, 16, 17, 18}, 10);
    EXPECT_EQ(s.read("invite 198.ddd"), numberlines(trots));
    EXPECT_EQ(slotof(s.entries(198), 6), trots);
    // No baby trot heat is run on day 187: on day 188 that final stays empty.
    s.run(188);
    Entries e = s.entries(198);
    EXPECT_EQ(slotof(e, 7), std::vector<int>(10, 0));
    EXPECT_EQ(slotof(e, 6), trots);
    EXPECT_EQ(slotof(e, 8), champs);
}

// ---------------------------------------------------------------------------------------
// Heat-finisher lists written by the raceway

TEST(HeatFinishers, EachHeatListsItsPlacesTheGroupsFirstWinnerStartingTheFile) {
    Folder f;
    // Old content in both files shows that the first winner of a group replaces the file, while
    // the winners of later heats are added to it.
    f.write("pacing3.ddd", "old\r\n");
    f.write("pacing4.ddd", " 99 \r\n");
    struct Write {
        int code, place;
        bool written;
    };
    // The flag is the expected return value. Heats of the 50 group list two places and those of
    // the 91 group five, so places 3 and 6 are the first refused; 55, 96 and 0 are not heat codes
    // at all.
    const Write writes[] = {{50, 1, true}, {50, 2, true}, {50, 3, false}, {51, 1, true}, {51, 2, true}, {55, 1, false},
                            {91, 1, true}, {91, 5, true}, {91, 6, false}, {92, 1, true}, {96, 1, false}, {0, 1, false}};
    for (const Write& w : writes) {
        const std::string name = name20(std::string("N").append(std::to_string(w.code)).append("-").append(std::to_string(w.place)));
        // The number is made from code and place to be recognisable: heat 91 gives 11 and 15, heat
        // 92 gives 21. Both number and name are passed, and the group decides which is written:
        // names in pacing3.ddd, numbers in pacing4.ddd.
        EXPECT_EQ(writeheatfinisher(f.path(), w.code, w.place, w.place + 10 * (w.code % 10), name), w.written)
            << w.code << " place " << w.place;
    }
    EXPECT_EQ(f.read("pacing3.ddd"), name20("N50-1") + "\r\n" + name20("N50-2") + "\r\n" + name20("N51-1") + "\r\n" +
                                         name20("N51-2") + "\r\n");
    EXPECT_EQ(f.read("pacing4.ddd"), numberlines({11, 15, 21}));
    // The qualifier lists' readers take them back.
    EXPECT_EQ(readqualifiernumbers(f.path(), 4, 10, 30), (std::vector<int>{11, 15, 21}));
    EXPECT_EQ(readqualifiernames(f.path(), 3),
              (std::vector<std::string>{name20("N50-1"), name20("N50-2"), name20("N51-1"), name20("N51-2")}));
    // Every heat code has its rule; no final has one.
    for (int code = 0; code <= 999; ++code) {
        const RaceCodeInfo* info = racecodeinfo(code);
        bool heat = info && info->family == RaceFamily::seriesheat;
        EXPECT_EQ(heatlistrule(code) != nullptr, heat) << code;
    }
}

// ---------------------------------------------------------------------------------------
// Day 170: the pacing qualifiers

TEST(QualifyPacers, RanksEachAgeByPointsWritesTheNamesTheNewsAndTheMarks) {
    std::vector<HorseRecord> hs;
    // Returns the number the horse will have in the Season, so the order of the add calls fixes
    // both the records and how ties are broken.
    auto add = [&](HorseRecord h, int points) {
        h.points = static_cast<std::int16_t>(points);
        hs.push_back(h);
        return static_cast<int>(hs.size());
    };
    const int baby1 = add(horse(pacer, 2), 5);
    const int baby2 = add(horse(pacer, 2, 1), 9);
    const int three = add(horse(pacer, 3, 1), 0);
    // A trotter with 50 points would lead the two-year-olds, whose best pacer has 9, if the gait
    // were not checked.
    const int trot = add(horse(trotter, 2), 50);
    HorseRecord freed = horse(pacer, 4);
    freed.nextday = freeslotday;
    // With 300 points the freed record would head the older pacers, whose best has 148.
    const int freeslot = add(freed, 300);
    std::vector<int> older;
    // Ages run from 4 to 8 in one list. The points rise with the record, 100 to 148, so the
    // ranking is the reverse of the record order and cannot come out right by accident.
    for (int k = 0; k < 49; ++k) older.push_back(add(horse(pacer, 4 + k % 5, k == 7 ? 1 : 2), 100 + k));
    // The 49 pacers above leave one of the fifty places, and two horses with 10 points each want
    // it. The lower record gets it; the other is the player's, so a wrong choice would show in the
    // news as well.
    const int tiedfirst = add(horse(pacer, 6), 10);
    const int tiedsecond = add(horse(pacer, 5, 1), 10);
    Season s(hs);
    // Another horse shares the name of a qualifier: the name marks both.
    s.world.horses[static_cast<std::size_t>(trot)].name = s.world.horses[static_cast<std::size_t>(baby1)].name;
    // And a pacing series qualifier the name of another: the baby list, read last, decides.
    s.world.horses[static_cast<std::size_t>(older[10])].name = s.world.horses[static_cast<std::size_t>(baby2)].name;
    // A free slot with a qualifier's name is never marked.
    s.world.horses[static_cast<std::size_t>(freeslot)].name = s.world.horses[static_cast<std::size_t>(baby1)].name;
    // Season saved the horses before the names were changed, so they are saved again to bring file
    // and world into line.
    savehorses(s.path(), s.world);

    SeasonJobsResult r = s.run(170);
    EXPECT_TRUE(r.failures.empty());
    EXPECT_TRUE(r.horseswritten);
    EXPECT_EQ(r.newsflag, 1);

    // Places without a qualifier are written as twenty zero bytes, not blanks. The baby list has 2
    // names and 18 such lines, the three-year-olds' list 1 and 19.
    const std::string nul(20, '\0');
    std::string p1 = name20("Horse " + std::to_string(baby2)) + "\r\n" + name20("Horse " + std::to_string(baby1)) + "\r\n";
    for (int k = 0; k < 18; ++k) p1 += nul + "\r\n";
    EXPECT_EQ(s.read("pacing1.ddd"), p1);
    std::string p2 = name20("Horse " + std::to_string(three)) + "\r\n";
    for (int k = 0; k < 19; ++k) p2 += nul + "\r\n";
    EXPECT_EQ(s.read("pacing2.ddd"), p2);
    std::vector<std::string> p3 = readqualifiernames(s.path(), 3);
    ASSERT_EQ(p3.size(), 50u);
    EXPECT_EQ(p3.front(), name20("Horse " + std::to_string(older.back())));
    EXPECT_EQ(p3[48], name20("Horse " + std::to_string(older.front())));
    EXPECT_EQ(p3[49], name20("Horse " + std::to_string(tiedfirst)));

    const std::string news =
        newsitem("Day # 170 -Horse " + std::to_string(baby2) + " has qualified for the Baby Racer Series") +
        newsitem("Day # 170 -Horse " + std::to_string(three) + " has qualified for the KMR Championship") +
        newsitem("Day # 170 -Horse " + std::to_string(older[7]) + " has qualified for the KMR Pacing Championship");
    EXPECT_EQ(s.read(files::paper), paperheader + news);

    // One longer than the number of horses so that it is indexed by horse number. Horses not set
    // below are expected to stay at 0, among them the freed record and the loser of the tie.
    std::vector<int> expect(hs.size() + 1, 0);
    expect[static_cast<std::size_t>(baby1)] = 1;
    expect[static_cast<std::size_t>(baby2)] = 1;
    expect[static_cast<std::size_t>(trot)] = 1;
    expect[static_cast<std::size_t>(three)] = 2;
    for (int i : older) expect[static_cast<std::size_t>(i)] = 3;
    // This must come after the loop, which gave the horse 3: by sharing a name with a baby
    // qualifier it ends up with 1.
    expect[static_cast<std::size_t>(older[10])] = 1;
    expect[static_cast<std::size_t>(tiedfirst)] = 3;
    const std::vector<HorseRecord> stored = s.stored();
    // The marks are checked in memory and on disk, because later jobs read the world while the
    // next load reads the file.
    for (std::size_t i = 1; i < stored.size(); ++i) {
        EXPECT_EQ(s.world.horses[i].seriesentry, expect[i]) << "horse " << i;
        EXPECT_EQ(stored[i].seriesentry, expect[i]) << "horse " << i;
    }
    EXPECT_EQ(stored[static_cast<std::size_t>(freeslot)].seriesentry, 0);
    EXPECT_EQ(stored[static_cast<std::size_t>(tiedsecond)].seriesentry, 0);

    // A second load writes the same lists and the news item again.
    r = s.run(170);
    EXPECT_EQ(s.read("pacing1.ddd"), p1);
    EXPECT_EQ(s.read(files::paper), paperheader + news + news);
}

TEST(QualifyPacers, AHorseFileReadShortIsNotWrittenOverOnDay170Or191) {
    // Three pacers of three are qualifiers on day 170, so there are marks to save and the file
    // staying the same is not for want of a change.
    Season s(std::vector<HorseRecord>(3, horse(pacer, 3)));
    const std::string before = s.read(files::horses);
    SeasonJobsResult r = s.run(170, false);
    EXPECT_FALSE(r.horseswritten);
    EXPECT_EQ(s.read(files::horses), before);
    // The mark is still set in memory, so the rest of that load works with it.
    EXPECT_EQ(s.world.horses[2].seriesentry, 2);

    // The pacing lists go by name, so the horse number passed here is 0 and plays no part.
    writeheatfinisher(s.path(), 70, 1, 0, name20("Horse 2"));
    r = s.run(191, false);
    EXPECT_FALSE(r.horseswritten);
    EXPECT_EQ(s.read(files::horses), before);
    EXPECT_EQ(s.world.horses[2].seriesentry, 20);
    // The entry file is written even when the horse file may not be, from the mark of 20 just set
    // in memory.
    EXPECT_EQ(slotof(s.entries(198), 4), padto({2}, 10));
}

// ---------------------------------------------------------------------------------------
// Day 183: the pacing heats

TEST(FillPacingHeats, PlacesTheQualifiersInRecordOrderAndHonoursEachOfThemOnEveryLoad) {
    std::vector<HorseRecord> hs;
    // Adds n pacers with the given mark. They are all three years old, also those marked for the
    // baby races, so placing goes by the mark and not by the age.
    auto add = [&](int mark, int n) {
        for (int k = 0; k < n; ++k) {
            HorseRecord h = horse(pacer, 3);
            h.seriesentry = static_cast<std::int16_t>(mark);
            hs.push_back(h);
        }
    };
    add(2, 3);   // 1..3: slot 3
    add(1, 21);  // 4..24: slots 1 and 2, the 21st honoured but not placed
    add(3, 12);  // 25..37 but 29: slot 5 and two posts of slot 6
    HorseRecord freed = horse(pacer, 4);
    freed.seriesentry = 3;
    freed.nextday = freeslotday;
    // Inserting at index 28 makes this record 29 and moves the later ones up by one. The twelve
    // pacing qualifiers are then 25 to 28 and 30 to 37, and the unmarked horse is 38.
    hs.insert(hs.begin() + 28, freed);  // record 29, between the pacing series qualifiers
    add(0, 1);                          // 38
    Season s(hs, 2003);
    Entries e{};
    // Horse 38 has no mark, so standing in two slots it cannot affect who is placed.
    e[5].fill(38);   // slot 6: posts the qualifiers do not take keep what they held
    e[11].fill(38);  // slot 12
    writeentries(s.path(), 190, e);
    const std::string horsesbefore = s.read(files::horses);

    std::string honours;
    // An honour takes two lines, the padded name and the text with the season's year, which is why
    // this Season is given 2003.
    auto honour = [&](int i, const std::string& text) {
        honours += name20("Horse " + std::to_string(i)) + "\r\n" + text + " 2003\r\n";
    };
    // The expected text runs through the records from first to last; the groups were added in this
    // order so that each kind of honour forms one block.
    for (int i = 1; i <= 3; ++i) honour(i, "Qualified for KMR Championship-");
    for (int i = 4; i <= 24; ++i) honour(i, "Qualified for baby race series-");
    for (int i = 25; i <= 37; ++i)
        if (i != 29) honour(i, "Qualified for pacing series-");

    for (int load = 1; load <= 2; ++load) {
        // On the second load the qualifiers already stand in the slots being filled. That must not
        // count as another race, or the heats would come out empty.
        SeasonJobsResult r = s.run(183);
        EXPECT_TRUE(r.failures.empty());
        EXPECT_EQ(r.newsflag, 0);
        Entries got = s.entries(190);
        EXPECT_EQ(slotof(got, 1), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        EXPECT_EQ(slotof(got, 2), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
        EXPECT_EQ(slotof(got, 3), padto({1, 2, 3}, 10));
        EXPECT_EQ(slotof(got, 4), std::vector<int>(10, 0));
        // The freed record 29 leaves no gap: the first ten are 25 to 28 and 30 to 35, and 36 and
        // 37 go on to slot 6.
        EXPECT_EQ(slotof(got, 5), (std::vector<int>{25, 26, 27, 28, 30, 31, 32, 33, 34, 35}));
        EXPECT_EQ(slotof(got, 6), (std::vector<int>{36, 37, 38, 38, 38, 38, 38, 38, 38, 38}));
        for (int slot = 7; slot <= 11; ++slot) EXPECT_EQ(slotof(got, slot), std::vector<int>(10, 0)) << slot;
        EXPECT_EQ(slotof(got, 12), std::vector<int>(10, 38));
        std::string all = honoursheader;
        // The honours file is appended to, so two loads give each qualifier the honour twice.
        for (int k = 0; k < load; ++k) all += honours;
        EXPECT_EQ(s.read(files::honours), all) << "load " << load;
    }
    EXPECT_EQ(s.read(files::horses), horsesbefore);
}

// ---------------------------------------------------------------------------------------
// Day 191: the pacing finalists

TEST(FillPacingFinals, MarksTheHeatFinishersAndPlacesTheFirstTenOfEachInTheFinals) {
    std::vector<HorseRecord> hs(60, horse(pacer, 4));
    // Horse 59 comes after ten finalists in record order. It keeps its mark but finds no place in
    // the slot.
    hs[58].seriesentry = 30;  // an earlier finalist mark beyond the first ten
    Season s(hs);
    // Writes one heat's finishers as consecutive horses: run(61, 5, 6) places Horse 6 to Horse 10.
    // The horses are all four years old, so the finals follow the heat lists and not the ages.
    auto run = [&](int code, int places, int first) {
        for (int p = 1; p <= places; ++p)
            writeheatfinisher(s.path(), code, p, 0, name20("Horse " + std::to_string(first + p - 1)));
    };
    run(60, 5, 1);
    run(61, 5, 6);
    run(70, 5, 20);
    run(71, 5, 25);
    // Five heats with two places each start at 40, 42, 44, 46 and 48 and so send horses 40 to 49.
    for (int code = 50; code <= 54; ++code) run(code, 2, 40 + 2 * (code - 50));
    // A line without a name names nobody, not even a horse whose name was never set.
    appendqualifierlist(s.path(), 3, "\r\n");
    s.world.horses[60].name = std::string(20, ' ');
    // The pacing heats of day 191's source must be read by name, all of them.
    SeasonJobsResult r = s.run(191);
    EXPECT_TRUE(r.failures.empty());
    EXPECT_TRUE(r.horseswritten);
    std::vector<HorseRecord> stored = s.stored();
    for (int i = 1; i <= 60; ++i) {
        // Finalist marks are 10, 20 and 30 for the three groups. Horse 60, whose name is blank,
        // falls through to 0, which shows that the empty line in the list matched nobody.
        int mark = i <= 10 ? 10 : (i >= 20 && i <= 29) ? 20 : (i >= 40 && i <= 49) || i == 59 ? 30 : 0;
        EXPECT_EQ(stored[static_cast<std::size_t>(i)].seriesentry, mark) << i;
    }
    Entries e = s.entries(198);
    EXPECT_EQ(slotof(e, 3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(slotof(e, 4), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(slotof(e, 5), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
}

TEST(FillPacingFinals, AHeatGroupNotRunOnDay190MakesNoFinalistsOfTheDay170Qualifiers) {
    std::vector<HorseRecord> hs;
    // Records 1 to 12 are the babies and 13 to 24 the three-year-olds. Both groups are smaller
    // than their lists, so all 24 qualify on day 170.
    for (int k = 0; k < 12; ++k) hs.push_back(horse(pacer, 2));
    for (int k = 0; k < 12; ++k) hs.push_back(horse(pacer, 3));
    Season s(hs);
    // The days must run in this order: 170 writes the name lists and marks, 183 places the marked
    // horses in the heats, and 190 clears the lists before the heats write them anew.
    s.run(170);
    s.run(183);
    s.run(190);  // the hub's load before the heats takes the day-170 lists away
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(s.folder.exists(qualifierlistname(n)));
    // Heat 60 and both pacing championship heats are run; heat 61 and the pacing series are not.
    for (int p = 1; p <= 5; ++p) writeheatfinisher(s.path(), 60, p, 0, name20("Horse " + std::to_string(p + 2)));
    for (int p = 1; p <= 5; ++p) writeheatfinisher(s.path(), 70, p, 0, name20("Horse " + std::to_string(12 + p)));
    for (int p = 1; p <= 5; ++p) writeheatfinisher(s.path(), 71, p, 0, name20("Horse " + std::to_string(17 + p)));

    for (int load = 1; load <= 2; ++load) {
        SeasonJobsResult r = s.run(191);
        EXPECT_TRUE(r.failures.empty());
        Entries e = s.entries(198);
        // Five finalists and five empty posts: had the day-170 list still been there, the other
        // babies would have filled the final.
        EXPECT_EQ(slotof(e, 3), padto({3, 4, 5, 6, 7}, 10));
        EXPECT_EQ(slotof(e, 4), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
        EXPECT_EQ(slotof(e, 5), std::vector<int>(10, 0));
    }
    std::vector<HorseRecord> stored = s.stored();
    // A horse that qualified but did not finish in a listed place keeps its earlier mark, 1 or 2,
    // and a finalist's mark is replaced by 10 or 20.
    EXPECT_EQ(stored[1].seriesentry, 1);    // qualified, not a finalist
    EXPECT_EQ(stored[3].seriesentry, 10);
    EXPECT_EQ(stored[23].seriesentry, 2);
    EXPECT_EQ(stored[13].seriesentry, 20);
}

// ---------------------------------------------------------------------------------------
// One horse, one race a day: every draw that posts horses passes over one already posted on
// that day in another race and takes the next horse in its order.

TEST(OneRaceADay, OnDay198AVeteransClubInviteeLeavesItsPlaceInThePacingFinalToTheNextFinalist) {
    // The default career prize of 500000 keeps the others out of the Veterans Club, so only the
    // four lowered to 5000 below can be invited.
    std::vector<HorseRecord> hs(14, horse(pacer, 5));
    hs[0].careerprize = 5000;  // the richest in points of all, and modest enough for the Veterans Club
    hs[0].points = 100;
    for (int k = 11; k <= 13; ++k) {
        hs[static_cast<std::size_t>(k)].careerprize = 5000;
        // Horses 12, 13 and 14 get 39, 38 and 37 points, which puts them behind horse 1 in just
        // that order.
        hs[static_cast<std::size_t>(k)].points = static_cast<std::int16_t>(50 - k);
    }
    hs[10].seriesentry = pacingseriesfinalist;  // the eleventh finalist, first to wait
    Season s(hs);
    // The invitation is drawn on day 190 and the finals on 191, so the Veterans Club posting is
    // there first and the final has to give way.
    s.run(190);
    const std::vector<int> veterans = padto({1, 12, 13, 14}, 10);
    EXPECT_EQ(s.read("invite 198.ddd"), numberlines(veterans));
    // The pacing series heats of day 190 send Horse 1 to Horse 10 to the final.
    for (int code = 50; code <= 54; ++code)
        for (int place = 1; place <= 2; ++place)
            writeheatfinisher(s.path(), code, place, 0, name20("Horse " + std::to_string(2 * (code - 50) + place)));
    for (int load = 1; load <= 2; ++load) {
        SeasonJobsResult r = s.run(191);
        EXPECT_TRUE(r.failures.empty());
        const Entries e = s.entries(198);
        // Horse 1 is skipped, the rest move up and the waiting Horse 11 takes the tenth post, so
        // the final is still full.
        EXPECT_EQ(slotof(e, 5), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << load;
        EXPECT_EQ(slotof(e, 9), veterans) << load;
        int starts = 0;
        // Counts horse 1 over all races of the day; a single start means that it was neither
        // posted twice nor dropped.
        for (const auto& race : e) starts += static_cast<int>(std::count(race.begin(), race.end(), 1));
        EXPECT_EQ(starts, 1) << load;
    }
}

TEST(OneRaceADay, AnInvitationPassesOverAHorsePostedInAnotherRaceAndKeepsItsOwnFieldOnReload) {
    std::vector<HorseRecord> hs(12, horse(pacer, 3));
    for (std::size_t k = 0; k < hs.size(); ++k) {
        hs[k].careerwins = 0;
        // Career prizes fall from 20000 for horse 1 to 9000 for horse 12, so horse 1 would be
        // invited first if it were free.
        hs[k].careerprize = static_cast<std::int32_t>(1000 * (20 - k));
    }
    hs[0].owner = playerstable;
    Season s(hs);
    Entries day9{};
    // Slot 2, first post, on the same day as the invitation in slot 6.
    day9[1][0] = 1;  // a computer entry of an earlier day
    writeentries(s.path(), 9, day9);
    for (int load = 1; load <= 2; ++load) {
        SeasonJobsResult r = s.run(2);
        EXPECT_TRUE(r.failures.empty());
        const std::vector<int> invited{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        EXPECT_EQ(s.read("invite 9.ddd"), numberlines(invited)) << load;
        const Entries e = s.entries(9);
        // On the second load horses 2 to 11 already stand in slot 6. Their own race does not count
        // against them, or the list would be empty except for horse 12.
        EXPECT_EQ(slotof(e, 6), invited) << load;
        EXPECT_EQ(slotof(e, 2), padto({1}, 10)) << load;
        // Not invited, so no news of an invitation for the player's horse.
        EXPECT_EQ(r.newsflag, 0);
    }
}

TEST(OneRaceADay, AFinisherPostedInAnotherRaceIsPassedOverForTheNextOnTheList) {
    Season s(std::vector<HorseRecord>(12, horse(pacer, 3)));
    Entries day38{};
    // Slot 1, fifth post. The odd position also shows that the copy leaves the other race as it
    // was.
    day38[0][4] = 3;
    writeentries(s.path(), 38, day38);
    s.folder.write("pacing1.ddd", numberlines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int load = 1; load <= 2; ++load) {
        SeasonJobsResult r = s.run(31);
        EXPECT_TRUE(r.failures.empty());
        // Horse 3 is left out and the next ones move up, so the eleventh on the list gets in and
        // the twelfth does not. This differs from a repeated number, which leaves a zero in its
        // place.
        const std::vector<int> copied{1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
        EXPECT_EQ(s.read("invite 38.ddd"), numberlines(copied)) << load;
        EXPECT_EQ(slotof(s.entries(38), 6), copied) << load;
        EXPECT_EQ(slotof(s.entries(38), 1), padto({0, 0, 0, 0, 3}, 10)) << load;
    }
}

TEST(OneRaceADay, AQualifierPostedInAnotherRaceOfDay190KeepsItsHonourButNotAHeat) {
    std::vector<HorseRecord> hs(3, horse(pacer, 2));
    for (HorseRecord& h : hs) h.seriesentry = babypacerqualified;
    Season s(hs);
    Entries day190{};
    // Index 10 is slot 11, which is none of the slots that day 183 fills, so the entry stays in
    // place.
    day190[10][0] = 2;
    writeentries(s.path(), 190, day190);
    s.run(183);
    const Entries e = s.entries(190);
    // Horse 3 moves up into the second post. Horse 2 has no heat, but the honour is for qualifying
    // and is written all the same.
    EXPECT_EQ(slotof(e, 1), padto({1, 3}, 10));
    EXPECT_EQ(slotof(e, 11), padto({2}, 10));
    EXPECT_NE(s.read(files::honours).find(name20("Horse 2")), std::string::npos);
}
