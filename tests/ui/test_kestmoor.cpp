/*
 * Drives the hub window against a game folder whose files are written beforehand, because load()
 * reads the day, the cards and the entries from there. The tests then click labels, trigger menu
 * actions or load again, and compare the window's texts, the recorded dialogs and the files on
 * disk. Most of them open the hub through OpenHub; the test of the timer under open boxes builds
 * its own context so that it can pass in a probing dialog class. A recurring concern is the hub's
 * timer, which must rest while a box is open and stop once the hub is left or the game ends.
 */
#include "ui/Kestmoor.hpp"
#include "ui/Main.hpp"

#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "gamefolder.hpp"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// Holds a loaded and visible hub with all that it refers to. The window is declared last, so it is
// destroyed first, while its context, generator and dialogs are still there.
struct OpenHub {
    explicit OpenHub(const GameFolder& f) : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        window = std::make_unique<ui::Kestmoor>(ctx);
        // The constructor alone does not run the start-up; load() does. It has therefore already
        // run once when a test begins, and a further call acts like a return to the hub.
        window->load();
        window->show();
    }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    std::unique_ptr<ui::Kestmoor> window;
};

// Sends a press and release through the widget's own event handling, so the label's connection to
// its handler is tested as well.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

}  // namespace

// Checks a plain racing day with a game present: the timer runs at 3.5 seconds, and the auction,
// loading and invitation notices stay hidden until there is a reason for them.
TEST(KestmoorWindow, OpensWithItsCaptionControlsAndTimer) {
    GameFolder f;
    SmallWorld w;
    w.day = 40;
    w.writeto(f);
    OpenHub hub(f);
    ui::Kestmoor& k = *hub.window;
    EXPECT_EQ(k.windowTitle(), "Trevalon Harness Racing");
    EXPECT_EQ(k.info->text(), "It is Day 40 in 2001      Kestmoor Stables");
    EXPECT_EQ(k.Trevalon->title(), "Trevalon");
    EXPECT_EQ(k.Raceway->title(), "Raceway");
    EXPECT_EQ(k.Horseinfo->title(), "Horse Info");
    EXPECT_EQ(k.StableInfo->title(), "Stable Info");
    EXPECT_EQ(k.mnuHistory->title(), "History");
    EXPECT_EQ(k.goRaces->text(), "Go To Races/Advance");
    EXPECT_EQ(k.Label2->text(), "Previous Day");
    EXPECT_EQ(k.Label3->text(), "Next Day");
    EXPECT_EQ(k.Label8->text(), "Back Week");
    EXPECT_EQ(k.Label9->text(), "Forward Week");
    EXPECT_EQ(k.Label5->text(), "Auto Advance To Next Horses Race");
    EXPECT_EQ(k.Label6->text(), "Stop Auto Advancing");
    EXPECT_EQ(k.lblLoading->text(), "Loading.........");
    EXPECT_EQ(k.Timer1->interval(), 3500);
    EXPECT_TRUE(k.Timer1->isActive());
    EXPECT_TRUE(k.Quit->isEnabled());
    EXPECT_FALSE(k.lblAuction->isVisible());
    EXPECT_FALSE(k.lblLoading->isVisible());
    EXPECT_FALSE(k.Label7->isVisible());
    EXPECT_FALSE(k.Picture1->isVisible());
    // With a game, every list, board and stable item of the menus is there to open.
    for (QAction* a : {k.Yourstable, k.pacingleaders, k.hrsTransactions, k.rtdHorses, k.mnuLeaders, k.View,
                       k.mnuRecords})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(k.mnuLeaders->text(), "Career Leaders");
}

// Day 1 is an auction day. Racing and ending the year are shut, so the day cannot be passed over
// by the menu.
TEST(KestmoorWindow, AuctionDayShowsTheNoticeAndKeepsRacingClosed) {
    GameFolder f;
    SmallWorld w;
    w.day = 1;
    w.writeto(f);
    OpenHub hub(f);
    EXPECT_TRUE(hub.window->lblAuction->isVisible());
    EXPECT_EQ(hub.window->lblAuction->text(), "Auction Day!");
    EXPECT_FALSE(hub.window->goRaces->isEnabled());
    EXPECT_FALSE(hub.window->Endyear->isEnabled());
}

TEST(KestmoorWindow, ABrokeStableIsToldAtEveryLoad) {
    GameFolder f;
    SmallWorld w;
    w.playercash = -25001;
    w.writeto(f);
    OpenHub hub(f);
    // OpenHub has loaded once already, so this second load is what brings the second, identical
    // message: the warning is not remembered as given.
    hub.window->load();
    EXPECT_EQ(hub.dialogs.messages,
              (std::vector<std::string>{"Your stable is broke!  You are done my friend.  Have to try again!",
                                        "Your stable is broke!  You are done my friend.  Have to try again!"}));
    EXPECT_FALSE(hub.window->goRaces->isEnabled());
}

TEST(KestmoorWindow, AutoAdvanceLabelsWriteTheSwitchFile) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    OpenHub hub(f);
    click(hub.window->Label5);
    // The number is stored with a space on both sides and a CRLF line end, and the test holds the
    // file to those exact bytes. The hub's own copy has to change with the file, or the two would
    // disagree until the next load.
    EXPECT_EQ(f.read(files::autoadvance), " 1 \r\n");
    EXPECT_EQ(hub.window->hub().autoadvance, 1);
    click(hub.window->Label6);
    EXPECT_EQ(f.read(files::autoadvance), " 0 \r\n");
    EXPECT_EQ(hub.window->hub().autoadvance, 0);
}

// No world is written, so the hub starts in an empty folder and must open without an error box.
TEST(KestmoorWindow, WithoutAGameOnlyQuitAndNewGameCanBeUsed) {
    GameFolder f;
    OpenHub hub(f);
    ui::Kestmoor& k = *hub.window;
    EXPECT_TRUE(k.Quit->isEnabled());
    for (QAction* a : {k.Auction, k.Endyear, k.goRaces, k.pacingleaders, k.hrsTransactions, k.rtdHorses, k.View,
                       k.Yourstable, k.mnuRecords, k.mnuLeaders})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // The labels are not menu items that can be greyed out, so their handlers have to cope with
    // there being no game. Label5 would otherwise leave a switch file behind in the empty folder.
    click(k.Label5);
    click(k.Label3);
    EXPECT_TRUE(f.snapshot().empty());
    EXPECT_TRUE(hub.dialogs.messages.empty());
}

// Starts on day 198 to test the season's wrap: the next day is 1, and going back from 1 leads to
// 198 again. Those are the two days given cards and entries.
TEST(KestmoorWindow, ShowsTheDayAndMovesThroughTheSeason) {
    GameFolder f;
    SmallWorld w;
    w.day = 198;
    w.writeto(f);
    writeracecard(f.path(), 198, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Entries e{};
    // The index is the race, so this fills the third one. Horses 1 to 3 have the first three posts
    // and a 0 marks an empty post, shown as an empty row.
    e[2] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    writeentries(f.path(), 198, e);
    // A card value of 999 in a race's place is shown as "Track is Dark".
    writeracecard(f.path(), 1, std::vector<int>(12, 999));
    writeentries(f.path(), 1, Entries{});
    OpenHub hub(f);
    ui::Kestmoor& k = *hub.window;
    EXPECT_EQ(k.whatday->text(), "Showing races for day # 198");
    EXPECT_EQ(k.Race[0]->text(), "$20000 Claiming");
    EXPECT_EQ(k.Race[9]->text(), "Open Pace");
    ASSERT_EQ(k.List1[2]->count(), 10);
    EXPECT_EQ(k.List1[2]->item(1)->text().trimmed(), "Horse 2");
    EXPECT_EQ(k.List1[2]->item(5)->text(), "");

    // A click on a horse hands its name on; a click on an empty post does nothing.
    QListWidget* list = k.List1[2];
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(f.read(files::pass), "Horse 2" + std::string(13, ' '));
    // Row 6 is an empty post. The pass file must keep the horse clicked before, not be overwritten
    // with a blank name.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(6)).center());
    EXPECT_EQ(f.read(files::pass), "Horse 2" + std::string(13, ' '));

    click(k.Label3);
    EXPECT_EQ(k.whatday->text(), "Showing races for day # 1");
    EXPECT_EQ(k.Race[11]->text(), "Track is Dark");
    EXPECT_EQ(k.List1[2]->item(1)->text(), "");
    click(k.Label2);
    EXPECT_EQ(k.whatday->text(), "Showing races for day # 198");
}

TEST(KestmoorWindow, GoToRacesFillsTheComingDaysAndOpensTheRaceway) {
    GameFolder f;
    SmallWorld w;
    w.day = 5;
    w.writeto(f);
    writerecordbook(f.path(), RecordBook{});
    // Cards are there for days 1 to 12 but the entries are empty, so any horse found later was
    // entered by the step under test.
    for (int d = 1; d <= 12; ++d) {
        writeracecard(f.path(), d, std::vector<int>(12, 3));
        writeentries(f.path(), d, Entries{});
    }
    OpenHub hub(f);
    ui::Kestmoor& k = *hub.window;
    ASSERT_TRUE(k.goRaces->isEnabled());
    k.goRaces->trigger();
    // Counts the filled posts over days 6 to 10, the five days after the current day 5. The total
    // is compared with 0, so the test does not depend on which horses are drawn.
    int entered = 0;
    for (int d = 6; d <= 10; ++d)
        for (const auto& race : readentries(f.path(), d))
            for (int post : race) entered += post > 0;
    EXPECT_GT(entered, 0);
    EXPECT_TRUE(hub.dialogs.criticals.empty());

    // The raceway takes over on the same day; the hub is gone and presses nothing more.
    ui::Main* raceway = nullptr;
    // The raceway is a new top-level window to which the test has no pointer, so it is found by
    // type among the visible ones.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<ui::Main*>(top); m && m->isVisible()) raceway = m;
    ASSERT_NE(raceway, nullptr);
    // Opening the raceway must not move the day or count a race as run: it starts on day 5 with
    // race number 0.
    EXPECT_EQ(raceway->raceway().world.state.theday, 5);
    EXPECT_EQ(raceway->raceway().numrace, 0);
    EXPECT_FALSE(k.isVisible());
    EXPECT_FALSE(k.Timer1->isActive());
    // Gone without its close box, so the day is not run here.
    delete raceway;
}

TEST(KestmoorWindow, StartNewGameBuildsTheWorldAndRunsTheStartUpAgain) {
    GameFolder f;
    // Just the name lists are put in the folder, so the horse file and the day files found later
    // must come from the new game.
    ensurenamelists(f.path());
    OpenHub hub(f);
    ui::Kestmoor& k = *hub.window;
    ASSERT_TRUE(k.Newgame->isEnabled());
    // The answers are used up in order, one for each prompt. The comma makes the first name
    // unacceptable, which costs one message and a second prompt.
    hub.dialogs.answers = {std::string("Bad, Name"), std::string("Kestmoor Farms")};
    k.Newgame->trigger();
    ASSERT_EQ(hub.dialogs.prompts.size(), 2u);
    EXPECT_EQ(hub.dialogs.prompts[0], "What is your stables name");
    ASSERT_EQ(hub.dialogs.messages.size(), 1u) << "the comma is refused once";
    EXPECT_TRUE(f.exists("horse.dat"));
    EXPECT_TRUE(f.exists("day 365.scd"));
    EXPECT_EQ(k.info->text(), "It is Day 1 in 2001      Kestmoor Farms Stables");
    EXPECT_TRUE(k.lblAuction->isVisible());
    EXPECT_FALSE(k.goRaces->isEnabled());
    EXPECT_FALSE(k.lblLoading->isVisible());
    EXPECT_EQ(k.Label1->text(), "770");
    EXPECT_FALSE(k.Label4->text().isEmpty());
    EXPECT_EQ(k.whatday->text(), "Showing races for day # 1");
    EXPECT_EQ(k.hub().world.state.numhorses, 860);
    EXPECT_EQ(k.hub().playertrainer, 0);

    // Cancelling the box at a second new game leaves the game as it was.
    auto before = f.snapshot();
    // An empty answer stands for a cancelled box. The folder must stay byte for byte the same, and
    // the timer has to be running again afterwards.
    hub.dialogs.answers = {std::nullopt};
    k.Newgame->trigger();
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(k.Timer1->isActive());
}

TEST(KestmoorWindow, AnInvitationOfAPlayersHorseShowsTheNoticeAtEveryLoad) {
    GameFolder f;
    SmallWorld w;
    w.day = 23;  // the day the Zippy Chippy Classic of day 30 is drawn; horses 4 and 8 are the player's
    w.writeto(f);
    // Gives day 30 an empty entries file for the draw made on day 23.
    writeentries(f.path(), 30, Entries{});
    writepaperheader(f.path(), newgamepaperheader);
    OpenHub hub(f);
    EXPECT_TRUE(hub.window->Label7->isVisible());
    EXPECT_TRUE(hub.window->Picture1->isVisible());
    std::string once = f.read(files::paper);
    hub.window->load();
    EXPECT_TRUE(hub.window->Label7->isVisible());
    std::string twice = f.read(files::paper);
    // Cuts the header line off to get the day's news alone. If the first load leaves header +
    // news, the second must leave header + news + news, with the header not repeated.
    std::string item = once.substr(std::string("Trevalon Raceway News!\r\n").size());
    EXPECT_EQ(twice, once + item) << "the day's news lines are appended again";
}

TEST(KestmoorWindow, ProgressLinesAndTheLoadingLabelPaintInPlaceWithoutTheEventLoop) {
    // A long step repaints its labels without letting events run, so they must already stand
    // where they belong, wide enough for their lines, before the layout hears of the change.
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    OpenHub hub(f);
    ui::Kestmoor& k = *hub.window;
    // Settles the first layout. From here on no events are handled, so the checks see what a long
    // step would paint.
    QApplication::processEvents();
    const QString line = "Entering the horses of the computer stables";
    for (QLabel* l : {k.Label1, k.Label4}) {
        l->setText(line);
        // The label must be wide enough straight after setText, or a repaint in the middle of a
        // step would cut the line off.
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(line)) << l->objectName().toStdString();
        EXPECT_GT(l->y(), k.List1[11]->y()) << l->objectName().toStdString();
    }
    k.lblLoading->setVisible(true);
    EXPECT_GE(k.lblLoading->width(), k.lblLoading->fontMetrics().horizontalAdvance(k.lblLoading->text()));
    EXPECT_GT(k.lblLoading->y(), k.List1[11]->y());
}

namespace {
// Notes whether the hub's timer runs while each box is open.
struct TimerProbe : RecordingDialogs {
    // Set once the hub exists, since the timer belongs to it. While it is null a box is noted as
    // not ticking.
    QTimer* timer = nullptr;
    std::vector<bool> ticking;
    // The base class still records the text, so tests can check messages as usual; the timer's
    // state is added in the order in which the boxes open.
    void message(const std::string& text) override {
        RecordingDialogs::message(text);
        ticking.push_back(timer && timer->isActive());
    }
    void critical(const std::string& text) override {
        RecordingDialogs::critical(text);
        ticking.push_back(timer && timer->isActive());
    }
};
}  // namespace

TEST(KestmoorWindow, TheTimerIsStillWhileABoxIsOpen) {
    GameFolder f;
    SmallWorld w;
    w.playercash = -25001;
    w.writeto(f);
    writeswitch(f / files::autoadvance, 1);
    // Declared before the hub, so the probe outlives the window that reports to it.
    TimerProbe dialogs;
    Rng rng(3);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    ui::Kestmoor k(ctx);
    // Has to come before the first load, because the broke message already appears there.
    dialogs.timer = k.Timer1;
    k.load();
    k.show();
    // Makes the second load a real test: the timer is known to be running, so the load has to stop
    // it for the box and start it again after.
    ASSERT_TRUE(k.Timer1->isActive());
    k.load();  // as on every return to the hub: the broke message again
    EXPECT_EQ(dialogs.ticking, (std::vector<bool>{false, false}));
    EXPECT_TRUE(k.Timer1->isActive());

    // An unrecoverable failure: the box that ends the game does not tick under it either.
    std::filesystem::remove(f / files::autoadvance);
    // A directory under the switch file's name makes the write fail. The file is removed first
    // because a directory cannot be created over it.
    std::filesystem::create_directory(f / files::autoadvance);
    dialogs.ticking.clear();
    k.Label5_Click();
    ASSERT_EQ(dialogs.criticals.size(), 1u);
    EXPECT_EQ(dialogs.ticking, std::vector<bool>{false});
    EXPECT_TRUE(ctx.ended);
    EXPECT_FALSE(k.isVisible()) << "the game ends with every window closed";
    k.load();
    EXPECT_FALSE(k.Timer1->isActive()) << "an ending game starts no timer";
}

// The name has two letters outside ASCII. It must be converted to be shown, but the pass file
// needs the stored bytes so that the name still matches the record: 20 bytes, where UTF-8 would
// take 22.
TEST(KestmoorWindow, ARaceListClickHandsOnTheStoredBytesOfTheName) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    auto horses = loadrecords<HorseRecord>(f / files::horses, w.horses);
    const std::string name = std::string("Caf\xE9 Cr\xE8me") + std::string(10, ' ');  // Windows-1252, as stored
    horses[2].name = name;
    saverecords(f / files::horses, horses);
    Entries e{};
    e[0] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    writeentries(f.path(), w.day, e);
    writeracecard(f.path(), w.day, std::vector<int>(12, 3));
    OpenHub hub(f);
    QListWidget* list = hub.window->List1[0];
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(1)->text().trimmed(), QString::fromUtf8("Caf\u00e9 Cr\u00e8me"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(f.read(files::pass), name);
}

// With auto advance switched on, a timer left running behind a closed window could still start a
// race day, so closing has to stop it.
TEST(KestmoorWindow, AClosedHubStartsNoRaceDay) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    writeswitch(f / files::autoadvance, 1);
    OpenHub hub(f);
    ASSERT_TRUE(hub.window->Timer1->isActive());
    hub.window->close();
    EXPECT_FALSE(hub.window->Timer1->isActive());
}
