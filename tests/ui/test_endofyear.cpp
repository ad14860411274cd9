/*
 * Plays the last day of a season through the hub and checks that the year end is reached, shown
 * and saved. The hub hands over to the year-end window, which fills its lists and leaves the new
 * season's state on disk; its return entry brings up a hub that reads day 1 of 2002.
 */
#include "ui/Kestmoor.hpp"
#include "ui/frmEndofYear.hpp"

#include "data/statefiles.hpp"
#include "gamefolder.hpp"

#include <QApplication>
#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

template <class W>
W* openwindowof(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
    return nullptr;
}

}  // namespace

TEST(EndOfYearWindow, DayOneNinetyNineClosesTheYearAndReturnsToTheHubOnDayOne) {
    GameFolder f;
    SmallWorld w;
    // On day 199 the hub offers the year end in place of racing: the one entry is open and the
    // other shut.
    w.day = 199;
    w.writeto(f);
    RecordingDialogs dialogs;
    Rng rng(5);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    ui::Kestmoor hub(ctx);
    hub.load();
    hub.show();
    ASSERT_TRUE(hub.Endyear->isEnabled());
    EXPECT_FALSE(hub.goRaces->isEnabled());
    hub.Endyear->trigger();
    EXPECT_FALSE(hub.isVisible()) << "the hub hands over to the year end";

    auto* year = openwindowof<ui::frmEndofYear>("frmEndofYear");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->windowTitle(), "End of the Year");
    EXPECT_EQ(year->Label9->text(), "TOP STABLE FOR 2001");
    EXPECT_EQ(year->Label8->text(), "END OF YEAR TOP 30 MONEY WINNERS");
    // One heading row and 20 placings make 21.
    EXPECT_EQ(year->lst4yearolds->count(), 21);
    EXPECT_EQ(year->lst4yearolds->item(0)->text(), "Top 20 Prize Money");
    EXPECT_EQ(year->lstRank->item(0)->text(), "Stable Rankings");
    EXPECT_FALSE(year->lbltopstable->text().isEmpty());
    // The state is read before the return entry is used, so the season has already turned by the
    // time the window is up.
    SeasonState s = readstatefile(f.path());
    EXPECT_EQ(s.theday, 1);
    EXPECT_EQ(s.theyear, 2002);

    year->mnuReturn->trigger();
    auto* back = openwindowof<ui::Kestmoor>("Kestmoor");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->info->text(), "It is Day 1 in 2002      Kestmoor Stables");
    EXPECT_EQ(back->whatday->text(), "") << "no day view on day 1 after the first season";
    back->close();
    QApplication::processEvents();
}
