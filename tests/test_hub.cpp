/*
 * Starts the season's main screen over small game folders and checks what it offers, shows and
 * writes. A test writes a SmallWorld into a GameFolder, overwrites single files where it needs to,
 * and starts the hub last, because start-up reads the files and sets the controls from them.
 * Clicks, day moves and the timer then work on that Hub, and their effect is read from its fields
 * or from the files. For damaged folders, a snapshot taken before the hub runs is compared with
 * one taken afterwards, to show that nothing was written.
 */
#include "season/hub.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/textio.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// The folder has to be set before start-up, which reads everything from there. The fixed seed
// makes each run alike. The generator ends with this function, so calls that need random numbers
// later bring their own.
Hub starthub(const GameFolder& f, RecordingDialogs& d) {
    Rng rng(7);
    Hub hub;
    hub.folder = f.path();
    hubstartup(hub, d, rng);
    return hub;
}

// Day, auction flag and cash are the input. The booleans are the expected state of the controls,
// and broke tells whether the message about the money must appear.
struct Situation {
    int day;
    int auctionflag;
    std::int32_t cash;
    bool goRaces, auction, endyear, lblAuction, broke;
};

// Empty on purpose: it only gives the parameterized tests their parameter type.
class HubSituation : public ::testing::TestWithParam<Situation> {};

}  // namespace

TEST_P(HubSituation, MenusAndNoticesFollowTheDayTheAuctionAndTheCash) {
    const Situation& s = GetParam();
    GameFolder f;
    SmallWorld w;
    w.day = s.day;
    w.playercash = s.cash;
    w.writeto(f);
    writeswitch(f / files::auctionover, s.auctionflag);
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    EXPECT_TRUE(hub.gamepresent);
    EXPECT_EQ(hub.controls.goRaces, s.goRaces);
    EXPECT_EQ(hub.controls.Auction, s.auction);
    EXPECT_EQ(hub.controls.Endyear, s.endyear);
    EXPECT_EQ(hub.controls.lblAuction, s.lblAuction);
    if (s.broke)
        EXPECT_EQ(d.messages, std::vector<std::string>{brokemessage});
    else
        EXPECT_TRUE(d.messages.empty());
    // The switch has not been turned on here, so the timer must stay quiet even in the rows where
    // racing is open.
    EXPECT_EQ(hubtimerfires(hub), false) << "auto-advance is off";
}

// Day 1 belongs to the auction, and racing opens there once the flag is 1. Days 2 to 198 are for
// racing and day 199 offers only the year end. The cash limit lies between -25000, which may still
// race, and -25001, which may not. Being broke closes the races but leaves the auction and the
// year end open.
INSTANTIATE_TEST_SUITE_P(
    Days, HubSituation,
    ::testing::Values(
        // day, flag, cash, goRaces, Auction, Endyear, lblAuction, broke
        Situation{1, 0, 5000, false, true, false, true, false},
        Situation{1, 1, 5000, true, true, false, false, false},
        Situation{2, 0, 5000, true, false, false, false, false},
        Situation{198, 1, 5000, true, false, false, false, false},
        Situation{199, 0, 5000, false, false, true, false, false},
        Situation{50, 0, -25000, true, false, false, false, false},
        Situation{50, 0, -25001, false, false, false, false, true},
        Situation{1, 1, -25001, false, true, false, false, true},
        Situation{199, 0, -30000, false, false, true, false, true}));

TEST(Hub, CaptionJoinsDayYearAndTheTrimmedStableName) {
    // The name loses its padding on both sides before the last word is joined on, and the run of
    // blanks after the year is part of the caption.
    EXPECT_EQ(hubinfo(5, 2001, "  Kestmoor Farms           "), "It is Day 5 in 2001      Kestmoor Farms Stables");
    GameFolder f;
    SmallWorld w;
    w.day = 23;
    w.year = 2003;
    w.writeto(f);
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    EXPECT_EQ(hub.controls.info, "It is Day 23 in 2003      Kestmoor Stables");
    EXPECT_EQ(hub.currentday, 23);
    EXPECT_EQ(hub.playertrainer, 2);
}

TEST(Hub, TheAuctionFlagIsClearedFromDayElevenOn) {
    // Days 10 and 11 stand on either side of the limit, and 150 shows that the flag is cleared on
    // any later start, not just on the day itself.
    for (int day : {10, 11, 150}) {
        GameFolder f;
        SmallWorld w;
        w.day = day;
        w.writeto(f);
        writeswitch(f / files::auctionover, 1);
        RecordingDialogs d;
        starthub(f, d);
        EXPECT_EQ(f.read(files::auctionover), day > 10 ? " 0 \r\n" : " 1 \r\n") << "day " << day;
    }
}

TEST(Hub, DayNavigationWrapsToTheOtherEndOfTheSeason) {
    struct Move {
        int from, step, to;
    };
    // A step past the end goes to the first or last day and does not carry the rest over: 195 + 7
    // is 202 and gives 1, not 4, and 3 - 7 is -4 and gives 198. Landing exactly on 198 or 1 stays
    // there.
    for (Move m : {Move{198, 1, 1}, Move{1, -1, 198}, Move{195, 7, 1}, Move{3, -7, 198}, Move{100, 7, 107},
                   Move{8, -7, 1}, Move{191, 7, 198}}) {
        EXPECT_EQ(boundday(m.from + m.step), m.to) << m.from << " + " << m.step;
    }
    GameFolder f;
    SmallWorld w;
    w.day = 198;
    w.writeto(f);
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    hubmoveday(hub, 1);
    EXPECT_EQ(hub.currentday, 1);
    hubmoveday(hub, -7);
    EXPECT_EQ(hub.currentday, 198);
}

TEST(Hub, DayNavigationIsIdleWhileRacingIsClosed) {
    // On day 1 the auction is still to come, and on day 199 the season is over. Without the check,
    // a step from 199 would wrap to day 1.
    for (int day : {1, 199}) {
        GameFolder f;
        SmallWorld w;
        w.day = day;
        w.writeto(f);
        RecordingDialogs d;
        Hub hub = starthub(f, d);
        hubmoveday(hub, 1);
        EXPECT_EQ(hub.currentday, day);
    }
}

TEST(Hub, AutoAdvanceLabelsWriteTheSwitchAndTheTimerFiresOnlyOnRaceDays) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    hubautoadvance(hub, true);
    EXPECT_EQ(f.read(files::autoadvance), " 1 \r\n");
    EXPECT_EQ(hub.autoadvance, 1);
    // A second start shows that the setting is read from the file and does not live in the old Hub
    // alone.
    hub = starthub(f, d);
    EXPECT_EQ(hub.autoadvance, 1);
    hubautoadvance(hub, false);
    EXPECT_EQ(f.read(files::autoadvance), " 0 \r\n");
    EXPECT_FALSE(hubtimerfires(hub));

    struct Case {
        int day, flag;
        std::int32_t cash;
        bool fires;
    };
    // The switch is on in all these rows, so the day and the cash decide. Day 1 does not fire even
    // with the auction over, although the menu for the races is open then. Days 2 and 198 are the
    // first and last that fire.
    for (Case c : {Case{1, 1, 0, false}, Case{2, 0, 0, true}, Case{198, 0, 0, true}, Case{199, 0, 0, false},
                   Case{50, 0, -25001, false}}) {
        GameFolder g;
        SmallWorld v;
        v.day = c.day;
        v.playercash = c.cash;
        v.writeto(g);
        writeswitch(g / files::auctionover, c.flag);
        // This has to be written before the start, which is when the hub picks the switch up.
        writeswitch(g / files::autoadvance, 1);
        RecordingDialogs dd;
        Hub h = starthub(g, dd);
        // Until the raceway can be reached the menu stays disabled and the timer with it.
        EXPECT_EQ(hubtimerfires(h), c.fires) << "day " << c.day;
    }
}

TEST(Hub, ARaceListClickHandsTheNameOnInPassDat) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    // The names are put straight into the view, so the click is tested without a race card or
    // entries on file.
    hub.controls.view.rows[3][4] = "Copper Lane         ";
    hub.controls.view.rows[3][5] = "Short";
    EXPECT_TRUE(hubraceclick(hub, 3, 4));
    EXPECT_EQ(f.read(files::pass), "Copper Lane         ");
    EXPECT_TRUE(hubraceclick(hub, 3, 5));
    // The name is filled up to 20 characters, here 5 letters and 15 blanks.
    EXPECT_EQ(f.read(files::pass), std::string("Short") + std::string(15, ' '));
    hub.controls.view.rows[3][6] = "";
    EXPECT_FALSE(hubraceclick(hub, 3, 6));
    // The rows run from 0 to 11, so 12 lies just past the last. Neither this click nor the one on
    // an empty name may replace the name handed on before.
    EXPECT_FALSE(hubraceclick(hub, 12, 0));
    EXPECT_EQ(f.read(files::pass), std::string("Short") + std::string(15, ' '));
}

TEST(Hub, WithoutAGameOnlyNewGameAndQuitAreOffered) {
    GameFolder f;
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    EXPECT_FALSE(hub.gamepresent);
    for (HubMenu m : {HubMenu::Auction, HubMenu::Endyear, HubMenu::goRaces, HubMenu::pacingleaders,
                      HubMenu::hrsTransactions, HubMenu::rtdHorses, HubMenu::View, HubMenu::Yourstable,
                      HubMenu::mnuRecords, HubMenu::mnuLeaders})
        EXPECT_FALSE(hubmenuenabled(hub, m));
    EXPECT_TRUE(hubmenuenabled(hub, HubMenu::Quit));
    EXPECT_TRUE(hubmenuenabled(hub, HubMenu::Newgame));
    EXPECT_TRUE(f.snapshot().empty()) << "nothing may be written without a game";
}

namespace {
// A plain function pointer is enough because the lambdas capture nothing, and the folder to damage
// comes in as the argument.
struct BadFolder {
    const char* what;
    void (*spoil)(const GameFolder&);
};
}  // namespace

TEST(Hub, StartUpReadsOnPastBadFilesAndWritesNothingBack) {
    const BadFolder cases[] = {
        {"no state file", [](const GameFolder& f) { std::filesystem::remove(f / files::state); }},
        {"short horse.dat",
         [](const GameFolder& f) { f.write(files::horses, f.read(files::horses).substr(0, HorseRecord::length * 3 + 50)); }},
        {"no horse.dat", [](const GameFolder& f) { std::filesystem::remove(f / files::horses); }},
        {"non-number in the state file",
         [](const GameFolder& f) { f.write(files::state, " 5 \r\n 2001 \r\nKestmoor\r\n eight \r\n 3 \r\n 4 \r\n 5 \r\n"); }},
        {"state file cut short", [](const GameFolder& f) { f.write(files::state, " 5 \r\n 20"); }},
        {"counts beyond the capacities",
         [](const GameFolder& f) {
             f.write(files::state, " 5 \r\n 2001 \r\nKestmoor\r\n 2001 \r\n 201 \r\n 101 \r\n 401 \r\n 0 \r\n 0 \r\n 0 \r\n");
         }},
        {"negative counts",
         [](const GameFolder& f) {
             f.write(files::state, " 5 \r\n 2001 \r\nKestmoor\r\n-8 \r\n-3 \r\n-4 \r\n-5 \r\n 0 \r\n 0 \r\n 0 \r\n");
         }},
        {"counts beyond the files",
         [](const GameFolder& f) {
             f.write(files::state, " 5 \r\n 2001 \r\nKestmoor\r\n 900 \r\n 150 \r\n 90 \r\n 300 \r\n 0 \r\n 0 \r\n 0 \r\n");
         }},
        {"empty stable.dat", [](const GameFolder& f) { f.write(files::stables, ""); }},
        {"an entry beyond horse.dat and an unknown race code",
         [](const GameFolder& f) {
             writeracecard(f.path(), 5, {1, 2, 3, 77, 5, 6, 7, 8, 9, 10, 11, 12});
             Entries e{};
             // The world has eight horses, so 999 lies beyond the list and -4 before it. Drawing
             // the day must not use either as an index.
             e[0] = {1, 2, 999, 3, -4, 0, 0, 0, 0, 0};
             writeentries(f.path(), 5, e);
         }},
        {"garbage switches",
         [](const GameFolder& f) {
             f.write(files::auctionover, "yes\r\n");
             f.write(files::autoadvance, "");
         }},
    };
    for (const BadFolder& c : cases) {
        GameFolder f;
        SmallWorld w;
        w.writeto(f);
        c.spoil(f);
        // Taken after the damage was done, so that only what the hub itself writes can make a
        // difference.
        auto before = f.snapshot();
        RecordingDialogs d;
        Hub hub = starthub(f, d);
        // Moving the day goes through the view once more, so the bad data is met after start-up as
        // well.
        hubmoveday(hub, 1);
        EXPECT_EQ(f.snapshot(), before) << c.what;
        EXPECT_LE(hub.world.horses.size(), static_cast<std::size_t>(maxhorses) + 1) << c.what;
        // The list holds the count, limited to the range from 0 to maxhorses, plus the unused
        // element 0. A count of -8 therefore leaves one element, and too large a count cannot grow
        // the list past its limit.
        EXPECT_EQ(hub.world.horses.size(), static_cast<std::size_t>(std::max(0, std::min(hub.world.state.numhorses, maxhorses)) + 1))
            << c.what;
        EXPECT_EQ(hub.autoadvance, 0) << c.what;
    }
}

TEST(Hub, AShortRecordFileIsReadAsFarAsItGoesAndMarkedUnread) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    // Three whole records and 50 bytes of the fourth are left. The third is read as usual, and the
    // piece of the fourth is dropped, which leaves that horse blank with id 0.
    f.write(files::horses, f.read(files::horses).substr(0, HorseRecord::length * 3 + 50));
    RecordingDialogs d;
    Hub hub = starthub(f, d);
    EXPECT_FALSE(hub.horsesread);
    EXPECT_TRUE(hub.stablesread);
    // Eight horses and element 0. The size still follows the state file's count, not the shorter
    // file, and is asserted because the next lines index into the list.
    ASSERT_EQ(hub.world.horses.size(), 9u);
    EXPECT_EQ(hub.world.horses[3].id, 3);
    EXPECT_EQ(hub.world.horses[4].id, 0);
}

TEST(Hub, TheDayViewIsDrawnAtStartUpExceptOnTheYearEndAndOnLaterAuctionDays) {
    struct Case {
        int day, year;
        bool drawn;
    };
    // Day 1 is drawn in 2001 but not in 2002, so the year matters on auction days and not just the
    // day.
    for (Case c : {Case{5, 2001, true}, Case{1, 2001, true}, Case{1, 2002, false}, Case{199, 2001, false}}) {
        GameFolder f;
        SmallWorld w;
        w.day = c.day;
        w.year = c.year;
        w.writeto(f);
        writeracecard(f.path(), c.day, std::vector<int>(12, 999));
        writeentries(f.path(), c.day, Entries{});
        RecordingDialogs d;
        Hub hub = starthub(f, d);
        // A dark day has a title of its own, so an empty title can only mean that the view was not
        // drawn.
        EXPECT_EQ(hub.controls.view.titles[0], c.drawn ? "Track is Dark" : "") << c.day << "/" << c.year;
        EXPECT_EQ(hub.controls.view.whatday, c.drawn ? "Showing races for day #" + signednumber(c.day) : "");
    }
}

TEST(Hub, GoingToTheRacesEntersTheComputerHorsesAndWritesThemBack) {
    GameFolder f;
    SmallWorld w;
    w.day = 5;
    w.writeto(f);
    // Cards and empty entries for days 1 to 12 cover the current day 5 and the days 6 to 10 on
    // which a horse may be entered.
    for (int d = 1; d <= 12; ++d) {
        writeracecard(f.path(), d, std::vector<int>(12, 3));
        writeentries(f.path(), d, Entries{});
    }
    RecordingDialogs dialogs;
    Hub hub = starthub(f, dialogs);
    std::vector<std::string> progress;
    Rng rng(11);
    hubgoraces(hub, rng, [&](const std::string& line) { progress.push_back(line); });
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), "DONE");
    // Read from the file and not from the hub, since the point is that the entries were written
    // back.
    auto horses = loadrecords<HorseRecord>(f / files::horses, 8);
    int entered = 0;
    for (int i = 1; i <= 8; ++i) {
        int day = horses[static_cast<std::size_t>(i)].nextday;
        // Zero means that the horse was not entered. The others must be due one to five days after
        // day 5.
        if (day == 0) continue;
        ++entered;
        EXPECT_GE(day, 6);
        EXPECT_LE(day, 10);
        EXPECT_NE(horses[static_cast<std::size_t>(i)].owner, 1) << "the player's horses are not marked for automatic entry";
    }
    // Without this the loop would also pass if no horse had been entered at all.
    EXPECT_GT(entered, 0);
}

TEST(Hub, GoingToTheRacesNeverWritesHorsesBackAfterAFileNotReadWhole) {
    // The counts come from the state file: read short, they would size horse.dat to nothing.
    const BadFolder cases[] = {
        {"state file without its counts", [](const GameFolder& f) { f.write(files::state, " 5 \r\n 2001 \r\nKestmoor\r\n"); }},
        {"state file with a bad driver count",
         [](const GameFolder& f) { f.write(files::state, " 5 \r\n 2001 \r\nKestmoor\r\n 8 \r\n 3 \r\n 4 \r\n many \r\n"); }},
        {"short horse.dat",
         [](const GameFolder& f) { f.write(files::horses, f.read(files::horses).substr(0, HorseRecord::length * 3)); }},
    };
    // Runs parallel to the cases: the first two must be blamed on the state file, even though
    // horse.dat is what a wrong count would ruin.
    const char* named[] = {files::state, files::state, files::horses};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameFolder f;
        SmallWorld w;
        w.writeto(f);
        for (int d = 1; d <= 12; ++d) {
            writeracecard(f.path(), d, std::vector<int>(12, 3));
            writeentries(f.path(), d, Entries{});
        }
        cases[i].spoil(f);
        RecordingDialogs dialogs;
        Hub hub = starthub(f, dialogs);
        // The menu stays open for these folders, so it is hubgoraces itself that has to refuse.
        ASSERT_TRUE(hubmenuenabled(hub, HubMenu::goRaces)) << cases[i].what;
        auto before = f.snapshot();
        Rng rng(11);
        try {
            hubgoraces(hub, rng, nullptr);
            // Reached only if nothing was thrown.
            ADD_FAILURE() << cases[i].what << ": a file not read whole must stop the races";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), named[i]) << cases[i].what;
        }
        // The snapshot covers the whole folder, so race cards and entries must be untouched too,
        // not only horse.dat.
        EXPECT_EQ(f.snapshot(), before) << cases[i].what;
    }
}
