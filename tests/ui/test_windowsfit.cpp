// Every window of the game fits the screen it is shown on, from 1280 x 720 up.
#include "ui/Kestmoor.hpp"
#include "ui/Main.hpp"
#include "ui/frmEndofYear.hpp"
#include "ui/postrace.hpp"
#include "ui/Horsehistory.hpp"
#include "ui/Viewstables.hpp"
#include "ui/frmAuction.hpp"
#include "ui/frmBreed.hpp"
#include "ui/frmCareerTop30.hpp"
#include "ui/frmDoctor.hpp"
#include "ui/frmHands.hpp"
#include "ui/frmHorseChanges.hpp"
#include "ui/frmJockey.hpp"
#include "ui/frmPacingSeries.hpp"
#include "ui/frmPaper.hpp"
#include "ui/frmProfitSheet.hpp"
#include "ui/frmPurchaseequipment.hpp"
#include "ui/frmPurchasefeed.hpp"
#include "ui/frmRecords.hpp"
#include "ui/frmRetiredHorseChanges.hpp"
#include "ui/frmRetiredHorses.hpp"
#include "ui/frmSellHorse.hpp"
#include "ui/frmStableHistory.hpp"
#include "ui/frmTestTime.hpp"
#include "ui/frmTrainer.hpp"
#include "ui/frmYourStable.hpp"
#include "ui/frmpurchasestable.hpp"
#include "ui/frmviewretired.hpp"
#include "ui/openers.hpp"
#include "ui/transactions.hpp"

#include "fitcheck.hpp"
#include "gamefolder.hpp"
#include "raceday/chartfiles.hpp"
#include "data/statefiles.hpp"
#include "listfixture.hpp"
#include "racewayfixture.hpp"

#include <QApplication>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;
using Unfit = std::vector<std::string>;

namespace {

// Runs every test below once for each screen size. The framework builds a new fixture per test and
// size, so no run sees files or dialogs left by another.
struct OnScreen : ::testing::TestWithParam<QSize> {
    OnScreen() : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        // The context's own seeding is replaced by a fixed seed, so a race is drawn the same way
        // on each run.
        ctx.seeder = [](Rng& r) { r.seed(17); };
        ctx.screen = trevalon::testing::screensized(GetParam().width(), GetParam().height());
    }
    // The folder comes first because ctx takes its path, and dialogs and rng precede ctx for the
    // same reason.
    GameFolder f;
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
};

// Test names may hold only letters, digits and underscores, so the size is written with a plain
// "x", as in "1280x720".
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
    // The race advances on timers, which fire only while events are processed. The ceiling of
    // 200000 turns ends the wait even if racing() stays true.
    for (int i = 0; i < 200000 && m.racing(); ++i) QCoreApplication::processEvents();
    m.Command3_Click();
    EXPECT_EQ(trevalon::testing::unfitcontrols(m, ctx.screen), Unfit{});
    m.Timer1->stop();
    m.racetimer->stop();
}

TEST_P(OnScreen, TheRacewayFitsACardThatWillNotBeRun) {
    ASSERT_NE(ctx.screen, nullptr);
    fixture::RacewayDay day;
    // Only the first race is changed; its code and field size together bring up the notice that
    // the card will not be run.
    day.codes[0] = 1;
    day.fields[0] = 6;
    day.writeto(f.path());
    ui::Main m(ctx);
    m.load();
    m.Showhorses->setChecked(false);
    m.Command3_Click();
    // The window is loaded but not shown, so isVisible would be false for every control in it.
    // isVisibleTo asks whether the label would appear once the window did.
    ASSERT_TRUE(m.lblnotrun->isVisibleTo(&m));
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
    // Day 199 is the last day of the year, the state in which this window is reached.
    w.day = 199;
    w.writeto(f);
    ui::frmEndofYear eoy(ctx);
    eoy.load();
    EXPECT_EQ(trevalon::testing::unfitcontrols(eoy, ctx.screen), Unfit{});
    // Each top twenty shows its heading and its twenty rows whole; only the ranking scrolls.
    for (QListWidget* l : {eoy.lst2yearolds, eoy.lst3yearolds, eoy.lst4yearolds, eoy.List3, eoy.List2, eoy.List1,
                           eoy.lsttrainers, eoy.lstjockeys, eoy.lststables}) {
        // One heading and twenty rows make 21, so item 20 is the last. The count is asserted first
        // because item(20) would be null in a shorter list.
        ASSERT_EQ(l->count(), 21) << l->objectName().toStdString();
        // The rectangle is relative to the viewport, and contains() asks for all of it, so a last
        // row that is cut off at the bottom fails as well.
        const QRect last = l->visualItemRect(l->item(20));
        EXPECT_TRUE(l->viewport()->rect().contains(last)) << l->objectName().toStdString();
    }
}

TEST_P(OnScreen, TheChartFits) {
    // The chart file is started before lines are added to it, and the transfer is written with the
    // same day 23 and race 4 so that load() finds this chart. Ten posts with a long name and full
    // times give the table wide content.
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

namespace {

// A played stable: horses of every owner, retired horses, a year of history and a paper.
void playedworld(const GameFolder& f) {
    std::vector<HorseRecord> horses = trevalon::testing::numberedhorses(60);
    for (std::size_t i = 0; i < horses.size(); ++i) {
        // Owners cycle through 1 to 4: index 0 gives 1, index 3 gives 4, index 4 gives 1 again.
        // Each stable therefore has horses to list.
        horses[i].owner = static_cast<std::int16_t>(i % 4 + 1);
        horses[i].races = 12;
        horses[i].wins = 3;
        // The largest 32-bit value gives the prize columns their widest text.
        horses[i].prize = 2147483647;
    }
    trevalon::testing::writehorses(f, horses);
    trevalon::testing::writeretired(f, trevalon::testing::numberedhorses(20));
    // Season records count from 1, so one slot more than maxseasons is needed.
    std::vector<YearRecord> years(maxseasons + 1);
    saverecords(f / files::history, years, maxseasons);
    // The header has to be written first, since news is appended to the paper behind it.
    writepaperheader(f.path(), newgamepaperheader);
    appendnews(f.path(), "Day # 5 Horse 0001 wins the Kestmoor Classic");
    // Twenty blanks have the length of a padded horse name, the form in which one window hands a
    // horse to another.
    std::ofstream(f / files::pass, std::ios::binary) << std::string(20, ' ');
    RecordBook book;
    book.pacer = {"Quick Silver", 115, 2, 23, 2001, "Kestmoor Classic"};
    book.trotter = {"Iron Duke", 121, 0, 5, 2001, "Trot Open"};
    writerecordbook(f.path(), book);
}

// The game's windows that are not a day's own, each opened as the game opens it.
struct Opener {
    const char* name;
    std::function<void(ui::GameContext&)> open;
};

// Builds a window that needs the context alone and loads it without showing it. It lives on the
// heap with delete-on-close set, so the caller returns no pointer and the test finds the window by
// name and frees it by closing it.
template <class W>
void load(ui::GameContext& ctx) {
    auto* w = new W(ctx);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->load();
}

// Built once, on the first call. Each name must equal the window's objectName, because that is how
// opened() finds the window after its opener has run.
const std::vector<Opener>& openers() {
    static const std::vector<Opener> all = {
        {"frmYourStable", load<ui::frmYourStable>},
        {"frmpurchasestable", load<ui::frmpurchasestable>},
        {"frmPurchaseequipment", load<ui::frmPurchaseequipment>},
        {"frmPurchasefeed", load<ui::frmPurchasefeed>},
        {"frmTrainer", load<ui::frmTrainer>},
        {"frmJockey", load<ui::frmJockey>},
        {"frmHands", load<ui::frmHands>},
        {"frmSellHorse", load<ui::frmSellHorse>},
        {"frmDoctor", load<ui::frmDoctor>},
        {"frmBreed", load<ui::frmBreed>},
        {"frmTestTime", [](ui::GameContext& ctx) {
             // This window takes a second constructor argument, so the load template, which passes
             // only the context, cannot build it.
             auto* w = new ui::frmTestTime(ctx, 1);
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->load();
         }},
        {"frmAuction", load<ui::frmAuction>},
        {"transactions", load<ui::transactions>},
        {"frmRetiredHorses", load<ui::frmRetiredHorses>},
        {"frmCareerTop30", load<ui::frmCareerTop30>},
        {"frmPacingSeries", load<ui::frmPacingSeries>},
        {"Viewstables", load<ui::Viewstables>},
        {"frmStableHistory", load<ui::frmStableHistory>},
        {"frmPaper", load<ui::frmPaper>},
        {"frmRecords", load<ui::frmRecords>},
        {"frmProfitSheet", [](ui::GameContext& ctx) {
             auto* w = new ui::frmProfitSheet(ctx, nullptr);
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->load();
         }},
    };
    return all;
}

// Does not ask for visibility, since the openers load their windows without showing them. The
// result is null when no top-level window has the name.
QWidget* opened(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

}  // namespace

// Every window of the stable, the shops, the dealings, the lists and the cards, laid out for
// the screen it opens on.
TEST_P(OnScreen, EveryOtherWindowFits) {
    ASSERT_NE(ctx.screen, nullptr);
    playedworld(f);
    for (const Opener& o : openers()) {
        SCOPED_TRACE(o.name);
        o.open(ctx);
        QWidget* w = opened(o.name);
        ASSERT_NE(w, nullptr) << "the window opened";
        // The streamed text is evaluated only when the assertion fails, so back() is not called on
        // an empty list in a passing run.
        ASSERT_FALSE(ctx.ended) << dialogs.criticals.back();
        EXPECT_EQ(trevalon::testing::unfitcontrols(*w, ctx.screen), Unfit{});
        w->close();
        // The closed window is destroyed before the next one opens. Otherwise it could still be
        // found under its name when the same opener runs for the other screen size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(dialogs.criticals, std::vector<std::string>{});
}

// Each TEST_P above becomes two tests, one for the smallest supported screen and one for a larger
// one, with the size at the end of its name.
INSTANTIATE_TEST_SUITE_P(WindowsFit, OnScreen, ::testing::Values(QSize(1280, 720), QSize(1920, 1080)), sizename);
