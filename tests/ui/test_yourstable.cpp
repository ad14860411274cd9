/*
 * Drives the stable window and the windows reached from it, and checks what is shown, what is
 * handed on and when files change. Tests fill a StableFolder first, mostly through stablefolder,
 * and then build OpenStable, which loads and shows the window from those files. A treatment chosen
 * in the window stays in memory until ExitStable saves it. The profit sheet and the newspaper only
 * hide the window and bring the same one back with that state, while the stable history, a
 * retirement and the trainers replace it with a new one loaded from disk. shownwindow finds
 * whichever window is up, and closeall removes what remains.
 */
#include "ui/Kestmoor.hpp"
#include "ui/frmPaper.hpp"
#include "ui/frmProfitSheet.hpp"
#include "ui/frmStableHistory.hpp"
#include "ui/frmTrainer.hpp"
#include "ui/frmYourStable.hpp"

#include "data/text.hpp"
#include "stable/handentry.hpp"
#include "stable/retire.hpp"
#include "stablefixture.hpp"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"

using namespace trevalon;
using trevalon::testing::StableFolder;

namespace {

template <class W>
W* shownwindow() {
    // Neither processes events nor delivers deferred deletes, so a test that needs a closed window
    // destroyed must send those itself. Null means that no window of the type is visible, which
    // several tests use to show that one is gone.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<W*>(top); w && w->isVisible()) return w;
    return nullptr;
}

// Closes and deletes every window a test left open.
void closeall() {
    // Guarded pointers, because deleting one window may destroy another in the list; that entry
    // then turns null and is passed over. The function deletes every main window without a parent,
    // so it must not run while one lives on the stack.
    std::vector<QPointer<QMainWindow>> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<QMainWindow*>(top); w && !w->parent()) windows.emplace_back(w);
    for (auto& w : windows)
        if (w) {
            // Hiding sends no close event. That matters because closing a profit sheet, for
            // example, shows the stable window again. With delete-on-close switched off, the
            // delete below is the only one.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->hide();
        }
    for (auto& w : windows) delete w.data();
}

struct OpenStable {
    // The folder must be complete before this runs, since load() reads the files here. The window
    // is shown as well, because the tests click in it and ask isVisible.
    explicit OpenStable(const StableFolder& f) : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        window = new ui::frmYourStable(ctx);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->load();
        window->show();
    }
    // Runs while dialogs, rng and ctx are still alive, as members are destroyed only after the
    // destructor body.
    ~OpenStable() { closeall(); }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    // A plain pointer that is not updated when another window takes over. Tests in which the
    // window may be deleted copy it into a QPointer or look up the new one.
    ui::frmYourStable* window;
};

// Does not scroll, so the row must already be in view for the click to hit it.
void clickrow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Every visible control lies inside the window.
void expectinside(QWidget* window) {
    EXPECT_EQ(trevalon::testing::unfitcontrols(*window, trevalon::testing::smallscreen()), std::vector<std::string>{});
}

// The player's horses 4 and 8 share a name; a race day on day 5; a sulky pair and a trailer.
void stablefolder(StableFolder& f) {
    // With one name for two horses, only the record number tells them apart. The different race
    // counts, 3 and 9, and the different gait reveal which record a click has picked.
    f.edithorses([](std::vector<HorseRecord>& hs) {
        hs[4].name = padded("Twin", 20);
        hs[4].races = 3;
        hs[8].name = padded("Twin", 20);
        hs[8].races = 9;
        hs[8].gait = 1;
    });
    f.editstable([](StableRecord& s) {
        // Two sliders and one trailer cover both forms of display: the number appears beside the
        // picture for 2 and is left out for 1.
        s.sliders = 2;
        s.trailers = 1;
        // Treatment 1 is the Basic item; Superior is stored as 3.
        s.treatment = 1;
        // Winnings of 10000 against salaries of 12500 make the profit sheet end in a loss of 2500.
        s.winnings = 10000;
        s.salaries = 12500;
    });
    // All twelve races of day 5 get the same code and no entries, so every post is empty.
    f.raceday(5, std::vector<int>(12, 1));
}

}  // namespace

TEST(YourStableWindow, OpensWithTheStableAsTheFilesHoldIt) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    EXPECT_EQ(w.windowTitle(), "Your Stable");
    // The stable name is shown at its full 25 characters: 8 letters and 17 blanks, then the rest
    // of the title.
    EXPECT_EQ(w.Label14->text().toStdString(), "It is Day 5 in 2001      Kestmoor" + std::string(17, ' ') + " Stables");
    ASSERT_EQ(w.List2->count(), 2);
    EXPECT_EQ(w.List2->item(0)->text().toStdString(), padded("Twin", 20));
    EXPECT_EQ(w.lblTrainer->text().trimmed(), "Trainer 2");
    EXPECT_EQ(w.lblJockey->text(), "None");
    EXPECT_EQ(w.lblmoney->text(), "$50,000");
    EXPECT_TRUE(w.Picture8->isVisible());
    EXPECT_TRUE(w.lblnumsulky1->isVisible());
    EXPECT_EQ(w.lblnumsulky1->text(), "2");
    EXPECT_TRUE(w.Picture15->isVisible());
    EXPECT_FALSE(w.lblnumtrailers->isVisible());
    EXPECT_FALSE(w.Picture3->isVisible());
    EXPECT_FALSE(w.Picture16->isVisible());
    EXPECT_TRUE(w.Basic->isChecked());
    EXPECT_FALSE(w.Superior->isChecked());
    EXPECT_TRUE(w.Stabletreatment->menuAction()->isVisible());
    EXPECT_FALSE(w.Label25->isVisible());
    EXPECT_TRUE(w.List4->isVisible());
    // The casts give the list one element type, as the controls belong to different widget
    // classes. These controls make up the day view, which stays hidden until a schedule is asked
    // for.
    for (QWidget* c : {static_cast<QWidget*>(w.Label2), static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.Label6),
                       static_cast<QWidget*>(w.Label7), static_cast<QWidget*>(w.schedulewho),
                       static_cast<QWidget*>(w.List1[0]), static_cast<QWidget*>(w.Race[11])})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    // These three items act on a picked horse, so they stay disabled until a row of List2 is
    // clicked.
    EXPECT_FALSE(w.mnuRetire->isEnabled());
    EXPECT_FALSE(w.History->isEnabled());
    EXPECT_FALSE(w.mnuTimeHorse->isEnabled());
    EXPECT_TRUE(w.Profitsheet->isEnabled());
    // The dialogs need no pick.
    for (QAction* a : {w.Hiretrainer, w.Hirejockey, w.Hirehands, w.purchaseequipment, w.purchasestable, w.purchasefeed,
                       w.horsesell, w.horsebreed, w.mnuCastrate, w.mnuNewspaper, w.mnuStablehistory})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(w.Profitsheet->text(), "Pofit/Loss Sheet");
    EXPECT_EQ(w.Supreme->text(), "Supreme ($89 per horse/day)");
    EXPECT_EQ(w.Label25->text(), "Click Here To Retire This Horse");
}

TEST(YourStableWindow, EveryControlFitsA1280By720Screen) {
    StableFolder f;
    stablefolder(f);
    f.editstable([](StableRecord& s) {
        // Twelve of everything brings out each picture with its two-digit count, and the large
        // debt gives the money label a long text with a sign. The window is thus measured near its
        // fullest.
        s.stables = s.equipmentbarns = s.storagebarns = s.largesheds = s.smallsheds = 12;
        s.hands = 12;
        s.sliders = s.aerogliders = s.stealthriders = s.trainingbuggies = s.sulkyparts = s.trailers = 12;
        s.practicetrack = 1;
        s.cash = -2000000000;
    });
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    w.resize(1280, 720);
    // A window cannot be made smaller than its layout needs, so the minimum is checked apart from
    // the size that resize() arrives at.
    EXPECT_LE(w.minimumSizeHint().width(), 1280);
    EXPECT_LE(w.minimumSizeHint().height(), 720);
    clickrow(w.List2, 1);
    w.mnuRetire->trigger();
    // Layout changes are applied through events. Without this the positions read next could be
    // those from before the retire label appeared.
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(1280, 720));
    expectinside(&w);
    w.horseschedule->trigger();
    // Measured a second time because the day view adds twelve race lists that were hidden before.
    EXPECT_LE(w.minimumSizeHint().height(), 720);
    w.resize(1280, 720);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(1280, 720));
    expectinside(&w);
    EXPECT_TRUE(w.List1[11]->isVisible());
}

TEST(YourStableWindow, ARowClickPicksTheRecordItWasBuiltFrom) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    clickrow(w.List2, 1);
    // Row 1 must lead to record 8 with its 9 races. A lookup by name would stop at record 4, the
    // first "Twin", and show 3.
    EXPECT_EQ(w.lblraces->text(), "9");
    EXPECT_EQ(w.lblgait->text(), "Trotter");
    EXPECT_EQ(w.lblscheduled->text(), "Next day scheduled:  0");
    EXPECT_EQ(w.Label23->text(), "Horse");
    EXPECT_TRUE(w.History->isEnabled());
    EXPECT_TRUE(w.mnuRetire->isEnabled());
    EXPECT_TRUE(w.mnuTimeHorse->isEnabled());
    clickrow(w.List2, 0);
    EXPECT_EQ(w.lblraces->text(), "3");
    EXPECT_EQ(w.lblgait->text(), "Pacer");
    // "Horse History" hands the name on and leaves the stable window open.
    w.History->trigger();
    // The name is handed on through a file, padded to 20 characters.
    EXPECT_EQ(f.read(files::pass), padded("Twin", 20));
    EXPECT_TRUE(w.isVisible());
}

TEST(YourStableWindow, TheTreatmentSurvivesTheProfitSheetAndIsSavedByExit) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    clickrow(w.List2, 1);
    w.horseschedule->trigger();
    // Label3 moves the day view from day 5 to day 6, which gives the test a further piece of state
    // to find again later.
    QTest::mouseClick(w.Label3, Qt::LeftButton);
    w.Superior->trigger();
    EXPECT_TRUE(w.Superior->isChecked());
    EXPECT_FALSE(w.Basic->isChecked());

    w.Profitsheet->trigger();
    auto* sheet = shownwindow<ui::frmProfitSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(sheet->windowTitle(), "Profit/Loss Sheet");
    EXPECT_EQ(sheet->lblstable->text(), "Kestmoor Stables Profit/Loss Sheet");
    EXPECT_EQ(sheet->Label19->text(), "2001");
    EXPECT_EQ(sheet->incomevalues[0]->objectName(), "lblwinnings");
    EXPECT_EQ(sheet->incomevalues[0]->text(), "$10,000.00");
    // Checks the name of the value label, which ties index 3 of the expenses to the salaries.
    EXPECT_EQ(sheet->expensevalues[3]->objectName(), "lblsalaries");
    EXPECT_EQ(sheet->lbltotals->text(), "$12,500.00");
    // 10,000 - 12,500 = -2,500, with the sign in front of the dollar.
    EXPECT_EQ(sheet->lblprofit->text(), "-$2,500.00");
    QTest::mouseClick(sheet->incomecaptions[1], Qt::LeftButton);
    QTest::mouseClick(sheet->Label18, Qt::LeftButton);
    QTest::mouseClick(sheet->label7, Qt::LeftButton);
    // Three captions were clicked and one message came, so two of the clicks are silent.
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{"Sell your horse and the profits show up here"});
    sheet->resize(1280, 720);
    QApplication::processEvents();
    EXPECT_EQ(sheet->size(), QSize(1280, 720));
    expectinside(sheet);
    QTest::mouseClick(sheet->cmdReturn, Qt::LeftButton);

    // Shown again as it was left.
    EXPECT_TRUE(w.isVisible());
    // The sheet may be marked for deletion by now. It can still be read because no deferred
    // deletes have been delivered since the click, so this check must come before any such step.
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(w.Superior->isChecked());
    EXPECT_EQ(w.lblraces->text(), "9");
    EXPECT_EQ(w.Label7->text(), "Day # 6");
    // The menu shows Superior while the file still holds 1; only the exit below turns it into 3.
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].treatment, 1) << "not saved yet";

    w.ExitStable->trigger();
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].treatment, 3);
    EXPECT_NE(shownwindow<ui::Kestmoor>(), nullptr);
    EXPECT_FALSE(w.isVisible());
}

TEST(YourStableWindow, TheProfitSheetsCloseBoxShowsTheStableWindowAgain) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    s.window->Profitsheet->trigger();
    auto* sheet = shownwindow<ui::frmProfitSheet>();
    ASSERT_NE(sheet, nullptr);
    // Closing the sheet by its frame has to lead back like the Return button, or the hidden stable
    // window could no longer be reached.
    sheet->close();
    EXPECT_TRUE(s.window->isVisible());
}

TEST(YourStableWindow, TheNewspaperHidesItAndItsExitShowsTheSameWindowAsItWasLeft) {
    StableFolder f;
    stablefolder(f);
    writepaperheader(f.path(), newgamepaperheader);
    appendnews(f.path(), "Day # 3 Twin wins at Kestmoor");
    OpenStable s(f);
    // The guarded pointer turns null if the window is destroyed, which lets the test tell a hidden
    // window from a deleted one.
    QPointer<ui::frmYourStable> w = s.window;
    clickrow(w->List2, 1);
    w->horseschedule->trigger();
    QTest::mouseClick(w->Label3, Qt::LeftButton);
    w->Superior->trigger();
    // Taken after the day and treatment were changed in the window, so the later comparison also
    // shows that those changes were not written.
    const auto before = f.snapshot();

    w->mnuNewspaper->trigger();
    auto* paper = shownwindow<ui::frmPaper>();
    ASSERT_NE(paper, nullptr);
    EXPECT_FALSE(w->isVisible()) << "the stable window only hides under the paper";
    // The paper's header accounts for the first two rows, so the appended news is item 2.
    ASSERT_EQ(paper->List1->count(), 3);
    EXPECT_EQ(paper->List1->item(2)->text(), "Day # 3 Twin wins at Kestmoor");
    paper->mnuExit->trigger();
    // Delivers any pending deletion before w is tested. Had the stable window been closed instead
    // of hidden, w would be null from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The very window comes back, with its pick, its day and its treatment.
    ASSERT_TRUE(w);
    EXPECT_EQ(shownwindow<ui::frmPaper>(), nullptr);
    EXPECT_EQ(shownwindow<ui::frmYourStable>(), w.data());
    EXPECT_EQ(w->lblraces->text(), "9");
    EXPECT_EQ(w->schedulewho->text().toStdString(), "Scheduling for: " + padded("Twin", 20));
    EXPECT_TRUE(w->List1[11]->isVisible());
    EXPECT_EQ(w->Label7->text(), "Day # 6");
    EXPECT_TRUE(w->Superior->isChecked());
    EXPECT_TRUE(w->History->isEnabled());
    EXPECT_EQ(f.snapshot(), before) << "the paper and its Exit write nothing";
    w->ExitStable->trigger();
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].treatment, 3) << "the treatment outlived the paper";
}

TEST(YourStableWindow, StableHistoryTakesItsPlaceAndItsExitOpensItAfresh) {
    StableFolder f;
    stablefolder(f);
    std::vector<YearRecord> years(maxseasons + 1);
    // Season 1 is the first used slot and appears at index 0 of the labels, with rank 4 and a
    // profit of 25,000.
    years[1] = {4, 25000};
    saverecords(f / files::history, years, maxseasons);
    OpenStable s(f);
    QPointer<ui::frmYourStable> first = s.window;
    clickrow(first->List2, 1);
    first->horseschedule->trigger();
    first->Superior->trigger();
    const auto before = f.snapshot();

    first->mnuStablehistory->trigger();
    auto* history = shownwindow<ui::frmStableHistory>();
    ASSERT_NE(history, nullptr);
    // The guarded pointer becomes null only when the window is really destroyed, so the pending
    // deletion has to run before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the history takes the stable window's place";
    EXPECT_EQ(shownwindow<ui::frmYourStable>(), nullptr);
    EXPECT_EQ(history->lblProfit[0]->text(), "$25,000");
    EXPECT_EQ(history->lblrank[0]->text(), "Ranked # 4");

    history->mnuExit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownwindow<ui::frmStableHistory>(), nullptr);
    auto* fresh = shownwindow<ui::frmYourStable>();
    ASSERT_NE(fresh, nullptr);
    // Loaded from the files: no pick, the day view hidden, the stored treatment.
    EXPECT_EQ(fresh->List2->count(), 2);
    EXPECT_FALSE(fresh->History->isEnabled());
    EXPECT_EQ(fresh->lblraces->text(), "");
    EXPECT_FALSE(fresh->List1[0]->isVisible());
    EXPECT_TRUE(fresh->Basic->isChecked());
    EXPECT_FALSE(fresh->Superior->isChecked());
    // The Superior choice was dropped along with the old window, and neither leaving for the
    // history nor coming back wrote anything.
    EXPECT_EQ(f.snapshot(), before);
}

TEST(YourStableWindow, ARetirementOpensTheWindowAfreshAndDropsTheUnsavedTreatment) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    w.Superior->trigger();
    clickrow(w.List2, 1);
    w.mnuRetire->trigger();
    ASSERT_TRUE(w.Label25->isVisible());
    QTest::mouseClick(w.Label25, Qt::LeftButton);
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{"You have retired " + padded("Twin", 20)});
    auto* fresh = shownwindow<ui::frmYourStable>();
    ASSERT_NE(fresh, nullptr);
    // Only the address of the old window is used here, since that window may be on its way out.
    EXPECT_NE(fresh, &w);
    // One horse leaves the list of active horses and appears in List4, the list of retired ones.
    ASSERT_EQ(fresh->List2->count(), 1);
    EXPECT_EQ(fresh->List4->count(), 1);
    EXPECT_TRUE(fresh->Basic->isChecked());
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].treatment, 1);
    // Day 500 lies beyond the end of the year and marks the retired horse. Record 4 with the same
    // name keeps 0, so the retirement went by record and not by name.
    EXPECT_EQ(loadrecords<HorseRecord>(f / files::horses, 8)[8].nextday, 500);
    EXPECT_EQ(loadrecords<HorseRecord>(f / files::horses, 8)[4].nextday, 0);
}

TEST(YourStableWindow, ADialogThatTakesItsPlaceDropsTheUnsavedTreatment) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    w.Superior->trigger();
    w.Hiretrainer->trigger();
    auto* trainers = shownwindow<ui::frmTrainer>();
    ASSERT_NE(trainers, nullptr);
    EXPECT_EQ(shownwindow<ui::frmYourStable>(), nullptr) << "the trainers take the stable window's place";
    // Read while the trainer window is open: a save made on the way out to the dialog would
    // already show 3 here.
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].treatment, 1) << "opening a dialog saves nothing";
    trainers->mnuExit->trigger();
    auto* fresh = shownwindow<ui::frmYourStable>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Basic->isChecked());
    EXPECT_FALSE(fresh->Superior->isChecked());
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].treatment, 1);
}

TEST(YourStableWindow, AClickOnAnEmptyPostEntersThePickedHorse) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    w.horseschedule->trigger();
    EXPECT_EQ(w.Label6->text(), "Choose a horse to the left and then click on an empty slot to schedule him");
    ASSERT_EQ(w.List1[4]->count(), 10);
    // The post is empty but no horse is picked yet, so the click yields only a message.
    clickrow(w.List1[4], 6);
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{"Choose a horse first"});
    clickrow(w.List2, 0);
    clickrow(w.List1[4], 6);
    EXPECT_EQ(s.dialogs.messages.size(), 1u);
    // The click was on row 6, yet the horse appears in row 0: it takes the first free post of the
    // race, not the one clicked.
    EXPECT_EQ(w.List1[4]->item(0)->text().toStdString(), padded("Twin", 20));
    // Race index 4, post index 0 holds record number 4. The entry is in the file at once, without
    // waiting for the window's exit.
    EXPECT_EQ(readentries(f.path(), 5)[4][0], 4);
    clickrow(w.List1[4], 0);
    EXPECT_EQ(s.dialogs.messages.back(), "Choose an empty slot");
}

TEST(YourStableWindow, AHandEntryShowsThePickedHorsesNewDayAtOnce) {
    StableFolder f;
    stablefolder(f);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    w.horseschedule->trigger();
    clickrow(w.List2, 0);
    EXPECT_EQ(w.lblscheduled->text(), "Next day scheduled:  0");
    clickrow(w.List1[4], 3);
    ASSERT_EQ(w.List1[4]->item(0)->text().toStdString(), padded("Twin", 20));
    // The label changes from 0 to 5, the race day on view, without the horse being picked again.
    EXPECT_EQ(w.lblscheduled->text(), "Next day scheduled:  5");
    // Refused a second time, the horse keeps its day.
    clickrow(w.List1[5], 3);
    // Another race on the same day is refused, because the horse already has a day.
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{"This horse already scheduled!"});
    EXPECT_EQ(w.lblscheduled->text(), "Next day scheduled:  5");
}

TEST(YourStableWindow, HelpItemsShowTheirTexts) {
    StableFolder f;
    OpenStable s(f);
    s.window->mnuStables->trigger();
    s.window->mnuEquipment->trigger();
    ASSERT_EQ(s.dialogs.messages.size(), 2u);
    EXPECT_EQ(s.dialogs.messages[0],
              "There are many different kinds of stables you can buy.  Check them out at the purchase stable option "
              "from the menu!");
    // Compares only the end of a long text. The last 6 characters are "you." and two carriage
    // returns, 4 + 2.
    EXPECT_EQ(s.dialogs.messages[1].substr(s.dialogs.messages[1].size() - 6), "you.\r\r");
}

TEST(YourStableWindow, TheHubsYourStableOpensIt) {
    StableFolder f;
    RecordingDialogs dialogs;
    Rng rng(3);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    auto* hub = ui::openwindow<ui::Kestmoor>(ctx, nullptr);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->Yourstable->isEnabled());
    hub->Yourstable->trigger();
    auto* stable = shownwindow<ui::frmYourStable>();
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(stable->List2->count(), 2);
    EXPECT_EQ(shownwindow<ui::Kestmoor>(), nullptr);
    // Called by hand because no OpenStable guards this test; the windows must go before ctx,
    // dialogs and rng leave scope.
    closeall();
}

// On the year's last day "Schedule" shows that day's card and its posts; an entry on it is
// refused, since the day races no more.
TEST(YourStableWindow, TheYearsLastDayShowsItsCardAndRefusesEntries) {
    StableFolder f(yearendday);
    stablefolder(f);
    // The braces set every post to 0, which stands for an empty one. Then record 4 is placed in
    // the first post of the third race.
    Entries posted{};
    posted[2][0] = 4;
    f.raceday(yearendday, std::vector<int>(12, 1), posted);
    OpenStable s(f);
    ui::frmYourStable& w = *s.window;
    w.horseschedule->trigger();
    EXPECT_EQ(w.Label7->text(), "Day # 199");
    const std::string title = w.Race[0]->text().toStdString();
    // An empty title would make the comparison of all twelve below pass without meaning. They are
    // equal because every race has the same code.
    EXPECT_FALSE(title.empty());
    for (QLabel* race : w.Race) EXPECT_EQ(race->text().toStdString(), title);
    for (QListWidget* race : w.List1) ASSERT_EQ(race->count(), 10);
    EXPECT_EQ(w.List1[2]->item(0)->text().toStdString(), padded("Twin", 20));

    clickrow(w.List2, 0);
    // Row 1 is an empty post and the horse has no day yet, so the refusal can come only from the
    // day itself.
    clickrow(w.List1[2], 1);
    EXPECT_EQ(s.dialogs.messages, std::vector<std::string>{pastdaymessage});
    // The refused entry left the file as it was posted, with horse 4 still in its one post.
    EXPECT_EQ(readentries(f.path(), yearendday), posted);
    EXPECT_EQ(w.List1[2]->item(1)->text().trimmed().toStdString(), "");
}
