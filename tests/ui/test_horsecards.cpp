/*
 * Opens the horse cards, the retired cards and the owner's cards over a small game folder and
 * checks what they show, what they save and how long they live. A test alters the world in memory,
 * saves it, and only then opens a card, since the card reaches the world through the folder. The
 * view cards are reused: a second call refills the open one. The owner's cards take the place of
 * the window they came from and write back on leaving.
 */
#include "ui/Horsehistory.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/Main.hpp"
#include "ui/frmYourStable.hpp"
#include "ui/frmHorseChanges.hpp"
#include "ui/frmRetiredHorseChanges.hpp"
#include "ui/frmviewretired.hpp"
#include "ui/openers.hpp"
#include "ui/postrace.hpp"

#include "cardfixture.hpp"
#include "markcheck.hpp"
#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"

#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"
#include "overcheck.hpp"

using namespace trevalon;
using trevalon::testing::CardGame;
using trevalon::testing::placing;
using trevalon::testing::standsalone;

namespace {

// The card game comes first because the context takes its path, and the context follows the
// dialogs and generator it is made from. The opener is a plain window for cards to be opened over.
struct Game {
    Game() : rng(3), ctx{g.path(), dialogs, rng} {
        ctx.maximized = false;
        opener = std::make_unique<QWidget>();
        opener->setWindowTitle("Opener");
        opener->show();
    }
    // Closes what a test left open while the dialogs, generator and context still exist, for
    // members are destroyed only after this body. The opener is kept out of the loop because its
    // unique_ptr owns it.
    ~Game() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != opener.get() && w->isVisible()) w->close();
        opener.reset();
        // A delete-on-close window is only queued for deletion, and no event loop is running under
        // the test to carry that out, so the queue is flushed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CardGame g;
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    std::unique_ptr<QWidget> opener;
};

std::string text(const QLabel* l) { return l->text().toStdString(); }

std::vector<std::string> rows(const QListWidget* l) {
    std::vector<std::string> out;
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
}

// Gathers only visible windows, so a closed one waiting for deletion is left out and a size of 1
// proves that a card was reused and not doubled.
template <class W>
std::vector<W*> windows() {
    std::vector<W*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<W*>(w); c && c->isVisible()) out.push_back(c);
    return out;
}

// Every visible control lies inside the window when it has a 1280 x 720 screen.
// (The history lists live in their scroll area: they need only lie inside it.)
void fitsthescreen(QWidget* w) {
    EXPECT_EQ(trevalon::testing::unfitcontrols(*w, trevalon::testing::smallscreen()), std::vector<std::string>{}) << w->objectName().toStdString();
}

}  // namespace

TEST(HorseCardWindow, OpensOverItsOpenerAndASecondHandOverFillsItAfresh) {
    Game game;
    CardGame& g = game.g;
    g.horse(6).gait = 2;
    g.horse(6).age = 1;
    g.horse(6).auctionattwo = 1;
    // Stable 3 has no trainer; the player's trainer is moved away too, so nobody speaks for horse 3.
    for (std::size_t i = 1; i < g.w.trainers.size(); ++i)
        if (g.w.trainers[i].employer == 3 || g.w.trainers[i].employer == 1) g.w.trainers[i].employer = 40;
    // Gait 2 shows as Pacer and a gait of 9 has no word, so the gait label must come out blank
    // when horse 3 takes over the card from horse 6.
    g.horse(3).gait = 9;
    // Edits to the world count only once saved: the context hands the windows a folder, not these
    // records.
    g.save();
    starthistoryfile(g.path(), "Horse 6");
    appendhistoryline(g.path(), "Horse 6", "Claiming Pace", placing(1, 9999), 23, 4);
    // The placing becomes text in the list: third with 2.5 reads " 3 - 2 1/2", while the winner,
    // given with 9999, has no margin after the dash.
    appendhistoryline(g.path(), "Horse 6", "Open Pace", placing(3, 2.5), 30, 11);

    ui::openhorsecard(game.ctx, game.opener.get(), padded("Horse 6", 20), 6);
    auto cards = windows<ui::Horsehistory>();
    ASSERT_EQ(cards.size(), 1u);
    // The guarded pointer turns null if the card is deleted, so testing it after the second
    // hand-over shows that the same card was kept.
    QPointer<ui::Horsehistory> card = cards[0];
    EXPECT_EQ(card->windowTitle(), "View Horses History");
    EXPECT_TRUE(standsalone(card));
    EXPECT_TRUE(game.opener->isVisible());
    EXPECT_EQ(g.file(files::pass), padded("Horse 6", 20));
    EXPECT_EQ(text(card->Label1), "Horse 6");
    EXPECT_EQ(text(card->lblGait), "Pacer");
    EXPECT_EQ(text(card->lblOwner), padded("Stable 2", 25));
    EXPECT_FALSE(text(card->Label39).empty());
    EXPECT_TRUE(card->Label7->isVisibleTo(card));
    EXPECT_EQ(rows(card->List1), (std::vector<std::string>{"Claiming Pace", "Open Pace"}));
    EXPECT_EQ(rows(card->List11), (std::vector<std::string>{" 1 -  ", " 3 - 2 1/2"}));
    // The twelve lists are as high as their rows, and level.
    for (QListWidget* l : card->historylists()) {
        // The lists act as the columns of one table, so a row stays in line across them only with
        // equal tops and heights and no scroll bars of their own.
        EXPECT_EQ(l->height(), card->List1->height()) << l->objectName().toStdString();
        EXPECT_EQ(l->y(), card->List1->y()) << l->objectName().toStdString();
        EXPECT_EQ(l->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Another horse handed over while the card is open: the same card shows it, and nothing
    // of the first horse stays behind.
    ui::openhorsecard(game.ctx, game.opener.get(), padded("Horse 3", 20), 3);
    EXPECT_EQ(windows<ui::Horsehistory>().size(), 1u);
    ASSERT_TRUE(card);
    EXPECT_EQ(text(card->Label1), "Horse 3");
    EXPECT_EQ(text(card->lblOwner), padded("Stable 3", 25));
    EXPECT_EQ(text(card->lblGait), "");
    // With neither trainer left to speak for horse 3 the comments must be blank, which also shows
    // that horse 6's words were cleared.
    EXPECT_EQ(text(card->Label39), "");
    EXPECT_EQ(text(card->Label57), "");
    EXPECT_FALSE(text(card->Label6).empty());
    EXPECT_FALSE(card->Label7->isVisibleTo(card));
    EXPECT_EQ(card->List1->count(), 0);

    // "Show Previous Year" and "Show This Year".
    keepprevioushistory(g.path(), "Horse 6");
    // The number 0 leaves only the name to find the horse by. This year's history is empty now,
    // because the call above has set it aside as last year's.
    ui::openhorsecard(game.ctx, game.opener.get(), padded("Horse 6", 20), 0);
    EXPECT_EQ(card->List1->count(), 0);
    QTest::mouseClick(card->Command1, Qt::LeftButton);
    EXPECT_EQ(text(card->Label1), padded("Horse 6", 20));
    // Last year's view writes the winner with a second dash, " 1 -  -", where this year's has " 1
    // -  ", and keeps the name's padding.
    EXPECT_EQ(rows(card->List11), (std::vector<std::string>{" 1 -  -", " 3 - 2 1/2"}));
    QTest::mouseClick(card->Command2, Qt::LeftButton);
    EXPECT_EQ(text(card->Label1), "Horse 6");
    EXPECT_EQ(card->List1->count(), 0);

    fitsthescreen(card);
}

TEST(HorseCardWindow, AHistoryRowOpensThatRacesChartAndAParentItsCard) {
    Game game;
    CardGame& g = game.g;
    g.horse(6).father = padded("Old Sire", 20);
    g.addretired("Old Sire").age = 18;
    g.retired.back().dead = 1;
    g.save();
    starthistoryfile(g.path(), "Horse 6");
    appendhistoryline(g.path(), "Horse 6", "Claiming Pace", placing(1, 9999), 23, 4);
    startchartfile(g.path(), 23, 4);
    appendchartline(g.path(), 23, 4, "Horse 6", placing(1, 9999.44));

    ui::openhorsecard(game.ctx, game.opener.get(), padded("Horse 6", 20), 6);
    ui::Horsehistory* card = ui::Horsehistory::current(game.ctx);
    ASSERT_NE(card, nullptr);
    QListWidget* list = card->List1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // The clicked row passes on its own day and race, 23 and 4, and the chart window's heading
    // shows the same pair.
    EXPECT_EQ(readtransfer(g.path()), (ChartChoice{23, 4}));
    ui::postrace* chart = ui::postrace::current(game.ctx);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(standsalone(chart));
    EXPECT_EQ(chart->lblrace->text(), "Day 23  -  Race 4");
    chart->close();

    // The sire's card opens over the horse card.
    QTest::mouseClick(card->lblfather, Qt::LeftButton);
    EXPECT_EQ(g.file(files::pass), padded("Old Sire", 20));
    ui::frmviewretired* view = ui::frmviewretired::current(game.ctx);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(standsalone(view));
    EXPECT_EQ(view->windowTitle(), "Form1");
    EXPECT_EQ(text(view->Label1), "Old Sire");
    EXPECT_EQ(text(view->lblAge), "18");
    EXPECT_TRUE(view->Label4->isVisibleTo(view));
    fitsthescreen(view);

    // An unknown dam opens nothing.
    view->close();
    // The closed view has to be gone for the null check below to tell that the dam opened nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(card->lblmother, Qt::LeftButton);
    EXPECT_EQ(ui::frmviewretired::current(game.ctx), nullptr);
    EXPECT_EQ(g.file(files::pass), padded("Old Sire", 20));

    // A name retired.dat does not hold: the name alone.
    ui::openretiredview(game.ctx, game.opener.get(), padded("Horse 2", 20), 0);
    view = ui::frmviewretired::current(game.ctx);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view->Label1), "Horse 2");
    EXPECT_EQ(text(view->lblAge), "");
    EXPECT_FALSE(view->Label4->isVisibleTo(view));
}

// The cards stand until their close boxes: a card opened from the hub outlives the hub's
// going to the races, and a parent's card outlives the card it was opened from.
TEST(HorseCardWindow, ACardStandsUntilItsCloseBoxWhateverBecomesOfItsOpener) {
    Game game;
    CardGame& g = game.g;
    g.w.state.theday = 5;
    g.horse(2).father = padded("Old Sire", 20);
    g.addretired("Old Sire").age = 20;
    g.addretired("Old Dam").age = 17;
    g.retired.back().sex = 2;
    g.save();
    writerecordbook(g.path(), RecordBook{});
    // With auto-advance off the hub stays until the test sends it to the races, and with the
    // auction marked over that entry is open.
    writeswitch(g.path() / files::autoadvance, 0);
    writeswitch(g.path() / files::auctionover, 1);
    for (int d = 5; d <= 12; ++d) {
        writeracecard(g.path(), d, std::vector<int>(12, 3));
        writeentries(g.path(), d, Entries{});
    }
    Entries e{};
    // Horse 2 alone stands at the first post of the first race; the zeros are empty posts. This
    // must follow the loop, which has written empty entries for day 5 as well.
    e[0] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    writeentries(g.path(), 5, e);

    // The hub is held by a guarded pointer because going to the races deletes it; the cards are
    // held the same way, as their survival is the point here.
    QPointer<ui::Kestmoor> hub = ui::openwindow<ui::Kestmoor>(game.ctx, nullptr);
    ASSERT_TRUE(hub);
    QListWidget* list = hub->List1[0];
    ASSERT_EQ(list->item(0)->text().trimmed(), "Horse 2");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QPointer<ui::Horsehistory> card = ui::Horsehistory::current(game.ctx);
    ASSERT_TRUE(card);
    EXPECT_TRUE(standsalone(card));
    QTest::mouseClick(card->lblfather, Qt::LeftButton);
    QPointer<ui::frmviewretired> view = ui::frmviewretired::current(game.ctx);
    ASSERT_TRUE(view);
    EXPECT_TRUE(standsalone(view));
    EXPECT_EQ(text(view->Label1), "Old Sire");

    // The hub goes to the races, as its auto-advance would press it: the raceway takes its
    // place, and both cards stay up as they were.
    hub->goRaces->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hub);
    auto raceways = windows<ui::Main>();
    ASSERT_EQ(raceways.size(), 1u) << ::testing::PrintToString(game.dialogs.messages) << ::testing::PrintToString(game.dialogs.criticals);
    // A card that belonged to the hub as a child would have been deleted with it, so both pointers
    // still being set shows that they stand on their own.
    ASSERT_TRUE(card);
    ASSERT_TRUE(view);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(text(card->Label1), "Horse 2");

    // The horse card's close box closes it alone.
    card->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(card);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());

    // Handed another horse, the open view shows it afresh.
    ui::openretiredview(game.ctx, raceways[0], padded("Old Dam", 20), 0);
    // The same address and a count of 1 together show that the open view was refilled and no
    // second one made.
    EXPECT_EQ(ui::frmviewretired::current(game.ctx), view.data());
    EXPECT_EQ(windows<ui::frmviewretired>().size(), 1u);
    EXPECT_EQ(text(view->Label1), "Old Dam");
    EXPECT_EQ(text(view->lblAge), "17");
    EXPECT_TRUE(standsalone(view));
    // Gone without its close box, so the day is not run here.
    delete raceways[0];
}

// Both horses carry one name, so the name alone can't choose between them; the ages 3 and 8 tell
// which was opened. The entries hold the horse numbers 2 and 6, and the clicked row must pass its
// number on.
TEST(HorseCardWindow, TheHubsRaceListOpensTheClickedHorseOfTwoWithOneName) {
    Game game;
    CardGame& g = game.g;
    g.horse(2).name = padded("Twin", 20);
    g.horse(2).age = 3;
    g.horse(6).name = padded("Twin", 20);
    g.horse(6).age = 8;
    g.save();
    Entries e{};
    e[0] = {2, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    writeentries(g.path(), 1, e);
    writeracecard(g.path(), 1, std::vector<int>(12, 3));
    ui::Kestmoor hub(game.ctx);
    hub.load();
    hub.show();
    ASSERT_EQ(hub.List1[0]->item(0)->text().trimmed(), "Twin");
    hub.List1_Click(0, 0);
    ui::Horsehistory* card = ui::Horsehistory::current(game.ctx);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(standsalone(card));
    EXPECT_EQ(text(card->lblAge), "3");
    hub.List1_Click(0, 1);
    EXPECT_EQ(text(card->lblAge), "8");
    // The pass file holds just the shared name, so it can't be what made the card show age 8.
    EXPECT_EQ(g.file(files::pass), padded("Twin", 20));
    // An empty post opens nothing new.
    hub.List1_Click(0, 5);
    EXPECT_EQ(text(card->lblAge), "8");
    card->close();
}

TEST(OwnersCardWindow, TakesThePlaceOfTheStableWindowAndSavesItsSettings) {
    Game game;
    CardGame& g = game.g;
    g.horse(5).age = 1;
    g.horse(5).driverorders = 2;
    // One stall is free, so ticking the stable box can succeed and take the count to 0.
    g.w.stables[1].freestalls = 1;
    g.save();
    QPointer<QWidget> stable = new QWidget;
    stable->setAttribute(Qt::WA_DeleteOnClose);
    stable->show();
    ui::openhorsechanges(game.ctx, stable, padded("Horse 5", 20), 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(stable) << "the stable window closes once the card is up";
    auto cards = windows<ui::frmHorseChanges>();
    ASSERT_EQ(cards.size(), 1u);
    ui::frmHorseChanges* c = cards[0];
    EXPECT_EQ(c->windowTitle(), "Horse Change");
    EXPECT_EQ(c->Exit->text(), "Save / Exit");
    EXPECT_EQ(text(c->Label1), "Horse 5");
    EXPECT_TRUE(c->Option1[2]->isChecked());
    EXPECT_TRUE(c->chksellhorse->isVisibleTo(c));
    EXPECT_TRUE(c->chkStableHorse->isVisibleTo(c));
    EXPECT_FALSE(text(c->Label50).empty());
    fitsthescreen(c);

    // A tick the player made survives "Show This Year"; other unsaved changes do not.
    c->chkStableHorse->setChecked(true);
    c->chklasix->setChecked(true);
    QTest::mouseClick(c->Command2, Qt::LeftButton);
    EXPECT_TRUE(c->chkStableHorse->isChecked());
    EXPECT_FALSE(c->chklasix->isChecked());

    // One button of the six at a time, and a click on the ticked one keeps it ticked.
    QTest::mouseClick(c->Option1[4], Qt::LeftButton);
    EXPECT_TRUE(c->Option1[4]->isChecked());
    EXPECT_FALSE(c->Option1[2]->isChecked());
    QTest::mouseClick(c->Option1[4], Qt::LeftButton);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c->Option1[static_cast<std::size_t>(i)]->isChecked(), i == 4) << i;
    c->chkspeed->setChecked(true);
    c->Exit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(game.dialogs.messages, (std::vector<std::string>{"Horse stabled on property"}));
    // The results are read back from disk, as the card itself is gone. Record 5 is horse 5 because
    // records are counted from 1.
    const auto horses = loadrecords<HorseRecord>(g.path() / files::horses, g.w.state.numhorses);
    EXPECT_EQ(horses[5].onproperty, 1);
    EXPECT_EQ(horses[5].driverorders, 4);
    EXPECT_EQ(horses[5].speedtraining, 1);
    EXPECT_EQ(loadrecords<StableRecord>(g.path() / files::stables, g.w.state.numstables)[1].freestalls, 0);
    EXPECT_TRUE(windows<ui::frmHorseChanges>().empty());
    EXPECT_FALSE(windows<ui::frmYourStable>().empty()) << "back to the stable";
}

TEST(OwnersCardWindow, TheRetiredOwnersCardReturnsWithTheStallSettled) {
    Game game;
    CardGame& g = game.g;
    g.addretired("Old Mare").onproperty = 1;
    g.retired.back().sex = 2;
    g.retired.back().age = 14;
    // The mare holds a stall and none is free, so unticking her box has to bring the count from 0
    // to 1.
    g.w.stables[1].freestalls = 0;
    g.save();
    QPointer<QWidget> stable = new QWidget;
    stable->setAttribute(Qt::WA_DeleteOnClose);
    stable->show();
    ui::openretiredchanges(game.ctx, stable, padded("Old Mare", 20), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(stable);
    auto cards = windows<ui::frmRetiredHorseChanges>();
    ASSERT_EQ(cards.size(), 1u);
    ui::frmRetiredHorseChanges* c = cards[0];
    EXPECT_EQ(c->windowTitle(), "Change Retired Horses");
    EXPECT_EQ(c->mnuReturn->text(), "Return");
    EXPECT_EQ(text(c->lbltype), "Mare");
    EXPECT_TRUE(c->chkstable->isChecked());
    fitsthescreen(c);
    c->chkstable->setChecked(false);
    c->mnuReturn->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(game.dialogs.messages, (std::vector<std::string>{"Horse now stabled outside your property!"}));
    EXPECT_EQ(loadrecords<HorseRecord>(g.path() / files::retired, 1)[1].onproperty, 0);
    EXPECT_EQ(loadrecords<StableRecord>(g.path() / files::stables, g.w.state.numstables)[1].freestalls, 1);
    EXPECT_TRUE(windows<ui::frmRetiredHorseChanges>().empty());
}

namespace {
// The parameter is the screen size, so the same test runs once for each size given at the
// instantiation below.
struct CardsOnScreen : ::testing::TestWithParam<QSize> {};
}  // namespace

// Each card fits the screen it opens on, from 1280 x 720 up: the cards of a horse with a race history and of a retired one.
TEST_P(CardsOnScreen, TheHorseCardsFit) {
    QScreen* screen = trevalon::testing::screensized(GetParam().width(), GetParam().height());
    ASSERT_NE(screen, nullptr);
    RecordingDialogs dialogs;
    Rng rng(3);
    CardGame g;
    g.addretired("Old Timer");
    g.save();
    starthistoryfile(g.path(), "Horse 6");
    // Thirty rows make the history long, so the card is measured with its lists well filled.
    for (int i = 0; i < 30; ++i) appendhistoryline(g.path(), "Horse 6", "Claiming Pace", placing(1, 9999), 23, 4);
    ui::GameContext cards{g.path(), dialogs, rng};
    cards.maximized = false;
    cards.screen = screen;
    struct Opener {
        // The name is both the trace label and the object name by which the opened window is
        // found.
        const char* name;
        std::function<void(ui::GameContext&)> open;
    };
    const std::vector<Opener> all = {
        {"Horsehistory", [](ui::GameContext& c) { ui::openhorsecard(c, nullptr, padded("Horse 6", 20), 6); }},
        {"frmviewretired", [](ui::GameContext& c) { ui::openretiredview(c, nullptr, padded("Old Timer", 20), 1); }},
        {"frmHorseChanges", [](ui::GameContext& c) { ui::openhorsechanges(c, nullptr, padded("Horse 6", 20), 6); }},
        {"frmRetiredHorseChanges",
         [](ui::GameContext& c) { ui::openretiredchanges(c, nullptr, padded("Old Timer", 20), 1); }},
    };
    for (const Opener& o : all) {
        SCOPED_TRACE(o.name);
        o.open(cards);
        QWidget* w = nullptr;
        // Hidden windows are matched too and the last match wins, so each closed card is deleted
        // before the next turn.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == o.name) w = t;
        ASSERT_NE(w, nullptr) << "the window opened; " << (dialogs.criticals.empty() ? "" : dialogs.criticals.back());
        EXPECT_EQ(trevalon::testing::unfitcontrols(*w, screen), std::vector<std::string>{});
        // The trainer's longest word shows whole.
        if (auto* stamina = w->findChild<QLabel*>("Label43")) {
            stamina->setText("Needs Improvement");
            QCoreApplication::processEvents();
            // horizontalAdvance is the width the text needs on one line; a narrower label would
            // cut or wrap it.
            EXPECT_GE(stamina->contentsRect().width(), stamina->fontMetrics().horizontalAdvance(stamina->text()));
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(dialogs.criticals, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothScreens, CardsOnScreen, ::testing::Values(QSize(1280, 720), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             // Gives names such as 1280x720 at the end of the test's name, instead
                             // of a bare index.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST(OwnersCardWindow, ATickedBoxAndTheChosenOrderStandOutFromEmptyOnes) {
    namespace mk = trevalon::testing;
    CardGame g;
    // Order 0 starts out chosen, so the button of order 3 can be seen first without its dot and
    // then with it.
    g.horse(5).driverorders = 0;
    g.save();
    RecordingDialogs dialogs;
    Rng rng(3);
    ui::GameContext ctx{g.path(), dialogs, rng};
    ctx.maximized = false;
    ui::openhorsechanges(ctx, nullptr, padded("Horse 5", 20), 5);
    ui::frmHorseChanges* card = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<ui::frmHorseChanges*>(w); c && c->isVisible()) card = c;
    ASSERT_NE(card, nullptr);
    QApplication::processEvents();

    ASSERT_FALSE(card->chklasix->isChecked());
    // Taken as a picture before the click, so the same place can be compared with itself once
    // ticked.
    const QImage empty = mk::mark(card->chklasix);
    EXPECT_LT(mk::contrast(empty), mk::plainmark) << "an empty box shows no mark";
    mk::clickmark(card->chklasix);
    ASSERT_TRUE(card->chklasix->isChecked());
    const QImage ticked = mk::mark(card->chklasix);
    // Two checks are needed: contrast shows that the tick is visible on its own box, difference
    // that the click changed the picture.
    EXPECT_GT(mk::contrast(ticked), mk::plainsign) << "the tick stands out on its box";
    EXPECT_GT(mk::difference(ticked, empty), mk::plainmark);

    QAbstractButton* order = card->Option1[3];
    const QImage unchosen = mk::mark(order);
    EXPECT_LT(mk::contrast(unchosen), mk::plainmark);
    mk::clickmark(order);
    ASSERT_TRUE(order->isChecked());
    EXPECT_GT(mk::contrast(mk::mark(order)), mk::plainsign) << "the chosen order's dot stands out";
    card->close();
}
