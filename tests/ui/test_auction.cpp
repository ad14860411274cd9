/*
 * Drives the auction window over throwaway game folders and checks its labels, its menu entries
 * and the files it leaves. A test writes a folder, wraps it in the fixture that holds dialogs,
 * random numbers and context, then opens the window alone or through the hub. What happened is
 * read back from files, recorded messages and open windows. An auction runs in a fixed order:
 * load, show, start, four advances to round five, end; before the end nothing is written.
 */
#include "ui/Kestmoor.hpp"
#include "ui/Main.hpp"
#include "ui/frmAuction.hpp"

#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "season/newgame.hpp"
#include "worldfixture.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"

using namespace trevalon;
using fixture::TempFolder;
using ui::shown;

namespace {

// Takes the first visible top-level window of that object name. Visibility matters because a
// closed window lives on until its deferred deletion, so the old hub could otherwise be found in
// place of the new one. A window of the right name but another class gives null, as does no match.
template <class W>
W* openwindowof(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
    return nullptr;
}

// Two snapshots are equal only when the same files are listed with the same content, so one
// comparison catches a file that was added, removed or changed.
std::map<std::string, std::string> snapshot(const TempFolder& dir) {
    std::map<std::string, std::string> out;
    for (const std::string& f : dir.files()) out[f] = readwholefile(dir.path() / f);
    return out;
}

// The small fixture world on day 1 (trainer 1 works for the player), with the name lists.
void auctionday(const fs::path& folder, bool trainer = true, fixture::WorldSize size = fixture::smallworld,
                std::int32_t cash = 1000000) {
    fixture::World w = fixture::makeworld(size);
    w.stables[playerstable].cash = cash;
    if (!trainer)
        for (auto& t : w.trainers)
            if (t.employer == playerstable) t.employer = 0;
    fixture::writeworld(folder, w);
    // Records are counted from 1 and element 0 is a placeholder, so a vector of one with a count
    // of 0 makes a retired file without horses.
    saverecords(folder / files::retired, std::vector<HorseRecord>(1), 0);
    // 0 means the auction is still to be held; ending it turns this to 1, and a start is then
    // refused.
    writeswitch(folder / files::auctionover, 0);
    writeswitch(folder / files::autoadvance, 0);
    writepaperheader(folder, newgamepaperheader);
    ensurenamelists(folder);
}

// The dialogs and the generator are declared ahead of the context because members are built in
// that order and the context is made from both. Windows report through the context into the
// dialogs, where a test can read what the player would have been told.
struct Game {
    explicit Game(const fs::path& folder, std::uint64_t seed = 3) : rng(seed), ctx{folder, dialogs, rng} {
        ctx.maximized = false;
    }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;

    // The hub, opened as the program opens it.
    ui::Kestmoor* hub() {
        auto* k = new ui::Kestmoor(ctx);
        // Closing the hub deletes it, so a caller does not own it and must look the hub up again
        // once another window has taken its place.
        k->setAttribute(Qt::WA_DeleteOnClose);
        k->load();
        k->show();
        return k;
    }
};

void closeall() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A started auction refuses to close, so calling close() on it here would leave it
        // standing for the next test.
        if (auto* a = qobject_cast<ui::frmAuction*>(w)) {
            // A test that leaves an auction open ends it without a trace.
            a->setAttribute(Qt::WA_DeleteOnClose, false);
            a->hide();
            a->deleteLater();
        } else {
            w->close();
        }
    }
    QApplication::processEvents();
}

}  // namespace

// Follows one new game from the hub to the auction, back, into the auction a second time and on to
// the raceway. The window pointers are fetched anew after each change of window, because the
// earlier windows are gone or going.
TEST(AuctionWindow, ANewGameHoldsItsAuctionInTheWindowsAndThenGoesToTheRaces) {
    TempFolder dir;
    Game game(dir.path());
    ensurenamelists(dir.path());
    createnewgame(dir.path(), "Kestmoor Farms", game.rng, {});
    // A trainer hired for the player.
    auto trainers = loadrecords<TrainerRecord>(dir.path() / files::trainers, newgametrainers);
    // With no trainer employed by the player the hub would answer with a message and the auction
    // would not open.
    trainers[150].employer = playerstable;
    saverecords(dir.path() / files::trainers, trainers, newgametrainers);

    ui::Kestmoor* hub = game.hub();
    ASSERT_TRUE(hub->Auction->isEnabled());
    EXPECT_FALSE(hub->goRaces->isEnabled());
    hub->Auction->trigger();
    EXPECT_FALSE(hub->isVisible()) << "the hub hands over to the auction";
    auto* a = openwindowof<ui::frmAuction>("frmAuction");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "Auction Day !");
    EXPECT_EQ(a->Label6->text(), "Kestmoor Raceway Auction for 2001 (2 year olds) Round # 1 of 5");
    EXPECT_EQ(a->Label9->text(), "?");
    EXPECT_EQ(a->Label27->text(), "?");
    EXPECT_TRUE(a->Startauction->isEnabled());
    EXPECT_TRUE(a->exitauction->isEnabled());
    EXPECT_FALSE(a->mnuAdvance->isEnabled());
    EXPECT_FALSE(a->Endauction->isEnabled());

    a->Startauction->trigger();
    EXPECT_EQ(a->List1->count(), newgamehorses - newgameownedhorses) << "every free slot of the new game is a lot";
    EXPECT_EQ(a->Label8->text(), "$1,000,000");
    EXPECT_FALSE(a->Startauction->isEnabled());
    EXPECT_FALSE(a->exitauction->isEnabled());
    EXPECT_TRUE(a->mnuAdvance->isEnabled());
    // Starting puts up round 1, so four advances reach round 5; there the advance entry shuts and
    // the end entry opens.
    for (int r = 2; r <= 5; ++r) {
        a->mnuAdvance->trigger();
        EXPECT_EQ(a->Label6->text(), QString("Kestmoor Raceway Auction for 2001 (2 year olds) Round # %1 of 5").arg(r));
    }
    EXPECT_FALSE(a->mnuAdvance->isEnabled());
    ASSERT_TRUE(a->Endauction->isEnabled());
    a->Endauction->trigger();

    hub = openwindowof<ui::Kestmoor>("Kestmoor");
    ASSERT_NE(hub, nullptr) << "back to the hub";
    EXPECT_TRUE(hub->goRaces->isEnabled()) << "racing opens once the auction is over";
    EXPECT_FALSE(hub->lblAuction->isVisible());
    EXPECT_EQ(readswitch(dir.path() / files::auctionover), 1);
    for (const HorseRecord& h : loadrecords<HorseRecord>(dir.path() / files::horses, newgamehorses)) {
        if (h.id == 0) continue;
        EXPECT_FALSE(isfreeslot(h)) << "horse " << h.id;
    }

    // A second visit this season changes nothing.
    const auto after = snapshot(dir);
    ASSERT_TRUE(hub->Auction->isEnabled());
    hub->Auction->trigger();
    a = openwindowof<ui::frmAuction>("frmAuction");
    ASSERT_NE(a, nullptr);
    a->Startauction->trigger();
    // The whole list is compared, so this also proves that the first auction raised no message.
    EXPECT_EQ(game.dialogs.messages, std::vector<std::string>{"The auction this year is already over.  Sorry!"});
    EXPECT_EQ(a->List1->count(), 0);
    EXPECT_TRUE(a->exitauction->isEnabled());
    a->exitauction->trigger();
    hub = openwindowof<ui::Kestmoor>("Kestmoor");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(snapshot(dir), after);

    // And on to the races of day 1.
    hub->goRaces->trigger();
    auto* raceway = openwindowof<ui::Main>("Main");
    ASSERT_NE(raceway, nullptr);
    EXPECT_EQ(raceway->raceway().world.state.theday, 1);
    EXPECT_TRUE(game.dialogs.criticals.empty());
    // Gone without its close box, so the day is not run here.
    delete raceway;
    closeall();
}

TEST(AuctionWindow, WithoutATrainerTheHubSaysSoAndOpensNothing) {
    TempFolder dir;
    auctionday(dir.path(), false);
    Game game(dir.path());
    ui::Kestmoor* hub = game.hub();
    ASSERT_TRUE(hub->Auction->isEnabled());
    hub->Auction->trigger();
    EXPECT_EQ(game.dialogs.messages, std::vector<std::string>{"You must hire a trainer first.  Go to YOUR STABLE and hire one."});
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(openwindowof<ui::frmAuction>("frmAuction"), nullptr);
    closeall();
}

TEST(AuctionWindow, ALotShowsItsBidAndCommentsAndThePlayersRaiseHoldsIt) {
    TempFolder dir;
    auctionday(dir.path());
    Game game(dir.path());
    ui::frmAuction a(game.ctx);
    a.load();
    a.show();
    // Nothing to raise or comment on before the lots are up.
    a.Command1_Click();
    a.Command2_Click();
    EXPECT_EQ(a.Label1->text(), "");
    a.Startauction_Click();
    ASSERT_EQ(a.List1->count(), 3);
    a.Command1_Click();
    EXPECT_EQ(a.List2->count(), 0) << "no row selected: nothing raised";

    // This is a copy, taken before any raise, so the sums below start from the opening bid even
    // after the auction's own lot has moved on.
    const AuctionLot lot = a.auction().lots[1];
    a.List1_Click(1);
    EXPECT_EQ(a.Label1->text(), QString::fromStdString(formatmoney(lot.bid)));
    EXPECT_EQ(a.Label2->text(), shown(a.auction().world.stables[static_cast<std::size_t>(lot.bidder)].name));
    const HorseRecord& h = a.auction().world.horses[static_cast<std::size_t>(lot.horse)];
    const LotComments c = trainercommentsonlot(h, a.auction().world.trainers[1], a.auction().world);
    EXPECT_EQ(a.Label9->text(), shown(c.Label9));
    EXPECT_EQ(a.Label25->text(), shown(c.Label25));
    EXPECT_EQ(a.Label27->text(), shown(c.Label27));
    EXPECT_EQ(a.Label23->text().trimmed(), "Not Listed");
    EXPECT_EQ(a.Label30->text(), h.gait == 1 ? "Trotter" : "Pacer");
    EXPECT_EQ(a.Label15->text(), "Good");

    // Each raise adds 1,000: a lot opening at 3,000 would stand at 5,000 after two, leaving
    // $995,000 of the million. The lot appears once among the player's lots though it was raised
    // twice.
    a.Command1_Click();
    a.Command1_Click();
    EXPECT_EQ(a.Label1->text(), QString::fromStdString(formatmoney(lot.bid + 2000)));
    EXPECT_EQ(a.Label2->text(), shown(padded("Fixture Farms", 25)));
    ASSERT_EQ(a.List2->count(), 1);
    EXPECT_EQ(a.List2->item(0)->text(), a.List1->item(1)->text());
    EXPECT_EQ(a.Label8->text(), QString::fromStdString(formatmoney(1000000 - (lot.bid + 2000))));
    a.close();
    EXPECT_TRUE(a.isVisible()) << "the close box does nothing once the lots are up";
    a.hide();
}

TEST(AuctionWindow, OnceStartedTheCloseBoxDoesNothingAndNothingIsWrittenBeforeTheEnd) {
    TempFolder dir;
    auctionday(dir.path());
    const auto before = snapshot(dir);
    Game game(dir.path());
    {
        // The inner block destroys the window before the second snapshot, so anything written on
        // its destruction would show up there too.
        ui::frmAuction a(game.ctx);
        a.load();
        a.show();
        a.Startauction_Click();
        a.mnuAdvance_Click();
        QCloseEvent close;
        // A close event starts out accepted, so finding it unaccepted afterwards shows that the
        // window turned it down. sendEvent delivers it at once, which lets the flag be read on the
        // next line.
        QApplication::sendEvent(&a, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(a.isVisible());
        a.exitauction_Click();
        EXPECT_TRUE(a.isVisible()) << "Exit Auction is shut once the auction has started";
        EXPECT_EQ(snapshot(dir), before);
        a.hide();
    }
    // Left that way (the program killed, say), the game is as before the start.
    EXPECT_EQ(snapshot(dir), before);

    // Before the start the close box closes the window.
    ui::frmAuction b(game.ctx);
    b.load();
    b.show();
    QCloseEvent close;
    QApplication::sendEvent(&b, &close);
    EXPECT_TRUE(close.isAccepted());
}

TEST(AuctionWindow, FitsA1280By720Screen) {
    TempFolder dir;
    auctionday(dir.path());
    Game game(dir.path());
    ui::frmAuction a(game.ctx);
    a.load();
    a.show();
    a.Startauction_Click();
    a.List1_Click(0);
    // The size the window takes on a 1280 x 720 screen, whatever screen the tests run on.
    const QSize size = ui::frmAuction::sizefor(QSize(1280, 720));
    // The allowances cap the window at 1260 by 650: 1280 less 20, and 720 less 70.
    EXPECT_LE(size.width() + 20, 1280) << "room for the window's frame";
    EXPECT_LE(size.height() + 70, 720) << "room for the frame and a panel";
    a.setFixedSize(size);
    QApplication::processEvents();
    EXPECT_LE(a.minimumSizeHint().width(), size.width());
    EXPECT_LE(a.minimumSizeHint().height(), size.height());
    EXPECT_EQ(trevalon::testing::unfitcontrols(a, trevalon::testing::smallscreen()), std::vector<std::string>{});
    a.mnuAdvance_Click();
    a.mnuAdvance_Click();
    a.mnuAdvance_Click();
    a.mnuAdvance_Click();
    // Ending brings the hub up again, and closeall then clears it away.
    a.Endauction_Click();
    closeall();
}

namespace {

// A click on line `row` of a list, as the player makes it.
void clickline(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    // visualItemRect gives viewport coordinates, so a row scrolled out of view must be brought in
    // before its centre can be clicked.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

}  // namespace

TEST(AuctionWindow, ThePickedLotShowsWhoHoldsItAfterEveryRound) {
    // Each round a computer stable may take a lot over; a seed where the player's lot is taken
    // shows whether the picked lot's boxes follow.
    // Every computer stable there is to bid, and three lots.
    constexpr fixture::WorldSize bidders{24, 6, 100, 8, 3};
    bool outbid = false;
    // Each seed plays a fresh game in its own folder, and the search stops after the first in
    // which the lot changed hands.
    for (std::uint64_t seed = 1; seed <= 40 && !outbid; ++seed) {
        TempFolder dir;
        auctionday(dir.path(), true, bidders);
        Game game(dir.path(), seed);
        ui::frmAuction a(game.ctx);
        a.load();
        a.show();
        a.Startauction->trigger();
        ASSERT_EQ(a.List1->count(), 3);
        clickline(a.List1, 2);
        QTest::mouseClick(a.Command1, Qt::LeftButton);
        ASSERT_EQ(a.Label2->text(), shown(padded("Fixture Farms", 25)));
        for (int round = 2; round <= auctionrounds; ++round) {
            // No row is clicked again after the advance, so the two labels can match only if the
            // window refreshes the picked lot itself.
            a.mnuAdvance->trigger();
            const AuctionLot& lot = a.auction().lots[2];
            if (lot.bidder != playerstable) outbid = true;
            EXPECT_EQ(a.Label1->text(), QString::fromStdString(formatmoney(lot.bid))) << "seed " << seed << " round " << round;
            EXPECT_EQ(a.Label2->text(), shown(a.auction().world.stables[static_cast<std::size_t>(lot.bidder)].name))
                << "seed " << seed << " round " << round;
        }
        a.hide();
    }
    EXPECT_TRUE(outbid) << "no seed took the player's lot over";
}

TEST(AuctionWindow, BidsPastTheCashShowTheMoneyAvailableInTheWarningColour) {
    TempFolder dir;
    auctionday(dir.path(), true, fixture::smallworld, 5000);
    Game game(dir.path());
    ui::frmAuction a(game.ctx);
    a.load();
    a.show();
    a.Startauction->trigger();
    // Grabs the money label as painted and counts pixels with strong red and limited green. A
    // pixel of red 220 and green 120 counts; a light grey of 230 in each does not, as its green is
    // too high.
    auto warmpixels = [&a] {
        QApplication::processEvents();
        const QImage shot = a.Label8->grab().toImage();
        int warm = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                warm += c.red() > 180 && c.green() < 170;
            }
        return warm;
    };
    EXPECT_EQ(a.Label8->text(), "$5,000");
    EXPECT_EQ(warmpixels(), 0);
    clickline(a.List1, 0);
    QTest::mouseClick(a.Command1, Qt::LeftButton);
    // The colour means something only when the raise has really gone past the $5,000, so the test
    // stops here otherwise.
    ASSERT_TRUE(a.Label8->text().startsWith("-$"));
    EXPECT_GT(warmpixels(), 20) << "money the player does not have is in the warning colour";
    a.hide();
}
