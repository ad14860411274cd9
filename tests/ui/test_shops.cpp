/*
 * Drives the building, equipment and feed shops by mouse clicks and menu actions, and checks what
 * the windows show as well as what reaches the files. A test writes a SmallWorld into a
 * GameFolder, edits the player's record if the case needs it, and only then opens a shop. After
 * the clicks it reads the record back from disk, or compares the folder with a snapshot taken
 * earlier. The open windows of the application are state that the tests share: the counts hold
 * only if the windows opened earlier have been closed. The parameterised part at the end starts
 * from the stable window and follows the ways out of a shop that buy nothing.
 */
#include "ui/frmPurchaseequipment.hpp"
#include "ui/frmPurchasefeed.hpp"
#include "ui/frmYourStable.hpp"
#include "ui/frmpurchasestable.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "gamefolder.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "fitcheck.hpp"
#include <functional>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// The press and release are delivered before the call returns, so the next line of a test can
// already check what the click did.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Reads the file afresh on each call, so a test sees what was written to disk and not what a
// window holds in memory. The player's stable is the record at index 1.
StableRecord player(const GameFolder& f) { return loadrecords<StableRecord>(f / files::stables, 4)[1]; }

// Replaces the record at index 1 and writes the others back as they were read. Tests call it
// before they open a shop, because the window takes its figures from the file when it loads.
void setplayer(const GameFolder& f, const StableRecord& s) {
    auto all = loadrecords<StableRecord>(f / files::stables, 4);
    all[1] = s;
    saverecords(f / files::stables, all, 4);
}

// The windows other than `shop` that are open after it handed over.
std::vector<QWidget*> otherwindows(QWidget* shop) {
    // A closed window stays in Qt's list of top-level widgets until it is deleted, hence the test
    // for visibility. The cast leaves out top-level widgets that are not main windows, such as
    // popup menus.
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != shop && w->isVisible() && qobject_cast<QMainWindow*>(w)) out.push_back(w);
    return out;
}

// Works on the list that otherwindows() has already collected, so windows that vanish from Qt's
// own list while they close do not disturb the loop.
void closeothers(QWidget* shop) {
    for (QWidget* w : otherwindows(shop)) w->close();
    QApplication::processEvents();
}

// A shop opened on a fixture folder the way the stable window opens it.
template <class W>
struct OpenShop {
    // The members are initialised in the order they are declared below, so the dialogs and the
    // generator exist before the context that is built from them. The window comes last because it
    // needs the finished context, with maximized already switched off.
    explicit OpenShop(const GameFolder& f) : rng(3), ctx{f.path(), dialogs, rng} {
        ctx.maximized = false;
        window = std::make_unique<W>(ctx);
        window->load();
        window->show();
    }
    // This body runs before any member is destroyed, so the windows the shop opened are closed
    // while the dialogs, the generator and the context still exist. It also keeps them out of the
    // window counts of later tests.
    ~OpenShop() { closeothers(window.get()); }
    RecordingDialogs dialogs;
    Rng rng;
    ui::GameContext ctx;
    // Declared last, so it is destroyed first, ahead of the context it was built with.
    std::unique_ptr<W> window;
};

// Every visible control lies inside the window on a 1280 x 720 screen.
void fitsthescreen(QMainWindow* w) {
    // The minimum size is checked apart from the controls: a window that cannot shrink to 1280 x
    // 720 fails here whatever unfitcontrols() finds.
    const QSize need = w->minimumSizeHint();
    EXPECT_LE(need.width(), 1280);
    EXPECT_LE(need.height(), 720);
    EXPECT_EQ(trevalon::testing::unfitcontrols(*w, trevalon::testing::smallscreen()), std::vector<std::string>{});
}

// Every wrapped description of the window whose last line comes nearer than half a line to the
// control under it in its panel, at the window's size on a 1280 x 720 screen.
std::vector<std::string> crowdedtexts(QMainWindow* w) {
    // resize() sets the size without the window frame, so the frame's height is taken off the 720
    // first. The events are then processed so that the layout has settled before positions are
    // read.
    w->resize(1280, 720 - ui::windowframe);
    QApplication::processEvents();
    std::vector<std::string> out;
    for (QLabel* text : w->findChildren<QLabel*>()) {
        // The descriptions; the bold headings over them keep their own two lines.
        if (!text->wordWrap() || !text->isVisible() || text->text().isEmpty() || text->font().bold()) continue;
        QWidget* panel = text->parentWidget();
        const QRect r = text->geometry();
        // The bottom is worked out from the height the wrapped text needs at this width, not from
        // the label's own rectangle, which may be taller or shorter than its text.
        const int bottom = r.top() + text->heightForWidth(r.width());
        const int room = text->fontMetrics().lineSpacing() / 2;
        // Only direct children of the same panel are compared, because their rectangles share the
        // panel's coordinates.
        for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == text || !other->isVisible()) continue;
            const QRect o = other->geometry();
            // Skips controls that start level with the text or above it, and those wholly to its
            // left or right, since the text cannot run down into them.
            if (o.top() <= r.top() || o.left() >= r.right() || o.right() <= r.left()) continue;
            // With a top of 100, a needed height of 60 and a line spacing of 16, the text ends at
            // 160 and wants 8 pixels: a control at 165 is reported, one at 168 is not.
            if (o.top() - bottom < room)
                out.push_back(text->objectName().toStdString() + " meets " + other->objectName().toStdString());
        }
    }
    return out;
}

}  // namespace

// The first two shops get a scope of their own, so their windows are gone before the next shop
// opens. The streamed word tells which shop a failure belongs to.
TEST(ShopWindows, NoDescriptionMeetsTheLineUnderIt) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    {
        OpenShop<ui::frmpurchasestable> shop(f);
        EXPECT_EQ(crowdedtexts(shop.window.get()), std::vector<std::string>{}) << "buildings";
    }
    {
        OpenShop<ui::frmPurchaseequipment> shop(f);
        EXPECT_EQ(crowdedtexts(shop.window.get()), std::vector<std::string>{}) << "equipment";
    }
    OpenShop<ui::frmPurchasefeed> shop(f);
    EXPECT_EQ(crowdedtexts(shop.window.get()), std::vector<std::string>{}) << "feed";
}

TEST(BuildingShopWindow, ShowsItsFiveBuildingsAndFitsTheScreen) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmpurchasestable> shop(f);
    ui::frmpurchasestable& w = *shop.window;
    EXPECT_EQ(w.windowTitle(), "Purchase Stable");
    EXPECT_EQ(w.Rtn->text(), "Return");
    EXPECT_EQ(w.Label2->text(), "Exit Without Purchase");
    EXPECT_EQ(w.Label6->text(), "Equipment Barn Information");
    EXPECT_EQ(w.Label10->text(), "Storage/Horse Barn Information");
    EXPECT_EQ(w.Label14->text(), "8 Horse Stable");
    EXPECT_EQ(w.Label1->text(), "Large Shed Information");
    EXPECT_EQ(w.Label18->text(), "Small Shed Information");
    EXPECT_EQ(w.Label8->text(), "Cost :  $ 230,000");
    EXPECT_EQ(w.Label12->text(), "Cost :  $ 255,000");
    EXPECT_EQ(w.Label16->text(), "Cost :  $ 800,000");
    EXPECT_EQ(w.Label22->text(), "Cost :  $ 50,000");
    EXPECT_EQ(w.Label21->text(), "Cost :  $ 30,000");
    EXPECT_EQ(w.Label4->text(), "Equipment Barn");
    EXPECT_EQ(w.Label5->text(), "Storage Barn");
    EXPECT_EQ(w.Label3->text(), "Horse Stable");
    for (ui::ClickLabel* p : {w.Label9, w.Label13, w.Label17, w.Label24, w.Label23}) EXPECT_EQ(p->text(), "Purchase");
    EXPECT_TRUE(w.Label20->text().startsWith("Very small shed."));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    fitsthescreen(&w);
}

// The small shed costs $30,000 of the $50,000 in hand, which leaves $20,000. It brings 100 of feed
// room and one equipment space to a stable that had neither.
TEST(BuildingShopWindow, APurchaseIsWrittenAnnouncedAndHandsBackToTheStable) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmpurchasestable> shop(f);
    click(shop.window->Label23);
    EXPECT_EQ(shop.dialogs.messages, std::vector<std::string>{"You have purchased a shed!  Congrats!"});
    const StableRecord s = player(f);
    EXPECT_EQ(s.smallsheds, 1);
    EXPECT_EQ(s.feedroom, 100);
    EXPECT_EQ(s.equipmentroom, 1);
    EXPECT_EQ(s.cash, 20000);
    EXPECT_FALSE(shop.window->isVisible()) << "one purchase ends the visit";
    EXPECT_EQ(otherwindows(shop.window.get()).size(), 1u);
}

// Cash does not limit a building purchase: 50,000 - 255,000 leaves -205,000. The test looks at the
// painted pixels because the text alone would not show which colour the sum has.
TEST(BuildingShopWindow, ABuildingBoughtPastTheCashShowsTheStableOwingInTheWarningColour) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmpurchasestable> shop(f);
    click(shop.window->Label13);  // a storage barn, $255,000 of the stable's $50,000
    auto stables = otherwindows(shop.window.get());
    ASSERT_EQ(stables.size(), 1u);
    auto* stable = qobject_cast<ui::frmYourStable*>(stables[0]);
    ASSERT_NE(stable, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(stable->lblmoney->text(), "-$205,000");
    // The colour the figure is painted in, away from the panel behind it.
    const QImage shot = stable->lblmoney->grab().toImage();
    int warm = 0, green = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The two tests leave out neutral light pixels: white, with red and green at 255,
            // counts as neither. A pixel with red 230 and green 120 counts as warm, one with red
            // 100 and green 220 as green.
            if (c.red() > 180 && c.green() < 170) ++warm;
            if (c.green() > 180 && c.red() < 200) ++green;
        }
    EXPECT_GT(warm, 20) << "the sum owed is in the warning colour";
    EXPECT_EQ(green, 0) << "not in the green of money in hand";
}

// Label1 is only a heading. The snapshot covers the files, the empty message list shows that no
// purchase was even tried, and the shop has to stay open.
TEST(BuildingShopWindow, TheLargeShedHeadingBuysNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmpurchasestable> shop(f);
    const auto before = f.snapshot();
    click(shop.window->Label1);
    QApplication::processEvents();
    EXPECT_TRUE(shop.dialogs.messages.empty());
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(shop.window->isVisible());
}

// The context is built by hand because OpenShop would go on to show the window after loading it.
// Here openwindow() has to give back null and leave one critical message that names the file. The
// last check makes sure the failed start did not create the file anew.
TEST(BuildingShopWindow, AMissingStableFileEndsTheGameWithItsName) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    std::filesystem::remove(f / files::stables);
    RecordingDialogs dialogs;
    Rng rng(1);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    EXPECT_EQ(ui::openwindow<ui::frmpurchasestable>(ctx, nullptr), nullptr);
    ASSERT_EQ(dialogs.criticals.size(), 1u);
    EXPECT_NE(dialogs.criticals[0].find("stable.dat"), std::string::npos);
    EXPECT_FALSE(f.exists(files::stables)) << "nothing is written";
}

TEST(EquipmentShopWindow, ShowsItsSevenItemsAndFitsTheScreen) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmPurchaseequipment> shop(f);
    ui::frmPurchaseequipment& w = *shop.window;
    EXPECT_EQ(w.windowTitle(), "Purchase Racing Equipment");
    EXPECT_EQ(w.mnuExit->text(), "Exit");
    const std::pair<QLabel*, const char*> texts[] = {
        {w.Label1, "Slider"},         {w.Label11, "$ 2,500"},   {w.Label3, "Aero Glider"},
        {w.Label12, "$ 6,500"},       {w.Label5, "The Stealth Rider"}, {w.Label13, "$ 18,000"},
        {w.Label7, "Training Buggy"}, {w.Label14, "$ 3,500"},   {w.Label9, "Sulky Parts"},
        {w.Label15, "$ 1,000"},       {w.Label24, "Horse Trailer"},    {w.Label25, "$ 12,500"},
        {w.Label27, "Practice Track"}, {w.Label26, "$ 1,500,000"},
    };
    for (const auto& [label, text] : texts) EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(w.Label21->text().startsWith("If you own more than one kind of sulky"));
    fitsthescreen(&w);
}

// Label16 buys the slider and Label29 the practice track. The stable starts without equipment
// space, so the slider is refused, while the track goes through and takes the cash to -1,450,000.
TEST(EquipmentShopWindow, NoSpaceKeepsTheShopOpenAndTheTrackNeedsNone) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmPurchaseequipment> shop(f);
    const auto before = f.snapshot();
    click(shop.window->Label16);
    EXPECT_EQ(shop.dialogs.messages, std::vector<std::string>{"You don't have enough barn space to put this! Buy a barn!"});
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(shop.window->isVisible());

    click(shop.window->Label29);
    // The recorded messages pile up over the visit, so the refusal is still at index 0 and the
    // purchase is read at index 1. The size is asserted first because indexing past the end would
    // be undefined.
    ASSERT_GE(shop.dialogs.messages.size(), 2u);
    EXPECT_EQ(shop.dialogs.messages[1], "Purchase made");
    const StableRecord s = player(f);
    EXPECT_EQ(s.practicetrack, 1);
    EXPECT_EQ(s.cash, 50000 - 1500000);
    EXPECT_EQ(s.equipmentcost, 1500000);
    EXPECT_FALSE(shop.window->isVisible());
}

// The record starts with a track and a single equipment space. The refused track must leave that
// space and the files alone, so that the slider bought in the same visit can still take it and
// bring the space to 0.
TEST(EquipmentShopWindow, ASecondTrackIsRefusedAndASliderBought) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    StableRecord s = player(f);
    s.practicetrack = 1;
    s.equipmentroom = 1;
    setplayer(f, s);
    OpenShop<ui::frmPurchaseequipment> shop(f);
    // Taken after setplayer(), so the prepared record counts as the unchanged state.
    const auto before = f.snapshot();
    click(shop.window->Label29);
    EXPECT_EQ(shop.dialogs.messages.back(), "You already have a practice track. Don't get too spendy!!");
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(shop.window->isVisible());
    click(shop.window->Label16);
    EXPECT_EQ(shop.dialogs.messages.back(), "Purchase made");
    s = player(f);
    EXPECT_EQ(s.sliders, 1);
    EXPECT_EQ(s.equipmentroom, 0);
    EXPECT_EQ(s.equipmentcost, 2500);
    EXPECT_FALSE(shop.window->isVisible());
}

TEST(FeedShopWindow, TheBasketByClicksAndItsPurchase) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    StableRecord s = player(f);
    s.feedroom = 500;
    setplayer(f, s);
    OpenShop<ui::frmPurchasefeed> shop(f);
    ui::frmPurchasefeed& w = *shop.window;
    EXPECT_EQ(w.windowTitle(), "Purchase Feed");
    EXPECT_EQ(w.lblcostvit->text(), "5");
    EXPECT_EQ(w.lblcostsup->text(), "3");
    EXPECT_EQ(w.lblcostfeed->text(), "1");
    EXPECT_EQ(w.Label17->text(), "500");
    EXPECT_EQ(w.totalcharge->text(), "");
    EXPECT_EQ(w.Label2->text(), "");
    EXPECT_EQ(w.Label9->text(), "Add Vitamins");
    EXPECT_EQ(w.lbl11->text(), "Add Supplies");
    EXPECT_EQ(w.Label1->text(), "Add Feed");
    EXPECT_EQ(w.Label15->text(), "TOTAL AMOUNT SPENT");
    EXPECT_EQ(w.Label16->text(), "STORAGE ROOM LEFT");
    fitsthescreen(&w);

    // Label18 empties the basket: the total, the counts and the storage room go back to their
    // starting values. The feed count turns blank again, while vitamins and supplies show 0.
    click(w.Label1);
    click(w.lbl11);
    click(w.Label18);
    EXPECT_EQ(w.totalcharge->text(), "$0.00");
    EXPECT_EQ(w.lblvitabought->text(), "0");
    EXPECT_EQ(w.lblsupbought->text(), "0");
    EXPECT_EQ(w.Label2->text(), "");
    EXPECT_EQ(w.Label17->text(), "500");

    // A feed click adds 100 lbs at $1 and a vitamin click adds 10 at $5. Four and ten clicks make
    // 400 + 500 = $900 and use 400 + 100 of the 500 room, so this also shows that a basket filling
    // the room exactly is accepted.
    for (int i = 0; i < 4; ++i) click(w.Label1);
    for (int i = 0; i < 10; ++i) click(w.Label9);
    EXPECT_EQ(w.totalcharge->text(), "$900.00");
    EXPECT_EQ(w.Label17->text(), "0");
    EXPECT_EQ(w.Label2->text(), "400");
    EXPECT_EQ(w.lblvitabought->text(), "100");
    click(w.Label3);
    EXPECT_TRUE(shop.dialogs.messages.empty()) << "a purchase shows no message";
    s = player(f);
    EXPECT_EQ(s.feed, 400);
    EXPECT_EQ(s.vitamins, 100);
    EXPECT_EQ(s.feedroom, 0);
    EXPECT_EQ(s.cash, 49100);
    EXPECT_EQ(s.feedcost, 900);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(otherwindows(&w).size(), 1u);
}

// The stable has no feed room, so one click on feed brings the room shown to -100. The basket may
// go below zero; the refusal comes only when Label3 is clicked. Label4 then leaves without buying.
TEST(FeedShopWindow, ARefusalKeepsTheWindowAndCancelWritesNothing) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    OpenShop<ui::frmPurchasefeed> shop(f);
    ui::frmPurchasefeed& w = *shop.window;
    const auto before = f.snapshot();
    click(w.Label1);
    click(w.Label3);
    EXPECT_EQ(shop.dialogs.messages,
              std::vector<std::string>{" You don't have that much storage space!  You must purchase some!"});
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label17->text(), "-100");
    click(w.Label4);
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(otherwindows(&w).size(), 1u);
}

TEST(FeedShopWindow, ACapRefusalShowsTheCountItEmptiedAndTheAmountWithoutIt) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    // This copy is kept as the state before the purchase, and the checks at the end measure the
    // new record against it.
    auto stables = loadrecords<StableRecord>(f / files::stables, 4);
    stables[1].feedroom = 6000;
    saverecords(f / files::stables, stables, 4);
    OpenShop<ui::frmPurchasefeed> shop(f);
    ui::frmPurchasefeed& w = *shop.window;
    // The room of 6,000 holds the whole basket, 6,000 - 5,100 - 10 = 890, so the refusal can only
    // come from the cap on feed and not from storage. The refusal empties the feed count alone:
    // the vitamins stay at $50 and the room rises to 5,990.
    for (int i = 0; i < 51; ++i) click(w.Label1);  // 5,100 lbs of feed, past the cap
    click(w.Label9);                               // and 10 vitamins
    ASSERT_EQ(w.Label2->text(), "5100");
    ASSERT_EQ(w.totalcharge->text(), "$5,150.00");
    ASSERT_EQ(w.Label17->text(), "890");
    click(w.Label3);
    EXPECT_EQ(shop.dialogs.messages, std::vector<std::string>{"Can't purchase that much feed"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label2->text(), "0");
    EXPECT_EQ(w.lblvitabought->text(), "10");
    EXPECT_EQ(w.totalcharge->text(), "$50.00");
    EXPECT_EQ(w.Label17->text(), "5990");
    // What the boxes now show is what the purchase buys.
    click(w.Label3);
    EXPECT_FALSE(w.isVisible());
    const StableRecord s = player(f);
    EXPECT_EQ(s.vitamins - stables[1].vitamins, 10);
    EXPECT_EQ(s.feed, stables[1].feed);
    EXPECT_EQ(s.feedroom, 5990);
    EXPECT_EQ(s.cash, stables[1].cash - 50);
}

// A small shed and then a slider into its one space: the stable window that each purchase
// hands back to shows both (its facility pictures read the stable record the shops wrote).
TEST(ShopWindows, AShedAndASliderReachTheStableWindow) {
    GameFolder f;
    SmallWorld{}.writeto(f);
    {
        // The inner scope closes this shop and the stable window it opened. Were that window still
        // open, the count of other windows after the second purchase would be two instead of one.
        OpenShop<ui::frmpurchasestable> shop(f);
        click(shop.window->Label23);
        EXPECT_FALSE(shop.window->isVisible());
    }
    OpenShop<ui::frmPurchaseequipment> shop(f);
    click(shop.window->Label16);
    EXPECT_EQ(shop.dialogs.messages, std::vector<std::string>{"Purchase made"});
    const StableRecord s = player(f);
    EXPECT_EQ(s.smallsheds, 1);
    EXPECT_EQ(s.sliders, 1);
    EXPECT_EQ(s.equipmentroom, 0);
    EXPECT_EQ(s.feedroom, 100);
    EXPECT_EQ(s.cash, 50000 - 30000 - 2500);
    EXPECT_EQ(s.extraexpenses, 30000);
    EXPECT_EQ(s.equipmentcost, 2500);

    const std::vector<QWidget*> after = otherwindows(shop.window.get());
    ASSERT_EQ(after.size(), 1u);
    // The name is asserted before the pictures are looked up, so a wrong window is reported as
    // such and not as a missing picture.
    ASSERT_EQ(after[0]->objectName(), "frmYourStable") << "the shop hands back to the stable window";
    auto* shed = after[0]->findChild<QWidget*>("Picture7");
    auto* slider = after[0]->findChild<QWidget*>("Picture8");
    ASSERT_NE(shed, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(shed->isVisible());
    EXPECT_TRUE(slider->isVisible());
}

namespace {

// A way out of a shop that buys nothing, the shop opened from the stable window's menu.
struct WayOut {
    const char* name;
    // A pointer to a member of the stable window, since the table is built before any window
    // exists. The test applies it to the window it has just opened.
    QAction* ui::frmYourStable::*menu;
    const char* shop;
    std::function<void(QMainWindow&)> leave;
    bool backtostable;  // the close box opens no other window
};

// The result of the cast is used without a check, so the window must really be a W. The test
// asserts the object name before it gets here.
template <class W>
W& as(QMainWindow& w) {
    return *qobject_cast<W*>(&w);
}

// Unlike otherwindows() it leaves no window out, so a main window still open from an earlier test
// would be counted here too.
std::vector<QMainWindow*> shownmainwindows() {
    std::vector<QMainWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) out.push_back(m);
    return out;
}

void closebox(QMainWindow& w) { w.close(); }

// A basket in the feed shop, which leaving must drop.
void fillbasket(QMainWindow& w) {
    auto& feed = as<ui::frmPurchasefeed>(w);
    click(feed.Label1);
    click(feed.Label9);
    ASSERT_EQ(feed.totalcharge->text(), "$150.00");
}

class ShopWayOut : public ::testing::TestWithParam<WayOut> {};

}  // namespace

TEST_P(ShopWayOut, WritesNothingAndOnlyAnExitOpensTheStableWindow) {
    const WayOut& way = GetParam();
    GameFolder f;
    SmallWorld{}.writeto(f);
    StableRecord room = player(f);
    room.feedroom = 500;  // the basket would fit
    setplayer(f, room);
    const auto before = f.snapshot();
    RecordingDialogs dialogs;
    Rng rng(3);
    ui::GameContext ctx{f.path(), dialogs, rng};
    ctx.maximized = false;
    // The window deletes itself once it is closed, so no smart pointer may own it, and the pointer
    // is not used again after the menu action.
    auto* stable = new ui::frmYourStable(ctx);
    stable->setAttribute(Qt::WA_DeleteOnClose);
    stable->load();
    stable->show();

    (stable->*way.menu)->trigger();
    // No event loop runs in the test, and plain event processing does not carry out deferred
    // deletions, so the closed window is deleted by sending those events explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QMainWindow*> shown = shownmainwindows();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0]->objectName(), way.shop) << "the shop takes the stable window's place";
    way.leave(*shown[0]);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The same three checks hold for every way out: no file changed, no message and no critical
    // error.
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.criticals.empty());
    shown = shownmainwindows();
    // A close box ends the case here, since there is no stable window to look at. The other ways
    // out go on to check the window that came back.
    if (!way.backtostable) {
        EXPECT_EQ(shown.size(), 0u) << "the close box opens no other window";
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0]->objectName(), "frmYourStable");
    auto& back = as<ui::frmYourStable>(*shown[0]);
    // The figures are those of the prepared record: a basket that had been kept or charged would
    // show as less cash, less room or feed in store.
    EXPECT_EQ(back.lblmoney->text(), "$50,000");
    EXPECT_EQ(back.lblfeedcapacity->text(), "500");
    EXPECT_EQ(back.lblfeed->text(), "0");
    // Closes and deletes the last window while the local context and dialogs still exist, and
    // leaves none open for the next case to count.
    back.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each entry pairs a menu action with the object name of the shop it must open. The last argument
// turns the first field into the test's name, so that field must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllShops, ShopWayOut,
    ::testing::Values(
        WayOut{"BuildingsExitWithoutPurchase", &ui::frmYourStable::purchasestable, "frmpurchasestable",
               [](QMainWindow& w) { click(as<ui::frmpurchasestable>(w).Label2); }, true},
        WayOut{"BuildingsReturn", &ui::frmYourStable::purchasestable, "frmpurchasestable",
               [](QMainWindow& w) { as<ui::frmpurchasestable>(w).Rtn->trigger(); }, true},
        WayOut{"BuildingsCloseBox", &ui::frmYourStable::purchasestable, "frmpurchasestable", closebox, false},
        WayOut{"EquipmentExit", &ui::frmYourStable::purchaseequipment, "frmPurchaseequipment",
               [](QMainWindow& w) { as<ui::frmPurchaseequipment>(w).mnuExit->trigger(); }, true},
        WayOut{"EquipmentCloseBox", &ui::frmYourStable::purchaseequipment, "frmPurchaseequipment", closebox, false},
        WayOut{"FeedCancel", &ui::frmYourStable::purchasefeed, "frmPurchasefeed",
               [](QMainWindow& w) {
                   // The basket is filled before leaving, so the unchanged snapshot shows that the
                   // chosen goods were dropped and not just that nothing had been chosen.
                   fillbasket(w);
                   click(as<ui::frmPurchasefeed>(w).Label4);
               },
               true},
        WayOut{"FeedCloseBox", &ui::frmYourStable::purchasefeed, "frmPurchasefeed",
               [](QMainWindow& w) {
                   fillbasket(w);
                   w.close();
               },
               false}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });
