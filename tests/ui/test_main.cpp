/*
 * Plays days at the raceway by pressing its buttons, ticking its boxes and letting its timers
 * fire, then checks both the boards and the game folder. A RacewayDay is adjusted and written to
 * disk before OpenRaceway loads the window from it. The first press posts a card; a later one runs
 * the posted race and posts the next. A watched race needs the event loop to turn until racing()
 * is false, while an unwatched day runs within the press. A day pressed to its end opens a hub,
 * but closing the window finishes the day without one.
 */
#include "ui/Main.hpp"

#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"
#include "raceday/chartfiles.hpp"
#include "racewayfixture.hpp"
#include "season/racecodes.hpp"
#include "ui/Horsehistory.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/postrace.hpp"

#include <QApplication>
#include <QTest>

#include "overcheck.hpp"
#include <gtest/gtest.h>

#include "markcheck.hpp"

using namespace trevalon;
using trevalon::fixture::RacewayDay;
using trevalon::testing::GameFolder;

namespace {

// The raceway on a fixture day, as the hub would open it, at its plain size.
struct OpenRaceway {
    // The declaration order matters: dialogs and rng are built before the ctx that takes them, and
    // the window, declared last, goes first.
    explicit OpenRaceway(const GameFolder& f, std::uint64_t seed = 3) : rng(seed), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        // Wherever the game asks for a new seed it gets 17, so two games played alike give the
        // same results and their folders can be compared.
        ctx.seeder = [](Rng& r) { r.seed(17); };
        window = std::make_unique<ui::Main>(ctx);
        // A fixed size, set before the load, keeps the layout the same from run to run.
        window->resize(1500, 950);
        window->load();
        window->show();
        // Races run as fast as the event loop turns.
        window->racetimer->setInterval(0);
    }
    ~OpenRaceway() {
        // The hub the day end opened, if any (found first: its menus go with it).
        std::vector<ui::Kestmoor*> hubs;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<ui::Kestmoor*>(top)) hubs.push_back(k);
        // The day's end makes the hub and nothing here owns it, so it is deleted while ctx,
        // dialogs and rng still exist.
        for (ui::Kestmoor* k : hubs) delete k;
    }
    // Null means that no hub is on screen, which is what a test expects after closing the raceway.
    ui::Kestmoor* hub() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<ui::Kestmoor*>(top); k && k->isVisible()) return k;
        return nullptr;
    }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    std::unique_ptr<ui::Main> window;
};

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Lets the race on the oval run to its settlement.
bool waitforrace(const ui::Main& m) {
    // The limit on turns makes a race that does not settle fail the test instead of hanging it.
    for (int i = 0; i < 200000 && m.racing(); ++i) QCoreApplication::processEvents();
    return !m.racing();
}

// Horse names are stored padded to 20 characters, and the labels and the pass file carry them that
// way.
std::string name20(int horse) { return padded("Runner " + std::to_string(horse), 20); }

}  // namespace

TEST(MainWindow, OpensWithItsControlsAndNothingPosted) {
    GameFolder f;
    RacewayDay{}.writeto(f.path());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    EXPECT_EQ(m.Command3->text(), "Next Race");
    EXPECT_EQ(m.Showhorses->text(), "Dont Show Horses");
    EXPECT_TRUE(m.Showhorses->isChecked());
    EXPECT_EQ(m.Highspeed->text(), "High Speed Sim");
    EXPECT_TRUE(m.Highspeed->isChecked());
    EXPECT_EQ(m.Timer1->interval(), 3000);
    EXPECT_TRUE(m.Timer1->isActive());
    EXPECT_EQ(m.Label12->text(), "1");
    EXPECT_EQ(m.Label13->text(), "FAST");
    EXPECT_EQ(m.Label2->text(), "Place check mark here to claim a horse.  Must be done before race begins");
    EXPECT_EQ(m.Label6->text(), "ODDS BOARD");
    EXPECT_EQ(m.Label15->text(), "ODDS BOARD");
    EXPECT_EQ(m.Label9->text(), "Kestmoor Raceway");
    EXPECT_EQ(m.Label11->text(), "View Earlier Races");
    EXPECT_EQ(m.records[4]->text(), "Rc  Wn Pl Sw");
    EXPECT_EQ(m.racetype->text(), "");
    // There is one label for each race of the day, and a label stays hidden until its race can be
    // looked up.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(m.lblviewpast[static_cast<std::size_t>(i)]->text(), QString::number(i + 1));
        EXPECT_FALSE(m.lblviewpast[static_cast<std::size_t>(i)]->isVisible());
    }
    for (ui::RaceDot* d : m.Shape1) EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(r.dialogs.criticals.empty());
}

TEST(MainWindow, ADayACrashCutOffOpensWithItsSettledRacesAndPostsTheFirstNotYetRun) {
    GameFolder f;
    RacewayDay day;
    day.writeto(f.path());
    // Races 1 and 2 of the day were settled before the game stopped.
    RaceDayProgress settled;
    // Day and year are those of the fixture's own day, so that the progress belongs to the day
    // being opened.
    settled.day = day.day;
    settled.year = 2001;
    settled.lastrace = 2;
    // Races count from 1 and the array from 0, so these two are races 1 and 2.
    settled.viewpast[0] = settled.viewpast[1] = true;
    writeracedayprogress(f.path(), settled);
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    EXPECT_TRUE(m.lblviewpast[0]->isVisible());
    EXPECT_TRUE(m.lblviewpast[1]->isVisible());
    EXPECT_FALSE(m.lblviewpast[2]->isVisible());
    click(m.Showhorses);  // watched, so the press stops at the posting
    click(m.Command3);
    EXPECT_EQ(m.Label12->text(), "3") << "the first press posts the first race not yet settled";
    EXPECT_TRUE(r.dialogs.criticals.empty());
}

TEST(MainWindow, AMissingFileEndsTheGameWithABox) {
    GameFolder f;
    RacewayDay{}.writeto(f.path());
    // The race card of day 5, the day the fixture stands on.
    std::filesystem::remove(f / "sked 5.scd");
    OpenRaceway r(f);
    ASSERT_EQ(r.dialogs.criticals.size(), 1u);
    EXPECT_NE(r.dialogs.criticals[0].find("sked 5.scd"), std::string::npos);
    EXPECT_TRUE(r.ctx.ended);
}

TEST(MainWindow, OnePressRunsTheDayUnwatchedAndTheHubOpensOnTheNextDay) {
    GameFolder f;
    RacewayDay day;
    // Six starters are one short of the seven a race needs.
    day.fields[1] = 6;  // race 2 is skipped
    day.writeto(f.path());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    // "Dont Show Horses" is ticked on opening, so this one press posts and runs the whole card
    // before it returns.
    click(m.Command3);
    EXPECT_FALSE(m.racing());
    EXPECT_TRUE(r.dialogs.criticals.empty());
    EXPECT_TRUE(r.window->raceway().dayended);
    EXPECT_EQ(readstatefile(f.path()).theday, 6);
    // The finished day's entries are cleared as well as the date moved on.
    EXPECT_EQ(readentries(f.path(), 5), Entries{});

    // The boards as the last race left them: race 12's card, its times, nobody's odds.
    EXPECT_EQ(m.Label12->text(), "13");
    // The opening board reads FAST in capitals. After the races the condition may be any of three,
    // so each is accepted.
    EXPECT_TRUE(m.Label13->text() == "Fast" || m.Label13->text() == "Good" || m.Label13->text() == "Sloppy");
    EXPECT_EQ(m.racetype->text().toStdString(), racetitle(10));
    EXPECT_EQ(m.lblpurse->text().toStdString(), formatmoney(racepurse(10)));
    // The first index is the race less one and the second the post less one: [11][0] is post 1 of
    // race 12.
    EXPECT_EQ(m.horseinrace[0]->text().toStdString(), name20(r.window->raceway().dayentries[11][0]));
    EXPECT_EQ(m.hisodds[9]->text().toStdString(), name20(r.window->raceway().dayentries[11][9]));
    EXPECT_EQ(m.actualodds[0]->text(), "") << "no odds while nobody watches";
    EXPECT_NE(m.lblfin->text(), "");
    EXPECT_NE(m.lblfq->text(), "");
    EXPECT_EQ(m.List1->count(), 0);
    EXPECT_EQ(m.Claimhorse[0]->text(), "Non claiming race");
    for (int i = 0; i < 12; ++i) {
        // The raceway itself is hidden by now, and isVisible would be false for its labels
        // whatever their state; isHidden reads each label's own flag. Index 1 is the skipped race
        // 2.
        EXPECT_EQ(!m.lblviewpast[static_cast<std::size_t>(i)]->isHidden(), i != 1) << i;
        EXPECT_EQ(f.exists(chartfilename(5, i + 1)), i != 1) << i;
    }
    EXPECT_EQ(readchartfile(f.path(), 5, 12).size(), 10u);

    // The raceway handed over to the hub, which opened on the new day.
    EXPECT_FALSE(m.isVisible());
    ui::Kestmoor* hub = r.hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->info->text(), "It is Day 6 in 2001      Kestmoor Stables");
}

TEST(MainWindow, AWatchedRaceRunsOnTheOvalWithEveryControlWaiting) {
    GameFolder f;
    RacewayDay day;
    day.codes[1] = 3;  // race 2 a claimer
    day.writeto(f.path());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    int charts = 0;
    // Replaces the opening of the chart window with a count, so that no second window gets in the
    // way.
    m.openchart = [&] { ++charts; };
    m.Showhorses->click();
    // The flag follows the box "Dont Show Horses": true means that the races are not shown.
    EXPECT_FALSE(m.raceway().Showhorses);
    // With the races watched, this press stops at the posted card; the next one starts the race.
    click(m.Command3);
    EXPECT_EQ(m.racetype->text().toStdString(), racetitle(10));
    for (QLabel* o : m.actualodds) EXPECT_TRUE(o->text().endsWith(" / 1")) << o->text().toStdString();
    EXPECT_EQ(m.horseinrace[2]->text().toStdString(), name20(3));
    for (ui::RaceDot* d : m.Shape1) EXPECT_TRUE(d->isVisible());

    click(m.Command3);
    ASSERT_TRUE(m.racing());
    EXPECT_FALSE(m.Command3->isEnabled());
    EXPECT_FALSE(m.Showhorses->isEnabled());
    EXPECT_FALSE(m.Highspeed->isEnabled());
    // The auto-advance timer stands still during a race while racetimer moves the horses.
    EXPECT_FALSE(m.Timer1->isActive());
    EXPECT_TRUE(m.racetimer->isActive());
    EXPECT_EQ(m.lblRace->text(), "Race # 1");
    EXPECT_EQ(m.lblDay->text(), "Day: 5");
    EXPECT_EQ(m.lblfq->text(), "");
    EXPECT_FALSE(m.jockeyracing[0]->text().trimmed().isEmpty());
    const QRect start = m.Shape1[0]->geometry();
    click(m.Command3);  // a press during the race does nothing
    // These are gathered while the race is on, because its settlement posts race 2 and that clears
    // the finish list.
    bool moved = false, quarter = false, listed = false;
    for (int i = 0; i < 200000 && m.racing(); ++i) {
        QCoreApplication::processEvents();
        moved = moved || m.Shape1[0]->geometry() != start;
        quarter = quarter || (m.racing() && !m.lblfq->text().isEmpty());
        listed = listed || (m.racing() && m.List1->count() > 0 &&
                            m.List1->item(0)->text().toStdString().rfind(" 1 Runner ", 0) == 0);
    }
    ASSERT_FALSE(m.racing());
    EXPECT_TRUE(moved);
    EXPECT_TRUE(quarter) << "the quarter time went up during the race";
    EXPECT_TRUE(listed) << "the winner went on the finish list as it crossed";
    EXPECT_EQ(readchartfile(f.path(), 5, 1).size(), 10u);
    EXPECT_EQ(charts, 1) << "the chart window opens after a watched race";
    EXPECT_TRUE(m.Command3->isEnabled());
    EXPECT_TRUE(m.Timer1->isActive());
    EXPECT_FALSE(m.lblviewpast[0]->isHidden());
    EXPECT_EQ(m.Label12->text(), "2");
    EXPECT_EQ(m.List1->count(), 0) << "race 2's posting clears the list";
    // Unlike the list, the times of race 1 stay up when race 2 is posted.
    EXPECT_NE(m.lblfin->text(), "");
    // Race 2 is a claimer: its boxes carry the names and can be ticked.
    EXPECT_EQ(m.Claimhorse[0]->text().toStdString(), name20(11));
    ASSERT_TRUE(m.Claimhorse[0]->isEnabled());
    m.Claimhorse[0]->click();
    // The tick must reach the raceway's own state, not just the widget.
    EXPECT_TRUE(m.raceway().Claimhorse.ticked[0]);

    // The labels below the oval.
    click(m.lblviewpast[0]);
    // The first label writes day 5, race 1 to the transfer file, from which the chart is chosen.
    EXPECT_EQ(readtransfer(f.path()), (ChartChoice{5, 1}));
    EXPECT_EQ(charts, 2);
    // Index 3 is post 4 of the posted race 2, which is runner 14.
    click(m.horseinrace[3]);
    EXPECT_EQ(f.read(files::pass), name20(14));
    // The horse card of that post's horse opens over the raceway.
    ui::Horsehistory* card = ui::Horsehistory::current(r.ctx);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(trevalon::testing::standsalone(card));
    // The card must be opened on the record number that the posted race holds for this post.
    EXPECT_EQ(card->card().foundindex, m.raceway().raceentries[3]);
    EXPECT_EQ(card->Label1->text().toStdString(), "Runner 14");
    card->close();
}

TEST(MainWindow, TheTimerPressesOnlyWithAutoAdvanceAndNobodyToWatch) {
    GameFolder f;
    RacewayDay day;
    day.autoadvance = 1;
    day.writeto(f.path());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    m.Showhorses->click();
    // Called directly, which spares the wait of 3000 milliseconds.
    m.Timer1_Timer();
    // A race number of 0 means that no card has been posted yet.
    EXPECT_EQ(m.raceway().numrace, 0) << "unticked: the timer waits";
    m.Showhorses->click();
    m.Timer1_Timer();
    EXPECT_TRUE(m.raceway().dayended);
    ASSERT_NE(r.hub(), nullptr);
}

TEST(MainWindow, ClosingMidDayRunsTheRestOnceAndOpensNothing) {
    // Race 5 holds an always-watched horse. Both games press to it, tick "Dont Show Horses"
    // again and start it; one then waits for the day's end, the other closes the window.
    RacewayDay day;
    World w = day.world();
    // An always-watched horse stops the unwatched run at its race.
    w.horses[7].alwayswatch = 1;  // in races 1, 5 and 9
    Entries e = day.entries();
    // Puts runner 11 in post 7 of races 1 and 9, so that the run is stopped by race 5 alone.
    e[0][6] = e[8][6] = 11;       // but only race 5 shows it
    std::map<std::string, std::string> pressed, closed;
    // Both games start from the same files and the same seed; the way they end is the one
    // difference.
    for (bool close : {false, true}) {
        GameFolder f;
        day.writeto(f.path(), w, e);
        OpenRaceway r(f);
        ui::Main& m = *r.window;
        click(m.Command3);
        // One press ran races 1 to 4 and stopped with race 5 posted.
        ASSERT_EQ(m.raceway().numrace, 5);
        EXPECT_EQ(m.autoannounce->text().toStdString(), "Auto showing " + name20(7));
        // The stop unticks the box by itself, so the next line has to tick it again.
        EXPECT_FALSE(m.Showhorses->isChecked());
        m.Showhorses->click();
        click(m.Command3);
        ASSERT_TRUE(m.racing()) << "the watched horse is shown";
        // Fifty turns of the event loop bring the race under way; the check after it makes sure
        // that it has not finished already.
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        ASSERT_TRUE(m.racing());
        if (close) {
            m.close();
            EXPECT_EQ(r.hub(), nullptr) << "the game ends; nothing opens";
            EXPECT_FALSE(m.racetimer->isActive());
            // No events are processed after close(), so the running race and the rest of the day
            // must have been settled inside that call.
            EXPECT_TRUE(m.raceway().dayended);
            closed = f.snapshot();
        } else {
            // Once race 5 is settled the run goes on to the day's end without another press,
            // because the box is ticked.
            ASSERT_TRUE(waitforrace(m));
            EXPECT_NE(r.hub(), nullptr) << "the chain ran the day to its end";
            pressed = f.snapshot();
        }
        EXPECT_EQ(readstatefile(f.path()).theday, 6);
        EXPECT_TRUE(r.dialogs.criticals.empty());
    }
    // Whole folders are compared, so any file that differs between closing and playing on is
    // caught.
    EXPECT_EQ(closed, pressed);
}

TEST(MainWindow, TheCardKeepsItsWidthSoTheOvalStaysPut) {
    // The longest texts the card can hold: 20-character names, 25-character owners and
    // drivers, a long title, a six-figure prize.
    GameFolder f;
    RacewayDay day;
    day.codes[0] = 101;  // a claiming trot: the claim boxes carry the names
    World w = day.world();
    for (int h = 1; h <= day.numhorses; ++h) {
        w.horses[static_cast<std::size_t>(h)].name = std::string(20, 'W');
        w.horses[static_cast<std::size_t>(h)].prize = 9999999;
    }
    for (int s = 1; s <= 10; ++s) w.stables[static_cast<std::size_t>(s)].name = std::string(25, 'W');
    for (int d = 1; d <= 30; ++d) w.drivers[static_cast<std::size_t>(d)].name = std::string(25, 'W');
    day.writeto(f.path(), w, day.entries());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    // Stops the chart window from opening after the watched race.
    m.openchart = [] {};
    QCoreApplication::processEvents();
    // Measured while the card is still empty and after the layout has settled; the later
    // geometries are held against these.
    const QRect oval = m.oval->geometry();
    const QRect card = m.findChild<QFrame*>("cardpanel")->geometry();
    m.Showhorses->click();
    click(m.Command3);  // the card fills
    // A layout is worked out again by posted events, so a change of width would not show before
    // they are handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.horseinrace[0]->text(), QString(20, 'W'));
    EXPECT_EQ(m.oval->geometry(), oval);
    EXPECT_EQ(m.findChild<QFrame*>("cardpanel")->geometry(), card);
    click(m.Command3);  // the race starts and the drivers go up
    ASSERT_TRUE(m.racing());
    QCoreApplication::processEvents();
    EXPECT_EQ(m.jockeyracing[0]->text(), QString(25, 'W'));
    EXPECT_EQ(m.oval->geometry(), oval);
    EXPECT_EQ(m.findChild<QFrame*>("cardpanel")->geometry(), card);
    ASSERT_TRUE(waitforrace(m));
}

TEST(MainWindow, TheChartOpensAfterAWatchedRaceAndFromThePastRaceLabels) {
    GameFolder f;
    RacewayDay{}.writeto(f.path());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    m.Showhorses->click();
    click(m.Command3);
    // The chart belongs to a race that was run, so current() must still be null here.
    EXPECT_EQ(ui::postrace::current(r.ctx), nullptr) << "posting a card opens nothing";
    click(m.Command3);
    ASSERT_TRUE(waitforrace(m));
    ui::postrace* chart = ui::postrace::current(r.ctx);
    ASSERT_NE(chart, nullptr) << "the chart of the race just watched";
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->lblrace->text(), "Day 5  -  Race 1");
    EXPECT_EQ(chart->List1->count(), 10);
    EXPECT_TRUE(m.isVisible()) << "the raceway stays open beneath";

    // Race 2 was posted when race 1 was settled, so this press starts it at once.
    click(m.Command3);
    ASSERT_TRUE(m.racing());
    // Nothing on the raceway answers while the race is on.
    EXPECT_FALSE(m.lblviewpast[0]->isEnabled());
    EXPECT_FALSE(m.horseinrace[0]->isEnabled());
    click(m.horseinrace[0]);
    // No horse has been clicked before in this test, so a pass file would mean that the disabled
    // label had answered.
    EXPECT_FALSE(f.exists(files::pass));
    ASSERT_TRUE(waitforrace(m));
    EXPECT_TRUE(m.lblviewpast[0]->isEnabled());
    // The same pointer shows that the window was filled again instead of replaced.
    EXPECT_EQ(ui::postrace::current(r.ctx), chart) << "the open chart is filled again";
    EXPECT_EQ(chart->lblrace->text(), "Day 5  -  Race 2");
    click(m.lblviewpast[0]);
    EXPECT_EQ(ui::postrace::current(r.ctx)->lblrace->text(), "Day 5  -  Race 1");
    chart->close();
    // Gets rid of the closed chart before the next click, which then has to open a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(m.lblviewpast[1]);
    ASSERT_NE(ui::postrace::current(r.ctx), nullptr);
    EXPECT_EQ(ui::postrace::current(r.ctx)->lblrace->text(), "Day 5  -  Race 2");

    // A race nobody watches opens no chart.
    ui::postrace::current(r.ctx)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Ticked again, so the press below runs the rest of the day, with race 3 already posted.
    m.Showhorses->click();
    click(m.Command3);
    EXPECT_TRUE(m.raceway().dayended);
    EXPECT_EQ(ui::postrace::current(r.ctx), nullptr);
    EXPECT_TRUE(r.dialogs.criticals.empty());
    EXPECT_TRUE(r.dialogs.messages.empty());
}

TEST(MainWindow, AutoAdvancePlaysDayAfterDayWithNoHandOnTheKeyboard) {
    // The hub on day 5 with auto-advance on; day 6 carries the same card and fields.
    GameFolder f;
    RacewayDay day;
    day.autoadvance = 1;
    day.writeto(f.path());
    writeracecard(f.path(), 6, std::vector<int>(day.codes.begin(), day.codes.end()));
    writeentries(f.path(), 6, day.entries());
    // Days 7 to 14 get a card but no entries; the loop below stops as soon as the hub stands on
    // day 7.
    for (int d = 7; d <= 14; ++d) {
        writeracecard(f.path(), d, std::vector<int>(12, 10));
        writeentries(f.path(), d, Entries{});
    }
    RecordingDialogs dialogs;
    Rng rng(3);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    ctx.seeder = fixture::seedwith(17);
    auto* first = new ui::Kestmoor(ctx);
    // The hub deletes itself when it is closed, so it is made on the heap and the test keeps no
    // ownership of it.
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->load();
    first->show();

    // Only the timers act: each window that comes up has its timer made short (it still has
    // to fire by itself), and the windows are recorded as they take over.
    std::vector<std::string> seen;
    QWidget* current = nullptr;
    ui::Kestmoor* last = nullptr;
    // Bounded, so that a window whose timer does not fire ends in a failed comparison and not in
    // an endless wait.
    for (int i = 0; i < 200000; ++i) {
        QCoreApplication::processEvents();
        // No event loop is running here to carry out the deletions, so each turn does it and the
        // replaced windows really go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* up = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && (qobject_cast<ui::Kestmoor*>(top) || qobject_cast<ui::Main*>(top))) up = top;
        // The same window still being up is no news; an entry is recorded when another one takes
        // over.
        if (!up || up == current) continue;
        current = up;
        if (auto* k = qobject_cast<ui::Kestmoor*>(up)) {
            seen.push_back("hub day " + std::to_string(k->hub().theday));
            // Stops before this hub's timer is shortened, so day 7 is not played.
            if (k->hub().theday == 7) {
                last = k;
                break;
            }
            ASSERT_TRUE(k->Timer1->isActive()) << seen.back();
            // Setting the interval of a running timer starts it afresh with the new value, so it
            // fires by itself after a millisecond.
            k->Timer1->setInterval(1);
        } else {
            auto* m = qobject_cast<ui::Main*>(up);
            seen.push_back("raceway day " + std::to_string(m->raceway().world.state.theday));
            // With the box unticked the timer would not press, and the day would stand still.
            EXPECT_TRUE(m->Showhorses->isChecked()) << seen.back();
            ASSERT_TRUE(m->Timer1->isActive()) << seen.back();
            m->Timer1->setInterval(1);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"hub day 5", "raceway day 5", "hub day 6", "raceway day 6", "hub day 7"}));
    EXPECT_EQ(readstatefile(f.path()).theday, 7);
    int charts5 = 0, charts6 = 0;
    for (int race = 1; race <= 12; ++race) {
        // exists() adds 0 or 1, so twelve means that every race of the day left its chart.
        charts5 += f.exists(chartfilename(5, race));
        charts6 += f.exists(chartfilename(6, race));
    }
    EXPECT_EQ(charts5, 12);
    EXPECT_EQ(charts6, 12);
    EXPECT_TRUE(dialogs.criticals.empty());
    ASSERT_NE(last, nullptr);
    // Keeps this hub from opening another raceway before it is deleted.
    last->Timer1->stop();
    delete last;
}

TEST(MainWindow, ClosingAtAnyPointLeavesTheFolderOfThePlayerWhoPressedThrough) {
    // Horse 7 is always watched and runs only in race 5; races 7 to 11 have no field, so
    // fewer races are watched. Each pair of games starts alike; one is closed by its close
    // box, the other pressed through to the day's end the way the player had chosen
    // (watching every race, or leaving "Dont Show Horses" ticked).
    RacewayDay day;
    // Zeros at indexes 6 to 10 empty races 7 to 11, which are passed over.
    day.fields = {10, 10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 10};
    World w = day.world();
    w.horses[7].alwayswatch = 1;
    Entries e = day.entries();
    // These two make sure of what the test rests on: horse 7 is in post 7 of race 5 and not in
    // that post of race 12.
    ASSERT_EQ(e[4][6], 7);
    ASSERT_EQ(e[11][6], 27);
    // Takes horse 7 out of race 1. Race 9 needs no such change, as its field is empty.
    e[0][6] = 11;
    using Steps = std::function<void(ui::Main&)>;
    auto pressthrough = [](ui::Main& m) {
        // One press posts and each further one runs at least one race, so twenty are more than a
        // day of twelve can need.
        for (int presses = 0; presses < 20 && !m.raceway().dayended; ++presses) {
            click(m.Command3);
            ASSERT_TRUE(waitforrace(m));
        }
    };
    auto close = [](ui::Main& m) { m.close(); };
    Steps nothing = [](ui::Main&) {};
    // Watching from the start, up to race 5 posted.
    Steps watchtofive = [](ui::Main& m) {
        m.Showhorses->click();
        // The first press posts race 1 and the next four run races 1 to 4, each posting the one
        // after it, which leaves race 5 posted.
        for (int presses = 0; presses < 5; ++presses) {
            click(m.Command3);
            ASSERT_TRUE(waitforrace(m));
        }
        ASSERT_EQ(m.raceway().numrace, 5);
    };
    // The chain stopped at race 5, whose watched race is half run, unwatched again after it.
    Steps halfwaythroughfive = [](ui::Main& m) {
        // The box is still ticked, so one press runs up to race 5 and stops there for horse 7.
        click(m.Command3);
        ASSERT_EQ(m.raceway().numrace, 5);
        m.Showhorses->click();
        click(m.Command3);
        for (int i = 0; i < 300 && m.racing(); ++i) QCoreApplication::processEvents();
        // If the race were over after these turns, the case would no longer test closing in the
        // middle of one.
        ASSERT_TRUE(m.racing());
    };
    struct Way {
        const char* what;
        Steps before;
    };
    const std::vector<Way> ways{
        {"closed before the first press", nothing},
        {"closed while watching, race 5 posted", watchtofive},
        {"closed in the middle of race 5", halfwaythroughfive},
    };
    for (const Way& way : ways) {
        std::map<std::string, std::string> folders[2];
        // Index 0 keeps the folder of the game pressed through and index 1 that of the closed one.
        // Each gets a fresh folder and window, so nothing carries over.
        for (int closing : {0, 1}) {
            GameFolder f;
            day.writeto(f.path(), w, e);
            OpenRaceway r(f);
            ui::Main& m = *r.window;
            way.before(m);
            (closing ? close : pressthrough)(m);
            EXPECT_TRUE(m.raceway().dayended) << way.what;
            // The hub must be there for closing = 0 and absent for closing = 1.
            EXPECT_EQ(r.hub() != nullptr, !closing) << way.what << ": the hub comes back only when pressed through";
            EXPECT_EQ(readstatefile(f.path()).theday, 6) << way.what;
            EXPECT_TRUE(r.dialogs.criticals.empty()) << way.what;
            folders[closing] = f.snapshot();
        }
        EXPECT_EQ(folders[1], folders[0]) << way.what;
    }
}

TEST(MainWindow, ATickedClaimBoxBuysTheHorseOnceTheRaceIsRun) {
    GameFolder f;
    RacewayDay day;
    day.codes[0] = 1;  // a $20000 claimer first
    World w = day.world();
    // Cash well above the claiming price, so that the purchase can go through.
    w.stables[1].cash = 100000;
    day.writeto(f.path(), w, day.entries());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    m.Showhorses->click();
    click(m.Command3);
    ASSERT_TRUE(m.Claimhorse[1]->isEnabled());
    EXPECT_EQ(m.Claimhorse[1]->text().toStdString(), name20(2));
    // The click is aimed at the mark near the left edge, because a checkbox may ignore a click in
    // its empty space beyond the text.
    QTest::mouseClick(m.Claimhorse[1], Qt::LeftButton, {}, QPoint(8, m.Claimhorse[1]->height() / 2));
    EXPECT_TRUE(m.Claimhorse[1]->isChecked());
    // "Dont Show Horses" ticked again: the rest of the day runs in one press.
    m.Showhorses->click();
    click(m.Command3);
    EXPECT_TRUE(m.raceway().dayended);
    // The second box is post 2 of race 1, which is horse record 2; owner 1 is the player's stable.
    EXPECT_EQ(loadworld(f.path()).horses[2].owner, 1) << "the claimed horse is the player's";
    EXPECT_TRUE(r.dialogs.criticals.empty());
}

// The player meets the claimer of six that the press will pass over: the card says it will
// not be run and why, and its claim boxes take no tick; the next card, of seven, takes them.
TEST(MainWindow, ARaceThatWillNotBeRunSaysSoAndTakesNoClaim) {
    GameFolder f;
    RacewayDay day;
    day.codes[0] = 1;
    day.codes[1] = 1;
    // The two fields lie on either side of the limit: six starters are too few and seven are
    // enough.
    day.fields = {6, 7, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    World w = day.world();
    // Money enough to claim, so that the boxes can be shut for no other reason than the short
    // field.
    w.stables[1].cash = 100000;
    day.writeto(f.path(), w, day.entries());
    OpenRaceway r(f);
    ui::Main& m = *r.window;
    m.Showhorses->click();
    click(m.Command3);
    EXPECT_TRUE(m.lblnotrun->isVisible());
    EXPECT_EQ(m.lblnotrun->text().toStdString(), "This race will not be run: fewer than 7 starters.");
    EXPECT_EQ(m.Claimhorse[1]->text().toStdString(), name20(2));
    // The click on a disabled box is made on purpose and must leave it unticked.
    QTest::mouseClick(m.Claimhorse[1], Qt::LeftButton, {}, QPoint(8, m.Claimhorse[1]->height() / 2));
    for (QCheckBox* box : m.Claimhorse) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }

    click(m.Command3);
    ASSERT_TRUE(waitforrace(m));
    // The press passed over race 1 and stopped at the card of race 2, without running it.
    EXPECT_EQ(m.raceway().numrace, 2);
    EXPECT_FALSE(f.exists(chartfilename(5, 1))) << "the race of six is passed over";
    EXPECT_FALSE(m.lblnotrun->isVisible());
    ASSERT_TRUE(m.Claimhorse[1]->isEnabled());
    QTest::mouseClick(m.Claimhorse[1], Qt::LeftButton, {}, QPoint(8, m.Claimhorse[1]->height() / 2));
    EXPECT_TRUE(m.Claimhorse[1]->isChecked());
    EXPECT_TRUE(r.dialogs.criticals.empty());
}

TEST(MainWindow, TheTimerIsStillWhileTheChartTellsOfAMissingFile) {
    GameFolder f;
    RacewayDay day;
    day.autoadvance = 1;
    day.writeto(f.path());
    // Notes at the moment of each message whether the timer is running. A real message box turns
    // its own event loop, in which a running timer could press the button behind it.
    struct TimerProbe : RecordingDialogs {
        QTimer* timer = nullptr;
        std::vector<bool> ticking;
        void message(const std::string& text) override {
            // The base still keeps the text, so the probe loses nothing of what was said.
            RecordingDialogs::message(text);
            ticking.push_back(timer && timer->isActive());
        }
    } dialogs;
    Rng rng(3);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    ctx.seeder = fixture::seedwith(17);
    ui::Main m(ctx);
    // The timer exists once the window is built, and the window needs the dialogs first, hence the
    // pointer that is null until now.
    dialogs.timer = m.Timer1;
    m.load();
    m.show();
    m.racetimer->setInterval(0);
    m.Showhorses->click();
    click(m.Command3);
    click(m.Command3);
    ASSERT_TRUE(waitforrace(m));
    ASSERT_NE(ui::postrace::current(ctx), nullptr);
    // With this chart gone, the label clicked later has to open one again and finds its file
    // missing.
    ui::postrace::current(ctx)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The chart of race 1 is gone; "Dont Show Horses" ticked again, so the timer would press.
    std::filesystem::remove(f / chartfilename(5, 1));
    m.Showhorses->click();
    // Makes sure the timer was running beforehand; otherwise finding it stopped during the message
    // would mean nothing.
    ASSERT_TRUE(m.Timer1->isActive());
    click(m.lblviewpast[0]);
    // One entry, and it is false: a single message was shown, with the timer stopped.
    ASSERT_EQ(dialogs.ticking, std::vector<bool>{false});
    EXPECT_TRUE(m.Timer1->isActive()) << "and it goes on once the box is closed";
    // Still race 2, so nothing was pressed while the message was up.
    EXPECT_EQ(m.raceway().numrace, 2);
    EXPECT_TRUE(dialogs.criticals.empty());
}

TEST(MainWindow, ADisabledClaimBoxLooksNeitherEmptyNorTicked) {
    namespace mk = trevalon::testing;
    GameFolder f;
    fixture::RacewayDay day;
    day.codes[0] = 1;  // a claimer, its last post empty
    Entries entries = day.entries();
    // Index 9 is post 10. The field size stays as it was, so the post is there but has no horse to
    // claim.
    entries[0][9] = 0;
    day.writeto(f.path(), day.world(), entries);
    RecordingDialogs dialogs;
    Rng rng(3);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    auto m = std::make_unique<ui::Main>(ctx);
    m->resize(1500, 950);
    m->load();
    m->show();
    QTest::mouseClick(m->Showhorses, Qt::LeftButton);
    QTest::mouseClick(m->Command3, Qt::LeftButton);
    // Lets the posted card be laid out and drawn before the marks are captured.
    QApplication::processEvents();
    QCheckBox* open = m->Claimhorse[1];
    QCheckBox* shut = m->Claimhorse[9];
    ASSERT_TRUE(open->isEnabled());
    ASSERT_FALSE(shut->isEnabled());

    const QImage disabled = mk::mark(shut);
    // Captured before the click that ticks the same box, as the two pictures come from one widget.
    const QImage empty = mk::mark(open);
    mk::clickmark(open);
    ASSERT_TRUE(open->isChecked());
    const QImage ticked = mk::mark(open);
    // The tick itself must stand out, or the comparison of the disabled mark with a ticked one
    // would prove little.
    EXPECT_GT(mk::contrast(ticked), mk::plainsign);
    EXPECT_GT(mk::difference(disabled, empty), mk::plainmark) << "a disabled box is not an empty one";
    EXPECT_GT(mk::difference(disabled, ticked), mk::plainmark) << "nor a ticked one";
    m->hide();
}
