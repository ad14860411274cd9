// The stable's dealing windows offscreen: selling, the test track, the doctor, breeding.
#include "ui/Horsehistory.hpp"
#include "ui/Kestmoor.hpp"
#include "ui/frmYourStable.hpp"
#include "ui/frmBreed.hpp"
#include "ui/frmDoctor.hpp"
#include "ui/frmSellHorse.hpp"
#include "ui/frmTestTime.hpp"

#include "data/namelists.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "markcheck.hpp"

#include "fitcheck.hpp"

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// Owns what a dealing window works with for one test: the recorded dialogs, a generator with a
// fixed seed, and the context that ties them to the game folder. Dialogs and rng are declared
// before ctx because members are built in that order and ctx is made from both. The seeder holds
// this object's address, so a Game must stay where it was built.
struct Game {
    explicit Game(const GameFolder& f) : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        // Stands in for the window's own seeding: it counts the call, so a test can check that the
        // load seeds once, and sets a fixed seed so the searches and draws come out the same on
        // each run.
        ctx.seeder = [this](Rng& r) {
            ++seeded;
            r.seed(17);
        };
    }
    // The body runs before the members are destroyed, so the windows still have their context,
    // dialogs and generator while they close and while the pending events are handled.
    ~Game() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    int seeded = 0;
};

// Looks a window up by object name among the visible top-level widgets, so a non-null result also
// proves it is on screen. A hidden window is passed over, and null comes back when nothing matches
// or when the match is not a W.
template <class W>
W* shownwindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
    return nullptr;
}

// Every control that shows lies inside the window, and the window inside a 1280 x 720 screen.
void expectfits(QWidget* w) {
    // Comparing with an empty list, rather than checking a flag, makes a failure print the
    // controls that do not fit.
    EXPECT_EQ(trevalon::testing::unfitcontrols(*w, trevalon::testing::smallscreen()), std::vector<std::string>{}) << w->objectName().toStdString();
}

// Gives the three other stables the same cash, so that a sale can find a buyer, and sets the
// player's horse count to 2, matching the two horses that the sale window lists. Records count
// from 1: index 1 is the player's stable and 2 to 4 are the others.
void setstables(const GameFolder& f, std::int32_t cash) {
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    for (int i = 2; i <= 4; ++i) ss[static_cast<std::size_t>(i)].cash = cash;
    ss[1].horsecount = 2;
    saverecords(f / files::stables, ss, 4);
}

}  // namespace

// Follows one sale from double-click to money. The search is asynchronous, so the test checks the
// window in three states: before it, while the timer runs, and after the offer has come.
TEST(SellHorseWindow, TheSearchWaitsOnATimerWithTheListAndAcceptShutThenTheOfferSells) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    setstables(f, 3000000);
    Game g(f);
    auto* w = ui::openwindow<ui::frmSellHorse>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g.seeded, 1) << "the window seeds the generator at its load";
    EXPECT_EQ(w->windowTitle(), "Sell A Horse");
    EXPECT_EQ(w->Main->title(), "Main");
    EXPECT_EQ(w->Return->text(), "Return");
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), "Horse 4             ");
    EXPECT_FALSE(w->accept->isVisible());
    EXPECT_FALSE(w->Label2->isVisible());
    expectfits(w);

    // Taken before the double-click, so the later comparison covers the start of the search as
    // well as the three handlers called during it.
    const auto before = f.snapshot();
    w->List1_DblClick(1);
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_EQ(w->Label2->text(), "Searching for offers........");
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_FALSE(w->List1->isEnabled());
    EXPECT_FALSE(w->Return->isEnabled());
    EXPECT_FALSE(w->accept->isVisible());
    // The handlers are called directly, which goes round the disabled controls, so the refusal has
    // to come from the handlers themselves. Row 0 is horse 4; whichhorse still being 8 afterwards
    // shows that the second double-click did not replace the horse on offer.
    w->accept_Click();
    w->List1_DblClick(0);
    w->Return_Click();
    EXPECT_EQ(f.snapshot(), before) << "nothing acts while the search runs";
    EXPECT_EQ(w->sale().whichhorse, 8);

    // The macro keeps the event loop running while it waits, which the timer needs in order to
    // fire. The search stops its timer when it ends, so an idle timer is the sign that the result
    // is in.
    QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1->isActive(), 5000);
    EXPECT_FALSE(w->Label2->isVisible());
    EXPECT_TRUE(w->List1->isEnabled());
    EXPECT_TRUE(w->Return->isEnabled());
    ASSERT_TRUE(w->accept->isVisible());
    EXPECT_EQ(w->accept->text(), "Accept Offer");
    EXPECT_EQ(w->thename->text(), "Horse 8");
    EXPECT_EQ(w->lblAge->text(), "4");
    EXPECT_EQ(w->lblscheduled->text(), "Next day scheduled:  0");
    const int buyer = w->sale().whichstable;
    // A buyer of 1 would be the player's own stable, and 0 no stable at all. The number is then
    // used to build the expected name, such as "Stable 3" padded to 25 characters.
    ASSERT_GE(buyer, 2);
    EXPECT_EQ(w->stableoffer->text().toStdString(), padded("Stable " + std::to_string(buyer), 25));
    EXPECT_EQ(w->offeramount->text().toStdString(), formatmoney(w->sale().saleoffer));
    expectfits(w);

    // Copied before accepting, because the click ends the sale and leaves this window; the later
    // cash check should not rest on what the window still holds.
    const std::int64_t offer = w->sale().saleoffer;
    w->accept_Click();
    ASSERT_EQ(g.dialogs.messages.size(), 1u);
    EXPECT_EQ(g.dialogs.messages[0], "Horse sold to " + padded("Stable " + std::to_string(buyer), 25));
    EXPECT_NE(shownwindow<ui::frmYourStable>("frmYourStable"), nullptr) << "the way back to the stable";
    // The files are read again, so these checks prove that the sale was stored. The horse changes
    // owner and the player's 50000 grows by exactly the offer.
    EXPECT_EQ(loadrecords<HorseRecord>(f / files::horses, 8)[8].owner, buyer);
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].cash, 50000 + offer);
}

// Differs from the sale above in leaving out setstables: with the small world's own stable figures
// the search ends without a buyer, and the accept label must stay hidden.
TEST(SellHorseWindow, NoBuyerShowsNoOffersAndReturnWritesNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    Game g(f);
    auto* w = ui::openwindow<ui::frmSellHorse>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    const auto before = f.snapshot();
    w->List1_DblClick(0);
    QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1->isActive(), 5000);
    EXPECT_EQ(w->stableoffer->text(), "No Offers");
    EXPECT_EQ(w->offeramount->text(), "0");
    EXPECT_FALSE(w->accept->isVisible());
    // Triggering the menu action tests its connection to the handler too, which a direct call to
    // Return_Click would skip.
    w->Return->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(shownwindow<ui::frmYourStable>("frmYourStable"), nullptr);
    auto after = f.snapshot();
    // The horse and stable files are compared byte for byte; other files of the folder are not
    // held to their old contents here.
    EXPECT_EQ(after[files::horses], before.at(files::horses));
    EXPECT_EQ(after[files::stables], before.at(files::stables));
}

// Two horses share the name "Twin", so the name alone cannot tell which one runs. Horse 4 is class
// 10 and strong, horse 8 is class 1, and the time shown reveals which record was used.
TEST(TestTimeWindow, TheHandedOverHorseRunsAndEachRunIsCharged) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 8);
    hs[4].name = padded("Twin", 20);
    hs[4].raceclass = 10;
    hs[4].speed = hs[4].acceleration = hs[4].stamina = 80;
    hs[8].name = padded("Twin", 20);
    hs[8].raceclass = 1;
    saverecords(f / files::horses, hs, 8);
    Game g(f);
    // The record number 4 goes along with the name and settles which twin is meant. The name is
    // still written to the pass file, padded to 20 characters.
    ui::opentesttime(g.ctx, nullptr, padded("Twin", 20), 4);
    auto* w = shownwindow<ui::frmTestTime>("frmTestTime");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f.read(files::pass), padded("Twin", 20));
    EXPECT_EQ(w->windowTitle(), "Test Track");
    EXPECT_EQ(w->Label1->text(), "Twin");
    EXPECT_EQ(w->Label2->text(), "RUN HORSE");
    EXPECT_EQ(w->Label4->text(), "TIME");
    EXPECT_EQ(w->mnuReturn->text(), "Return");
    expectfits(w);
    w->Label2_Click();
    w->Label2_Click();
    ASSERT_EQ(g.dialogs.messages, (std::vector<std::string>{"Test Run! Cost was $200", "Test Run! Cost was $200"}));
    const std::string time = w->Label3->text().toStdString();
    // The first test is a prefix check like the other two: "1: 45." is six characters long, so
    // adding the rest of the time from position 6 gives back the same text only when it starts
    // that way. Times from 1:45 up to just under 1:48 pass.
    EXPECT_TRUE(time == "1: 45." + time.substr(6) || time.rfind("1: 46.", 0) == 0 || time.rfind("1: 47.", 0) == 0)
        << time << ": the record handed over, the class-10 horse, not the last of the name";
    EXPECT_EQ(w->Label5->text().toStdString().rfind("Trainer comments - He has great acceleration when starting. ", 0), 0u);
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    // Two runs at $200 take 50000 down to 49600, and the same 400 is booked under extra expenses,
    // so both fields have to move together.
    EXPECT_EQ(ss[1].cash, 50000 - 400);
    EXPECT_EQ(ss[1].extraexpenses, 400);
    expectfits(w);
    w->mnuReturn->trigger();
    EXPECT_NE(shownwindow<ui::frmYourStable>("frmYourStable"), nullptr);
}

// Of the player's horses 4 and 8, the one with sex 1 is listed and the one with sex 2 is not, so
// the list has a single row. The operation marks the horse as gelded and lifts its speed by one,
// from 94 to 95.
TEST(DoctorWindow, APickShowsCastrateAndTheOperationIsFree) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 8);
    hs[4].sex = 1;
    hs[8].sex = 2;
    hs[4].speed = 94;
    saverecords(f / files::horses, hs, 8);
    // The raw bytes are kept, so the final comparison catches a change in any field of any stable,
    // not just a charge to the player's cash.
    const auto stables = f.read(files::stables);
    Game g(f);
    auto* w = ui::openwindow<ui::frmDoctor>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Doctor");
    EXPECT_EQ(w->Label1->text(), "Horses Available");
    ASSERT_EQ(w->List1->count(), 1);
    EXPECT_FALSE(w->Label2->isVisible());
    expectfits(w);
    // The help text is the first recorded message, which is why the castration message is looked
    // for at index 1 further down.
    w->mnuHelp->trigger();
    ASSERT_EQ(g.dialogs.messages.size(), 1u);
    EXPECT_EQ(g.dialogs.messages[0].rfind("Castration - This is a very touchy subject.", 0), 0u);
    // A list receives its mouse events on the viewport, and visualItemRect gives positions in the
    // viewport's coordinates, so the click has to be sent there rather than to the list itself.
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_EQ(w->Label2->text(), "Click to castrate the highlighted horse.");
    expectfits(w);
    QTest::mouseClick(w->Label2, Qt::LeftButton);
    ASSERT_EQ(g.dialogs.messages.size(), 2u);
    EXPECT_EQ(g.dialogs.messages[1], "This horse has been castrated and can no longer breed.");
    auto after = loadrecords<HorseRecord>(f / files::horses, 8);
    EXPECT_EQ(after[4].gelded, 1);
    EXPECT_EQ(after[4].speed, 95);
    EXPECT_EQ(f.read(files::stables), stables);
    EXPECT_NE(shownwindow<ui::frmYourStable>("frmYourStable"), nullptr);
}

TEST(BreedWindow, TheGaitOptionsStandApartAndTheChosenOneShowsItsDot) {
    namespace mk = trevalon::testing;
    GameFolder f;
    SmallWorld{}.writeto(f);
    ensurenamelists(f.path());
    // The file holds just the unused record 0 and the count is 0: a valid retired list without
    // horses, enough for the window to open.
    saverecords(f / files::retired, std::vector<HorseRecord>(1), 0);
    writeretiredcount(f.path(), 0);
    Game g(f);
    auto* w = ui::openwindow<ui::frmBreed>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr) << (g.dialogs.criticals.empty() ? "" : g.dialogs.criticals[0]);
    // Lets the layout settle first; the positions measured below could otherwise be those from
    // before the window was laid out.
    QApplication::processEvents();
    // The first caption ends a good letter's width before the second option's mark.
    const QRect one = w->Option1->geometry(), two = w->Option2->geometry();
    // The caption's end is worked out from the size hint, because the widget itself may be
    // stretched wider than its text.
    const int captionend = one.left() + w->Option1->sizeHint().width();
    EXPECT_GE(two.left() - captionend, w->Option1->fontMetrics().height()) << "Trotter runs into Pacer";
    EXPECT_LT(mk::contrast(mk::mark(w->Option1)), mk::plainmark);
    // Both marks are measured around a real click on the first: its contrast must rise from below
    // plainmark to above plainsign, while the second option stays plain.
    mk::clickmark(w->Option1);
    ASSERT_TRUE(w->Option1->isChecked());
    EXPECT_GT(mk::contrast(mk::mark(w->Option1)), mk::plainsign) << "the chosen gait's dot stands out";
    EXPECT_LT(mk::contrast(mk::mark(w->Option2)), mk::plainmark);
}

// Walks through a whole breeding: sorting and paging the retired horses, choosing parents, the
// refusals, the birth, and the two ways on to other windows. The steps build on one another, so
// their order matters.
TEST(BreedWindow, ParentsAreChosenANamedFoalIsBornAndTheHubIsOneClickAway) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    ensurenamelists(f.path());
    std::vector<HorseRecord> r(1);
    const char* names[] = {"Own Mare", "Far Stallion", "Dead Sire"};
    // Makes 45 retired horses, more than one page of 40. Horse 1 is the player's mare; the others
    // are male and belong to stables 2 to 4, so i = 1 gives stable 3. Only the third is dead, and
    // prizes rise from 0 to 44000 so that a sort by prize has a clear winner.
    for (int i = 0; i < 45; ++i) {
        HorseRecord h;
        h.id = static_cast<std::int16_t>(i + 1);
        h.name = padded(i < 3 ? names[i] : "Old " + std::to_string(100 + i), 20);
        h.owner = static_cast<std::int16_t>(i == 0 ? 1 : 2 + i % 3);
        h.sex = static_cast<std::int16_t>(i == 0 ? 2 : 1);
        h.raceclass = 8;
        h.dead = static_cast<std::int16_t>(i == 2);
        h.careerprize = 1000 * i;
        r.push_back(h);
    }
    saverecords(f / files::retired, r);
    writeretiredcount(f.path(), 45);
    Game g(f);
    auto* w = ui::openwindow<ui::frmBreed>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Breed Horses");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(w->lststableretired->count(), 1);
    EXPECT_EQ(w->lstName->count(), 40);
    // The list opens in name order: "Dead Sire" comes before "Far Stallion" and the "Old" horses,
    // although it is the third record.
    EXPECT_EQ(w->lstName->item(0)->text(), "Dead Sire           ");
    EXPECT_EQ(w->lstalive->item(0)->text(), "Dead");
    EXPECT_EQ(w->lstsex->item(0)->text(), "M");
    EXPECT_EQ(w->lstcastrated->item(0)->text(), " - ");
    EXPECT_EQ(w->cmdName->text(), "Horse Name");
    EXPECT_EQ(w->Command4->text(), "M/F");
    EXPECT_EQ(w->Label2->text(), "Attempt This Breeding");
    EXPECT_EQ(w->Command1->text(), "Your Stable's Horses");
    EXPECT_EQ(w->Command2->text(), "Next 40");
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->lblfee->text(), "");
    expectfits(w);

    w->lstName_Click(0);
    EXPECT_EQ(g.dialogs.messages.back(), "This horse is dead!");
    w->lststableretired_Click(0);
    EXPECT_EQ(w->lblmother->text(), "Own Mare            ");
    w->cmdPrize->click();
    EXPECT_EQ(w->lstPrize->item(0)->text(), "$44,000");
    // The second page is moved back so that it stays full: with 45 horses it starts at row 6, not
    // at row 41 with five rows.
    w->Command2->click();
    EXPECT_EQ(w->lstName->count(), 40) << "rows 6..45";
    w->cmdOwner->click();
    // The row is found by its text, so the test does not depend on how the owner sort orders
    // horses of the same stable.
    const int row = [&] {
        for (int i = 0; i < w->lstName->count(); ++i)
            if (w->lstName->item(i)->text().trimmed() == "Far Stallion") return i;
        return -1;
    }();
    ASSERT_GE(row, 0);
    QTest::mouseClick(w->lstName->viewport(), Qt::LeftButton, {}, w->lstName->visualItemRect(w->lstName->item(row)).center());
    EXPECT_EQ(w->lblfather->text(), "Far Stallion        ");
    EXPECT_EQ(w->lblfee->text(), "$90,000");

    w->txtBabyname->setText("Morning Glory Kestmoor");
    w->Label2_Click();
    // Both parents and a name are set, yet without a gait the attempt is refused, so neither gait
    // is taken as a default.
    EXPECT_EQ(g.dialogs.messages.back(), "Choose Trotter or Pacer for baby");
    w->Option2->setChecked(true);
    w->Label2_Click();
    EXPECT_EQ(g.dialogs.messages.back(), " Breeding successful!");
    // The foal is added behind the eight horses as record 9. Its 22-character name is cut to the
    // 20 that a record holds, and the second option becomes gait 2.
    auto hs = loadrecords<HorseRecord>(f / files::horses, 9);
    EXPECT_EQ(hs[9].name, "Morning Glory Kestmo");
    EXPECT_EQ(hs[9].gait, 2);
    EXPECT_EQ(hs[9].owner, 1);
    // Nothing has changed since the birth, so the same press now meets the foal's own name and is
    // refused.
    w->Label2_Click();
    EXPECT_EQ(g.dialogs.messages.back(), "That name has already been used!");

    w->lstName_DblClick(row);
    EXPECT_EQ(f.read(files::pass), padded("Far Stallion", 20));
    EXPECT_TRUE(w->isVisible()) << "the card opens over the window";
    ui::Horsehistory* card = shownwindow<ui::Horsehistory>("Horsehistory");
    ASSERT_NE(card, nullptr) << "the clicked horse's card";
    card->close();
    w->Command1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(shownwindow<ui::Kestmoor>("Kestmoor"), nullptr);
}

// The name list is needed only when the foal is made, so the window opens and takes both parents
// before the failure. It must come before the first write, or the game would end with a
// half-recorded birth.
TEST(BreedWindow, AMissingNameListEndsTheGameWithABoxAndWritesNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);  // writes no name list
    std::vector<HorseRecord> r(3);
    r[1].name = padded("Own Mare", 20);
    r[1].sex = 2;
    r[2].name = padded("Own Sire", 20);
    r[2].sex = 1;
    r[1].owner = r[2].owner = 1;
    saverecords(f / files::retired, r);
    writeretiredcount(f.path(), 2);
    Game g(f);
    auto* w = ui::openwindow<ui::frmBreed>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    // Both parents belong to the player, so both are picked from the same list: one row gives the
    // mother and the other the father.
    w->lststableretired_Click(0);
    w->lststableretired_Click(1);
    w->txtBabyname->setText("Any Name");
    w->Option1->setChecked(true);
    // Taken after the choices are made, so the comparison isolates what the breeding attempt
    // itself does to the folder.
    const auto before = f.snapshot();
    w->Label2_Click();
    ASSERT_EQ(g.dialogs.criticals.size(), 1u);
    EXPECT_NE(g.dialogs.criticals[0].find("bhname.txt"), std::string::npos) << g.dialogs.criticals[0];
    EXPECT_TRUE(g.dialogs.messages.empty());
    EXPECT_TRUE(g.ctx.ended);
    EXPECT_EQ(f.snapshot(), before);
}

// Unlike a missing name list at a breeding, a missing horse file is no reason to end the game
// here: the window simply has no horses to list.
TEST(SellHorseWindow, AMissingHorseFileStillOpensTheWindowEmpty) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    std::filesystem::remove(f / files::horses);
    Game g(f);
    auto* w = ui::openwindow<ui::frmSellHorse>(g.ctx, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_TRUE(g.dialogs.criticals.empty());
    EXPECT_FALSE(g.ctx.ended);
}
