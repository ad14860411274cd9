#include "stable/auction.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "raceday/chartfiles.hpp"
#include "records/assessments.hpp"
#include "season/newgame.hpp"
#include "season/retiredroom.hpp"
#include "stable/staff.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <unordered_set>

namespace trevalon {

namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 9> ladder = {210, 240, 280, 310, 350, 390, 430, 450, 550};
constexpr std::array<std::int64_t, 10> newprices = {20000, 50000, 70000, 100000, 140000,
                                                    280000, 400000, 710000, 900000, 1000000};
constexpr std::array<std::int64_t, 10> ownerprices = {20000, 50000, 60000, 70000, 90000,
                                                      180000, 300000, 610000, 800000, 9000000};
// A stable drawn as a bidder: 2..100.
constexpr int firstbidder = 2;
constexpr int lastbidder = 100;
// At a price of 1 the search draws until it meets a stable with more than 10 dollars; this
// many misses in a row (a chance far below one in 10^40 while one such stable exists) ends it.
constexpr int mostmissesatone = 10000;

constexpr std::int64_t nocash = std::numeric_limits<std::int64_t>::min();

std::int16_t draw16(Rng& rng, int a, int b) { return static_cast<std::int16_t>(rng.uniform(a, b)); }

bool validstable(const World& w, int s) {
    return s >= 1 && s <= w.state.numstables && static_cast<std::size_t>(s) < w.stables.size();
}

// The computer stables' cash by stable number, 0..100; a number with no stable can never bid.
std::vector<std::int64_t> biddercash(const World& w) {
    std::vector<std::int64_t> cash(lastbidder + 1, nocash);
    for (int s = firstbidder; s <= lastbidder; ++s)
        if (validstable(w, s)) cash[static_cast<std::size_t>(s)] = w.stables[static_cast<std::size_t>(s)].cash;
    return cash;
}

struct NameLists {
    std::vector<std::string> male, female, either;
};

// Names a history file can be made of: what the lists hold is checked before anything is built.
void checknames(const std::vector<std::string>& names) {
    for (const std::string& n : names) (void)historyfilename(n);
}

// The next entry after `counter` (1-based), back to the first past the end of the list.
int nextentry(int counter, int size) {
    const int next = counter + 1;
    return next >= 1 && next <= size ? next : 1;
}

// A name from a counted list: the entry after the counter is taken, and a counter that reaches
// the end of its list goes back to 1. A name an active or retired horse already bears is passed
// over for the next one (so no living horse's history is started afresh). A list whose every
// name is borne lends the first free name of the other lists, in the order given, from their
// first entries and leaving their counters as they stand: a world played for many seasons
// keeps more horses, active and retired, than one list has names. When every list is borne
// the first name is taken as it stands.
std::string takename(const std::vector<std::string>& list, int& counter, const std::unordered_set<std::string>& inuse,
                     std::initializer_list<const std::vector<std::string>*> others) {
    const int size = static_cast<int>(list.size());
    int entry = nextentry(counter, size);
    const int firstentry = entry;
    std::string name = padded(list[static_cast<std::size_t>(entry - 1)], 20);
    const std::string firstname = name;
    for (int tries = 1; inuse.count(name) && tries < size; ++tries) {
        entry = nextentry(entry == size ? 1 : entry, size);
        name = padded(list[static_cast<std::size_t>(entry - 1)], 20);
    }
    if (inuse.count(name)) {
        name = firstname;
        entry = firstentry;
        for (const std::vector<std::string>* other : others)
            for (const std::string& candidate : *other)
                if (!inuse.count(padded(candidate, 20))) {
                    counter = entry == size ? 1 : entry;
                    return padded(candidate, 20);
                }
    }
    counter = entry == size ? 1 : entry;
    return name;
}

void rebuildheld(Auction& a) {
    a.List2.clear();
    for (const AuctionLot& lot : a.lots)
        if (lot.bidder == playerstable) a.List2.push_back(a.world.horses[static_cast<std::size_t>(lot.horse)].name);
    a.moneyavailable = moneyavailable(a);
}

// The opening price and bidder of a lot.
void openingbid(AuctionLot& lot, int raceclass, bool newhorse, const std::vector<std::int64_t>& cash, int numstables,
                Rng& rng) {
    const std::size_t c = static_cast<std::size_t>(std::clamp(raceclass, 1, 10) - 1);
    std::int64_t price;
    if (newhorse)
        price = newprices[c] + std::int64_t{rng.uniform(0, 19999)} * 10;
    else
        price = ownerprices[c] + std::int64_t{rng.uniform(0, 89999)} * 2;
    lot.bidder = openingbidder(price, cash, numstables, rng);
    lot.bid = price;
}

void addnews(Auction& a, bool emptyline, std::string line) { a.paperlines.emplace_back(emptyline, std::move(line)); }

}  // namespace

int auctionclass(int s) {
    for (std::size_t k = 0; k < ladder.size(); ++k)
        if (s < ladder[k]) return static_cast<int>(k) + 1;
    return 10;
}

std::int64_t newhorseprice(int c) { return newprices[static_cast<std::size_t>(std::clamp(c, 1, 10) - 1)]; }
std::int64_t ownerhorseprice(int c) { return ownerprices[static_cast<std::size_t>(std::clamp(c, 1, 10) - 1)]; }

namespace {

// One draw and one comparison a try: the price falls by 1 a try, so a class-10 owner's horse
// takes millions of them. The stable drawn is uniform(firstbidder, lastbidder) of the draw.
// 0 when the price reached 1 with no bidder.
template <class Draw>
int searchbidder(std::int64_t& price, const std::int64_t* c, Draw draw) {
    constexpr double bidders = lastbidder - firstbidder + 1;
    while (price > 1) {
        --price;
        const int s = firstbidder + static_cast<int>(bidders * draw());
        if (c[s] > 10 * price) return s;
    }
    return 0;
}

}  // namespace

int openingbidder(std::int64_t& price, const std::vector<std::int64_t>& cash, int numstables, Rng& rng) {
    std::vector<std::int64_t> table(lastbidder + 1, nocash);
    std::int64_t richest = nocash;
    for (int s = firstbidder; s <= lastbidder && s <= numstables; ++s)
        if (static_cast<std::size_t>(s) < cash.size()) {
            table[static_cast<std::size_t>(s)] = cash[static_cast<std::size_t>(s)];
            richest = std::max(richest, cash[static_cast<std::size_t>(s)]);
        }
    const std::int64_t* c = table.data();
    if (price < 1) price = 1;
    // The game's own generator is drawn without the virtual call, any other (a scripted one)
    // through it; both go through the one search, so the tests drive the loop the game runs.
    const int s = rng.plain() ? searchbidder(price, c, [&rng] { return rng.owndraw(); })
                              : searchbidder(price, c, [&rng] { return rng.draw(); });
    if (s != 0) return s;
    // At a price of 1 the price falls no further: only a stable with more than 10 dollars bids.
    if (richest <= 10) return 0;
    for (int miss = 0; miss < mostmissesatone; ++miss) {
        const int s = rng.uniform(firstbidder, lastbidder);
        if (c[s] > 10) return s;
    }
    return 0;
}

std::string readinessword(int v) {
    if (v > 9) return "World Class";
    if (v > 8) return "Big Time";
    if (v > 7) return "Ready To Run";
    if (v > 6) return "Could be";
    if (v > 3) return "Work Needed";
    if (v > 2) return "Not Close";
    return "Never Ready";
}

LotComments trainercommentsonlot(const HorseRecord& h, const TrainerRecord& t, const World& w) {
    // The trainer words a lot's ratings as he words them on the horse card.
    const RatingWords words = ratingwords(h, t);
    LotComments c;
    c.Label9 = words.speed;
    c.Label11 = words.acceleration;
    c.Label13 = words.stamina;
    c.Label19 = words.movement;
    c.Label27 = words.opinion;
    c.Label15 = "Good";
    c.Label17 = "Good";
    c.Label21 = h.sex == 1 ? "Male" : h.sex == 2 ? "Female" : "?";
    c.Label30 = h.gait == 1 ? "Trotter" : h.gait == 2 ? "Pacer" : "";
    c.Label23 = h.owner != 0 && validstable(w, h.owner) ? w.stables[static_cast<std::size_t>(h.owner)].name : "Not Listed";
    c.Label25 = readinessword(h.raceclass + judgementerror(t));
    return c;
}

Auction loadauction(const fs::path& folder) {
    Auction a;
    a.folder = folder;
    a.world = loadworld(folder);
    a.retiredcount = readretiredcount(folder);
    a.retired = loadrecords<HorseRecord>(folder / files::retired, a.retiredcount);
    a.playertrainer = playerstaff(a.world.trainers);
    a.moneyavailable = a.world.stables.size() > 1 ? a.world.stables[playerstable].cash : 0;
    return a;
}

std::string auctiontitle(const Auction& a) {
    return "Kestmoor Raceway Auction for" + signednumber(a.world.state.theyear) + " (2 year olds)" + " Round #" +
           signednumber(a.round) + " of" + signednumber(auctionrounds);
}

std::int64_t moneyavailable(const Auction& a) {
    std::int64_t money = a.world.stables.size() > 1 ? a.world.stables[playerstable].cash : 0;
    for (const AuctionLot& lot : a.lots)
        if (lot.bidder == playerstable) money -= lot.bid;
    return money;
}

std::string biddername(const Auction& a, int s) {
    return validstable(a.world, s) ? a.world.stables[static_cast<std::size_t>(s)].name : std::string();
}

PickedLot pickedlot(const Auction& a, int lot) {
    if (lot < 1 || static_cast<std::size_t>(lot) > a.lots.size()) return {};
    const AuctionLot& l = a.lots[static_cast<std::size_t>(lot - 1)];
    return {formatmoney(l.bid), biddername(a, l.bidder)};
}

bool startauction(Auction& a, Rng& rng, Dialogs& dialogs) {
    if (a.started) return false;
    if (readswitch(a.folder / files::auctionover) == 1) {
        dialogs.message(auctionovermessage);
        return false;
    }
    World& w = a.world;
    SeasonState& st = w.state;
    a.moneyavailable = w.stables.size() > 1 ? w.stables[playerstable].cash : 0;

    NameLists lists;
    lists.male = readnamelist(a.folder / "mhname.txt", auctionmalenames);
    lists.female = readnamelist(a.folder / "fhname.txt", auctionfemalenames);
    lists.either = readnamelist(a.folder / "bhname.txt", auctioneithernames);
    checknames(lists.male);
    checknames(lists.female);
    checknames(lists.either);

    a.before = w.horses;
    a.lots.clear();
    a.List1.clear();
    a.List2.clear();
    a.List3.clear();
    a.newhistories.clear();
    a.paperlines.clear();

    const int numhorses = st.numhorses;
    const int R = a.retiredcount;
    std::unordered_set<std::string> inuse;
    for (int i = 1; i <= numhorses; ++i)
        if (!isfreeslot(w.horses[static_cast<std::size_t>(i)])) inuse.insert(padded(w.horses[static_cast<std::size_t>(i)].name, 20));
    for (int r = 1; r <= R; ++r) inuse.insert(padded(a.retired[static_cast<std::size_t>(r)].name, 20));
    const std::vector<std::int64_t> cash = biddercash(w);

    for (int i = 1; i <= numhorses; ++i) {
        HorseRecord& slot = w.horses[static_cast<std::size_t>(i)];
        if (isfreeslot(slot)) {
            int k = rng.uniform(1, 5);
            // The parents: two retired records drawn below R (so the last one is never drawn).
            const HorseRecord* p1 = nullptr;
            const HorseRecord* p2 = nullptr;
            bool pair = false;
            if (R > 0) {
                const int n1 = rng.uniform(0, R - 1);
                const int n2 = rng.uniform(0, R - 1);
                if (i != numhorses && n1 != n2 && n1 != 0 && n2 != 0) {
                    p1 = &a.retired[static_cast<std::size_t>(n1)];
                    p2 = &a.retired[static_cast<std::size_t>(n2)];
                    pair = !(p1->owner == playerstable && p2->owner == playerstable) &&
                           ((p1->sex == 1 && p2->sex == 2) || (p1->sex == 2 && p2->sex == 1)) && p1->gelded == 0 &&
                           p2->gelded == 0 && p1->dead != 1 && p2->dead != 1 && p1->raceclass >= 6 &&
                           p2->raceclass >= 6;
                }
            }
            const HorseRecord* father = nullptr;
            const HorseRecord* mother = nullptr;
            int foalowner = 0;
            if (pair) {
                father = p1->sex == 1 ? p1 : p2;
                mother = p1->sex == 1 ? p2 : p1;
                foalowner = p1->owner != playerstable ? p1->owner : p2->owner;
                const int survival = rng.uniform(0, 4);
                if (survival == 2 || survival == 3) pair = false;
            }
            const HorseRecord* playerparent = nullptr;
            if (pair) {
                playerparent = p1->owner == playerstable ? p1 : p2->owner == playerstable ? p2 : nullptr;
                if (playerparent && w.stables.size() > 1) {
                    const std::int64_t fee = std::int64_t{playerparent->raceclass} * 10000;
                    StableRecord& me = w.stables[playerstable];
                    me.cash = clamp32(std::int64_t{me.cash} + fee);
                    if (playerparent->sex == 1)
                        me.stud = clamp32(std::int64_t{me.stud} + fee);
                    else
                        me.breeding = clamp32(std::int64_t{me.breeding} + fee);
                    addnews(a, true,
                            "Your stable has been paid $" + signednumber(fee) + " for the use of " +
                                padded(playerparent->name, 20));
                }
            }

            HorseRecord h;
            if (k == 3 && st.fnamesused > auctionfemalelimit) k = 4;
            if (k <= 2) {
                h.name = takename(lists.male, st.mnamesused, inuse, {&lists.either, &lists.female});
                h.sex = 1;
            } else if (k == 3) {
                h.name = takename(lists.female, st.fnamesused, inuse, {&lists.either, &lists.male});
                h.sex = 2;
            } else {
                h.name = takename(lists.either, st.bnamesused, inuse, {&lists.male, &lists.female});
                h.sex = draw16(rng, 1, 2);
            }
            inuse.insert(h.name);
            if (pair && playerparent) addnews(a, false, "The foal was named " + h.name);

            h.id = static_cast<std::int16_t>(i);
            h.namegender = slot.namegender;
            h.age = pair ? 0 : 2;
            h.owner = static_cast<std::int16_t>(pair ? foalowner : 0);
            drawratings(h, rng);
            h.health = 100;
            h.raceclass = static_cast<std::int16_t>(auctionclass(classsum(h)));
            // A lot's opening price and bidder are drawn between its class and its gait.
            AuctionLot lot;
            if (!pair) {
                lot.horse = i;
                lot.newhorse = true;
                openingbid(lot, h.raceclass, true, cash, st.numstables, rng);
            }
            h.father = padded(pair ? father->name : "Unknown", 20);
            h.mother = padded(pair ? mother->name : "Unknown", 20);
            h.gait = rng.uniform(0, 2) == 0 ? 1 : 2;
            h.besttime = 200;
            h.besttimefifths = 0;
            h.dayssincerace = 7;
            slot = h;
            a.newhistories.emplace_back(i, h.name);
            if (pair) {
                if (validstable(w, foalowner)) {
                    StableRecord& s = w.stables[static_cast<std::size_t>(foalowner)];
                    s.horsecount = clamp16(std::int64_t{s.horsecount} + 1);
                }
            } else {
                a.lots.push_back(lot);
                a.List1.push_back(h.name);
            }
            continue;
        }
        if (slot.age == 2 && slot.auctionattwo == 1) {
            AuctionLot lot;
            lot.horse = i;
            slot.raceclass = static_cast<std::int16_t>(auctionclass(classsum(slot)));
            openingbid(lot, slot.raceclass, false, cash, st.numstables, rng);
            // The horse leaves its owner's property for the sale: the stall is free from now.
            if (slot.onproperty == 1 && validstable(w, slot.owner)) {
                StableRecord& s = w.stables[static_cast<std::size_t>(slot.owner)];
                s.freestalls = clamp16(std::int64_t{s.freestalls} + 1);
            }
            slot.auctionattwo = 0;
            slot.reserved90 = {};
            slot.reserved86 = 0;
            slot.races = slot.wins = slot.places = slot.shows = 0;
            slot.prize = 0;
            slot.careerraces = slot.careerwins = slot.careerplaces = slot.careershows = 0;
            slot.careerprize = 0;
            slot.points = slot.form = 0;
            slot.nextday = 0;
            slot.autoschedule = slot.alwayswatch = slot.driverorders = 0;
            slot.doubletraining = slot.speedtraining = slot.staminatraining = 0;
            slot.controltraining = slot.accelerationtraining = slot.legworktraining = 0;
            slot.seriesentry = 0;
            slot.reserved116 = slot.reserved118 = 0;
            slot.onproperty = 0;
            a.lots.push_back(lot);
            a.List1.push_back(slot.name);
            a.newhistories.emplace_back(i, slot.name);
        }
    }
    a.started = true;
    a.round = 1;
    return true;
}

void biddingpass(Auction& a, Rng& rng, bool listlost) {
    const std::vector<std::int64_t> cash = biddercash(a.world);
    for (AuctionLot& lot : a.lots) {
        const int s = rng.uniform(firstbidder, lastbidder);
        if (cash[static_cast<std::size_t>(s)] > 10 * lot.bid) {
            if (rng.uniform(1, 10) > 8) {
                if (lot.bidder == playerstable && listlost) a.List3.push_back(a.world.horses[static_cast<std::size_t>(lot.horse)].name);
                lot.bidder = s;
                lot.bid += rng.uniform(100, 2099);
            }
        }
    }
}

bool advanceround(Auction& a, Rng& rng) {
    if (!a.started || a.ended || a.round >= auctionrounds) return false;
    ++a.round;
    a.List3.clear();
    if (a.round < auctionrounds) biddingpass(a, rng, true);
    rebuildheld(a);
    return true;
}

bool raisebid(Auction& a, int lot) {
    if (!a.started || a.ended || lot < 1 || static_cast<std::size_t>(lot) > a.lots.size()) return false;
    AuctionLot& l = a.lots[static_cast<std::size_t>(lot - 1)];
    l.bid += auctionraise;
    l.bidder = playerstable;
    rebuildheld(a);
    return true;
}

bool endauction(Auction& a, Rng& rng) {
    if (!a.started || a.ended || a.round < auctionrounds) return false;
    World& w = a.world;
    biddingpass(a, rng, false);

    std::vector<char> restored(w.horses.size(), 0);
    for (const AuctionLot& lot : a.lots) {
        HorseRecord& h = w.horses[static_cast<std::size_t>(lot.horse)];
        if (lot.bidder == 0) {
            // Nobody could bid: an owner's horse stays with its owner, a new horse's slot stays
            // free for the next auction.
            if (lot.newhorse) {
                h = a.before[static_cast<std::size_t>(lot.horse)];
                restored[static_cast<std::size_t>(lot.horse)] = 1;
            }
            continue;
        }
        if (h.owner > 0 && validstable(w, h.owner)) {
            StableRecord& seller = w.stables[static_cast<std::size_t>(h.owner)];
            seller.cash = clamp32(std::int64_t{seller.cash} + lot.bid);
            seller.sales = clamp32(std::int64_t{seller.sales} + lot.bid);
            seller.horsecount = static_cast<std::int16_t>(std::max(0, seller.horsecount - 1));
        }
        h.owner = static_cast<std::int16_t>(lot.bidder);
        if (validstable(w, lot.bidder)) {
            StableRecord& buyer = w.stables[static_cast<std::size_t>(lot.bidder)];
            buyer.cash = clamp32(std::int64_t{buyer.cash} - lot.bid);
            buyer.horsecount = clamp16(std::int64_t{buyer.horsecount} + 1);
            if (lot.bidder == playerstable) buyer.horsepurchases = clamp32(std::int64_t{buyer.horsepurchases} + lot.bid);
        }
    }

    // A free slot the new game made holds a generated horse with a history file of its own;
    // the new horse takes its place, and that file would belong to no horse any more.
    std::vector<std::string> replaced;
    for (int i = 1; i <= w.state.numhorses && static_cast<std::size_t>(i) < a.before.size(); ++i)
        if (isfreeslot(a.before[static_cast<std::size_t>(i)]) && !isfreeslot(w.horses[static_cast<std::size_t>(i)]))
            replaced.push_back(a.before[static_cast<std::size_t>(i)].name);
    const std::vector<fs::path> unborne =
        unbornehistoryfiles(a.folder, replaced, w.horses, w.state.numhorses, a.retired, a.retiredcount);

    FileCommit step(a.folder);
    savehorses(a.folder, w);
    savestables(a.folder, w);
    for (const fs::path& file : unborne) removefile(file);
    for (const auto& [horse, name] : a.newhistories)
        if (!restored[static_cast<std::size_t>(horse)]) starthistoryfile(a.folder, name);
    for (const auto& [emptyline, line] : a.paperlines) {
        if (emptyline)
            appendnews(a.folder, line);
        else
            appendpaperline(a.folder, line);
    }
    writestatefile(a.folder, w.state);
    writeswitch(a.folder / files::auctionover, 1);
    step.commit();
    a.ended = true;
    rebuildheld(a);
    return true;
}

HeldAuction holdauction(const fs::path& folder, Rng& rng) {
    HeldAuction held;
    Auction a = loadauction(folder);
    RecordingDialogs quiet;
    if (!startauction(a, rng, quiet)) return held;
    while (advanceround(a, rng)) {
    }
    endauction(a, rng);
    held.held = true;
    held.lots = static_cast<int>(a.lots.size());
    for (const AuctionLot& lot : a.lots)
        if (lot.bidder != 0) ++held.sold;
    for (const auto& [horse, name] : a.newhistories)
        if (a.world.horses[static_cast<std::size_t>(horse)].age == 0) ++held.foals;
    return held;
}

}  // namespace trevalon
