/*
 * Turns a click in the building, equipment or feed shop into a change of one stable record and has
 * that change written back. Buying rules live in functions that work on whatever record they are
 * handed; shopbuy runs them through buyandwrite on a copy of the player's record, and the copy
 * replaces the original only when the purchase is made. Prices and room figures come from two
 * tables indexed by enumerator. Sums are formed in 64 bits and then tested or clamped before they
 * go into the record's narrower fields. A feed basket gathers clicks first, so open or reset has
 * to give it the stable's free room before anything is added.
 */
#include "stable/shops.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/text.hpp"

#include <algorithm>
#include <limits>

namespace trevalon {

namespace {

constexpr std::int64_t most16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t most64 = std::numeric_limits<std::int64_t>::max();

// Takes the wide sum, so the test happens before the cast to 16 bits could change the value:
// 32,767 passes and 32,768 does not.
bool fits16(std::int64_t v) { return v >= std::numeric_limits<std::int16_t>::min() && v <= most16; }

// The basket only ever grows by small steps; held at the top of 64 bits it can never wrap.
std::int64_t grown(std::int64_t v, std::int64_t by) { return v > most64 - by ? most64 : v + by; }
// The mirror of grown, stopping at the bottom of 64 bits. The limit is moved by the step instead
// of the value, so the comparison itself cannot overflow as long as `by` is not negative.
std::int64_t fallen(std::int64_t v, std::int64_t by) {
    return v < std::numeric_limits<std::int64_t>::min() + by ? std::numeric_limits<std::int64_t>::min() : v - by;
}

// Takes the price from the cash and books the same price in the given cost field. With 100,000 in
// cash, a 230,000 barn leaves -130,000 and raises the ledger by 230,000. Widening first keeps the
// sums from overflowing before clamp32 sees them.
void charge(std::int32_t& cash, std::int32_t& ledger, std::int64_t price) {
    cash = clamp32(std::int64_t{cash} - price);
    ledger = clamp32(std::int64_t{ledger} + price);
}

// Rows must stand in the order of Building's enumerators. The numbers after the description are
// price, free stalls, stalls, feed room and equipment room; the captions and descriptions repeat
// several of them as plain text, so a changed figure has to be changed in both places.
const std::array<BuildingGoods, 5> buildingtable{{
    {"Equipment Barn Information", "Cost :  $ 230,000",
     "This is where you will store your equipment for racing, maintenance and general horse care.  You must own "
     "at least one of these to own equipment and each one can hold up to 6 pieces of equipment and up to 100 food.",
     230000, 0, 0, 100, 6, "You have purchased an equipment barn!  Congrats!",
     "You have purchased another equipment barn!", &StableRecord::equipmentbarns},
    {"Storage/Horse Barn Information", "Cost :  $ 255,000",
     "Storage barn will contain your feeds, vitamins, and medicines for you horses.  Trainers will also keep their "
     "things in here.  You must own one of these to store large quantities of food.  Each one will hold 2 horses, "
     "500 food, and 1 piece of equipment",
     255000, 2, 2, 500, 1, "You have purchased a storage facility!  Congrats!",
     "You have purchased another storage facility!", &StableRecord::storagebarns},
    {"8 Horse Stable", "Cost :  $ 800,000",
     "This large stable will house 8 horses and allow you to dismiss paying daily stable fee's.  The 8 horse "
     "stable comes complete with a large area for horses to walk and play.  ",
     800000, 8, 8, 0, 0,
     "You have purchased your first stable!  Congrats! Don't forget you MUST have stable hands in order to keep "
     "horses there!",
     "You have purchased another stable!  Congrats!  You must have at least 1 stable hand per stable.",
     &StableRecord::stables},
    {"Large Shed Information", "Cost :  $ 50,000",
     "A large shed which can hold 200 food and 2 pieces of equipment.  Small but useful", 50000, 0, 0, 200, 2,
     "You have purchased a large shed!  Congrats!", "You have purchased another large shed!",
     &StableRecord::largesheds},
    {"Small Shed Information", "Cost :  $ 30,000",
     "Very small shed.  Holds 100 food and 1 piece of equipment.  Barely", 30000, 0, 0, 100, 1,
     "You have purchased a shed!  Congrats!", "You have purchased another shed!", &StableRecord::smallsheds},
}};

// Rows follow the order of Equipment's enumerators. The flag after the price decides which branch
// of buyequipment applies, and the member pointer names the count that goes up.
const std::array<EquipmentGoods, 7> equipmenttable{{
    {"Slider", "The basis Sulky.  Need one to race with, and this is the cheapest.", "$ 2,500", 2500, true,
     &StableRecord::sliders},
    {"Aero Glider", "Sleek design and made for jockey comfort. Great Sulky but expensive", "$ 6,500", 6500, true,
     &StableRecord::aerogliders},
    {"The Stealth Rider", "Designed for the best ride and comfort. Unbeatable ride but very costly.", "$ 18,000",
     18000, true, &StableRecord::stealthriders},
    {"Training Buggy", "You must have these to train your horses properly.  Don't skimp on training!", "$ 3,500",
     3500, true, &StableRecord::trainingbuggies},
    {"Sulky Parts", "Don't risk paying rent when your sulkies breakdown on race day! Have parts!", "$ 1,000", 1000,
     true, &StableRecord::sulkyparts},
    {"Horse Trailer", "Don't want to pay someone to bring your horses to the races do you ?  Need this.",
     "$ 12,500", 12500, true, &StableRecord::trailers},
    {"Practice Track",
     "Save your money!  You can time your own horses and helps with training young horses", "$ 1,500,000",
     1500000, false, &StableRecord::practicetrack},
}};

}  // namespace

// The enumerator's value is the row number: Building::stable is 2 and gives the third row.
const BuildingGoods& goods(Building b) { return buildingtable[static_cast<std::size_t>(b)]; }
const EquipmentGoods& goods(Equipment e) { return equipmenttable[static_cast<std::size_t>(e)]; }

Purchase buybuilding(StableRecord& s, Building b) {
    const BuildingGoods& g = goods(b);
    const std::int64_t count = std::int64_t{s.*g.count} + 1;
    const std::int64_t freestalls = std::int64_t{s.freestalls} + g.freestalls;
    const std::int64_t stalls = std::int64_t{s.stalls} + g.stalls;
    const std::int64_t feedroom = std::int64_t{s.feedroom} + g.feedroom;
    const std::int64_t equipmentroom = std::int64_t{s.equipmentroom} + g.equipmentroom;
    // All five sums are tested before the first is stored, so a refusal leaves the record as it
    // was. A storage barn bought with 32,400 feed room would give 32,900 and is refused, even if
    // the other four sums fit.
    for (std::int64_t v : {count, freestalls, stalls, feedroom, equipmentroom})
        if (!fits16(v)) return {false, toomuchmessage};
    s.*g.count = static_cast<std::int16_t>(count);
    s.freestalls = static_cast<std::int16_t>(freestalls);
    s.stalls = static_cast<std::int16_t>(stalls);
    s.feedroom = static_cast<std::int16_t>(feedroom);
    s.equipmentroom = static_cast<std::int16_t>(equipmentroom);
    charge(s.cash, s.extraexpenses, g.price);
    return {true, count == 1 ? g.firstmessage : g.anothermessage};
}

Purchase buyequipment(StableRecord& s, Equipment e) {
    const EquipmentGoods& g = goods(e);
    if (g.needsspace) {
        // Space is tested before the count, so a stable with no space left hears about the space
        // even when its count is full too.
        if (s.equipmentroom < 1) return {false, nospacemessage};
        const std::int64_t count = std::int64_t{s.*g.count} + 1;
        if (!fits16(count)) return {false, toomuchmessage};
        s.*g.count = static_cast<std::int16_t>(count);
        // Needs no range test of its own: the space is at least 1 here, so it cannot drop below 0.
        s.equipmentroom = static_cast<std::int16_t>(s.equipmentroom - 1);
    } else {
        // The track leaves the equipment space alone, and a stable may hold just one, so the count
        // is set to 1 and not added to.
        if (s.*g.count > 0) return {false, secondtrackmessage};
        s.*g.count = 1;
    }
    charge(s.cash, s.equipmentcost, g.price);
    return {true, mademessage};
}

// Assigning a fresh basket drops whatever an earlier visit left. The room is a copy of the
// record's figure: later clicks lower the copy, and the record's own room waits for purchase.
void FeedBasket::open(const StableRecord& s) {
    *this = FeedBasket{};
    roomtostore = s.feedroom;
    Label17 = std::to_string(roomtostore);
}

// One click's worth of goods. No limit is tested here, so a click is not refused and the room
// shown can go negative; purchase does the refusing. A unit takes one place of room whatever its
// kind: a first vitamin click gives count 10, amount 50, and room 500 becomes 490.
void FeedBasket::add(std::int64_t& count, int step, int price, std::string& box) {
    count = grown(count, step);
    box = std::to_string(count);
    amount = grown(amount, std::int64_t{step} * price);
    totalcharge = formatmoney2(amount);
    roomtostore = fallen(roomtostore, step);
    Label17 = std::to_string(roomtostore);
}

// An emptied count leaves the amount and takes no more room: the boxes must not go on
// showing what will never be bought.
void FeedBasket::empty(std::int64_t& count, int price, std::string& box) {
    // Dividing first shows whether the product would overflow without forming it; the price must
    // be above 0.
    const std::int64_t cost = count > most64 / price ? most64 : count * price;
    // An amount that was held at the top has lost part of its true total, so taking out one count
    // after another could pass below zero; it stops at 0.
    amount = std::max<std::int64_t>(0, fallen(amount, cost));
    // The count is handed back to the room before it is cleared, since afterwards the figure would
    // be gone.
    roomtostore = grown(roomtostore, count);
    count = 0;
    box.assign(1, '0');  // as reset does: GCC sees no overlap where none can be
    totalcharge = formatmoney2(amount);
    Label17 = std::to_string(roomtostore);
}

void FeedBasket::addvitamins() { add(vitamins, vitaminstep, vitaminprice, lblvitabought); }
void FeedBasket::addsupplies() { add(supplies, supplystep, supplyprice, lblsupbought); }
void FeedBasket::addfeed() { add(feed, feedstep, feedprice, Label2); }

// Reads the free room from the record again instead of adding the counts back. The feed box goes
// blank here while the other two show 0.
void FeedBasket::reset(const StableRecord& s) {
    amount = feed = supplies = vitamins = 0;
    totalcharge = formatmoney2(0);
    // One character each: assigned as such, GCC's -O3 sees no overlap where none can be.
    lblvitabought.assign(1, '0');
    lblsupbought.assign(1, '0');
    Label2.clear();
    roomtostore = s.feedroom;
    Label17 = std::to_string(roomtostore);
}

Purchase FeedBasket::purchase(StableRecord& s) {
    // The room test comes before the caps, so the counts may be huge here: the sum saturates.
    const std::int64_t n = grown(grown(feed, supplies), vitamins);
    // Compared with the record's own room, not with the number shown in the basket. This refusal
    // empties nothing.
    if (n > s.feedroom) return {false, nostoragemessage};
    // Feed comes in hundreds, so 5,000 passes and 5,100 is the first count refused. One attempt
    // reports one cap: with enough room, 5,100 feed and 1,010 vitamins lose the feed on the first
    // attempt and the vitamins on the second.
    if (feed > feedcap) {
        empty(feed, feedprice, Label2);
        return {false, toomuchfeedmessage};
    }
    if (supplies > supplycap) {
        empty(supplies, supplyprice, lblsupbought);
        return {false, toomanysuppliesmessage};
    }
    if (vitamins > vitamincap) {
        empty(vitamins, vitaminprice, lblvitabought);
        return {false, toomanyvitaminsmessage};
    }
    const std::int64_t newfeed = std::int64_t{s.feed} + feed;
    const std::int64_t newvitamins = std::int64_t{s.vitamins} + vitamins;
    const std::int64_t newsupplies = std::int64_t{s.supplies} + supplies;
    // The stocks already held count here: 30,000 feed plus 5,000 more would not fit. Nothing has
    // been stored yet, and the basket keeps its counts.
    if (!fits16(newfeed) || !fits16(newvitamins) || !fits16(newsupplies)) return {false, toomuchmessage};
    s.feed = static_cast<std::int16_t>(newfeed);
    s.vitamins = static_cast<std::int16_t>(newvitamins);
    s.supplies = static_cast<std::int16_t>(newsupplies);
    // Vitamins are booked with the feed, supplies with the extra expenses. For 200 feed, 20
    // vitamins and 10 supplies, feedcost rises by 300, extraexpenses by 30, and the cash falls by
    // 330.
    charge(s.cash, s.feedcost, feed * feedprice + vitamins * vitaminprice);
    charge(s.cash, s.extraexpenses, supplies * supplyprice);
    // The room test at the top ensures this does not go below 0.
    s.feedroom = static_cast<std::int16_t>(s.feedroom - n);
    return {true, {}};
}

Shop loadshop(const std::filesystem::path& folder) {
    Shop shop{folder, loadworld(folder)};
    // Shop::player indexes the stables with playerstable and does no test of its own, so a game
    // too small to have that stable is turned away here.
    if (shop.world.state.numstables < playerstable)
        throw FileError(files::state, "holds no stable for the player");
    return shop;
}

namespace {

// Buys on a copy of the player's record; only a purchase that is made and written changes
// the shop's records.
template <class Buy>
Purchase buyandwrite(Shop& shop, Buy buy) {
    // The rules run on this copy, so a refused purchase returns with the shop's record untouched.
    StableRecord after = shop.player();
    Purchase p = buy(after);
    if (!p.made) return p;
    const StableRecord before = shop.player();
    // The new record has to be in place before the save, because savestables takes the stables
    // from shop.world.
    shop.player() = after;
    try {
        // Opened before the save and committed after it: if the save throws, the commit is not
        // reached.
        FileCommit step(shop.folder);
        savestables(shop.folder, shop.world);
        step.commit();
    } catch (...) {
        // Puts the old record back so that memory does not show a purchase whose write failed; the
        // caller still gets the exception.
        shop.player() = before;
        throw;
    }
    return p;
}

}  // namespace

Purchase shopbuy(Shop& shop, Building b) {
    return buyandwrite(shop, [b](StableRecord& s) { return buybuilding(s, b); });
}

Purchase shopbuy(Shop& shop, Equipment e) {
    return buyandwrite(shop, [e](StableRecord& s) { return buyequipment(s, e); });
}

// A purchase that is made changes nothing in the basket, so after a failed write the stable record
// is all that has to be restored.
Purchase shopbuy(Shop& shop, FeedBasket& basket) {
    // A refused basket keeps what its refusal left in it (an emptied count).
    return buyandwrite(shop, [&basket](StableRecord& s) { return basket.purchase(s); });
}

}  // namespace trevalon
