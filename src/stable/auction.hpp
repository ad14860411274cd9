#pragma once
// The yearly auction of day 1, without its window. "Start Auction" refills every free slot of
// horse.dat with a foal of two retired horses or a new two-year-old lot, and puts up the
// two-year-olds their owners marked for auction; five rounds of computer takeovers and the
// player's raises follow; "End Auction" sells every lot to its bidder.
//
// The whole auction is one step of the game: the start only works in memory (the new
// records, the history files to start, the newspaper lines, the advanced name counters), and
// the end publishes all of it with the sales in one commit. A close or a crash in between
// leaves the folder as it was before the start, and the auction can be held again.
#include "data/dialogs.hpp"
#include "data/random.hpp"
#include "data/records.hpp"
#include "season/world.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace trevalon {

inline constexpr const char* auctioncaption = "Auction Day !";
inline constexpr const char* auctionovermessage = "The auction this year is already over.  Sorry!";
inline constexpr int auctionrounds = 5;
inline constexpr int auctionraise = 1000;
// The name lists the auction reads: male, female, either sex.
inline constexpr int auctionmalenames = 1000;
inline constexpr int auctionfemalenames = 600;
inline constexpr int auctioneithernames = 2000;
// Past this many female names a roll for the female list takes the either-sex list.
inline constexpr int auctionfemalelimit = 510;

// The class a lot gets from its class sum.
int auctionclass(int classsum);
// The table price of a class (1..10) before the random part: a new horse's, an owner's horse's.
std::int64_t newhorseprice(int raceclass);
std::int64_t ownerhorseprice(int raceclass);

struct AuctionLot {
    int horse = 0;          // horse.dat record number
    std::int64_t bid = 0;   // whole dollars
    int bidder = 0;         // 2..100 a computer stable, 1 the player, 0 nobody (the lot stays unsold)
    bool newhorse = false;  // made by this auction (not an owner's two-year-old)
    bool operator==(const AuctionLot&) const = default;
};

// The trainer's words on one lot, in the order of the window's boxes.
struct LotComments {
    std::string Label9;   // Speed
    std::string Label11;  // Acceleration
    std::string Label13;  // Stamina
    std::string Label15;  // Health
    std::string Label17;  // Breeding
    std::string Label19;  // Movement
    std::string Label21;  // Gender
    std::string Label23;  // Raising Stable
    std::string Label25;  // Readiness
    std::string Label27;  // Overall Opinion Of Horse
    std::string Label30;  // Horse Gait
    bool operator==(const LotComments&) const = default;
};

// The readiness word of a value (the class plus the trainer's judgement error).
std::string readinessword(int value);
// The trainer's comments on a horse.
LotComments trainercommentsonlot(const HorseRecord& horse, const TrainerRecord& trainer, const World& world);

struct Auction {
    std::filesystem::path folder;
    World world;                       // state as read, horses, trainers, stables, drivers
    std::vector<HorseRecord> retired;  // element r is retired.dat record r
    int retiredcount = 0;
    int playertrainer = 0;  // the last trainer employed by stable 1; 0 none

    int round = 1;
    std::int64_t moneyavailable = 0;
    std::vector<AuctionLot> lots;  // lot n is lots[n - 1], row n - 1 of List1
    bool started = false;
    bool ended = false;

    // What the window's lists show, as the game keeps the names (20 characters).
    std::vector<std::string> List1;  // every lot
    std::vector<std::string> List2;  // lots the player holds
    std::vector<std::string> List3;  // lots the player lost in the last round

    // Held by the start for the end's commit.
    std::vector<HorseRecord> before;                        // horse.dat as it was loaded
    std::vector<std::pair<int, std::string>> newhistories;  // horse, 20-character name: histories started afresh
    std::vector<std::pair<bool, std::string>> paperlines;   // (with an empty line before it, the line)
};

// The window's load: the state, the retired count and every record the auction uses. A file
// that cannot be read whole is a FileError naming it.
Auction loadauction(const std::filesystem::path& folder);

// "Kestmoor Raceway Auction for 2001 (2 year olds) Round # 1 of 5".
std::string auctiontitle(const Auction& auction);

// "Start Auction". With the flag file holding 1 it says so and returns false, changing
// nothing. Otherwise it builds the lots in memory (draws in the game's order) and returns true.
// Nothing reaches the folder before endauction.
bool startauction(Auction& auction, Rng& rng, Dialogs& dialogs);

// One computer bidding pass over every lot. `listlost` puts a lot the player loses in List3.
void biddingpass(Auction& auction, Rng& rng, bool listlost);

// "Advance Round" (rounds 2 to 5; a pass in rounds 2, 3 and 4). False when there is no
// round to advance to.
bool advanceround(Auction& auction, Rng& rng);

// "Raise Current Bid" on lot number `lot` (1-based); false for no such lot.
bool raisebid(Auction& auction, int lot);

// Money available: stable 1's cash less every bid the player holds.
std::int64_t moneyavailable(const Auction& auction);

// The 25-character name of a stable, empty for none.
std::string biddername(const Auction& auction, int stable);

// What the picked lot's boxes show: "Current Bid" and "Bidding Stable". A round's takeovers
// change them, so the window asks again after every round as after every raise.
struct PickedLot {
    std::string Label1;  // the bid
    std::string Label2;  // the bidder's 25-character name
    bool operator==(const PickedLot&) const = default;
};
// Lot number `lot` (1-based); both empty for no such lot.
PickedLot pickedlot(const Auction& auction, int lot);

// "End Auction": the last pass, the sales, and every file of the auction in one commit
// (horse.dat, stable.dat, the new histories, the newspaper, the state file, the flag 1).
// Only once the start has run and round 5 is reached; returns false otherwise.
bool endauction(Auction& auction, Rng& rng);

// The whole auction as a player who does not bid holds it (the season program): start, every
// round, end. `held` is false when this season's auction was already held (nothing changes).
struct HeldAuction {
    bool held = false;
    int lots = 0;
    int sold = 0;
    int foals = 0;
};
HeldAuction holdauction(const std::filesystem::path& folder, Rng& rng);

// The first search for a lot's opening bidder: from `price` the price falls by 1 a try and a
// drawn computer stable takes the lot once its cash exceeds ten times the price; the price
// stops at 1, and when no stable's cash is above 10 the lot gets no bidder (0). Returns the
// bidder; `price` holds the opening price. `cash` is indexed by stable number (0 unused).
int openingbidder(std::int64_t& price, const std::vector<std::int64_t>& cash, int numstables, Rng& rng);

}  // namespace trevalon
