/*
 * Opens the windows for trainers, drivers and stable hands over record files in a game folder and
 * works their controls with simulated clicks and menu triggers. A test first fills the folder,
 * then builds a Game on it, then opens a window, because the windows load their data from the
 * files as they open. Results are read from three places: the widgets, the messages collected by
 * the recording dialogs, and the files themselves. Hires live in the window until its way out is
 * taken, so the tests compare folder snapshots before that step and reload the records after it.
 * The last test walks the whole path from a new game through the stable window to a hire and back.
 */
#include "ui/Kestmoor.hpp"
#include "ui/frmYourStable.hpp"
#include "ui/frmHands.hpp"
#include "ui/frmJockey.hpp"
#include "ui/frmTrainer.hpp"

#include "data/namelists.hpp"
#include "data/recordfile.hpp"
#include "stafffixture.hpp"

#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"
#include "scrollcheck.hpp"

#include <set>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;
using trevalon::testing::StaffWorld;

namespace {

// Bundles what a window needs to run: dialogs that record instead of asking, a random generator
// and the context that ties them to the folder. The generator starts from the fixed seed 3, so a
// test draws the same numbers on each run. Build it after the folder has been written and before a
// window is opened.
struct Game {
    explicit Game(const GameFolder& f) : rng(3), ctx{f.path(), dialogs, rng} { ctx.maximized = false; }
    // Closes whatever the test left open (the window a way out opened included).
    ~Game() {
        // The list is a copy, so closing windows inside the loop does not upset the iteration. A
        // window set to delete itself on close is only marked for deletion here and its pointer
        // stays valid for the rest of the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        // Deferred deletes wait for an event loop, which a test does not run, so they are
        // delivered by hand. This happens in the destructor body, while dialogs, rng and ctx still
        // exist for the widgets being destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RecordingDialogs dialogs;
    Rng rng;
    // Stays below dialogs and rng: members are built in the order of declaration, and ctx is
    // handed both of them.
    ui::GameContext ctx;
};

// Counts only visible top-level windows, so a window that is closed but not yet deleted is left
// out.
std::set<QWidget*> openwindows() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.insert(w);
    return out;
}

std::vector<std::string> texts(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

// The windows show staff and stable names padded to 25 characters, so expected texts go through
// the same padding: "Kestmoor" has 8 letters and gets 17 blanks.
std::string name25(const std::string& s) { return padded(s, 25); }

// Every control the window shows lies inside it on a 1280 x 720 screen.
void fitsonthescreen(QWidget* window) {
    EXPECT_EQ(trevalon::testing::unfitcontrols(*window, trevalon::testing::smallscreen()), std::vector<std::string>{}) << window->objectName().toStdString();
}

// The one window of the kind on the screen, once the window before it has gone.
template <class W>
W* shown() {
    // Pending events run first, so that windows being opened or closed settle, and deferred
    // deletes are then sent explicitly to remove the ones that made way. The result is null when
    // no visible window of the kind remains, which the callers assert on before using it.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
}

void pickrow(QListWidget* list, int row) {
    // visualItemRect answers in viewport coordinates, and a row scrolled out of view lies outside
    // the viewport where a click would miss it. Scrolling first brings the row under the mouse.
    // The row must exist, since item() gives null beyond the end.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

// The 200 trainers fill five pages of 40. The opening order goes by employer from stable 100 down,
// with the free trainers after the employed ones.
TEST(TrainerWindow, OpensOnTheStablesStaffFromStableHundredDownAndPagesByForty) {
    GameFolder f;
    StaffWorld().writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Hire a trainer");
    EXPECT_EQ(w->Label3->text(), "HIRE TRAINER");
    EXPECT_EQ(w->Label4->text(), "Trainers will do many things.  Keep your horses healthy, train them in key areas of "
                                 "racing and help you at auctions!");
    EXPECT_EQ(w->Label1->text(), "CURRENT YEAR");
    EXPECT_EQ(w->Label2->text(), "CAREER");
    // The five captions from RACES to Prize Money occur twice, once for the current year and once
    // for the career, so the comparison is on the whole sequence and not on single texts.
    std::vector<std::string> captions;
    for (QPushButton* b : w->buttons()) captions.push_back(b->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"TRAINER NAME", "Working For", "RACES", "WINS", "PLACE", "SHOW",
                                                  "Prize Money", "RACES", "WINS", "PLACE", "SHOW", "Prize Money"}));
    EXPECT_EQ(w->cmdNext40->text(), "Next 40 Trainers");
    EXPECT_EQ(w->cmdHire->text(), "Hire Trainer");
    EXPECT_EQ(w->mnuExit->text(), "Exit");
    EXPECT_FALSE(w->Picture1->pixmap().isNull());
    for (QListWidget* l : w->lists()) EXPECT_EQ(l->count(), 40) << l->objectName().toStdString();
    EXPECT_EQ(w->lstjockey->item(0)->text().toStdString(), name25("Trainer 1100"));
    EXPECT_EQ(w->lstStable->item(0)->text().toStdString(), name25("Stable 100"));
    EXPECT_EQ(w->lstStable->item(39)->text().toStdString(), name25("Stable 61"));

    // Page two starts 40 stables further down, at 100 - 40 = 60, and page three at 20. Pages four
    // and five start among the free trainers, and the fifth click wraps round to the first page.
    std::vector<std::string> firstnames;
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
        firstnames.push_back(w->lstjockey->item(0)->text().toStdString());
    }
    EXPECT_EQ(firstnames, (std::vector<std::string>{name25("Trainer 1060"), name25("Trainer 1020"),
                                                    name25("Trainer 1121"), name25("Trainer 1161"),
                                                    name25("Trainer 1100")}));
    // Two clicks from the first page lead to the third. Its row 20 is place 80 + 21 = 101 in the
    // order, past the last place a hundred stables could fill.
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    EXPECT_EQ(w->lstStable->item(20)->text(), "Available") << "the free trainers from the third page on";

    // A new order starts at its first page.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // By name the list starts at the highest, 1200, and the next page at 1200 - 40 = 1160. Had the
    // page been kept across the change of order, the first row would have come from the third page
    // instead.
    EXPECT_EQ(w->lstjockey->item(0)->text().toStdString(), name25("Trainer 1200"));
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    EXPECT_EQ(w->lstjockey->item(0)->text().toStdString(), name25("Trainer 1160"));
}

TEST(TrainerWindow, HiresTheRowPickedAndExitWritesTheFilesInRecordOrder) {
    GameFolder f;
    StaffWorld world;
    // Stable 1 is the player's. Giving it trainer 150 beforehand makes the later hire a
    // replacement, so both the hire and the firing can be checked.
    world.trainers[150].employer = 1;
    world.writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    const auto before = f.snapshot();

    // Nothing picked: nothing happens.
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    // No message of either kind, neither refusal nor success, shows that the button did not act on
    // some default row.
    EXPECT_TRUE(g.dialogs.messages.empty());

    // Row 1 of the first page works for stable 99.
    pickrow(w->lstjockey, 1);
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    ASSERT_EQ(g.dialogs.messages, (std::vector<std::string>{"This trainer is already working for someone."}));

    // A row picked in another column is the same row of the name column.
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    ASSERT_EQ(w->lstStable->item(30)->text(), "Available");
    // The name is kept because it is the only link from the list row to the record in the file:
    // rows follow the employer order, the file does not.
    const std::string chosen = w->lstjockey->item(30)->text().toStdString();
    pickrow(w->lstcareerprizemoney, 30);
    EXPECT_EQ(w->lstjockey->currentRow(), 30);
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    // Only the last message is compared, since the refusal above is still in the list. The fired
    // trainer's name appears in its padded form.
    EXPECT_EQ(g.dialogs.messages.back(),
              "This Trainer is now contracted to your stable! You have fired trainer " + name25("Trainer 1150"));
    EXPECT_EQ(w->lstStable->item(30)->text().toStdString(), name25("Kestmoor")) << "the hire shows at once";
    EXPECT_EQ(f.snapshot(), before) << "nothing is written before the way out";

    // Taken just before the exit. One window closes and one opens, so an equal count means that
    // the trainer window was replaced and not merely shut.
    const auto opened = openwindows();
    w->mnuExit->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(openwindows().size(), opened.size()) << "the stable window takes the trainer window's place";
    // Records are numbered from 1, so the loop runs from 1 to 200 and slot 0 of the vector is not
    // compared.
    auto trainers = loadrecords<TrainerRecord>(f / files::trainers, 200);
    for (int i = 1; i <= 200; ++i) {
        TrainerRecord want = world.trainers[static_cast<std::size_t>(i)];
        // The expected record is the fixture's own with at most one field changed: 150 loses its
        // employer, the chosen one gains stable 1. Comparing all 200 whole records would expose a
        // save that followed the order of the list.
        if (i == 150) want.employer = 0;
        // The stored name is trimmed and padded again to bring it to the 25 characters of the list
        // text before the two are compared.
        if (name25(trimmed(want.name)) == chosen) want.employer = 1;
        EXPECT_EQ(trainers[static_cast<std::size_t>(i)], want) << "record " << i;
    }
    // A hire is recorded in the trainer's employer field alone, so the stables file must stay byte
    // for byte as it was.
    EXPECT_EQ(f.read(files::stables), before.at(files::stables));
}

TEST(TrainerWindow, AHireShowsTheNewAndTheOldEmployerAtOnceWithTheListLeftWhereItWas) {
    GameFolder f;
    StaffWorld world;
    world.trainers[150].employer = 1;
    world.writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    // The third page by employer: stables 20 to 2, then the player's trainer, then the free ones.
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    ASSERT_EQ(w->lstjockey->item(19)->text().toStdString(), name25("Trainer 1150"));
    ASSERT_EQ(w->lstStable->item(19)->text().toStdString(), name25("Kestmoor"));
    pickrow(w->lstjockey, 37);
    // Read after the pick, which scrolled the list down to row 37. The check that follows needs a
    // value above 0, because a list still at the top could not show whether the hire had moved it.
    const int scrolled = w->lstcareerprizemoney->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const QString hired = w->lstjockey->item(37)->text();
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    // One message only: picking a row is silent, and a hire that replaces someone reports both
    // facts in a single text.
    ASSERT_EQ(g.dialogs.messages.size(), 1u);
    EXPECT_EQ(w->lstStable->item(37)->text().toStdString(), name25("Kestmoor"));
    EXPECT_EQ(w->lstStable->item(19)->text(), "Available") << "the fired trainer";
    // Refilling the columns by employer would carry both changed rows elsewhere. They change their
    // stable text in place, and the order stays as it was when the page was filled.
    EXPECT_EQ(w->lstjockey->item(37)->text(), hired) << "the rows stay in their order";
    for (QListWidget* l : w->lists()) {
        EXPECT_EQ(l->currentRow(), 37) << l->objectName().toStdString();
        EXPECT_EQ(l->verticalScrollBar()->value(), scrolled) << l->objectName().toStdString();
    }
}

TEST(TrainerWindow, ARowShowsPickedOnlyWhenTheHireWouldTakeIt) {
    GameFolder f;
    StaffWorld().writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    // The name column has the keyboard: its first row is current, not picked.
    w->activateWindow();
    w->lstjockey->setFocus();
    // Focus changes arrive as events, so they must be processed before the selection is read.
    QApplication::processEvents();
    for (QListWidget* l : w->lists()) EXPECT_TRUE(l->selectedItems().isEmpty()) << l->objectName().toStdString();
    // Hiring has to go by the selection. If it went by the current row, this click would act on
    // row 0, which merely received the keyboard focus.
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    EXPECT_TRUE(g.dialogs.messages.empty()) << "nothing picked, nothing hired";
    // A row picked in any column is picked in all.
    pickrow(w->lstwins, 3);
    // The size is asserted before front() is called, which would be undefined on an empty
    // selection.
    for (QListWidget* l : w->lists()) {
        ASSERT_EQ(l->selectedItems().size(), 1) << l->objectName().toStdString();
        EXPECT_EQ(l->row(l->selectedItems().front()), 3) << l->objectName().toStdString();
    }
}

// The columns are one table: scrolled by any of them, every column shows the same rows.
TEST(TrainerWindow, ScrollingAnyColumnScrollsEveryColumn) {
    GameFolder f;
    StaffWorld().writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    const auto ls = w->lists();
    // Without a scroll range no column could move, and the following comparison would pass without
    // having tested anything.
    ASSERT_GT(ls.back()->verticalScrollBar()->maximum(), 0) << "forty rows need more room than the screen has";
    EXPECT_TRUE(ls.back()->verticalScrollBar()->isVisible()) << "the last column shows the table's scroll bar";
    // Writing the bound as i + 1 < size leaves the last column out and avoids the unsigned wrap
    // that size - 1 gives on an empty list.
    for (std::size_t i = 0; i + 1 < ls.size(); ++i) EXPECT_FALSE(ls[i]->verticalScrollBar()->isVisible());
    const std::vector<QListWidget*> columns(ls.begin(), ls.end());
    // The scrolling is started from the first columns as well as from the last, because the hidden
    // scroll bars must drive the others just as the visible one does.
    for (QListWidget* moved : {w->lstStable, w->lstjockey, w->lstcareerprizemoney})
        EXPECT_EQ(trevalon::testing::columnsnotfollowing(columns, moved), std::vector<std::string>{})
            << "after scrolling " << moved->objectName().toStdString();
}

TEST(TrainerWindow, TheCloseBoxLosesTheHiresAndOpensNothing) {
    GameFolder f;
    StaffWorld().writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    const auto before = f.snapshot();
    // Three clicks reach the fourth page, which holds only free trainers. The player has no
    // trainer in this world, so the message names nobody as fired.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    pickrow(w->lstjockey, 0);
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    ASSERT_EQ(g.dialogs.messages, (std::vector<std::string>{"This Trainer is now contracted to your stable!"}));
    // Closing the window directly takes a different path from the Exit item: it writes no file and
    // opens no stable window.
    w->close();
    EXPECT_TRUE(openwindows().empty());
    EXPECT_EQ(f.snapshot(), before);
}

TEST(TrainerWindow, AFileItCannotReadEndsTheGameWithItsName) {
    GameFolder f;
    StaffWorld().writeto(f);
    // The file is removed after the world is written, so it is the only one missing and the error
    // text must name it.
    std::filesystem::remove(f / files::trainers);
    Game g(f);
    EXPECT_EQ(ui::openwindow<ui::frmTrainer>(g.ctx, nullptr), nullptr);
    ASSERT_EQ(g.dialogs.criticals.size(), 1u);
    EXPECT_NE(g.dialogs.criticals[0].find("trainer.dat"), std::string::npos);
    EXPECT_TRUE(openwindows().empty());
}

TEST(DriverWindow, OpensByNameAndReturnsThroughItsMainMenu) {
    GameFolder f;
    StaffWorld world;
    world.writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmJockey>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Drivers");
    EXPECT_EQ(w->Label3->text(), "HIRE DRIVER");
    EXPECT_EQ(w->Label4->text(), "You gonna let anybody drive your horses or you gonna hand pick em ?  Be careful.  "
                                 "Some guys are good, but some just don't have a clue.");
    EXPECT_EQ(w->Command1->text(), "DRIVER NAME");
    EXPECT_EQ(w->Command3->text(), "Current Stable");
    EXPECT_EQ(w->cmdNext40->text(), "Next 40 Drivers");
    EXPECT_EQ(w->cmdHire->text(), "Hire Driver");
    EXPECT_EQ(w->mnuMain->title(), "Main");
    EXPECT_EQ(w->mnuReturn->text(), "Return");
    EXPECT_EQ(texts(w->lstjockey)[0], name25("Driver 1000"));
    EXPECT_EQ(texts(w->lstjockey)[39], name25("Driver 1039"));
    // 400 drivers at 40 to a page make ten pages, so the tenth click returns to the first.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(w->cmdNext40, Qt::LeftButton);
    EXPECT_EQ(texts(w->lstjockey)[0], name25("Driver 1000")) << "ten pages, then the first again";

    // The order by stable puts an employed driver in row 0, which gives the refusal. Going back to
    // the order by name puts the free "Driver 1000" there for the hire that succeeds.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(texts(w->lstStable)[0], name25("Stable 100"));
    pickrow(w->lstjockey, 0);
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    EXPECT_EQ(g.dialogs.messages, (std::vector<std::string>{"This Driver is already working for someone."}));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    pickrow(w->lstjockey, 0);
    QTest::mouseClick(w->cmdHire, Qt::LeftButton);
    EXPECT_EQ(g.dialogs.messages.back(), "This Driver is now contracted to your stable!");

    w->mnuReturn->trigger();
    EXPECT_FALSE(w->isVisible());
    auto drivers = loadrecords<DriverRecord>(f / files::drivers, 400);
    // The first driver by name is the last record of the file. A save in list order would place
    // the hire at another number and break the id check below.
    EXPECT_EQ(playerstaff(drivers), 400) << "\"Driver 1000\" is record 400";
    for (int i = 1; i <= 400; ++i) EXPECT_EQ(drivers[static_cast<std::size_t>(i)].id, i);
}

TEST(HandsWindow, HiresAndFiresByItsLabelsAndExitWritesTheStables) {
    GameFolder f;
    SmallWorld().writeto(f);
    auto s = loadrecords<StableRecord>(f / files::stables, 4);
    // Each hand takes 2 places. With 3 the first hire leaves 3 - 2 = 1, which is too little for a
    // second, so one setup reaches both the hire and the refusal.
    s[1].equipmentroom = 3;
    saverecords(f / files::stables, s, 4);
    Game g(f);
    auto* w = ui::openwindow<ui::frmHands>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Form1");
    EXPECT_EQ(w->Label6->text(), "HIRE STABLE HANDS");
    EXPECT_EQ(w->Label5->text(), "Each HAND hired will need 2 places to put equipment.  Things such as shovels, rakes, "
                                 "lawn mowers and things that they will need to keep the area straight.");
    EXPECT_EQ(w->Label1->text(), "Current # of hands: 0");
    EXPECT_EQ(w->Label2->text(), "They Make $12,000 a year each! ($33.00 a day).");
    EXPECT_EQ(w->Label3->text(), "Hire Hand");
    EXPECT_EQ(w->Label4->text(), "Fire Hand");
    EXPECT_EQ(w->Exit->text(), "Exit");
    const auto before = f.snapshot();

    QTest::mouseClick(w->Label4, Qt::LeftButton);
    QTest::mouseClick(w->Label3, Qt::LeftButton);
    EXPECT_EQ(w->Label1->text(), "Current # of hands: 1");
    QTest::mouseClick(w->Label3, Qt::LeftButton);
    EXPECT_EQ(w->Label1->text(), "Current # of hands: 1");
    // The messages match the clicks in order: firing with no hands, a hire, then a refused hire
    // that leaves the count at 1.
    EXPECT_EQ(g.dialogs.messages,
              (std::vector<std::string>{" You have none to fire!", "You hired a hand!",
                                        "You don't have enough room for him to put his equipment.  You cannot hire him!"}));
    EXPECT_EQ(f.snapshot(), before);

    w->Exit->trigger();
    EXPECT_FALSE(w->isVisible());
    auto after = loadrecords<StableRecord>(f / files::stables, 4);
    EXPECT_EQ(after[1].hands, 1);
    EXPECT_EQ(after[1].equipmentroom, 1);
}

TEST(StaffWindows, EveryControlLiesInsideTheWindowOnA1280By720Screen) {
    GameFolder f;
    StaffWorld().writeto(f);
    Game g(f);
    auto* t = ui::openwindow<ui::frmTrainer>(g.ctx, nullptr);
    auto* d = ui::openwindow<ui::frmJockey>(g.ctx, nullptr);
    auto* h = ui::openwindow<ui::frmHands>(g.ctx, nullptr);
    // All three pointers are tested before any is dereferenced, since openwindow gives null when a
    // window cannot load.
    ASSERT_TRUE(t && d && h);
    fitsonthescreen(t);
    fitsonthescreen(d);
    fitsonthescreen(h);
}

TEST(StaffWindows, OnDayOneOfANewGameTheAuctionWantsATrainerUntilOneIsHired) {
    GameFolder f;
    // Only the name lists are put into the folder. The rest of the game's files come from the new
    // game started below.
    ensurenamelists(f.path());
    Game g(f);
    auto* hub = ui::openwindow<ui::Kestmoor>(g.ctx, nullptr);
    ASSERT_NE(hub, nullptr);
    // The answer has to be in place before the trigger, because the dialog that asks for it runs
    // inside Newgame.
    g.dialogs.answers = {std::string("Kestmoor Farms")};
    hub->Newgame->trigger();
    ASSERT_EQ(hub->hub().theday, 1);
    ASSERT_TRUE(hub->Auction->isEnabled());
    const auto before = f.snapshot();
    hub->Auction->trigger();
    EXPECT_EQ(g.dialogs.messages,
              (std::vector<std::string>{"You must hire a trainer first.  Go to YOUR STABLE and hire one."}));
    EXPECT_EQ(f.snapshot(), before) << "the refusal changes nothing";
    EXPECT_TRUE(hub->isVisible());

    // Through the stable window's "Hire Trainer": the first free trainer is hired and the way
    // out taken, back to the stable window, which shows him.
    ASSERT_TRUE(hub->Yourstable->isEnabled());
    hub->Yourstable->trigger();
    auto* stable = shown<ui::frmYourStable>();
    ASSERT_NE(stable, nullptr);
    ASSERT_TRUE(stable->Hiretrainer->isEnabled());
    stable->Hiretrainer->trigger();
    auto* trainers = shown<ui::frmTrainer>();
    ASSERT_NE(trainers, nullptr);
    int row = -1;
    // Looks for a free trainer page by page and turns the page only when the current one has none.
    // Five pages of 40 cover all 200 trainers, so row stays -1 only if nobody is free.
    for (int page = 0; page < 5 && row < 0; ++page) {
        for (int i = 0; i < trainers->lstStable->count() && row < 0; ++i)
            if (trainers->lstStable->item(i)->text() == "Available") row = i;
        if (row < 0) QTest::mouseClick(trainers->cmdNext40, Qt::LeftButton);
    }
    ASSERT_GE(row, 0);
    const std::string hired = trainers->lstjockey->item(row)->text().toStdString();
    pickrow(trainers->lstjockey, row);
    QTest::mouseClick(trainers->cmdHire, Qt::LeftButton);
    EXPECT_EQ(g.dialogs.messages.back(), "This Trainer is now contracted to your stable!");
    trainers->mnuExit->trigger();
    // Looked up again because the trainer window took the place of the earlier stable window,
    // whose pointer may no longer be valid.
    stable = shown<ui::frmYourStable>();
    ASSERT_NE(stable, nullptr);
    // Both sides are trimmed, so only the name counts and not the padding of the label or the
    // list.
    EXPECT_EQ(stable->lblTrainer->text().trimmed().toStdString(), QString::fromStdString(hired).trimmed().toStdString());
    stable->ExitStable->trigger();
    ASSERT_NE(shown<ui::Kestmoor>(), nullptr);
    ASSERT_TRUE(g.dialogs.criticals.empty());

    // Emptied so that the final check sees only what the second hub says.
    g.dialogs.messages.clear();
    // A new hub has nothing but the files to load from, so a trainer found here proves that the
    // hire reached the disk.
    ui::Kestmoor again(g.ctx);
    again.load();
    EXPECT_GT(again.hub().playertrainer, 0);
    ASSERT_TRUE(again.Auction->isEnabled());
    again.Auction->trigger();
    EXPECT_TRUE(g.dialogs.messages.empty());
}
