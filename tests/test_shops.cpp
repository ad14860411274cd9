/*
 * Checks buying buildings, equipment and feed stores for a stable, both on bare records in memory
 * and through a shop loaded from a game folder. A purchase function changes the StableRecord it is
 * given and returns a Purchase holding a made flag and a message. Most tests copy the record
 * first, buy, check the changed fields, and then compare whole records so that a stray change also
 * fails. The FeedBasket tests add a step: the basket is opened on a record, filled by clicks that
 * touch the basket alone, and then purchased into the record. The last group reads the stable file
 * back from disk to see what a purchase really wrote.
 */
#include "stable/shops.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// The fields not set here keep the record's defaults, and tests rely on those being zero: a fresh
// record has no feed room, no equipment room and no sheds. The default cash exceeds the price of
// every building, so cash checks on a single purchase stay positive.
StableRecord playerwith(std::int32_t cash = 1000000) {
    StableRecord s;
    s.id = 1;
    s.cash = cash;
    return s;
}

// Reads the file again on each call, so a check sees what was written and not the shop's copy in
// memory. The 4 is the number of records to load, so n must be 0 to 3; it is not checked.
StableRecord filestable(const GameFolder& f, int n) {
    return loadrecords<StableRecord>(f / files::stables, 4)[static_cast<std::size_t>(n)];
}

}  // namespace

// ---- Buildings ---------------------------------------------------------------------------

namespace {
// One row of the building table. The count before the purchase matters because it chooses between
// the first-purchase message and the "another" message.
struct ShopBuildingCase {
    Building kind;
    int countbefore;
    const char* message;
    int freestalls, stalls, feedroom, equipmentroom;  // what the purchase adds
    std::int32_t price;
};
}  // namespace

// The fixture holds no state; it exists to carry the table row into the test body.
class BuildingPurchase : public ::testing::TestWithParam<ShopBuildingCase> {};

TEST_P(BuildingPurchase, AddsItsCountRoomAndStallsAndChargesTheExtraExpenses) {
    const ShopBuildingCase& c = GetParam();
    StableRecord s = playerwith();
    // goods() yields a pointer to the member that counts this kind, which lets one test body serve
    // every building without a switch.
    s.*goods(c.kind).count = static_cast<std::int16_t>(c.countbefore);
    // The starting values are non-zero so that a purchase which overwrites a field, instead of
    // adding to it, fails. For a storage barn, 3 free stalls become 5, 4 stalls become 6, 10 feed
    // room becomes 510 and 1 equipment room becomes 2.
    s.freestalls = 3;
    s.stalls = 4;
    s.feedroom = 10;
    s.equipmentroom = 1;
    s.extraexpenses = 500;
    // Buildings are charged to extraexpenses. This amount must stay at 77, which the whole-record
    // comparison at the end confirms.
    s.equipmentcost = 77;
    StableRecord before = s;

    Purchase p = buybuilding(s, c.kind);

    EXPECT_TRUE(p.made);
    EXPECT_EQ(p.message, c.message);
    EXPECT_EQ(s.*goods(c.kind).count, c.countbefore + 1);
    EXPECT_EQ(s.freestalls, 3 + c.freestalls);
    EXPECT_EQ(s.stalls, 4 + c.stalls);
    EXPECT_EQ(s.feedroom, 10 + c.feedroom);
    EXPECT_EQ(s.equipmentroom, 1 + c.equipmentroom);
    EXPECT_EQ(s.cash, 1000000 - c.price);
    EXPECT_EQ(s.extraexpenses, 500 + c.price);
    // Nothing else moves.
    s.*goods(c.kind).count = before.*goods(c.kind).count;
    s.freestalls = before.freestalls;
    s.stalls = before.stalls;
    s.feedroom = before.feedroom;
    s.equipmentroom = before.equipmentroom;
    s.cash = before.cash;
    s.extraexpenses = before.extraexpenses;
    // The fields expected to change have been put back to their old values, so any difference left
    // is a side effect. A field that a building newly affects must be checked and restored above
    // as well.
    EXPECT_EQ(s, before);
}

// Each building appears with a count of zero and with a count above zero, since the wording turns
// on that. The storage barn row starting at 4 shows that later purchases keep the "another"
// wording, not just the second one.
INSTANTIATE_TEST_SUITE_P(
    EveryBuilding, BuildingPurchase,
    ::testing::Values(
        ShopBuildingCase{Building::equipmentbarn, 0, "You have purchased an equipment barn!  Congrats!", 0, 0, 100, 6,
                     230000},
        ShopBuildingCase{Building::equipmentbarn, 1, "You have purchased another equipment barn!", 0, 0, 100, 6, 230000},
        ShopBuildingCase{Building::storagebarn, 0, "You have purchased a storage facility!  Congrats!", 2, 2, 500, 1,
                     255000},
        ShopBuildingCase{Building::storagebarn, 4, "You have purchased another storage facility!", 2, 2, 500, 1, 255000},
        ShopBuildingCase{Building::stable, 0,
                     "You have purchased your first stable!  Congrats! Don't forget you MUST have stable hands in "
                     "order to keep horses there!",
                     8, 8, 0, 0, 800000},
        ShopBuildingCase{Building::stable, 1,
                     "You have purchased another stable!  Congrats!  You must have at least 1 stable hand per stable.",
                     8, 8, 0, 0, 800000},
        ShopBuildingCase{Building::largeshed, 0, "You have purchased a large shed!  Congrats!", 0, 0, 200, 2, 50000},
        ShopBuildingCase{Building::largeshed, 1, "You have purchased another large shed!", 0, 0, 200, 2, 50000},
        ShopBuildingCase{Building::smallshed, 0, "You have purchased a shed!  Congrats!", 0, 0, 100, 1, 30000},
        ShopBuildingCase{Building::smallshed, 1, "You have purchased another shed!", 0, 0, 100, 1, 30000}));

// Two sheds at 30000 each against 10000 cash leave 10000 - 60000 = -50000. Both go through, so
// negative cash is a valid state that other code must accept.
TEST(BuildingShop, TwoSmallShedsAndABrokeStable) {
    StableRecord s = playerwith(10000);
    EXPECT_EQ(buybuilding(s, Building::smallshed).message, "You have purchased a shed!  Congrats!");
    EXPECT_EQ(buybuilding(s, Building::smallshed).message, "You have purchased another shed!");
    EXPECT_EQ(s.feedroom, 200);
    EXPECT_EQ(s.equipmentroom, 2);
    EXPECT_EQ(s.extraexpenses, 60000);
    EXPECT_EQ(s.cash, -50000) << "the cash is never tested";
}

// A count or room already at the top of its 16-bit field cannot take the building.
TEST(BuildingShop, APurchasePastASixteenBitFieldIsRefusedWhole) {
    // The member pointer names the one field preset close to its limit; the other fields stay at
    // their defaults, so that field alone causes the refusal.
    struct Case {
        Building kind;
        std::int16_t StableRecord::*field;
        std::int16_t value;
    };
    // Each value is too high for what the building adds: 32767 + 1 for the shed count, 32300 + 500
    // = 32800 for feed room, 32762 + 6 = 32768 for equipment room, and 32760 + 8 = 32768 for both
    // stall fields. The largest value that fits is 32767.
    const Case cases[] = {
        {Building::smallshed, &StableRecord::smallsheds, 32767},
        {Building::storagebarn, &StableRecord::feedroom, 32300},
        {Building::equipmentbarn, &StableRecord::equipmentroom, 32762},
        {Building::stable, &StableRecord::freestalls, 32760},
        {Building::stable, &StableRecord::stalls, 32760},
    };
    for (const Case& c : cases) {
        StableRecord s = playerwith();
        s.*c.field = c.value;
        const StableRecord before = s;
        Purchase p = buybuilding(s, c.kind);
        EXPECT_FALSE(p.made);
        EXPECT_EQ(p.message, toomuchmessage);
        // The refusal must come before any field is written. Otherwise the count or the cash could
        // change while the overflowing field did not.
        EXPECT_EQ(s, before);
    }
    StableRecord s = playerwith();
    // 32267 + 500 = 32767, so the limit itself is allowed and the test for overflow must be
    // "greater than", not "at least".
    s.feedroom = 32267;  // exactly reaches the top
    EXPECT_TRUE(buybuilding(s, Building::storagebarn).made);
    EXPECT_EQ(s.feedroom, 32767);
}

TEST(BuildingShop, ChargesSaturateInTheirFields) {
    // Both money fields sit 10 away from their 32-bit limits, and a stable costs 800000. Unlike
    // the 16-bit counts, which refuse the purchase, money stops at its limit and the purchase
    // still goes through.
    StableRecord s = playerwith(std::numeric_limits<std::int32_t>::min() + 10);
    s.extraexpenses = std::numeric_limits<std::int32_t>::max() - 10;
    EXPECT_TRUE(buybuilding(s, Building::stable).made);
    EXPECT_EQ(s.cash, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.extraexpenses, std::numeric_limits<std::int32_t>::max());
}

// ---- Equipment ---------------------------------------------------------------------------

namespace {
struct ShopEquipmentCase {
    Equipment kind;
    std::int32_t price;
};
}  // namespace

// As with the buildings, the fixture has no members and only passes the table row along.
class EquipmentPurchase : public ::testing::TestWithParam<ShopEquipmentCase> {};

TEST_P(EquipmentPurchase, TakesOneSpaceAndChargesTheEquipmentCost) {
    const ShopEquipmentCase& c = GetParam();
    StableRecord s = playerwith();
    // Exactly one space, so the first purchase succeeds and the second must fail for lack of room,
    // not of cash.
    s.equipmentroom = 1;
    // For the slider row this makes the count go from 2 to 3. For the other rows it must stay at
    // 2, which exposes a purchase that bumps the wrong count.
    s.sliders = 2;
    s.extraexpenses = 9;
    StableRecord before = s;
    Purchase p = buyequipment(s, c.kind);
    EXPECT_TRUE(p.made);
    EXPECT_EQ(p.message, "Purchase made");
    EXPECT_EQ(s.*goods(c.kind).count, before.*goods(c.kind).count + 1);
    EXPECT_EQ(s.equipmentroom, 0);
    EXPECT_EQ(s.cash, 1000000 - c.price);
    EXPECT_EQ(s.equipmentcost, c.price);
    EXPECT_EQ(s.extraexpenses, 9);

    // The one space is gone: the next item is refused and nothing changes.
    const StableRecord full = s;
    Purchase again = buyequipment(s, c.kind);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(again.message, "You don't have enough barn space to put this! Buy a barn!");
    EXPECT_EQ(s, full);

    // Nothing but the item's count, the space, the cash and the ledger moved.
    s.*goods(c.kind).count = before.*goods(c.kind).count;
    s.equipmentroom = before.equipmentroom;
    s.cash = before.cash;
    s.equipmentcost = before.equipmentcost;
    EXPECT_EQ(s, before);
}

// The practice track is left out because it needs no space and can be owned once, so the shared
// body does not fit it. It has its own test below.
INSTANTIATE_TEST_SUITE_P(SixItemsWithASpace, EquipmentPurchase,
                         ::testing::Values(ShopEquipmentCase{Equipment::slider, 2500},
                                           ShopEquipmentCase{Equipment::aeroglider, 6500},
                                           ShopEquipmentCase{Equipment::stealthrider, 18000},
                                           ShopEquipmentCase{Equipment::trainingbuggy, 3500},
                                           ShopEquipmentCase{Equipment::sulkyparts, 1000},
                                           ShopEquipmentCase{Equipment::trailer, 12500}));

TEST(EquipmentShop, ANewGameHasNoSpaceButCanBuyThePracticeTrackOnce) {
    StableRecord s = playerwith(100);
    for (Equipment e : allequipment) {
        // Skipped here because it succeeds with no space; every other item must be refused while
        // equipmentroom is zero.
        if (e == Equipment::practicetrack) continue;
        const StableRecord before = s;
        EXPECT_EQ(buyequipment(s, e).message, nospacemessage);
        EXPECT_EQ(s, before);
    }
    Purchase p = buyequipment(s, Equipment::practicetrack);
    EXPECT_TRUE(p.made);
    EXPECT_EQ(p.message, "Purchase made");
    EXPECT_EQ(s.practicetrack, 1);
    EXPECT_EQ(s.equipmentroom, 0);
    // 100 - 1500000 = -1499900: as with buildings, the price is not held against the cash.
    EXPECT_EQ(s.cash, 100 - 1500000);
    EXPECT_EQ(s.equipmentcost, 1500000);

    const StableRecord owned = s;
    Purchase second = buyequipment(s, Equipment::practicetrack);
    EXPECT_FALSE(second.made);
    EXPECT_EQ(second.message, "You already have a practice track. Don't get too spendy!!");
    EXPECT_EQ(s, owned) << "a second track charges nothing";
}

TEST(EquipmentShop, ACountAtTheTopOfItsFieldIsRefused) {
    StableRecord s = playerwith();
    // Room is plentiful so that the full count, and not missing space, is what refuses the item.
    s.equipmentroom = 5;
    s.sulkyparts = 32767;
    const StableRecord before = s;
    Purchase p = buyequipment(s, Equipment::sulkyparts);
    EXPECT_FALSE(p.made);
    EXPECT_EQ(p.message, toomuchmessage);
    EXPECT_EQ(s, before);
}

// ---- Feed and stores ---------------------------------------------------------------------

TEST(FeedBasket, OpensBlankWithTheStablesRoom) {
    // Opening shows the room at once but leaves the amount and count labels blank, not "0". They
    // get text after the first click, a reset or a refusal over a cap.
    StableRecord s = playerwith();
    s.feedroom = 500;
    FeedBasket b;
    b.open(s);
    EXPECT_EQ(b.Label17, "500");
    EXPECT_EQ(b.totalcharge, "");
    EXPECT_EQ(b.lblvitabought, "");
    EXPECT_EQ(b.lblsupbought, "");
    EXPECT_EQ(b.Label2, "");
}

TEST(FeedBasket, FourFeedAndTenVitaminsFillOneStorageBarn) {
    StableRecord s = playerwith(2000);
    s.feedroom = 500;
    FeedBasket b;
    b.open(s);
    // One feed click adds 100 units for $100, and one vitamin click adds 10 units for $50. So 4
    // and 10 clicks give 400 + 100 = 500 units, which uses up the room exactly, and 400 + 500 =
    // $900.
    for (int i = 0; i < 4; ++i) b.addfeed();
    for (int i = 0; i < 10; ++i) b.addvitamins();
    EXPECT_EQ(b.totalcharge, "$900.00");
    EXPECT_EQ(b.Label17, "0");
    EXPECT_EQ(b.Label2, "400");
    EXPECT_EQ(b.lblvitabought, "100");
    EXPECT_EQ(b.lblsupbought, "");

    // Feed and vitamins both go to feedcost, and the units bought are taken from the stable's
    // feedroom. Cash goes from 2000 to 1100.
    Purchase p = b.purchase(s);
    EXPECT_TRUE(p.made);
    EXPECT_EQ(p.message, "") << "a purchase shows no message";
    EXPECT_EQ(s.feed, 400);
    EXPECT_EQ(s.vitamins, 100);
    EXPECT_EQ(s.cash, 1100);
    EXPECT_EQ(s.feedcost, 900);
    EXPECT_EQ(s.extraexpenses, 0);
    EXPECT_EQ(s.feedroom, 0);
}

TEST(FeedBasket, SuppliesAreChargedToTheExtraExpenses) {
    StableRecord s = playerwith(0);
    s.feedroom = 100;
    FeedBasket b;
    b.open(s);
    // Each click adds 10 units for $30, so two clicks make 20 units and $60. Supplies share the
    // feed room but are booked to extraexpenses, so a mixed basket is split over two ledgers.
    b.addsupplies();
    b.addsupplies();
    EXPECT_EQ(b.totalcharge, "$60.00");
    EXPECT_TRUE(b.purchase(s).made);
    EXPECT_EQ(s.supplies, 20);
    EXPECT_EQ(s.extraexpenses, 60);
    EXPECT_EQ(s.feedcost, 0);
    EXPECT_EQ(s.cash, -60);
    EXPECT_EQ(s.feedroom, 80);
}

TEST(FeedBasket, TheRoomLeftMayBeShownBelowZeroButTheRoomTestRefusesFirst) {
    StableRecord s = playerwith();  // a new game: no room at all
    FeedBasket b;
    b.open(s);
    // Clicking is not limited by room: 0 - 10 shows "-10", and the test for room waits until
    // purchase.
    b.addsupplies();
    EXPECT_EQ(b.Label17, "-10");
    const StableRecord before = s;
    Purchase p = b.purchase(s);
    EXPECT_FALSE(p.made);
    EXPECT_EQ(p.message, " You don't have that much storage space!  You must purchase some!");
    EXPECT_EQ(s, before);
    EXPECT_EQ(b.supplies, 10) << "the room refusal empties nothing";

    // Too much feed and too little room: the room speaks before the cap.
    s.feedroom = 5000;
    b.open(s);
    // 51 clicks make 5100 units, over both the 5000 units of room and the feed cap of 5000. The
    // message shows which test runs first, and the count kept at 5100 shows that the cap did not
    // empty it.
    for (int i = 0; i < 51; ++i) b.addfeed();
    EXPECT_EQ(b.purchase(s).message, nostoragemessage);
    EXPECT_EQ(b.feed, 5100);
}

TEST(FeedBasket, EachCapEmptiesOnlyItsOwnCountInOrder) {
    StableRecord s = playerwith(100000);
    s.feedroom = 10000;
    FeedBasket b;
    b.open(s);
    // Each count is one click over its cap: 5100 feed, 1010 supplies and 1010 vitamins. Together
    // they are 7120 units, within the 10000 of room, so the room test passes and the caps decide.
    for (int i = 0; i < 51; ++i) b.addfeed();
    for (int i = 0; i < 101; ++i) b.addsupplies();
    for (int i = 0; i < 101; ++i) b.addvitamins();
    const StableRecord before = s;

    // A purchase stops at the first cap exceeded and empties that count alone, so three calls are
    // needed to clear the three excesses, in the order feed, supplies, vitamins.
    Purchase p = b.purchase(s);
    EXPECT_EQ(p.message, "Can't purchase that much feed");
    EXPECT_EQ(b.feed, 0);
    EXPECT_EQ(b.supplies, 1010);
    EXPECT_EQ(b.vitamins, 1010);
    p = b.purchase(s);
    EXPECT_EQ(p.message, "Too many supplies at one time");
    EXPECT_EQ(b.supplies, 0);
    EXPECT_EQ(b.vitamins, 1010);
    p = b.purchase(s);
    EXPECT_EQ(p.message, "Too many vitamins at one time");
    EXPECT_EQ(b.vitamins, 0);
    EXPECT_EQ(s, before) << "no refusal buys anything";
    EXPECT_EQ(b.totalcharge, "$0.00") << "the amount shown follows the emptied counts";
    EXPECT_EQ(b.Label17, "10000");
    EXPECT_EQ(b.Label2, "0");
    EXPECT_EQ(b.lblsupbought, "0");
    EXPECT_EQ(b.lblvitabought, "0");

    // The basket is now empty: the charge comes from the counts, not from the amount shown.
    p = b.purchase(s);
    EXPECT_TRUE(p.made);
    EXPECT_EQ(s.cash, 100000);
    EXPECT_EQ(s.feedroom, 10000);
}

TEST(FeedBasket, AFeedRefusalLeavesTheOtherStoresToBeBought) {
    StableRecord s = playerwith(10000);
    s.feedroom = 6000;
    FeedBasket b;
    b.open(s);
    // After the refusal drops the 5100 feed, 10 supplies and 10 vitamins remain. The second
    // purchase charges 30 + 50 and takes 20 units, leaving 6000 - 20 = 5980 of room.
    for (int i = 0; i < 51; ++i) b.addfeed();
    b.addsupplies();
    b.addvitamins();
    EXPECT_EQ(b.purchase(s).message, toomuchfeedmessage);
    Purchase p = b.purchase(s);
    EXPECT_TRUE(p.made);
    EXPECT_EQ(s.feed, 0);
    EXPECT_EQ(s.supplies, 10);
    EXPECT_EQ(s.vitamins, 10);
    EXPECT_EQ(s.cash, 10000 - 30 - 50);
    EXPECT_EQ(s.feedroom, 5980);
}

TEST(FeedBasket, TheCapsThemselvesAreBought) {
    StableRecord s = playerwith(0);
    s.feedroom = 7000;
    FeedBasket b;
    b.open(s);
    // The caps are inclusive: 5000 feed, 1000 supplies and 1000 vitamins are accepted, and their
    // 7000 units fill the room exactly. The vitamins cost $5 a unit, which is the second 5000 in
    // feedcost.
    for (int i = 0; i < 50; ++i) b.addfeed();
    for (int i = 0; i < 100; ++i) b.addsupplies();
    for (int i = 0; i < 100; ++i) b.addvitamins();
    EXPECT_TRUE(b.purchase(s).made);
    EXPECT_EQ(s.feed, 5000);
    EXPECT_EQ(s.supplies, 1000);
    EXPECT_EQ(s.vitamins, 1000);
    EXPECT_EQ(s.feedroom, 0);
    EXPECT_EQ(s.feedcost, 5000 + 5000);
    EXPECT_EQ(s.extraexpenses, 3000);
    EXPECT_EQ(s.cash, -13000);
}

TEST(FeedBasket, ResetEmptiesTheBasketAndShowsZeroes) {
    StableRecord s = playerwith();
    s.feedroom = 300;
    FeedBasket b;
    b.open(s);
    b.addfeed();
    b.addsupplies();
    b.addvitamins();
    // Reset takes the record because the room shown has to return to the stable's own figure, here
    // 300. The feed label goes blank while the other two show "0"; after a cap refusal the feed
    // label shows "0" instead.
    b.reset(s);
    EXPECT_EQ(b.totalcharge, "$0.00");
    EXPECT_EQ(b.lblvitabought, "0");
    EXPECT_EQ(b.lblsupbought, "0");
    EXPECT_EQ(b.Label2, "") << "the feed box is blank after a reset";
    EXPECT_EQ(b.Label17, "300");
    EXPECT_EQ(b.feed + b.supplies + b.vitamins + b.amount, 0);
}

TEST(FeedBasket, AStockPastItsSixteenBitFieldIsRefusedAndTheBasketKept) {
    StableRecord s = playerwith();
    s.feedroom = 1000;
    // 32760 + 10 = 32770 does not fit the 16-bit stock. The basket is kept, unlike after a cap
    // refusal, so the same purchase would be refused again until the basket or the stock changes.
    s.vitamins = 32760;
    FeedBasket b;
    b.open(s);
    b.addvitamins();
    const StableRecord before = s;
    Purchase p = b.purchase(s);
    EXPECT_FALSE(p.made);
    EXPECT_EQ(p.message, toomuchmessage);
    EXPECT_EQ(s, before);
    EXPECT_EQ(b.vitamins, 10);
}

TEST(FeedBasket, CountsAndAmountNeverWrap) {
    StableRecord s = playerwith();
    s.feedroom = 32767;
    FeedBasket b;
    b.open(s);
    // The 64-bit fields are set directly because clicks could not get there. Adding 100 to a value
    // 50 below the maximum must stop at the maximum, and the room left must likewise stop at the
    // minimum.
    b.feed = std::numeric_limits<std::int64_t>::max() - 50;
    b.amount = std::numeric_limits<std::int64_t>::max() - 50;
    b.roomtostore = std::numeric_limits<std::int64_t>::min() + 50;
    b.addfeed();
    EXPECT_EQ(b.feed, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(b.amount, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(b.roomtostore, std::numeric_limits<std::int64_t>::min());
    // Feed and supplies are now both at the maximum, so a plain sum would overflow and might pass
    // the room test. The total must still count as too large.
    b.supplies = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(b.purchase(s).message, nostoragemessage);

    // Far past a 16-bit count by plain clicking: the counts keep their true values.
    b.open(s);
    // Opening has cleared the huge values, and 400 clicks of 100 give 40000, above the 32767 that
    // a 16-bit count could hold.
    for (int i = 0; i < 400; ++i) b.addfeed();
    EXPECT_EQ(b.feed, 40000);
    EXPECT_EQ(b.Label2, "40000");
    EXPECT_EQ(b.amount, 40000);
}

// ---- The shop as loaded ------------------------------------------------------------------

TEST(ShopFiles, APurchaseWritesTheStableRecordsAndARefusalWritesNothing) {
    // The player's stable is record 1 in the file. Record 3 serves as a bystander that must come
    // back unchanged after the write.
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    Shop shop = loadshop(f.path());
    const StableRecord other = filestable(f, 3);

    // The snapshot covers the folder's files by name, so a refusal that writes to any of them is
    // caught.
    auto before = f.snapshot();
    Purchase refused = shopbuy(shop, Equipment::slider);
    EXPECT_FALSE(refused.made);
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(shop.player().sliders, 0);

    Purchase shed = shopbuy(shop, Building::smallshed);
    EXPECT_TRUE(shed.made);
    StableRecord s = filestable(f, 1);
    EXPECT_EQ(s.smallsheds, 1);
    EXPECT_EQ(s.feedroom, 100);
    EXPECT_EQ(s.equipmentroom, 1);
    EXPECT_EQ(s.cash, 50000 - 30000);
    EXPECT_EQ(s.extraexpenses, 30000);
    EXPECT_EQ(filestable(f, 3), other);
    auto after = f.snapshot();
    // The stable file is expected to differ, so it is removed from both snapshots and the rest
    // must match exactly.
    after.erase(files::stables);
    before.erase(files::stables);
    EXPECT_EQ(after, before) << "only stable.dat is written";

    // A fresh visit buys a slider into the shed's one space.
    Shop again = loadshop(f.path());
    // The space comes from the shed saved by the earlier purchase, so this passes only if the
    // first shop wrote it and the second load read it back.
    EXPECT_TRUE(shopbuy(again, Equipment::slider).made);
    s = filestable(f, 1);
    EXPECT_EQ(s.sliders, 1);
    EXPECT_EQ(s.equipmentroom, 0);
    EXPECT_EQ(s.equipmentcost, 2500);
}

TEST(ShopFiles, AnEmptyBasketWritesTheStableRecordsUnchanged) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    const std::string bytes = f.read(files::stables);
    Shop shop = loadshop(f.path());
    FeedBasket b;
    b.open(shop.player());
    // An empty basket counts as a purchase made, with nothing charged. The file must then hold the
    // same bytes as before, so loading and saving a record may not lose or alter anything in it.
    Purchase p = shopbuy(shop, b);
    EXPECT_TRUE(p.made);
    EXPECT_EQ(p.message, "");
    EXPECT_EQ(f.read(files::stables), bytes);
}

TEST(ShopFiles, AMissingOrShortFileIsAFileError) {
    GameFolder f;
    SmallWorld w;
    w.writeto(f);
    // Cuts the file after three whole records, so the error must come from the missing record and
    // not from a broken one.
    f.write(files::stables, f.read(files::stables).substr(0, StableRecord::length * 3));
    EXPECT_THROW(loadshop(f.path()), FileError);

    // Each case gets its own complete folder, so that one fault is present at a time and the
    // earlier damage cannot cause the later error.
    GameFolder g;
    w.writeto(g);
    // Loading a shop needs the drivers file too, although a purchase writes only the stables.
    std::filesystem::remove(g / files::drivers);
    EXPECT_THROW(loadshop(g.path()), FileError);

    GameFolder h;
    w.writeto(h);
    SeasonState st = w.state();
    // The files are all present and readable here; the state simply counts no stables. That is
    // reported as the same FileError, so callers have one kind of failure to handle.
    st.numstables = 0;
    writestatefile(h.path(), st);
    EXPECT_THROW(loadshop(h.path()), FileError) << "no player's stable to buy for";
}
