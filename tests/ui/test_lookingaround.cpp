// The stables view, the record book, the stable history and the newspaper as windows.
#include "ui/Horsehistory.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/Viewstables.hpp"
#include "ui/frmPaper.hpp"
#include "ui/frmRecords.hpp"
#include "ui/frmStableHistory.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"
#include "overcheck.hpp"
#include "scrollcheck.hpp"
#include <limits>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;
using trevalon::testing::standsalone;

namespace {

// Holds no window: a test opens its own and must be rid of them before this goes, because they
// work on ctx.
struct Context {
    explicit Context(const GameFolder& f) : rng(5), ctx{f.path(), dialogs, rng} { ctx.maximized = false; }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
};

// Looks a window up by object name and then casts it, so null comes back when nothing of that name
// is visible and also when the name belongs to another class.
template <class W>
W* visiblewindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
    return nullptr;
}

// Closes whatever a test left open, so that the next test, which may count visible windows, starts
// with none.
void closeall() {
    QApplication::closeAllWindows();
    QApplication::processEvents();
    // Deferred deletions can stay queued after processEvents, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes a small world of nine horses and then alters single records. The loaded vectors are
// indexed by record number with slot 0 unused, so hs[5] is horse 5 and ds[3] is driver 3.
void writeworld(const GameFolder& f, int day = 40) {
    SmallWorld w;
    w.day = day;
    w.horses = 9;
    w.writeto(f);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 9);
    hs[5].races = 7;
    hs[5].wins = 3;
    hs[5].prize = 12345;
    saverecords(f / files::horses, hs, 9);
    auto ds = loadrecords<DriverRecord>(f / files::drivers, 5);
    // Gives stable 2 a driver, which the view is expected to name; stable 1 stays without one.
    ds[3].employer = 2;
    ds[3].name = padded("Sam Reins", 25);
    saverecords(f / files::drivers, ds, 5);
    RecordBook b;
    b.pacer = {"Quick Silver", 115, 2, 23, 2001, "Kestmoor Classic"};
    b.trotter = {"Iron Duke", 121, 0, 5, 2001, "Trot Open"};
    writerecordbook(f.path(), b);
    writepaperheader(f.path(), newgamepaperheader);
    appendnews(f.path(), "Day # 5 Quick Silver wins the Kestmoor Classic");
    // One slot more than there are seasons, because slot 0 is unused. The zeros show up later as
    // "Ranked # 0".
    std::vector<YearRecord> years(maxseasons + 1);
    saverecords(f / files::history, years, maxseasons);
}

// Every visible control of the window lies inside it, laid out at 1280 x 720.
std::vector<std::string> outside(QWidget& window) {
    return trevalon::testing::unfitcontrols(window, trevalon::testing::smallscreen());
}

}  // namespace

TEST(ViewstablesWindow, TheHubOpensItAndAStableShowsItsHorsesAndStaff) {
    GameFolder f;
    writeworld(f);
    // The player's horses 4 and 8 share a name: a click must open the card of its own row,
    // not of the last horse so named.
    auto twins = loadrecords<HorseRecord>(f / files::horses, 9);
    twins[8].name = padded("Horse 4", 20);
    // The different age is what tells the twins apart on the card, since their names are equal.
    twins[8].age = 9;
    saverecords(f / files::horses, twins, 9);
    Context c(f);
    auto* hub = ui::openwindow<ui::Kestmoor>(c.ctx, nullptr);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->View->isEnabled());
    // Taken after the hub has loaded, so that what the hub writes on opening is not counted
    // against the view.
    auto before = f.snapshot();
    hub->View->trigger();
    auto* v = visiblewindow<ui::Viewstables>("Viewstables");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(hub->isVisible()) << "the view takes the hub's place";
    EXPECT_EQ(v->windowTitle(), "View Stables");
    EXPECT_EQ(v->Go->title(), "Go");
    EXPECT_EQ(v->Yourstable->text(), "Your Stable");
    EXPECT_EQ(v->Mainmenu->text(), "Main Menu");
    EXPECT_EQ(v->Label15->text(), "Current Year");
    ASSERT_EQ(v->List1->count(), 4);
    EXPECT_EQ(v->List1->item(0)->text().trimmed(), "Kestmoor");
    EXPECT_EQ(v->List2->count(), 0);
    EXPECT_EQ(v->Label8->text(), "");

    QTest::mouseClick(v->List1->viewport(), Qt::LeftButton, {}, v->List1->visualItemRect(v->List1->item(1)).center());
    ASSERT_EQ(v->List2->count(), 3);  // horses 1, 5 and 9 of stable 2
    // Row 1 is horse 5, to which writeworld gave 7 races, 3 wins and a prize of 12345. The
    // parallel lists must show these on the same row.
    EXPECT_EQ(v->List2->item(1)->text(), "Horse 5             ");
    EXPECT_EQ(v->List8->item(1)->text(), "4");
    EXPECT_EQ(v->List3->item(1)->text(), "7");
    EXPECT_EQ(v->List4->item(1)->text(), "3");
    EXPECT_EQ(v->List5->item(1)->text(), "0");
    EXPECT_EQ(v->List7->item(1)->text(), "$12,345");
    EXPECT_EQ(v->Label8->text(), "$100,000");
    EXPECT_EQ(v->Label10->text().trimmed(), "Sam Reins");
    EXPECT_EQ(v->Label14->text(), "");

    // A stable without a driver empties the driver's label.
    v->List1_Click(0);
    // The label has to be cleared, or Sam Reins of stable 2 would still stand there.
    EXPECT_EQ(v->Label10->text(), "");
    EXPECT_EQ(v->Label14->text().trimmed(), "Trainer 2");
    // A click on a horse opens its card over the view, which stays, on the row's own record.
    ASSERT_EQ(v->List2->count(), 2);
    // Both rows read the same, so the text cannot tell which record was clicked.
    EXPECT_EQ(v->List2->item(1)->text(), v->List2->item(0)->text());
    QTest::mouseClick(v->List2->viewport(), Qt::LeftButton, {}, v->List2->visualItemRect(v->List2->item(0)).center());
    ui::Horsehistory* card = ui::Horsehistory::current(c.ctx);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(standsalone(card));
    EXPECT_TRUE(v->isVisible());
    // The pass file carries a name and no number, so it reads the same for either twin; foundindex
    // shows which record was taken.
    EXPECT_EQ(f.read(files::pass), padded("Horse 4", 20));
    EXPECT_EQ(card->card().foundindex, 4);
    EXPECT_EQ(card->lblAge->text().toStdString(), "4");
    QTest::mouseClick(v->List2->viewport(), Qt::LeftButton, {}, v->List2->visualItemRect(v->List2->item(1)).center());
    // The same pointer means the open card was filled again rather than a second one opened.
    EXPECT_EQ(ui::Horsehistory::current(c.ctx), card) << "the open card shows the next horse";
    EXPECT_EQ(card->card().foundindex, 8);
    EXPECT_EQ(card->lblAge->text().toStdString(), "9");
    EXPECT_EQ(f.read(files::pass), padded("Horse 4", 20));
    // A line the list does not hold opens nothing.
    v->List2_Click(7);
    // The stable has two horses, so row 7 is out of range and the card must stay on horse 8.
    EXPECT_EQ(card->card().foundindex, 8);
    EXPECT_TRUE(v->isVisible());
    // Just the horse file is compared, because the clicks have rewritten the pass file and a whole
    // snapshot would differ.
    EXPECT_EQ(f.snapshot().at(files::horses), before.at(files::horses));
    card->close();
    EXPECT_TRUE(v->isVisible());

    v->Mainmenu->trigger();
    EXPECT_FALSE(v->isVisible());
    auto* back = visiblewindow<ui::Kestmoor>("Kestmoor");
    ASSERT_NE(back, nullptr);
    // Day 40 is writeworld's default; the hub has read the folder and shows it.
    EXPECT_EQ(back->info->text(), "It is Day 40 in 2001      Kestmoor Stables");
    closeall();
}

// The horse columns are one table: scrolled by any of them, all of them move.
TEST(ViewstablesWindow, ItsHorseColumnsScrollAsOne) {
    GameFolder f;
    SmallWorld w;
    w.horses = 120;
    w.writeto(f);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 120);
    // Hands all 120 horses to stable 2, so that the columns are longer than their view and have
    // something to scroll.
    for (std::size_t i = 1; i < hs.size(); ++i) hs[i].owner = 2;
    saverecords(f / files::horses, hs, 120);
    Context c(f);
    auto* v = ui::openwindow<ui::Viewstables>(c.ctx, nullptr);
    ASSERT_NE(v, nullptr);
    QTest::mouseClick(v->List1->viewport(), Qt::LeftButton, {}, v->List1->visualItemRect(v->List1->item(1)).center());
    ASSERT_EQ(v->List2->count(), 120);
    // Takes three columns in turn as the one being scrolled, since linking them in one direction
    // would not be enough.
    for (QListWidget* moved : {v->List2, v->List8, v->List7})
        EXPECT_EQ(trevalon::testing::columnsnotfollowing(v->horselists(), moved), std::vector<std::string>{})
            << "after scrolling " << moved->objectName().toStdString();
    closeall();
}

TEST(ViewstablesWindow, AnotherStableShowsItsHorsesFromTheFirst) {
    GameFolder f;
    SmallWorld w;
    w.horses = 120;
    w.writeto(f);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 120);
    // Horses 1 to 60 go to stable 2 and 61 to 120 to stable 3. With equal lengths an old scroll
    // position would still be valid for the new list, so the view has to reset it on purpose.
    for (std::size_t i = 1; i < hs.size(); ++i) hs[i].owner = static_cast<std::int16_t>(i <= 60 ? 2 : 3);
    saverecords(f / files::horses, hs, 120);
    Context c(f);
    // Closes the windows even when an ASSERT leaves the test early. It is declared after the
    // Context and so runs before the Context is destroyed.
    struct Closer {
        ~Closer() { closeall(); }
    } closer;
    auto* v = ui::openwindow<ui::Viewstables>(c.ctx, nullptr);
    ASSERT_NE(v, nullptr);
    auto pick = [v](int line) {
        QTest::mouseClick(v->List1->viewport(), Qt::LeftButton, {}, v->List1->visualItemRect(v->List1->item(line)).center());
    };
    // Reads the row under a point just inside the view's top left corner.
    auto toprow = [](QListWidget* l) { return l->indexAt(QPoint(4, 4)).row(); };
    pick(1);
    ASSERT_EQ(v->List2->count(), 60);
    QApplication::processEvents();
    QScrollBar* bar = v->List2->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    for (int i = 0; i < 3; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
    // The clicks went to List2's bar, so this shows both that the list moved and that List7 moved
    // with it.
    ASSERT_GT(toprow(v->List7), 0);
    pick(2);
    ASSERT_EQ(v->List2->count(), 60);
    for (QListWidget* l : v->horselists()) EXPECT_EQ(toprow(l), 0) << l->objectName().toStdString();
}

TEST(ViewstablesWindow, YourStableTakesItsPlace) {
    GameFolder f;
    writeworld(f);
    Context c(f);
    auto* v = ui::openwindow<ui::Viewstables>(c.ctx, nullptr);
    ASSERT_NE(v, nullptr);
    v->Yourstable->trigger();
    EXPECT_EQ(visiblewindow<ui::Viewstables>("Viewstables"), nullptr);
    int shown = 0;
    // Each bool adds 0 or 1. Exactly one visible window means that the stable window came up and
    // the view went away.
    for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible();
    EXPECT_EQ(shown, 1);
    closeall();
}

TEST(ViewstablesWindow, AMissingRecordFileEndsTheGameNamingIt) {
    GameFolder f;
    writeworld(f);
    std::filesystem::remove(f / files::drivers);
    Context c(f);
    // A load that fails gives no window back, so callers must check for null.
    EXPECT_EQ(ui::openwindow<ui::Viewstables>(c.ctx, nullptr), nullptr);
    ASSERT_EQ(c.dialogs.criticals.size(), 1u);
    // The text has to hold the file's name on disk, which for files::drivers is jockey.dat.
    EXPECT_NE(c.dialogs.criticals[0].find("jockey.dat"), std::string::npos);
    closeall();
}

TEST(RecordBookWindow, OpensOverTheHubWhichStaysAsItWas) {
    GameFolder f;
    writeworld(f, 1);
    auto cash = loadrecords<StableRecord>(f / files::stables, 4);
    // The message this causes serves as a counter of hub loads: one now, and still one at the end.
    cash[1].cash = -30000;  // broke: the hub says so at every load
    saverecords(f / files::stables, cash, 4);
    Context c(f);
    auto* hub = ui::openwindow<ui::Kestmoor>(c.ctx, nullptr);
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(c.dialogs.messages.size(), 1u);
    // Taken once the hub is open, so that any difference later comes from the book.
    auto before = f.snapshot();
    hub->mnuRecords->trigger();
    auto* book = visiblewindow<ui::frmRecords>("frmRecords");
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(book->windowTitle(), "Record Book");
    EXPECT_FALSE(book->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes leave the window nothing to resize to.
    EXPECT_EQ(book->minimumSize(), book->maximumSize()) << "the book keeps its size";
    EXPECT_EQ(book->Label1->text(), "FASTEST PACER");
    EXPECT_EQ(book->Label2->text(), "Quick Silver");
    // 115 seconds are 60 + 55, shown as 1: 55, and the 2 stored beside them follows the point.
    EXPECT_EQ(book->Label3->text(), "Time: 1: 55.2");
    EXPECT_EQ(book->Label4->text(), "Day 23 Year 2001");
    EXPECT_EQ(book->Label5->text(), "Kestmoor Classic");
    EXPECT_EQ(book->Label10->text(), "FASTEST TROTTER");
    EXPECT_EQ(book->Label6->text(), "Iron Duke");
    // 121 seconds are 2 x 60 + 1, and the single second is padded to 01.
    EXPECT_EQ(book->Label7->text(), "Time: 2: 01.0");
    EXPECT_EQ(book->Label8->text(), "Day 5 Year 2001");
    EXPECT_EQ(book->Label9->text(), "Trot Open");
    // The search also finds nested widgets, whose positions are relative to their own parents, so
    // each is mapped to the book before the comparison.
    for (QWidget* w : book->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        EXPECT_TRUE(book->rect().contains(QRect(w->mapTo(book, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    }

    hub->mnuRecords->trigger();
    EXPECT_EQ(visiblewindow<ui::frmRecords>("frmRecords"), book) << "asked again, the open book comes up";
    int books = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) books += qobject_cast<ui::frmRecords*>(w) && w->isVisible();
    EXPECT_EQ(books, 1);
    EXPECT_TRUE(standsalone(book));

    book->close();
    // Lets the events that follow the close run, so that a hub reloading itself in answer would be
    // noticed.
    QApplication::processEvents();
    EXPECT_TRUE(hub->isVisible());
    // A second load would have added another message about the debt of 30000.
    EXPECT_EQ(c.dialogs.messages.size(), 1u) << "the hub's start-up does not run again";
    EXPECT_EQ(f.snapshot(), before);

    // The book stands until its close box, also when the hub beneath it goes.
    hub->mnuRecords->trigger();
    // A QPointer turns null when its widget is destroyed, so the check after the hub has gone does
    // not touch a dead object.
    QPointer<ui::frmRecords> open = visiblewindow<ui::frmRecords>("frmRecords");
    ASSERT_TRUE(open);
    hub->close();
    // Without this a hub due for deletion would still exist, and the book's independence would go
    // untested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->isVisible());
    closeall();
}

TEST(RecordBookWindow, AMissingRecordBookEndsTheGame) {
    GameFolder f;
    writeworld(f);
    std::filesystem::remove(f / files::recordbook);
    Context c(f);
    auto* hub = ui::openwindow<ui::Kestmoor>(c.ctx, nullptr);
    ASSERT_NE(hub, nullptr);
    hub->mnuRecords->trigger();
    ASSERT_EQ(c.dialogs.criticals.size(), 1u);
    EXPECT_NE(c.dialogs.criticals[0].find("records.out"), std::string::npos);
    // Besides the box, the context is marked as ended.
    EXPECT_TRUE(c.ctx.ended);
    closeall();
}

TEST(StableHistoryWindow, RowsBarsAndRanksInsideTheWindowWhateverTheProfit) {
    GameFolder f;
    writeworld(f);
    SeasonState s = readstatefile(f.path());
    // The game starts in 2001, so 2004 is its fourth season: rows 0 to 2 show finished years, row
    // 3 the current one with zeros, and row 4 stays blank.
    s.theyear = 2004;
    writestatefile(f.path(), s);
    std::vector<YearRecord> years(maxseasons + 1);
    // Each record is a rank and then a profit. The largest 32-bit value, a loss and a modest gain
    // try the drawing at its extremes.
    years[1] = {7, std::numeric_limits<std::int32_t>::max()};
    years[2] = {2, -2'500'000};
    years[3] = {1, 150'000};
    saverecords(f / files::history, years, maxseasons);
    Context c(f);
    ui::frmStableHistory h(c.ctx);
    h.load();
    EXPECT_EQ(h.windowTitle(), "History And Accomplishments");
    EXPECT_EQ(h.Label1->text(), "Stable History / Accomplishments");
    EXPECT_EQ(h.Label2->text(), "Stable Profits Over Past 10 Years");
    EXPECT_EQ(h.mnuExit->text(), "Exit");
    // Checked with the largest profit in place, since its bar, drawn to scale, would run far past
    // the edge.
    EXPECT_EQ(outside(h), std::vector<std::string>{});
    EXPECT_EQ(h.lblProfit[0]->text(), "$2,147,483,647");
    EXPECT_EQ(h.lblrank[0]->text(), "Ranked # 7");
    EXPECT_EQ(h.lblProfit[1]->text(), "-$2,500,000");
    EXPECT_EQ(h.lblProfit[3]->text(), "$0");
    EXPECT_EQ(h.lblrank[3]->text(), "Ranked # 0");
    EXPECT_EQ(h.lblProfit[4]->text(), "");
    // The bars stand in the order of their profits, the huge one cut at the window's edge,
    // and each rank stands after its bar.
    EXPECT_LE(h.shpProfit[1]->width(), 1);
    EXPECT_LT(h.shpProfit[3]->width(), h.shpProfit[2]->width());
    EXPECT_LT(h.shpProfit[2]->width(), h.shpProfit[0]->width());
    // A profit of zero still gets a bar, 2000 twips wide before the conversion to pixels.
    EXPECT_EQ(h.shpProfit[3]->width(), 2000 / twipsperpixel);
    // A row beyond the current year has a fixed width of its own, not one worked out from a
    // profit.
    EXPECT_EQ(h.shpProfit[5]->width(), static_cast<int>(unusedbarwidth / twipsperpixel));
    EXPECT_EQ(h.shpProfit[5]->x(), h.shpProfit[0]->x());
    // The rank is placed from its bar's right edge, so it must move along with the width.
    for (std::size_t r = 0; r < 10; ++r) EXPECT_GE(h.lblrank[r]->x(), h.shpProfit[r]->x() + h.shpProfit[r]->width());
    EXPECT_GT(h.Line1->x(), h.shpProfit[0]->x());
}

TEST(StableHistoryWindow, ExitTakesTheStableWindowsPlace) {
    GameFolder f;
    writeworld(f);
    Context c(f);
    auto* h = ui::openwindow<ui::frmStableHistory>(c.ctx, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->lblrank[0]->text(), "Ranked # 0");
    h->mnuExit->trigger();
    // The history must be gone, and the count below then allows for a single window in its place.
    EXPECT_EQ(visiblewindow<ui::frmStableHistory>("frmStableHistory"), nullptr);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible();
    EXPECT_EQ(shown, 1);
    closeall();
}

namespace {

// The stable window's part: it only hides while the paper is up.
struct Beneath {
    Beneath() {
        window.setObjectName("beneath");
        window.show();
    }
    QWidget window;
};

}  // namespace

TEST(PaperWindow, ShowsThePaperAndDeleteNewsRewritesItWithItsHeader) {
    GameFolder f;
    writeworld(f);
    Context c(f);
    Beneath stable;
    ui::frmPaper* p = ui::showpaper(c.ctx, &stable.window);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(stable.window.isVisible());
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Stable/Track News");
    EXPECT_TRUE(p->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(p->Label1->text(), "Trevalon Raceway News");
    EXPECT_EQ(p->Label2->text(), "Delete News");
    EXPECT_EQ(p->mnuMain->title(), "Main");
    EXPECT_EQ(p->mnuExit->text(), "Exit");
    // The new-game header makes two lines, the second one blank, and the news item from writeworld
    // is the third.
    ASSERT_EQ(p->List1->count(), 3);
    EXPECT_EQ(p->List1->item(0)->text(), "Trevalon Raceway News!");
    EXPECT_EQ(p->List1->item(1)->text(), "");
    EXPECT_EQ(p->List1->item(2)->text(), "Day # 5 Quick Silver wins the Kestmoor Classic");

    QTest::mouseClick(p->Label2, Qt::LeftButton);
    // The rewritten header has no exclamation mark and no blank line, unlike the one a new game
    // starts with, so the list shrinks to one line.
    EXPECT_EQ(f.read(files::paper), "Trevalon Raceway News\r\n");
    ASSERT_EQ(p->List1->count(), 1);
    EXPECT_EQ(p->List1->item(0)->text(), "Trevalon Raceway News");

    p->mnuExit->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(stable.window.isVisible()) << "Exit shows the stable window again";
    EXPECT_EQ(visiblewindow<ui::frmPaper>("frmPaper"), nullptr);
}

TEST(PaperWindow, TheCloseBoxActsAsExit) {
    GameFolder f;
    writeworld(f);
    f.write(files::paper, "");  // an empty paper is an empty list, not an error
    Context c(f);
    Beneath stable;
    ui::frmPaper* p = ui::showpaper(c.ctx, &stable.window);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->List1->count(), 0);
    EXPECT_TRUE(c.dialogs.criticals.empty());
    EXPECT_EQ(outside(*p), std::vector<std::string>{});
    QCloseEvent close;
    // sendEvent delivers the event at once and does not take it over, so it can live on the stack.
    QApplication::sendEvent(p, &close);  // the window manager's close (Alt+F4)
    EXPECT_TRUE(stable.window.isVisible());
}

TEST(PaperWindow, AMissingPaperEndsTheGameAndKeepsTheWindowBeneath) {
    GameFolder f;
    writeworld(f);
    std::filesystem::remove(f / files::paper);
    Context c(f);
    Beneath stable;
    // Null tells the caller that no paper came up, so it must not go on to use a paper window.
    EXPECT_EQ(ui::showpaper(c.ctx, &stable.window), nullptr);
    ASSERT_EQ(c.dialogs.criticals.size(), 1u);
    EXPECT_NE(c.dialogs.criticals[0].find("paper.out"), std::string::npos);
    closeall();
}

TEST(LookingAroundWindows, FitA1280By720Screen) {
    GameFolder f;
    writeworld(f);
    Context c(f);
    ui::Viewstables v(c.ctx);
    v.load();
    // Chooses stable 2, so that the horse columns and staff labels are measured with text in them
    // rather than empty.
    v.List1_Click(1);
    EXPECT_EQ(outside(v), std::vector<std::string>{});
    ui::frmStableHistory h(c.ctx);
    h.load();
    EXPECT_EQ(outside(h), std::vector<std::string>{});
    ui::frmPaper p(c.ctx);
    p.load();
    EXPECT_EQ(outside(p), std::vector<std::string>{});
    closeall();
}
