/*
 * Drives the windows for active horses, retired horses, career leaders and series standings with
 * simulated clicks and menu triggers over a game folder written for each test. The folder is
 * filled first, because the hub loads from it as soon as OpenHub is built; a hub menu entry then
 * opens the list, which is looked up among Qt's top-level widgets. A CardSpy in the list's
 * opencard stands where the horse card would open, so a click is judged by the record number
 * handed over and the name left in the pass file. The last test builds the windows without a hub
 * and measures their layout.
 */
#include "ui/Kestmoor.hpp"
#include "ui/frmCareerTop30.hpp"
#include "ui/frmPacingSeries.hpp"
#include "ui/frmRetiredHorses.hpp"
#include "ui/transactions.hpp"

#include "data/gamefiles.hpp"
#include "listfixture.hpp"

#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::listhorse;
using trevalon::testing::numberedhorses;
using trevalon::testing::writehorses;
using trevalon::testing::writeretired;

namespace {

// Members are built in the order declared, so dialogs and rng exist before ctx takes them. The
// window comes last and is therefore destroyed first, while its context still stands.
struct OpenHub {
    explicit OpenHub(const GameFolder& f) : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        window = std::make_unique<ui::Kestmoor>(ctx);
        window->load();
        window->show();
    }
    // Windows opened through the hub are not owned here, so the self-deleting ones still open are
    // closed; the hub itself is left to its unique_ptr.
    ~OpenHub() {
        // Closing such a window just posts its deletion, so a widget closed here is still there
        // while the loop goes on.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
        // Carries out the posted deletions now, before ctx, rng and dialogs are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    std::unique_ptr<ui::Kestmoor> window;
};

// Finds a window by its type. A hidden one is passed over, so null means "not on screen" and also
// serves to check that a window did not open.
template <class W>
W* shownwindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mine = qobject_cast<W*>(w); mine && mine->isVisible()) return mine;
    return nullptr;
}

// The texts keep their padding, so expected names must carry their trailing blanks.
std::vector<std::string> lines(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

// A click on line `row` of a list, as the player makes it.
void clickline(QListWidget* list, int row) {
    // A row the list does not hold gives null. The ASSERT then leaves this helper alone; the
    // calling test goes on.
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    // A row scrolled out of view has its rectangle outside the viewport, and the click would miss
    // it.
    list->scrollToItem(item);
    // The rectangle is in viewport coordinates, and a scroll area takes its mouse events there,
    // hence the click on the viewport rather than the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Every control the window shows lies inside it on a 1280 x 720 screen.
void expectfits(QWidget* window) {
    // Compared with an empty list, so that a failure prints the entries found.
    EXPECT_EQ(trevalon::testing::unfitcontrols(*window, trevalon::testing::smallscreen()), std::vector<std::string>{}) << window->objectName().toStdString();
}

// The cards the list windows asked for.
struct CardSpy {
    std::vector<HorseHandOver> opened;
    ui::CardOpener opener() {
        // The callback holds a pointer to this spy, so the spy must stay in place as long as the
        // window may call it.
        return [this](const HorseHandOver& h) { opened.push_back(h); };
    }
};

}  // namespace

TEST(ActiveHorsesWindow, TheHubOpensItAndANameOpensThatRowsCard) {
    GameFolder f;
    std::vector<HorseRecord> herd = numberedhorses(90);
    // The vector counts from 0 and the records from 1: index 59 is record 60.
    herd[59].careerwins = 5;  // record 60 leads on career wins
    writehorses(f, herd);
    const std::string horses = f.read(files::horses);
    OpenHub hub(f);
    ASSERT_TRUE(hub.window->hrsTransactions->isEnabled());
    hub.window->hrsTransactions->trigger();
    EXPECT_FALSE(hub.window->isVisible());
    ui::transactions* w = shownwindow<ui::transactions>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Horse Racing");
    EXPECT_EQ(w->cmdName->text(), "Horse Name");
    EXPECT_EQ(w->Command5->text(), "Places");
    EXPECT_EQ(w->Command8->text(), "Gait");
    EXPECT_EQ(w->Label1->text(), "Current Year");
    EXPECT_EQ(w->Label2->text(), "Career");
    EXPECT_EQ(w->Command2->text(), "Next 40");
    EXPECT_EQ(w->Exitsearch->text(), "Exit Search");
    EXPECT_EQ(w->lstName->count(), 40);
    EXPECT_EQ(w->lstName->item(0)->text(), "Horse 0001          ");
    EXPECT_EQ(w->lstOwner->item(0)->text().toStdString(), padded("Stable 2", 25));
    EXPECT_EQ(w->List1->item(0)->text(), "Pacer");

    CardSpy cards;
    // Set before the first click on a name, so that the spy is called instead of a card opening.
    w->opencard = cards.opener();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->lstName->item(0)->text(), "Horse 0041          ");
    // Page two starts at horse 41, so row 19 is 41 + 19 = 60. A record taken from the row alone,
    // without the page, would be wrong.
    clickline(w->lstName, 19);
    ASSERT_EQ(cards.opened.size(), 1u);
    EXPECT_EQ(cards.opened[0].record, 60);
    EXPECT_EQ(f.read(files::pass), "Horse 0060          ");
    EXPECT_TRUE(w->isVisible()) << "the list stays beneath the card";

    QTest::mouseClick(w->Command4, Qt::LeftButton);
    // Sorting while page two is shown must bring the leader to row 0, and that row must still lead
    // to record 60 although its place has changed.
    EXPECT_EQ(w->lstName->item(0)->text(), "Horse 0060          ");
    EXPECT_EQ(w->lstcareerwins->item(0)->text(), "5");
    clickline(w->lstName, 0);
    ASSERT_EQ(cards.opened.size(), 2u);
    EXPECT_EQ(cards.opened[1].record, 60);

    w->Exitsearch->trigger();
    ASSERT_NE(shownwindow<ui::Kestmoor>(), nullptr);
    EXPECT_EQ(f.read(files::horses), horses) << "the list writes nothing back";
}

TEST(ActiveHorsesWindow, ItsCloseBoxWritesNothing) {
    GameFolder f;
    writehorses(f, numberedhorses(45));
    OpenHub hub(f);
    hub.window->hrsTransactions->trigger();
    ui::transactions* w = shownwindow<ui::transactions>();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->cmdAge, Qt::LeftButton);
    // Taken after the sort click, so that the comparison covers just what closing the window
    // writes.
    const auto before = f.snapshot();
    w->close();
    // Lets the closed window be destroyed first, so that a write made on destruction would show in
    // the snapshot too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.snapshot(), before);
}

TEST(RetiredHorsesWindow, WithNoRetiredHorseTheHubSaysSoAndStays) {
    GameFolder f;
    writehorses(f, numberedhorses(45));
    OpenHub hub(f);
    ASSERT_TRUE(hub.window->rtdHorses->isEnabled());
    hub.window->rtdHorses->trigger();
    EXPECT_EQ(hub.dialogs.messages, (std::vector<std::string>{"No retired horses yet!"}));
    EXPECT_TRUE(hub.window->isVisible());
    // The hub was not replaced, so its timer must run on after the message.
    EXPECT_TRUE(hub.window->Timer1->isActive());
    EXPECT_EQ(shownwindow<ui::frmRetiredHorses>(), nullptr);
}

TEST(RetiredHorsesWindow, TheHubOpensItAndANameOpensTheRetiredHorsesView) {
    GameFolder f;
    writehorses(f, numberedhorses(45));
    HorseRecord dead = listhorse("Quiet Storm", 1, 15);
    dead.dead = 1;
    // File order gives Zephyr record 1, Quiet Storm 2 and Amble On 3, while the window lists them
    // by name; the Alive and Dead column has to follow the sorted order.
    writeretired(f, {listhorse("Zephyr", 3, 12), dead, listhorse("Amble On", 0, 11)});
    const auto before = f.read(files::retired);
    OpenHub hub(f);
    hub.window->rtdHorses->trigger();
    ui::frmRetiredHorses* w = shownwindow<ui::frmRetiredHorses>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(hub.window->isVisible());
    EXPECT_EQ(w->windowTitle(), "Search Retired Horses");
    EXPECT_EQ(w->Label1->text(), "Career");
    EXPECT_EQ(w->mnuReturn->text(), "Return");
    EXPECT_EQ(lines(w->lstName), (std::vector<std::string>{"Amble On            ", "Quiet Storm         ",
                                                           "Zephyr              "}));
    EXPECT_EQ(lines(w->lstalive), (std::vector<std::string>{"Alive", "Dead", "Alive"}));
    CardSpy cards;
    w->opencard = cards.opener();
    clickline(w->lstName, 1);
    ASSERT_EQ(cards.opened.size(), 1u);
    EXPECT_EQ(cards.opened[0].record, 2);
    EXPECT_EQ(f.read(files::pass), "Quiet Storm         ");
    w->mnuReturn->trigger();
    EXPECT_NE(shownwindow<ui::Kestmoor>(), nullptr);
    EXPECT_EQ(f.read(files::retired), before);
}

TEST(CareerLeadersWindow, TheHubOpensItAndOnlyAHorsesNameOpensACard) {
    GameFolder f;
    std::vector<HorseRecord> herd = numberedhorses(40);
    herd[6].careerwins = 9;
    writehorses(f, herd);
    OpenHub hub(f);
    hub.window->mnuLeaders->trigger();
    ui::frmCareerTop30* w = shownwindow<ui::frmCareerTop30>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Leaders");
    // Enough lines to stand beside a header and thirty names, although no category has been chosen
    // yet.
    EXPECT_EQ(w->List2->count(), 31);
    EXPECT_EQ(w->lstTop30->count(), 0);
    EXPECT_EQ(w->lblCategory->text(), "");
    EXPECT_EQ(w->cmdHorseRun->text(), "Horses Career Races");
    EXPECT_EQ(w->cmdTrainerPrize->text(), "Trainer Career Prize Money");
    CardSpy cards;
    w->opencard = cards.opener();
    QTest::mouseClick(w->cmdHorseWins, Qt::LeftButton);
    EXPECT_EQ(w->lblCategory->text(), "Horses");
    EXPECT_EQ(w->lstTop30->item(0)->text(), "Horse Name");
    EXPECT_EQ(w->lstTop30->item(1)->text(), "Horse 0007          ");
    EXPECT_EQ(w->List1->item(1)->text(), "9");
    // Row 0 is the column's header, so the leaders begin at row 1.
    clickline(w->lstTop30, 0);
    EXPECT_TRUE(cards.opened.empty()) << "the header opens nothing";
    clickline(w->lstTop30, 1);
    ASSERT_EQ(cards.opened.size(), 1u);
    EXPECT_EQ(cards.opened[0].record, 7);
    QTest::mouseClick(w->cmdJockeyWins, Qt::LeftButton);
    EXPECT_EQ(w->lblCategory->text(), "Jockeys");
    // The same row that opened a horse's card now holds a jockey, and the count must stay at 1.
    clickline(w->lstTop30, 1);
    EXPECT_EQ(cards.opened.size(), 1u) << "a driver has no card";
    w->Return->trigger();
    EXPECT_NE(shownwindow<ui::Kestmoor>(), nullptr);
}

TEST(SeriesStandingsWindow, TheHubOpensItOnThePacersAndItSwitchesGait) {
    GameFolder f;
    // The numbers after the name are owner, age and gait, where gait 2 is a pacer and 1 a trotter.
    HorseRecord mine = listhorse("Dandy", 1, 2, 2);
    // Dandy is record 2, but his 12 points must put him above Ajax, record 1, who has none.
    mine.points = 12;
    writehorses(f, {listhorse("Ajax", 2, 2, 2), mine, listhorse("Trotty", 1, 3, 1)});
    OpenHub hub(f);
    hub.window->pacingleaders->trigger();
    ui::frmPacingSeries* w = shownwindow<ui::frmPacingSeries>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Pacing Series Leaders");
    EXPECT_EQ(w->Label4->text(), "KMR Pacer Series");
    EXPECT_EQ(w->Label13->text(), "Switch to Trotters");
    EXPECT_EQ(w->Label12->text(), "Stable Horses/Points");
    EXPECT_EQ(w->Label8->text(), "2 Year Olds");
    EXPECT_EQ(w->Label5->text(), "Pts");
    // The table keeps its 20 lines with just two horses to show; the rest are blank.
    EXPECT_EQ(w->lst2yearolds->count(), 20);
    EXPECT_EQ(w->lst4yearolds->count(), 50);
    EXPECT_EQ(w->lst2yearolds->item(0)->text(), "Dandy               ");
    EXPECT_EQ(w->List4->item(0)->text(), "12");
    EXPECT_EQ(lines(w->List7), (std::vector<std::string>{"2 Yr - Dandy ......PTS- 12"}));
    EXPECT_EQ(w->Label1->text(), "*Dandy # 1 in the baby series\n");

    CardSpy cards;
    w->opencard = cards.opener();
    // Row 1 is Ajax, second in the standings but record 1 in the file.
    clickline(w->lst2yearolds, 1);
    clickline(w->lst2yearolds, 2);  // empty
    ASSERT_EQ(cards.opened.size(), 1u);
    EXPECT_EQ(cards.opened[0].record, 1);
    EXPECT_EQ(f.read(files::pass), "Ajax                ");

    QTest::mouseClick(w->Label13, Qt::LeftButton);
    EXPECT_EQ(w->Label13->text(), "Switch to Pacers");
    EXPECT_EQ(w->Label4->text(), "Trot Series");
    EXPECT_EQ(w->lst3yearolds->item(0)->text(), "Trotty              ");
    QTest::mouseClick(w->Label13, Qt::LeftButton);
    // The wording differs from the "KMR Pacer Series" shown on opening; both texts are expected.
    EXPECT_EQ(w->Label4->text(), "KMR Pacing Series");

    w->mnuInfo->trigger();
    ASSERT_EQ(hub.dialogs.messages.size(), 1u);
    EXPECT_EQ(hub.dialogs.messages[0].substr(0, 14), "BABY SERIES -\r");
    w->Returntomain->trigger();
    EXPECT_NE(shownwindow<ui::Kestmoor>(), nullptr);
}

// The row at the top of a list's view.
int toprow(QListWidget* list) { return list->indexAt(QPoint(4, 4)).row(); }

// The player pages a list down by clicks low on its scroll bar.
void pagedown(QListWidget* list, int clicks) {
    QScrollBar* bar = list->verticalScrollBar();
    // Without more lines than fit the view there is no bar to click, and the paging would prove
    // nothing.
    ASSERT_TRUE(bar->isVisible()) << list->objectName().toStdString();
    for (int i = 0; i < clicks; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
}

TEST(SeriesStandingsWindow, AGaitSwitchShowsEachTableFromItsLeader) {
    GameFolder f;
    std::vector<HorseRecord> horses;
    // Points fall from 100 to 41 within each gait, so number 0 leads both tables, and the two
    // gaits alternate in the file.
    for (int i = 0; i < 60; ++i) {
        HorseRecord pacer = listhorse("Pacer " + std::to_string(i), 2, 4, 2);
        pacer.points = static_cast<std::int16_t>(100 - i);
        HorseRecord trotter = listhorse("Trotter " + std::to_string(i), 2, 4, 1);
        trotter.points = static_cast<std::int16_t>(100 - i);
        horses.push_back(pacer);
        horses.push_back(trotter);
    }
    writehorses(f, horses);
    OpenHub hub(f);
    hub.window->pacingleaders->trigger();
    ui::frmPacingSeries* w = shownwindow<ui::frmPacingSeries>();
    ASSERT_NE(w, nullptr);
    // Lets the layout and the scroll range settle before positions are read.
    QApplication::processEvents();
    pagedown(w->lst4yearolds, 3);
    // Proves that the list really moved; otherwise the later check for row 0 would pass without a
    // reset.
    ASSERT_GT(toprow(w->lst4yearolds), 0);
    ASSERT_EQ(toprow(w->List5), toprow(w->lst4yearolds));

    QTest::mouseClick(w->Label13, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w->lst4yearolds->item(0)->text().trimmed(), "Trotter 0");
    EXPECT_EQ(toprow(w->lst4yearolds), 0) << "the trotters' leader is in view";
    EXPECT_EQ(toprow(w->List5), 0) << "with his points beside him";
}

TEST(ListWindows, EveryControlFitsA1280By720Screen) {
    GameFolder f;
    writehorses(f, numberedhorses(90));
    writeretired(f, numberedhorses(50));
    RecordingDialogs dialogs;
    Rng rng(1);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    ctx.screen = trevalon::testing::smallscreen();
    ui::transactions a(ctx);
    ui::frmRetiredHorses b(ctx);
    ui::frmCareerTop30 c(ctx);
    ui::frmPacingSeries d(ctx);
    a.load();
    b.load();
    c.load();
    // The leaders' table is empty after load, so a category is chosen to measure it with lines in
    // it.
    c.board_Click(2);
    d.load();
    for (QWidget* w : std::initializer_list<QWidget*>{&a, &b, &c, &d}) {
        w->show();
        expectfits(w);
        w->hide();
    }
    // Each column shows its widest text whole.
    QFontMetrics fm(a.lstOwner->font());
    // Owner names are padded to 25 characters, and W is a wide letter, so this stands for the
    // longest name; the prize below is the largest signed 32-bit value.
    EXPECT_GE(a.lstOwner->viewport()->width(), fm.horizontalAdvance(QString(25, 'W')));
    EXPECT_GE(a.lstcareerprize->viewport()->width(), fm.horizontalAdvance("$2,147,483,647"));
    EXPECT_TRUE(dialogs.criticals.empty());
}
