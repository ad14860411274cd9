/*
 * Checks entering a horse by hand for a race: which refusal wins when several apply, what a
 * successful entry writes, and how the current day comes to count as raced. Most tests start from
 * a fixture that fills a game folder first and then takes the stable window through load, pick,
 * schedule and day view, since an entry works on the state those calls leave behind.
 * handentryrefusal gives the reason as text, empty when the entry may go ahead, and handentry
 * turns that into a message or into changes on disk. Folder snapshots taken before and after show
 * what was written.
 */
#include "stable/handentry.hpp"

#include "data/text.hpp"
#include "stablefixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::StableFolder;

namespace {

// The player's horse 4 picked, the day view of day 30 shown; every slot's code is `code`
// and posts 1..3 of every race are taken.
struct Entering {
    // The race day has to be in the folder before showraces reads it, and the horse is picked
    // before the schedule and day view open. The 0 given to pickhorse is a row of the player's
    // list, which leads to record 4.
    explicit Entering(int code = 1, int theday = 5, int theyear = 2001) : f(theday, theyear) {
        Entries e{};
        for (auto& race : e) race[0] = 1, race[1] = 2, race[2] = 3;
        f.raceday(30, std::vector<int>(12, code), e);
        ys.folder = f.path();
        loadyourstable(ys);
        pickhorse(ys, 0);
        showschedule(ys);
        ys.currentday = 30;
        showraces(ys, 30);
    }
    // This is the copy in memory. A test that changes age, gait or nextday here steers the refusal
    // without touching the files, so a folder snapshot stays comparable.
    HorseRecord& horse() { return ys.world.horses[4]; }
    StableFolder f;
    YourStable ys;
};

}  // namespace

TEST(HandEntry, RefusalsInTheirOrder) {
    // Rows count from 0, so rows 0 to 2 are the taken posts and row 5 is free. theday is the
    // game's own day, while shownday is the day being entered for.
    struct Case {
        const char* what;
        int code;
        int age, gait, nextday;
        int theday, theyear, shownday;
        bool raced;
        int row;
        bool pick;
        const char* message;
    };
    // Many rows break more than one rule, and the expected text shows which is tested first. A
    // 2-year-old on dark day code 999 hears about its age, not the dark day, and a trotter in code
    // 60 gets the trotter message although code 50 alone asks for a qualification. A nextday of 2
    // still counts as entered on day 5. The last four rows have an empty message and must be
    // accepted.
    const Case cases[] = {
        {"a taken row, even without a pick", 1, 4, 2, 0, 5, 2001, 30, false, 0, false, takenslotmessage},
        {"no pick", 1, 4, 2, 0, 5, 2001, 30, false, 5, false, nohorsemessage},
        {"a 2-year-old on a dark day", 999, 2, 2, 0, 5, 2001, 30, false, 5, true, twoyearoldmessage},
        {"a yearling in a baby race", 40, 1, 2, 0, 5, 2001, 30, false, 5, true, tooyoungmessage},
        {"a 3-year-old trotter in a baby trot", 140, 3, 1, 0, 5, 2001, 30, false, 5, true, overtwomessage},
        {"a 2-year-old trotter in a baby pace", 40, 2, 1, 0, 5, 2001, 30, false, 5, true, trottermessage},
        {"a trotter in a trot series heat below 100", 60, 4, 1, 0, 5, 2001, 30, false, 5, true, trottermessage},
        {"a 2-year-old pacer in a baby trot", 140, 2, 2, 0, 5, 2001, 30, false, 5, true, pacermessage},
        {"day 1 of a later season", 1, 4, 2, 0, 1, 2002, 30, false, 5, true, dayonemessage},
        {"a dark day", 999, 4, 2, 0, 5, 2001, 30, false, 5, true, darkdaymessage},
        {"a series heat", 50, 4, 2, 0, 5, 2001, 30, false, 5, true, qualifymessage},
        {"a series final", 99, 4, 2, 0, 5, 2001, 30, false, 5, true, qualifymessage},
        {"a trot code of the closed range", 150, 4, 1, 0, 5, 2001, 30, false, 5, true, qualifymessage},
        {"the top of the closed trot range", 199, 4, 1, 0, 5, 2001, 30, false, 5, true, qualifymessage},
        {"an invitational", 201, 4, 2, 0, 5, 2001, 30, false, 5, true, qualifymessage},
        {"the June Bug series", 222, 4, 2, 0, 5, 2001, 30, false, 5, true, qualifymessage},
        {"entered for a coming day", 1, 4, 2, 44, 5, 2001, 30, false, 5, true, scheduledmessage},
        {"entered for a day gone by", 1, 4, 2, 2, 5, 2001, 30, false, 5, true, scheduledmessage},
        {"a day before the current day", 1, 4, 2, 0, 31, 2001, 30, false, 5, true, pastdaymessage},
        {"the current day once it has raced", 1, 4, 2, 0, 30, 2001, 30, true, 5, true, pastdaymessage},
        {"the year's last day, which races no more", 0, 4, 2, 0, 199, 2001, 199, false, 5, true, pastdaymessage},
        {"the current day before it races", 1, 4, 2, 0, 30, 2001, 30, false, 5, true, ""},
        {"a coming day", 101, 4, 1, 0, 5, 2001, 30, false, 5, true, ""},
        {"a baby pace for a 2-year-old pacer", 40, 2, 2, 0, 5, 2001, 30, false, 5, true, ""},
        {"day 1 of the first season, for another day", 1, 4, 2, 0, 1, 2001, 30, false, 5, true, ""},
    };
    for (const Case& c : cases) {
        Entering e(c.code, c.theday, c.theyear);
        e.horse().age = static_cast<std::int16_t>(c.age);
        e.horse().gait = static_cast<std::int16_t>(c.gait);
        e.horse().nextday = static_cast<std::int16_t>(c.nextday);
        if (!c.pick) e.ys.picked = -1;
        // Set after the day view was filled, so the posts stay those of day 30 while the date
        // rules judge this day.
        e.ys.currentday = c.shownday;
        HandEntryDay day{c.raced};
        EXPECT_EQ(handentryrefusal(e.ys, 3, c.row, day), c.message) << c.what;
        const auto before = e.f.snapshot();
        RecordingDialogs d;
        const bool entered = handentry(e.ys, d, 3, c.row, day);
        // An empty message and a true result must go together, so the refusal text and the entry
        // cannot drift apart.
        EXPECT_EQ(entered, std::string(c.message).empty()) << c.what;
        if (!entered) {
            EXPECT_EQ(d.messages, std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(e.f.snapshot(), before) << c.what << ": a refusal changes nothing";
        }
    }
}

TEST(HandEntry, TheFirstEmptyPostTakesTheHorseAndTheFilesAreWritten) {
    Entering e;
    Entries posts = readentries(e.f.path(), 30);
    posts[6] = {0, 0, 5, 6, 0, 0, 0, 0, 0, 0};  // posts 1 and 2 empty too
    writeentries(e.f.path(), 30, posts);
    // The fixture filled the view before the posts were rewritten, so it is shown again to match
    // the file.
    showraces(e.ys, 30);
    const std::string horsesbefore = e.f.read(files::horses);
    RecordingDialogs d;
    // Row 4 is clicked, but the horse goes to index 0, the first empty post of race 6.
    ASSERT_TRUE(handentry(e.ys, d, 6, 4, {}));
    EXPECT_TRUE(d.messages.empty());
    Entries after = readentries(e.f.path(), 30);
    EXPECT_EQ(after[6], (std::array<int, 10>{4, 0, 5, 6, 0, 0, 0, 0, 0, 0}));
    posts[6][0] = 4;
    EXPECT_EQ(after, posts) << "no other race changes";
    auto hs = loadrecords<HorseRecord>(e.f / files::horses, 8);
    EXPECT_EQ(hs[4].nextday, 30);
    // Putting the one expected change back and encoding again must give the old bytes, so a change
    // to another field shows up.
    hs[4].nextday = 0;
    EXPECT_EQ(encoderecords(hs, 8), horsesbefore) << "only the next day of the horse changes";
    EXPECT_EQ(e.ys.List1[6][0].text, padded("Horse 4", 20)) << "the day view shows the entry";
    // The horse is now scheduled.
    EXPECT_EQ(handentryrefusal(e.ys, 6, 1), scheduledmessage);
}

TEST(HandEntry, EntersTheRecordOfTheRowWhenTwoHorsesShareAName) {
    // The fixture is not used here because the names must be in the horse file before
    // loadyourstable reads it.
    StableFolder f;
    f.edithorses([](std::vector<HorseRecord>& hs) {
        hs[4].name = padded("Twin", 20);
        hs[8].name = padded("Twin", 20);
    });
    f.raceday(30, std::vector<int>(12, 1));
    YourStable ys;
    ys.folder = f.path();
    loadyourstable(ys);
    pickhorse(ys, 0);
    showschedule(ys);
    ys.currentday = 30;
    showraces(ys, 30);
    RecordingDialogs d;
    ASSERT_TRUE(handentry(ys, d, 0, 0, {}));
    EXPECT_EQ(readentries(f.path(), 30)[0][0], 4);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 8);
    EXPECT_EQ(hs[4].nextday, 30);
    EXPECT_EQ(hs[8].nextday, 0);
}

TEST(HandEntry, AnEntryFileThatCannotBeReadIsAnErrorAndNothingIsWritten) {
    Entering e;
    e.f.write(entryname(30), " 1 \r\n 2 \r\n");
    // The view opens on the cut file without an error. The entry itself must throw, so that a
    // partly read file is not written back over the old one.
    showraces(e.ys, 30);
    const auto before = e.f.snapshot();
    RecordingDialogs d;
    EXPECT_THROW(handentry(e.ys, d, 0, 5, {}), FileError);
    EXPECT_EQ(e.f.snapshot(), before);
}

TEST(HandEntry, TheCurrentDayCountsAsRacedOnceARaceOfItIsSettled) {
    Entering e(1, 30);
    EXPECT_FALSE(handentryday(e.ys).currentdayraced);
    // Progress counts only when its day is the game's day, here 30, so this record of day 29
    // leaves the flag false.
    RaceDayProgress other{29, 2001, 4, {}};
    writeracedayprogress(e.f.path(), other);
    EXPECT_FALSE(handentryday(e.ys).currentdayraced) << "another day's progress says nothing of this one";
    writeracedayprogress(e.f.path(), RaceDayProgress{30, 2001, 2, {}});
    ASSERT_TRUE(handentryday(e.ys).currentdayraced);
    EXPECT_EQ(handentryrefusal(e.ys, 6, 4, handentryday(e.ys)), pastdaymessage);
}
