/*
 * Drives the post-race chart window through real chart and selector files in a temporary game
 * folder. Fixtures write a race's results, showpostrace reads them back, and the tests compare the
 * text of the window's list columns with what those numbers should give. OpenGame supplies the
 * context, a recording dialog sink and an opener window, and clears up afterwards. The tests cover
 * opening from the transfer file, reusing the one open window, closing and reopening, an absent
 * chart, which gives a message and leaves the game running, and damaged data, which ends the game.
 */
#include "ui/postrace.hpp"

#include "data/gamefiles.hpp"
#include "raceday/chartfiles.hpp"
#include "gamefolder.hpp"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "overcheck.hpp"

using namespace trevalon;
using trevalon::testing::GameFolder;

namespace {

// Race 4 of day 23: three starters as they crossed, the winner from post 3.
void writeday23race4(const GameFolder& f) {
    // The file is started before lines are appended, and the order of appending becomes the row
    // order in the window's columns.
    startchartfile(f.path(), 23, 4);
    // After the name come twenty values: the post, five positions, five margins, five times, and a
    // last group of four that decides the "o" marks at the first four calls. Here position 2,
    // margin 1.2 and mark value 2 at the first call show as " 2 - 1o". The 9999.44 belongs to the
    // winner at the finish, where the margin stays blank.
    appendchartline(f.path(), 23, 4, "Blue Thunder",
                    {3, 2, 1, 1, 1, 1, 1.2, 0, 0, 0, 9999 + 0.44, " 0: 29. 3", " 0: 58. 1", " 1: 25. 4", " 1: 40. 2",
                     " 1: 55. 2", 2, 1, 1, 1});
    appendchartline(f.path(), 23, 4, "Lady Marmalade",
                    {1, 1, 2, 2, 2, 2, 0, 0.75, 1.5, 2.35, 5, " 0: 29. 2", " 0: 58. 2", " 1: 25. 4", " 1: 40. 3",
                     " 1: 56. 0", 1, 2, 2, 3});
    // Picked for the edges of the margin text: 12.07 and 10.66 lose their fractions, 9.99 shows as
    // "9 3/4" rather than 10, and 0.22 shows as "NS". A mark value of 4 gives "oo", the same as 3
    // does.
    appendchartline(f.path(), 23, 4, "Ox",
                    {10, 3, 3, 3, 3, 3, 12.07, 10, 9.99, 0.22, 10 + 0.66, " 0: 31. 0", " 1: 00. 4", " 1: 27. 1",
                     " 1: 41. 0", " 1: 58. 3", 4, 4, 1, 1});
}

// Race 11 of day 40: two starters, the runner-up closing from the outside.
void writeday40race11(const GameFolder& f) {
    startchartfile(f.path(), 40, 11);
    appendchartline(f.path(), 40, 11, "Copper Kettle",
                    {5, 1, 1, 1, 1, 1, 0, 0, 0, 0, 9999 + 0.1, " 0: 28. 4", " 0: 57. 3", " 1: 26. 0", " 1: 40. 4",
                     " 1: 54. 1", 1, 1, 1, 1});
    // Small margins, each cut to the quarter below: 0.3 and 0.4 both show as 1/4, 0.6 as 1/2, 0.9
    // as 3/4 and 1.1 as 1. Mark values 3 and 5 both show as "oo".
    appendchartline(f.path(), 40, 11, "Marsh Wren",
                    {2, 2, 2, 2, 2, 2, 0.3, 1.1, 0.6, 0.9, 0.4, " 0: 28. 4", " 0: 57. 4", " 1: 26. 1", " 1: 40. 4",
                     " 1: 54. 2", 2, 2, 3, 5});
}

// Returns the rows exactly as held, so padding counts in comparisons: names are expected filled
// out with spaces to twenty characters.
std::vector<std::string> texts(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

using V = std::vector<std::string>;

// A game with one window open (the raceway or a horse card, as far as the chart knows).
struct OpenGame {
    // Members are built in the order they are declared, so dialogs and rng already exist when ctx
    // is given them. Keep ctx below both.
    explicit OpenGame(const GameFolder& f) : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        opener = std::make_unique<QWidget>();
        opener->setWindowTitle("Opener");
        opener->show();
    }
    ~OpenGame() {
        // The charts stand on their own: each test closes what it opened.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != opener.get() && w->isVisible()) w->close();
        // The opener may already be gone if a test reset it, and a second reset is harmless. The
        // posted deletions are then delivered by hand, because no event loop runs between tests
        // and a closed window could otherwise linger into the next one.
        opener.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    std::unique_ptr<QWidget> opener;
};

// Counts visible charts only, so one that is closed but still waiting for deletion is left out.
int chartwindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ui::postrace*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace

// No day or race is passed here, so the choice has to come from the transfer file written
// beforehand.
TEST(PostRaceWindow, OpensOverItsOpenerWithTheChartOfTransfer) {
    GameFolder f;
    writeday23race4(f);
    writetransfer(f.path(), 23, 4);
    OpenGame game(f);
    ui::postrace* w = ui::showpostrace(game.ctx, game.opener.get());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(game.dialogs.messages.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(game.opener->isVisible());
    EXPECT_TRUE(trevalon::testing::standsalone(w));
    EXPECT_EQ(ui::postrace::current(game.ctx), w);

    EXPECT_EQ(w->windowTitle(), "Post Race Information");
    EXPECT_EQ(w->Command1->text(), "Exit");
    EXPECT_EQ(w->lblrace->text(), "Day 23  -  Race 4");
    EXPECT_EQ(texts(w->List1), (V{"Blue Thunder        ", "Lady Marmalade      ", "Ox                  "}));
    EXPECT_EQ(texts(w->List2), (V{"3", "1", "10"}));
    // Each entry is position, margin, then marks. The leader at a call has an empty margin, as
    // Lady Marmalade does here with position 1.
    EXPECT_EQ(texts(w->List3), (V{" 2 - 1o", " 1 - ", " 3 -  12oo"}));
    EXPECT_EQ(texts(w->List5), (V{" 1 - ", " 2 - 3/4o", " 3 -  10oo"}));
    EXPECT_EQ(texts(w->List7), (V{" 1 - ", " 2 - 1 1/2o", " 3 - 9 3/4"}));
    EXPECT_EQ(texts(w->List9), (V{" 1 - ", " 2 - 2 1/4oo", " 3 - NS"}));
    EXPECT_EQ(texts(w->List11), (V{" 1 -  ", " 2 - 5", " 3 -  10"}));
    // The times are stored with a leading space, which the columns drop.
    EXPECT_EQ(texts(w->List13), (V{"0: 29. 3", "0: 29. 2", "0: 31. 0"}));
    EXPECT_EQ(texts(w->List14), (V{"0: 58. 1", "0: 58. 2", "1: 00. 4"}));
    EXPECT_EQ(texts(w->List15), (V{"1: 25. 4", "1: 25. 4", "1: 27. 1"}));
    EXPECT_EQ(texts(w->List16), (V{"1: 40. 2", "1: 40. 3", "1: 41. 0"}));
    EXPECT_EQ(texts(w->List17), (V{"1: 55. 2", "1: 56. 0", "1: 58. 3"}));

    // The columns line up only when every character the lists show takes the same room.
    for (QListWidget* l : w->lists()) {
        QFontMetrics fm(l->font());
        for (QChar c : QString("iW0 -/o:.N"))
            EXPECT_EQ(fm.horizontalAdvance(c), fm.horizontalAdvance('M')) << l->objectName().toStdString() << " " << c.toLatin1();
    }
    // A full field shows whole, every line level across the columns, with no scrolling.
    const PostRaceContent chart = w->content();
    // Ten rows in twelve columns, with a full twenty-character name in the first row, stand in for
    // the largest field the layout must hold.
    PostRaceContent full;
    for (int i = 1; i <= 10; ++i)
        for (std::vector<std::string>* l : {&full.List1, &full.List2, &full.List3, &full.List5, &full.List7, &full.List9,
                                            &full.List11, &full.List13, &full.List14, &full.List15, &full.List16,
                                            &full.List17})
            l->push_back(i == 1 ? "Northern Dancer Jr. " : std::to_string(i));
    w->fill(full);
    for (QListWidget* l : w->lists()) {
        ASSERT_EQ(l->count(), 10);
        QRect last = l->visualItemRect(l->item(9));
        EXPECT_LE(last.bottom(), l->viewport()->height()) << l->objectName().toStdString();
        EXPECT_EQ(last.top(), w->List1->visualItemRect(w->List1->item(9)).top()) << l->objectName().toStdString();
    }
    // Filling replaces the old rows instead of adding to them, so three rows return after the ten.
    w->fill(chart);
    EXPECT_EQ(texts(w->List2), (V{"3", "1", "10"}));

    // Choosing a starter in one column marks the same line in every column.
    w->List7->setCurrentRow(2);
    for (QListWidget* l : w->lists()) EXPECT_EQ(l->currentRow(), 2) << l->objectName().toStdString();
}

TEST(PostRaceWindow, AskedAgainWhileOpenTheSameWindowShowsTheNewChart) {
    GameFolder f;
    writeday23race4(f);
    writeday40race11(f);
    writetransfer(f.path(), 23, 4);
    OpenGame game(f);
    QPointer<ui::postrace> first = ui::showpostrace(game.ctx, game.opener.get());
    ASSERT_TRUE(first);
    // Row 2 will not exist in the two-starter chart that comes next, so the refill has to cope
    // with a selection past its end.
    first->List1->setCurrentRow(2);

    // The raceway runs its next race while the chart is still up, and asks for that one.
    ui::postrace* again = ui::showpostrace(game.ctx, game.opener.get(), 40, 11);
    EXPECT_EQ(again, first.data());
    // Asking for a race by number also rewrites the selector, so a later call without numbers
    // would find day 40, race 11.
    EXPECT_EQ(f.read(files::transfer), " 40 \r\n 11 \r\n");
    EXPECT_EQ(chartwindows(), 1);
    EXPECT_EQ(again->lblrace->text(), "Day 40  -  Race 11");
    EXPECT_EQ(texts(again->List1), (V{"Copper Kettle       ", "Marsh Wren          "}));
    EXPECT_EQ(texts(again->List2), (V{"5", "2"}));
    EXPECT_EQ(texts(again->List3), (V{" 1 - ", " 2 - 1/4o"}));
    EXPECT_EQ(texts(again->List5), (V{" 1 - ", " 2 - 1o"}));
    EXPECT_EQ(texts(again->List7), (V{" 1 - ", " 2 - 1/2oo"}));
    EXPECT_EQ(texts(again->List9), (V{" 1 - ", " 2 - 3/4oo"}));
    EXPECT_EQ(texts(again->List11), (V{" 1 -  ", " 2 - 1/4"}));
    EXPECT_EQ(texts(again->List17), (V{"1: 54. 1", "1: 54. 2"}));
    for (QListWidget* l : again->lists()) EXPECT_EQ(l->count(), 2) << l->objectName().toStdString();

    // A horse card over the raceway asks for an older race: the chart comes up over the card.
    QWidget card;
    // The card is declared after game and so is destroyed first, while the chart it asked for is
    // still open.
    card.show();
    ui::postrace* fromcard = ui::showpostrace(game.ctx, &card, 23, 4);
    EXPECT_EQ(fromcard, first.data());
    EXPECT_TRUE(trevalon::testing::standsalone(fromcard));
    EXPECT_TRUE(fromcard->isVisible());
    EXPECT_EQ(chartwindows(), 1);
    EXPECT_EQ(texts(fromcard->List2), (V{"3", "1", "10"}));
}

TEST(PostRaceWindow, ExitClosesOnlyTheChartAndTheNextAskOpensAFreshOne) {
    GameFolder f;
    writeday23race4(f);
    writetransfer(f.path(), 23, 4);
    OpenGame game(f);
    // A QPointer turns null when its object is deleted, which lets the test tell a deleted window
    // from one merely hidden.
    QPointer<ui::postrace> w = ui::showpostrace(game.ctx, game.opener.get());
    ASSERT_TRUE(w);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Closing only posts the deletion; it must be delivered before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_TRUE(game.opener->isVisible());
    EXPECT_EQ(ui::postrace::current(game.ctx), nullptr);

    // The selector still names day 23, race 4, so the fresh window finds its three starters
    // without being told.
    ui::postrace* next = ui::showpostrace(game.ctx, game.opener.get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->List1->count(), 3);

    // The chart stands until it is closed: the window beneath it may go first.
    QPointer<ui::postrace> held = next;
    game.opener.reset();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->isVisible());
    EXPECT_EQ(chartwindows(), 1);
    held->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(held);
}

TEST(PostRaceWindow, AChartNotOnFileIsToldAndNothingOpens) {
    GameFolder f;
    OpenGame game(f);
    // No race chosen yet.
    EXPECT_EQ(ui::showpostrace(game.ctx, game.opener.get()), nullptr);
    // A race whose chart was never written (a race not run, a day not yet reached).
    EXPECT_EQ(ui::showpostrace(game.ctx, game.opener.get(), 23, 4), nullptr);
    // The first call fails for want of a selector, the second for want of a results file. Each
    // leaves one message, in call order.
    EXPECT_EQ(game.dialogs.messages,
              (V{"No race has been chosen to show.", "There is no chart on file for Day 23, race 4."}));
    EXPECT_EQ(chartwindows(), 0);
    EXPECT_FALSE(game.ctx.ended);
    EXPECT_TRUE(game.dialogs.criticals.empty());

    // With a chart already up, the open window keeps what it showed.
    writeday40race11(f);
    ui::postrace* w = ui::showpostrace(game.ctx, game.opener.get(), 40, 11);
    ASSERT_NE(w, nullptr);
    // The call returns null even though a chart is open: the result tells whether this request was
    // met, not whether a window exists.
    EXPECT_EQ(ui::showpostrace(game.ctx, game.opener.get(), 23, 4), nullptr);
    EXPECT_EQ(game.dialogs.messages.back(), "There is no chart on file for Day 23, race 4.");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblrace->text(), "Day 40  -  Race 11");
    EXPECT_EQ(texts(w->List1), (V{"Copper Kettle       ", "Marsh Wren          "}));
    EXPECT_FALSE(game.ctx.ended);
}

TEST(PostRaceWindow, ADamagedChartOrSelectorEndsTheGame) {
    // A null chart means no results file is written, so the fault must be found in the selector
    // itself.
    struct Case {
        const char* what;
        const char* transfer;
        const char* chart;  // results 23 4.ddd, or nothing
        const char* file;   // the file the box names
    };
    // In the first case "two" sits where the first position belongs; in the second the line stops
    // after three of its twenty values.
    const Case cases[] = {
        {"chart with a word for a number", " 23 \r\n 4 \r\n", "Blue Thunder        , 3 , two\r\n", "results 23 4.ddd"},
        {"chart line cut short", " 23 \r\n 4 \r\n", "Blue Thunder        , 3 , 2 , 1 \r\n", "results 23 4.ddd"},
        {"selector with a race 13", " 23 \r\n 13 \r\n", nullptr, "transfer.ddd"},
        {"selector without its race", " 23 \r\n", nullptr, "transfer.ddd"},
    };
    for (const Case& c : cases) {
        // Folder and game are made anew for each case, since the ended flag and the recorded
        // dialogs would otherwise carry over.
        GameFolder f;
        f.write(files::transfer, c.transfer);
        if (c.chart) f.write("results 23 4.ddd", c.chart);
        OpenGame game(f);
        EXPECT_EQ(ui::showpostrace(game.ctx, game.opener.get()), nullptr) << c.what;
        EXPECT_TRUE(game.ctx.ended) << c.what;
        // Stops the test here on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(game.dialogs.criticals.size(), 1u) << c.what;
        EXPECT_NE(game.dialogs.criticals[0].find(c.file), std::string::npos) << c.what << ": " << game.dialogs.criticals[0];
        EXPECT_TRUE(game.dialogs.messages.empty()) << c.what;
        EXPECT_EQ(chartwindows(), 0) << c.what;
        // Once ended, nothing opens any more.
        EXPECT_EQ(ui::showpostrace(game.ctx, game.opener.get()), nullptr) << c.what;
    }
}
