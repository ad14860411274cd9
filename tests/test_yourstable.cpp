/*
 * Loads a stable window's state from a temporary game folder and checks what its lists, labels,
 * pictures and menus would show. The tests that need particular data edit the folder's record
 * files first and then load, because a later edit reaches the state only through another load.
 * After that, calls such as picking a horse, browsing days or choosing a treatment act on the
 * loaded YourStable, and the tests read its fields back. The last two tests compare the stable
 * file itself, to see when a choice reaches the disk and when the write is refused.
 */
#include "stable/yourstable.hpp"

#include "data/text.hpp"
#include "stablefixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::StableFolder;

namespace {

// Takes the folder as it stands at the call, so every edit to its files has to come first. The
// path is set before the load, which reads from it.
YourStable opened(const StableFolder& f) {
    YourStable ys;
    ys.folder = f.path();
    loadyourstable(ys);
    return ys;
}

// Drops the record numbers and keeps the row order, so a whole list can be compared with its
// expected texts in one check.
std::vector<std::string> texts(const std::vector<HorseRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.text);
    return out;
}

}  // namespace

TEST(YourStable, LoadListsTheStableAsTheFilesHoldIt) {
    StableFolder f(40);
    f.edithorses([](std::vector<HorseRecord>& hs) {
        // The name alone marks the slot as vacant: the list below holds just Horse 4, although
        // this slot still has a next day of 500.
        hs[8].name = padded("Retired", 20);  // a vacated slot of the player's
        hs[8].nextday = 500;
    });
    // A set dead flag does not keep a horse out of List4. Of the two retired horses this one is
    // listed, and as the second written it is record 2, so these records count from one.
    HorseRecord dead = trevalon::testing::horse(3, "Old Timer", 1);
    dead.dead = 1;
    f.retired({trevalon::testing::horse(1, "Gone Away", 2), dead});
    f.editstable([](StableRecord& s) {
        s.cash = -1234567;
        s.feed = 12;
        s.vitamins = 3;
        s.supplies = 0;
        s.freestalls = 7;
        s.equipmentroom = 5;
        s.feedroom = 44;
        s.treatment = 2;
    });
    YourStable ys = opened(f);
    EXPECT_EQ(ys.Label14, "It is Day 40 in 2001      Kestmoor                  Stables");
    EXPECT_EQ(texts(ys.List2), std::vector<std::string>{padded("Horse 4", 20)});
    EXPECT_EQ(ys.List2[0].record, 4);
    EXPECT_EQ(texts(ys.List4), std::vector<std::string>{padded("Old Timer", 20)});
    EXPECT_EQ(ys.List4[0].record, 2);
    EXPECT_EQ(ys.lblTrainer, padded("Trainer 2", 25));
    EXPECT_EQ(ys.lblJockey, "None");
    // The minus sign goes before the dollar sign, and the thousands are grouped after it.
    EXPECT_EQ(ys.lblmoney, "-$1,234,567");
    EXPECT_EQ(ys.lblfeed, "12");
    EXPECT_EQ(ys.lblvitamin, "3");
    EXPECT_EQ(ys.lblsupplies, "0");
    EXPECT_EQ(ys.lblhorsecapacity, "7");
    EXPECT_EQ(ys.lblequipmentcapacity, "5");
    EXPECT_EQ(ys.lblfeedcapacity, "44");
    EXPECT_EQ(ys.ticked, 2);
    EXPECT_TRUE(ys.Stabletreatment);
    EXPECT_EQ(ys.currentday, 40);
    EXPECT_FALSE(ys.dayview);
    EXPECT_FALSE(ys.Label25);
    // Nothing is picked right after a load, so the entries that act on a horse start disabled;
    // pickhorse turns them on.
    EXPECT_FALSE(ys.mnuRetire);
    EXPECT_FALSE(ys.History);
    EXPECT_FALSE(stablemenuenabled(ys, StableMenu::History));
    EXPECT_FALSE(stablemenuenabled(ys, StableMenu::mnuTimeHorse));
}

TEST(YourStable, FacilitiesShowAPictureFromOneAndTheNumberFromTwo) {
    struct Case {
        int value;
        bool picture;
        bool number;
    };
    // The cases sit on both sides of each threshold: 0 shows nothing, 1 a picture alone, 2 a
    // picture with "2", and 17 stands for larger counts.
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{17, true, true}}) {
        StableFolder f;
        f.editstable([&](StableRecord& s) {
            s.sliders = static_cast<std::int16_t>(c.value);
            s.hands = c.value;
            s.practicetrack = static_cast<std::int16_t>(c.value);
        });
        YourStable ys = opened(f);
        for (Facility fac : {Facility::sliders, Facility::hands}) {
            const FacilityShown& s = ys.facilities[static_cast<std::size_t>(fac)];
            EXPECT_EQ(s.picture, c.picture) << c.value;
            EXPECT_EQ(s.number, c.number) << c.value;
            EXPECT_EQ(s.count, c.number ? std::to_string(c.value) : "") << c.value;
        }
        // The practice track has a picture and never a number.
        const FacilityShown& track = ys.facilities[static_cast<std::size_t>(Facility::practicetrack)];
        EXPECT_EQ(track.picture, c.value >= 1);
        EXPECT_FALSE(track.number);
        EXPECT_FALSE(ys.facilities[static_cast<std::size_t>(Facility::stables)].picture);
    }
}

// With a stable building the choice is refused, not just hidden: choosetreatment with 3 leaves
// ticked at 0. The stored 7 matches no menu entry, so it loads as 0 too.
TEST(YourStable, AStableBuildingHidesTheTreatmentMenuAndAnOddTreatmentTicksNone) {
    StableFolder f;
    f.editstable([](StableRecord& s) {
        s.stables = 1;
        s.treatment = 7;
    });
    YourStable ys = opened(f);
    EXPECT_FALSE(ys.Stabletreatment);
    EXPECT_EQ(ys.ticked, 0);
    choosetreatment(ys, 3);
    EXPECT_EQ(ys.ticked, 0) << "the treatment cannot be changed";
}

TEST(YourStable, LoadReadsOnPastMissingFiles) {
    trevalon::testing::GameFolder empty;
    YourStable ys;
    ys.folder = empty.path();
    loadyourstable(ys);
    EXPECT_TRUE(ys.List2.empty());
    EXPECT_TRUE(ys.List4.empty());
    EXPECT_EQ(ys.lblTrainer, "None");
    EXPECT_EQ(ys.lblJockey, "None");
    EXPECT_EQ(ys.lblmoney, "$0");
    // Loading must not create the files it failed to find.
    EXPECT_TRUE(empty.snapshot().empty());

    // A short horse.dat lists what it holds; a retired count without retired.dat lists none.
    StableFolder f;
    // Five whole records are numbers 0 to 4, so Horse 4 is the last one that can still be read.
    f.write(files::horses, f.read(files::horses).substr(0, 5 * HorseRecord::length));
    writeretiredcount(f.path(), 3);
    YourStable part = opened(f);
    EXPECT_EQ(texts(part.List2), std::vector<std::string>{padded("Horse 4", 20)});
    EXPECT_TRUE(part.List4.empty());
    EXPECT_EQ(part.lblTrainer, padded("Trainer 2", 25));
}

TEST(YourStable, DayViewTitlesRowsAndBrowsing) {
    StableFolder f(5);
    std::vector<int> codes{1, 2, 55, 3, 4, 5, 6, 7, 8, 9, 1, 2};
    Entries e{};
    // Ten posts are filled from eight horses: posts 0 to 7 take horses 1 to 8, and posts 8 and 9
    // take 1 and 2 again.
    for (int p = 0; p < 10; ++p) e[0][static_cast<std::size_t>(p)] = (p % 8) + 1;  // a full race
    // The other posts of this race stay 0, which means no horse: such a row has an empty text and
    // record 0.
    e[1][3] = 2;
    f.raceday(5, codes, e);
    std::vector<int> odd = codes;
    odd[3] = 18;   // titled nowhere in the day view: the caption stays as it was
    odd[4] = 777;  // no such code
    f.raceday(198, odd);
    f.raceday(1, std::vector<int>(24, 999));

    YourStable ys = opened(f);
    EXPECT_EQ(ys.Race[2], "KMR Pacing Championship");
    // Kept from day 5, to compare after moving to day 198, where the codes at these two places
    // give no title.
    const std::string before3 = ys.Race[3], before4 = ys.Race[4];
    for (int p = 0; p < 10; ++p) EXPECT_EQ(ys.List1[0][static_cast<std::size_t>(p)].text, padded("Horse " + std::to_string(p % 8 + 1), 20));
    EXPECT_EQ(ys.List1[1][3].record, 2);
    EXPECT_EQ(ys.List1[1][0].text, "");
    EXPECT_EQ(ys.List1[1][0].record, 0);

    browseday(ys, +1);
    EXPECT_EQ(ys.currentday, 5) << "browsing needs the day view shown";
    showschedule(ys);
    EXPECT_EQ(ys.Label7, "Day # 5");
    EXPECT_EQ(ys.schedulewho, "Scheduling for: ");
    EXPECT_FALSE(ys.List4visible);
    // Set directly to reach the edge of the calendar: back from day 1 wraps to 198, and forward
    // from 198 returns to 1.
    ys.currentday = 1;
    browseday(ys, -1);
    EXPECT_EQ(ys.currentday, 198);
    EXPECT_EQ(ys.Label7, "Day # 198");
    EXPECT_EQ(ys.Race[3], before3);
    EXPECT_EQ(ys.Race[4], before4);
    EXPECT_EQ(ys.List1[0][0].text, "") << "the rows are cleared for the new day";
    browseday(ys, +1);
    EXPECT_EQ(ys.currentday, 1);
    EXPECT_EQ(ys.Race[0], "Track is Dark");
}

// Both rows read "Twin", so a lookup by name would find record 4 twice. Row 0 must lead to record
// 4 with 11 races, and row 1 to record 8 with 22.
TEST(YourStable, PickShowsTheRecordTheRowWasBuiltFromWhenNamesRepeat) {
    StableFolder f;
    f.edithorses([](std::vector<HorseRecord>& hs) {
        hs[4].name = padded("Twin", 20);
        hs[4].races = 11;
        hs[4].wins = 4;
        hs[4].prize = 123456;
        hs[4].careerprize = 2000000;
        hs[4].nextday = 0;
        hs[8].name = padded("Twin", 20);
        hs[8].races = 22;
        hs[8].gait = 1;
        hs[8].nextday = 17;
    });
    YourStable ys = opened(f);
    ASSERT_EQ(ys.List2.size(), 2u);
    pickhorse(ys, 0);
    EXPECT_EQ(ys.figures.lblraces, "11");
    EXPECT_EQ(ys.figures.lblwin, "4");
    EXPECT_EQ(ys.figures.lblprize, "$123,456");
    EXPECT_EQ(ys.figures.lblcareerprize, "$2,000,000");
    EXPECT_EQ(ys.figures.lblgait, "Pacer");
    EXPECT_EQ(ys.figures.lblscheduled, "Next day scheduled:  0");
    EXPECT_EQ(ys.figures.Label21, "4");
    EXPECT_EQ(ys.schedulewho, "Scheduling for: " + padded("Twin", 20));
    EXPECT_TRUE(ys.mnuRetire);
    EXPECT_TRUE(stablemenuenabled(ys, StableMenu::History));
    EXPECT_TRUE(stablemenuenabled(ys, StableMenu::mnuTimeHorse));
    pickhorse(ys, 1);
    EXPECT_EQ(ys.figures.lblraces, "22");
    EXPECT_EQ(ys.figures.lblgait, "Trotter");
    EXPECT_EQ(ys.figures.lblscheduled, "Next day scheduled:  17");
    EXPECT_EQ(pickedrecord(ys), 8);
}

TEST(YourStable, TypeWords) {
    struct Case {
        int age, sex, gelded;
        const char* word;
    };
    // The words change at age three. Gelding counts only from then on, so a gelded two-year-old is
    // still a Colt.
    for (Case c : {Case{2, 1, 0, "Colt"}, Case{2, 1, 1, "Colt"}, Case{1, 2, 0, "Filly"}, Case{3, 1, 0, "Horse"},
                   Case{3, 1, 1, "Gelding"}, Case{9, 2, 0, "Mare"}}) {
        HorseRecord h;
        h.age = static_cast<std::int16_t>(c.age);
        h.sex = static_cast<std::int16_t>(c.sex);
        h.gelded = static_cast<std::int16_t>(c.gelded);
        EXPECT_EQ(typeword(h), c.word) << c.age << " " << c.sex << " " << c.gelded;
    }
}

TEST(YourStable, TheTreatmentIsWrittenOnlyByExit) {
    StableFolder f;
    f.editstable([](StableRecord& s) { s.treatment = 1; });
    YourStable ys = opened(f);
    const std::string before = f.read(files::stables);
    choosetreatment(ys, 3);
    EXPECT_EQ(ys.ticked, 3);
    EXPECT_EQ(f.read(files::stables), before);
    // Leaving any other way is loading afresh: the choice is gone.
    YourStable again = opened(f);
    EXPECT_EQ(again.ticked, 1);
    // The first state still holds the choice of 3 in memory, whatever was loaded since, and saving
    // it is what changes the file.
    saveyourstable(ys);
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    EXPECT_EQ(ss[1].treatment, 3);
    // Putting the old value back and encoding all four records lets one comparison cover every
    // other byte of the file.
    ss[1].treatment = 1;
    EXPECT_EQ(encoderecords(ss, 4), before) << "nothing else changes";
}

TEST(YourStable, ExitNeverWritesBackAStableFileItCouldNotReadWhole) {
    StableFolder f;
    const std::string whole = f.read(files::stables);
    // Two of the four records remain. The load still returns, but notes in stablesread that the
    // file was short; the save then throws and leaves the shortened file as it was.
    f.write(files::stables, whole.substr(0, 2 * StableRecord::length));
    YourStable ys = opened(f);
    EXPECT_FALSE(ys.stablesread);
    EXPECT_THROW(saveyourstable(ys), FileError);
    EXPECT_EQ(f.read(files::stables), whole.substr(0, 2 * StableRecord::length));
}
