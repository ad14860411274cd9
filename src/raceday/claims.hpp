#pragma once
// Claims: in a claiming race every starter is for sale at the race's claiming price. The
// raceway shows a claim box beside each post; after the race the computer stables' claims
// and then the player's ticked boxes are settled here, on the raceway's own copy of the
// world. Nothing is written to the record files: the raceway's next save carries the changes.
#include "data/random.hpp"
#include "season/world.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

// The posts of the race on the card, 0..9: horse record numbers, 0 an empty post.
using RacePosts = std::array<int, 10>;
// The claim boxes the player ticked, post 0..9.
using ClaimTicks = std::array<bool, 10>;

inline constexpr const char* nonclaimingcaption = "Non claiming race";
inline constexpr const char* claimhelptext =
    "Place check mark here to claim a horse.  Must be done before race begins";

// A computer stable stops claiming once it owns this many horses.
inline constexpr int computerclaimlimit = 20;

// `claimflag`: 1 while the race on the card is a claiming race, 0 otherwise.
std::int16_t claimflagfor(int code);

// The caption of a claim box: the post's 20-character horse name in a claiming race (an empty
// post, horse 0, shows the empty record's 20 blanks), "Non claiming race" otherwise.
// A horse number outside the world shows as an empty post.
std::string claimboxcaption(int code, const World& world, int horse);

// Whether a tick on the box can count at all: a claiming race and a horse in the post that
// may be claimed (not a free slot). The player's own horse stays enabled: a computer stable
// may claim it first, and the tick then buys it back.
bool claimboxenabled(int code, const World& world, int horse);

// What the window shows in its ten claim boxes.
struct ClaimBoxes {
    std::array<std::string, 10> caption;
    std::array<bool, 10> enabled{};
    ClaimTicks ticked{};
    std::int16_t claimflag = 0;
};

// Posting a card: every box captioned by the race's code, `claimflag` set, every box unticked.
void postclaimboxes(ClaimBoxes& boxes, const World& world, int code, const RacePosts& posts);
// The start of the race: the boxes captioned again and `claimflag` set again, the ticks left
// as the player made them (they are what the claims after the race act on).
void startclaimboxes(ClaimBoxes& boxes, const World& world, int code, const RacePosts& posts);

// One claim that was made.
struct Claim {
    int post = 0;       // 0..9
    int horse = 0;      // horse record number
    int seller = 0;     // the owner before the claim; 0 a horse of no stable
    int buyer = 0;      // 1 the player, 2..100 a computer stable
    std::int32_t price = 0;
    bool operator==(const Claim&) const = default;
};

// Settles the claims of the race just run, after its results are saved. Does nothing, and
// draws nothing, for a race code that is not a claiming race.
//
// The runners are the posts holding a horse, in post order. First the computer stables: for
// each runner a buyer 2..100 is drawn; a buyer that owns fewer than 20 horses and has more
// cash than the claiming price draws again, 0..999, and claims on 500 unless it owns the
// horse already. A buyer beyond the world's stables has nothing and draws nothing more. Then,
// if the player's cash is above the price (tested once), every ticked runner the player does
// not own goes to the player, even when the cash falls below zero on the way.
//
// A claim moves the price from buyer to seller (cash, the buyer's horsepurchases, the
// seller's sales), the horse counts (never below 0) and the owner; a horse kept on the
// seller's property gives its stall back and leaves it. Each claim appends its news item to
// paper.out in `folder`. A free slot is never claimed and makes no draws.
//
// A post number outside 0..numhorses is a FileError naming the day's entry file, an owner
// outside 0..numstables one naming horse.dat; both are checked before anything changes.
std::vector<Claim> settleclaims(const std::filesystem::path& folder, World& world, int theday, int code,
                                const RacePosts& posts, const ClaimTicks& ticked, Rng& rng);

}  // namespace trevalon
