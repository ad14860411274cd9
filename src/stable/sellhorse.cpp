/*
 * Sells one of the player's horses to another stable. loadsellhorse lists the horses, beginsearch
 * picks one by its row, finishsearch looks for a buyer and sets a price, and acceptoffer carries
 * out the sale. All of them work on one SellHorse, whose offerstands says whether there is an
 * offer to accept. Stable and horse records change only on acceptance, and both files are then
 * written in one step.
 */
#include "stable/sellhorse.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <algorithm>

namespace trevalon {

namespace {

// Each step of the load is tried alone: what a missing or short file leaves unread stays
// empty, and the window still opens.
template <class F>
bool readon(F&& step) {
    // Only a FileError counts as a step that failed; any other exception passes through to the
    // caller.
    try {
        step();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Base price by class; a class outside 1 to 10 starts from 0.
std::int64_t classbase(int raceclass) {
    switch (raceclass) {
        case 1: return 5000;
        case 2: return 9000;
        case 3: return 15000;
        case 4: return 25000;
        case 5: return 35000;
        case 6: return 45000;
        case 7: return 55000;
        case 8: return 75000;
        case 9: return 105000;
        case 10: return 155000;
        default: return 0;
    }
}

std::string plain(std::int64_t v) { return std::to_string(v); }

// The range test comes first because record also serves as an index, and index 0 is no horse. The
// free slot test is needed as well: retiring a horse renames its slot but leaves the owner in it.
bool playershorse(const SellHorse& s, int record) {
    if (record < 1 || record >= static_cast<int>(s.horses.size())) return false;
    const HorseRecord& h = s.horses[static_cast<std::size_t>(record)];
    return h.owner == playerstable && !isfreeslot(h);
}

}  // namespace

std::string selltype(const HorseRecord& h) {
    if (h.age < 3) return h.sex == 2 ? "Filly" : "Colt";
    return h.sex == 2 ? "Mare" : "Horse";
}

// The state is read before the record files because their counts come from it.
void loadsellhorse(SellHorse& s, const fs::path& folder, Rng& rng) {
    // A fresh window on the folder: nothing of an earlier load may linger.
    SellHorse fresh;
    fresh.folder = folder;
    s = std::move(fresh);
    // Drawn once per load, so every offer made in this window for a class above 4 carries the same
    // extra.
    s.addsome = rng.uniform(0, 14999);
    readon([&] { readstatefile(folder, s.state); });
    readon([&] { loadrecords(folder / files::horses, s.state.numhorses, s.horses); });
    readon([&] { loadrecords(folder / files::trainers, s.state.numtrainers, s.trainers); });
    s.stablesread = readon([&] { loadrecords(folder / files::stables, s.state.numstables, s.stables); });
    readon([&] { loadrecords(folder / files::drivers, s.state.numdrivers, s.drivers); });
    for (int i = 1; i < static_cast<int>(s.horses.size()); ++i)
        if (playershorse(s, i)) {
            // Name and record number are added in pairs, so a row of List1 is also the row of its
            // record in List1records.
            s.List1.push_back(s.horses[static_cast<std::size_t>(i)].name);
            s.List1records.push_back(i);
        }
}

// Returns false for a row outside the list. The file is read without readon, so a FileError
// reaches the caller before the earlier choice and offer are cleared.
bool beginsearch(SellHorse& s, int row) {
    if (row < 0 || row >= static_cast<int>(s.List1records.size())) return false;
    // The row names its record: a horse of the same name elsewhere is never the one sold.
    s.horses = loadrecords<HorseRecord>(s.folder / files::horses, s.state.numhorses);
    s.whichhorse = s.List1records[static_cast<std::size_t>(row)];
    // Clearing the old offer keeps it from being accepted for the newly chosen horse.
    s.whichstable = 0;
    s.saleoffer = 0;
    s.offerstands = false;
    s.acceptvisible = false;
    s.Label2visible = true;
    return true;
}

// Tries random stables and returns 0 when none fits. At most 49 draws are judged, as the fiftieth
// ends the loop unused. A buyer needs 2000000 in cash and at most 14 horses, so the purchase
// brings it to 15 at most.
int findbuyer(const SellHorse& s, Rng& rng) {
    for (int draw = 1; draw <= 50; ++draw) {
        const int b = rng.uniform(1, s.state.numstables);
        if (draw == 50) break;
        if (!s.stablesread || b == playerstable || b >= static_cast<int>(s.stables.size())) continue;
        const StableRecord& st = s.stables[static_cast<std::size_t>(b)];
        if (st.cash >= 2000000 && st.horsecount <= 14) return b;
    }
    return 0;
}

// An example: class 5, age 3, speed 75, acceleration 50, 12 career wins, health 80, 6 wins, a roll
// of 1000 and addsome 8000. The base 35000 gains 20000 for age, 1000 for speed, 2000 for career
// wins and 1000 for wins, making 59000; the roll times the class adds 5000 and addsome 8000, for
// an offer of 72000.
std::int64_t priceoffer(const HorseRecord& h, int addsome, Rng& rng) {
    std::int64_t offer = classbase(h.raceclass);
    if (h.age == 2) offer += 10000;
    if (h.age == 3) offer += 20000;
    if (h.age == 4) offer += 1000;
    if (h.age > 4) offer -= 2000;
    if (h.speed > 70) offer += 1000;
    if (h.acceleration > 60) offer += 1000;
    if (h.careerwins > 10) offer += 2000;
    if (h.health < 50) offer -= 1000;
    if (h.wins > 5) offer += 1000;
    offer += static_cast<std::int64_t>(rng.uniform(0, 1399)) * h.raceclass;
    if (h.raceclass > 4) offer += addsome;
    // A damaged class could price a horse below nothing; a sale never takes money from the seller.
    return std::max<std::int64_t>(offer, 0);
}

// The horse's figures are filled in whether or not a buyer turns up.
void finishsearch(SellHorse& s, Rng& rng) {
    s.Label2visible = false;
    if (s.whichhorse < 1 || s.whichhorse >= static_cast<int>(s.horses.size())) return;
    const HorseRecord& h = s.horses[static_cast<std::size_t>(s.whichhorse)];
    s.lblAge = plain(h.age);
    fillfigures(s, h);
    s.lblscheduled = scheduledline(h.nextday);
    s.lbltype = selltype(h);

    const int buyer = findbuyer(s, rng);
    // horse.dat was read again for this search: a record that is no longer the player's
    // active horse is not for sale.
    if (buyer != 0 && playershorse(s, s.whichhorse)) {
        s.whichstable = buyer;
        s.saleoffer = priceoffer(h, s.addsome, rng);
        s.offeramount = formatmoney(s.saleoffer);
        s.stableoffer = s.stables[static_cast<std::size_t>(buyer)].name;
        s.thename = trimmed(h.name);
        s.acceptvisible = true;
        s.offerstands = true;
    } else {
        // Every offer field is reset, so acceptoffer finds nothing to act on.
        s.whichstable = 0;
        s.saleoffer = 0;
        s.offeramount = "0";
        s.stableoffer = noofferstext;
        s.acceptvisible = false;
        s.offerstands = false;
    }
}

// Returns nothing and changes nothing unless an offer stands. The test against playerstable rules
// out both 0, meaning no buyer, and the player as his own buyer.
std::optional<std::string> acceptoffer(SellHorse& s) {
    if (!s.offerstands || !playershorse(s, s.whichhorse) || s.whichstable <= playerstable ||
        s.whichstable >= static_cast<int>(s.stables.size()) || s.stables.size() <= playerstable)
        return std::nullopt;
    StableRecord& buyer = s.stables[static_cast<std::size_t>(s.whichstable)];
    StableRecord& player = s.stables[playerstable];
    HorseRecord& h = s.horses[static_cast<std::size_t>(s.whichhorse)];

    FileCommit step(s.folder);
    // The sums are widened to 64 bits and then clamped, so a balance near the limit stops there
    // instead of wrapping. For an offer of 72000, a buyer with 2500000 keeps 2428000, and the
    // player's cash and sales both rise by 72000.
    buyer.cash = clamp32(static_cast<std::int64_t>(buyer.cash) - s.saleoffer);
    buyer.horsecount = clamp16(static_cast<std::int64_t>(buyer.horsecount) + 1);
    player.cash = clamp32(static_cast<std::int64_t>(player.cash) + s.saleoffer);
    player.horsecount = clamp16(std::max<std::int64_t>(static_cast<std::int64_t>(player.horsecount) - 1, 0));
    player.sales = clamp32(static_cast<std::int64_t>(player.sales) + s.saleoffer);
    h.owner = static_cast<std::int16_t>(s.whichstable);
    h.alwayswatch = 0;
    // A horse kept on the player's property leaves it with its new owner and frees its stall.
    if (h.onproperty == 1) {
        h.onproperty = 0;
        player.freestalls = clamp16(static_cast<std::int64_t>(player.freestalls) + 1);
    }
    // The horse's owner and the stables' money and counts depend on each other, so both files go
    // into the same step.
    saverecords(s.folder / files::horses, s.horses, s.state.numhorses);
    saverecords(s.folder / files::stables, s.stables, s.state.numstables);
    step.commit();
    // Withdrawn once the sale is committed, so a second call returns nothing instead of charging
    // the buyer again.
    s.offerstands = false;
    s.acceptvisible = false;
    return soldtext + buyer.name;
}

}  // namespace trevalon
