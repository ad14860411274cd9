#pragma once
// The stable's three shops: its buildings, its racing equipment, and its feed and stores.
// Each purchase is a plain change of the player's stable record; the shop as loaded writes
// the stable records back as one step of the game. No purchase looks at the cash, which may
// go below zero.
#include "data/gamefiles.hpp"
#include "data/records.hpp"
#include "season/world.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace trevalon {

// What a click on a shop's "Purchase" came to: whether it was bought (and the shop hands back
// to the stable window), and the message to show, if any.
struct Purchase {
    bool made = false;
    std::string message;
};

// Every stock, count and room of the stable record is a 16-bit field: a purchase that would
// carry one past it is refused whole rather than stored wrong.
inline constexpr const char* toomuchmessage =
    "Your stable can't keep track of that many!  Nothing was bought.";

// ---- Buildings ---------------------------------------------------------------------------

enum class Building { equipmentbarn, storagebarn, stable, largeshed, smallshed };
inline constexpr std::array<Building, 5> allbuildings{Building::equipmentbarn, Building::storagebarn, Building::stable,
                                                      Building::largeshed, Building::smallshed};

struct BuildingGoods {
    const char* heading;  // the heading label's caption
    const char* costcaption;
    const char* description;
    std::int32_t price;
    int freestalls;  // what one building adds to each room field
    int stalls;
    int feedroom;
    int equipmentroom;
    const char* firstmessage;    // the count after the purchase is 1
    const char* anothermessage;  // it is above 1
    std::int16_t StableRecord::*count;
};
const BuildingGoods& goods(Building b);

inline constexpr const char* buildingscaption = "Purchase Stable";
inline constexpr const char* purchasecaption = "Purchase";
inline constexpr const char* exitwithoutpurchase = "Exit Without Purchase";
inline constexpr const char* returncaption = "Return";

// Adds one building to the record and says so; charged to `extraexpenses`.
Purchase buybuilding(StableRecord& s, Building b);

// ---- Racing equipment --------------------------------------------------------------------

enum class Equipment { slider, aeroglider, stealthrider, trainingbuggy, sulkyparts, trailer, practicetrack };
inline constexpr std::array<Equipment, 7> allequipment{Equipment::slider,        Equipment::aeroglider,
                                                       Equipment::stealthrider,  Equipment::trainingbuggy,
                                                       Equipment::sulkyparts,    Equipment::trailer,
                                                       Equipment::practicetrack};

struct EquipmentGoods {
    const char* name;
    const char* description;
    const char* pricecaption;
    std::int32_t price;
    bool needsspace;  // every item but the practice track takes one equipment space
    std::int16_t StableRecord::*count;
};
const EquipmentGoods& goods(Equipment e);

inline constexpr const char* equipmentcaption = "Purchase Racing Equipment";
inline constexpr const char* equipmentnote =
    "If you own more than one kind of sulky you will automatically use the best one for your races.   Each of "
    "these items will take up 1 space in your equipment stable except the practice track which stands alone";
inline constexpr const char* exitcaption = "Exit";
inline constexpr const char* mademessage = "Purchase made";
inline constexpr const char* nospacemessage = "You don't have enough barn space to put this! Buy a barn!";
inline constexpr const char* secondtrackmessage = "You already have a practice track. Don't get too spendy!!";

// Adds one item to the record, or refuses it with the record unchanged; charged to
// `equipmentcost`.
Purchase buyequipment(StableRecord& s, Equipment e);

// ---- Feed and stores ---------------------------------------------------------------------

inline constexpr const char* feedcaption = "Purchase Feed";
inline constexpr const char* nostoragemessage = " You don't have that much storage space!  You must purchase some!";
inline constexpr const char* toomuchfeedmessage = "Can't purchase that much feed";
inline constexpr const char* toomanysuppliesmessage = "Too many supplies at one time";
inline constexpr const char* toomanyvitaminsmessage = "Too many vitamins at one time";

inline constexpr int vitaminstep = 10;
inline constexpr int supplystep = 10;
inline constexpr int feedstep = 100;
inline constexpr int vitaminprice = 5;
inline constexpr int supplyprice = 3;
inline constexpr int feedprice = 1;
inline constexpr int feedcap = 5000;
inline constexpr int supplycap = 1000;
inline constexpr int vitamincap = 1000;

// The basket of the feed shop and what its boxes show. The counts and the amount are held
// in 64 bits and saturate, so no number of clicks can wrap them.
struct FeedBasket {
    std::int64_t amount = 0;  // the running amount shown, in whole dollars
    std::int64_t feed = 0;
    std::int64_t supplies = 0;
    std::int64_t vitamins = 0;
    std::int64_t roomtostore = 0;  // the storage room left as shown; may fall below 0

    // The boxes' texts (Windows-1252): the three counts, the amount, the room left.
    std::string lblvitabought;
    std::string lblsupbought;
    std::string Label2;
    std::string totalcharge;
    std::string Label17;

    // The opening: an empty basket, blank boxes, the stable's free room.
    void open(const StableRecord& s);
    void addvitamins();
    void addsupplies();
    void addfeed();
    void reset(const StableRecord& s);
    // The whole basket onto the record: the room test, then the caps on feed, supplies and
    // vitamins in that order, each refusal emptying only its own count (its box, the amount
    // and the room left show it emptied); the charge comes from the counts, not from the
    // amount shown. A purchase shows no message.
    Purchase purchase(StableRecord& s);

private:
    void add(std::int64_t& count, int step, int price, std::string& box);
    void empty(std::int64_t& count, int price, std::string& box);
};

// ---- A shop as it is loaded --------------------------------------------------------------

// The season state and the four record files, read whole when a shop opens (a bad or
// missing file is a FileError); only the player's stable record changes.
struct Shop {
    std::filesystem::path folder;
    World world;
    StableRecord& player() { return world.stables[playerstable]; }
};
Shop loadshop(const std::filesystem::path& folder);

// A purchase on the shop's player record; when it is made the stable records are written
// back as one step before the caller shows its message.
Purchase shopbuy(Shop& shop, Building b);
Purchase shopbuy(Shop& shop, Equipment e);
Purchase shopbuy(Shop& shop, FeedBasket& basket);

}  // namespace trevalon
