// Every window of the game fits the screen it is shown on, from 1280 x 720 up.
#include "ui/Kestmoor.hpp"
#include "ui/Main.hpp"
#include "ui/frmEndofYear.hpp"
#include "ui/postrace.hpp"

#include "fitcheck.hpp"
#include "gamefolder.hpp"
#include "raceday/chartfiles.hpp"
#include "racewayfixture.hpp"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;
using Unfit = std::vector<std::string>;

namespace {

struct OnScreen : ::testing::TestWithParam<QSize> {
    OnScreen() : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        ctx.seeder = [](Rng& r) { r.seed(17); };
        ctx.screen = trevalon::testing::screensized(GetParam().width(), GetParam().height());
    }
    GameFolder f;
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
};

std::string sizename(const ::testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

}  // namespace

TEST_P(OnScreen, TheRacewayFitsBeforeAndAfterARace) {
    ASSERT_NE(ctx.screen, nullptr);
    fixture::RacewayDay{}.writeto(f.path());
    ui::Main m(ctx);
    m.load();
    EXPECT_EQ(trevalon::testing::unfitcontrols(m, ctx.screen), Unfit{});
    // A posted field fills every column with its longest texts.
    m.Showhorses->setChecked(false);
    m.Command3_Click();
    for (int i = 0; i < 200000 && m.racing(); ++i) QCoreApplication::processEvents();
    m.Command3_Click();
    EXPECT_EQ(trevalon::testing::unfitcontrols(m, ctx.screen), Unfit{});
    m.Timer1->stop();
    m.racetimer->stop();
}

TEST_P(OnScreen, TheHubFits) {
    SmallWorld w;
    w.writeto(f);
    ui::Kestmoor hub(ctx);
    hub.load();
    EXPECT_EQ(trevalon::testing::unfitcontrols(hub, ctx.screen), Unfit{});
    hub.Timer1->stop();
}

TEST_P(OnScreen, TheEndOfTheYearFits) {
    SmallWorld w;
    w.day = 199;
    w.writeto(f);
    ui::frmEndofYear eoy(ctx);
    eoy.load();
    EXPECT_EQ(trevalon::testing::unfitcontrols(eoy, ctx.screen), Unfit{});
    // Each top twenty shows its heading and its twenty rows whole; only the ranking scrolls.
    for (QListWidget* l : {eoy.lst2yearolds, eoy.lst3yearolds, eoy.lst4yearolds, eoy.List3, eoy.List2, eoy.List1,
                           eoy.lsttrainers, eoy.lstjockeys, eoy.lststables}) {
        ASSERT_EQ(l->count(), 21) << l->objectName().toStdString();
        const QRect last = l->visualItemRect(l->item(20));
        EXPECT_TRUE(l->viewport()->rect().contains(last)) << l->objectName().toStdString();
    }
}

TEST_P(OnScreen, TheChartFits) {
    startchartfile(f.path(), 23, 4);
    for (int post = 1; post <= 10; ++post)
        appendchartline(f.path(), 23, 4, "Northern Dancer Jr.",
                        {post, post, 10, 10, 10, 10, 9.75, 9.75, 9.75, 9.75, 9.75, " 1: 29. 3", " 1: 58. 1",
                         " 1: 25. 4", " 1: 40. 2", " 1: 55. 2", 2, 1, 1, 1});
    writetransfer(f.path(), 23, 4);
    ui::postrace chart(ctx);
    ASSERT_TRUE(chart.load());
    EXPECT_EQ(trevalon::testing::unfitcontrols(chart, ctx.screen), Unfit{});
}

INSTANTIATE_TEST_SUITE_P(WindowsFit, OnScreen, ::testing::Values(QSize(1280, 720), QSize(1920, 1080)), sizename);
