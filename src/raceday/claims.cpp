/*
 * Captions and enables the ten claim boxes of a race and, once it has been run, moves the claimed
 * horses between stables in the world it is given. settleclaims first checks every post and owner,
 * then lets the computer stables claim in post order, then acts on the player's ticks. Both passes
 * go through transfer, so the second sees owners and cash as the first left them. The order of
 * tests and draws matters: moving one would shift every later result of the same generator.
 */
#include "raceday/claims.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "season/racecodes.hpp"

#include <algorithm>
#include <string_view>

namespace trevalon {

namespace {

// Tests the number against both the state's count and the loaded records, so a true answer makes
// it good as an index. Number 0, the owner of a horse without a stable, fails.
bool validstable(const World& w, int number) {
    return number >= 1 && number <= w.state.numstables && static_cast<std::size_t>(number) < w.stables.size();
}

// The price changes hands; a seller of 0 (a horse of no stable) receives nothing.
void transfer(World& w, HorseRecord& h, int seller, int buyer, std::int32_t price) {
    // The buyer is indexed without a check and must differ from the seller; both callers see to
    // that before they come here.
    StableRecord& b = w.stables[static_cast<std::size_t>(buyer)];
    // The sums are made in 64 bits and then clamped, so a cash amount near the limit of its field
    // does not wrap round.
    b.cash = clamp32(std::int64_t{b.cash} - price);
    b.horsepurchases = clamp32(std::int64_t{b.horsepurchases} + price);
    b.horsecount = clamp16(std::int64_t{b.horsecount} + 1);
    if (validstable(w, seller)) {
        StableRecord& s = w.stables[static_cast<std::size_t>(seller)];
        s.cash = clamp32(std::int64_t{s.cash} + price);
        s.sales = clamp32(std::int64_t{s.sales} + price);
        s.horsecount = clamp16(std::max<std::int64_t>(std::int64_t{s.horsecount} - 1, 0));
        // The stall goes back while onproperty still tells where the horse was kept; clearing the
        // flag first would lose the stall.
        if (h.onproperty == 1) s.freestalls = clamp16(std::int64_t{s.freestalls} + 1);
    }
    // The new owner's buildings never held it.
    h.onproperty = 0;
    h.owner = static_cast<std::int16_t>(buyer);
}

}  // namespace

std::int16_t claimflagfor(int code) { return isclaimingrace(code) ? 1 : 0; }

std::string claimboxcaption(int code, const World& world, int horse) {
    if (!isclaimingrace(code)) return nonclaimingcaption;
    if (!validhorse(world, horse)) return std::string(20, ' ');
    return padded(world.horses[static_cast<std::size_t>(horse)].name, 20);
}

bool claimboxenabled(int code, const World& world, int horse) {
    // validhorse comes before the record lookup, because the number may lie outside the world.
    return isclaimingrace(code) && validhorse(world, horse) && !isfreeslot(world.horses[static_cast<std::size_t>(horse)]);
}

namespace {
// Leaves ticked alone, which lets posting a card and starting a race share it.
void captionboxes(ClaimBoxes& boxes, const World& world, int code, const RacePosts& posts) {
    for (std::size_t p = 0; p < posts.size(); ++p) {
        boxes.caption[p] = claimboxcaption(code, world, posts[p]);
        boxes.enabled[p] = claimboxenabled(code, world, posts[p]);
    }
    boxes.claimflag = claimflagfor(code);
}
}  // namespace

void postclaimboxes(ClaimBoxes& boxes, const World& world, int code, const RacePosts& posts) {
    captionboxes(boxes, world, code, posts);
    boxes.ticked.fill(false);
}

void startclaimboxes(ClaimBoxes& boxes, const World& world, int code, const RacePosts& posts) {
    captionboxes(boxes, world, code, posts);
}

std::vector<Claim> settleclaims(const std::filesystem::path& folder, World& world, int theday, int code,
                                const RacePosts& posts, const ClaimTicks& ticked, Rng& rng) {
    std::vector<Claim> claims;
    if (!isclaimingrace(code)) return claims;
    const std::int32_t price = claimprice(code);

    // Every number is checked before the first draw, so bad data changes nothing.
    for (std::size_t p = 0; p < posts.size(); ++p) {
        const int n = posts[p];
        if (n == 0) continue;
        if (!validhorse(world, n))
            throw FileError(entryname(theday), "post " + std::to_string(p + 1) + " holds the horse " +
                                                   std::to_string(n) + ", beyond the " +
                                                   std::to_string(world.state.numhorses) + " horses");
        const int owner = world.horses[static_cast<std::size_t>(n)].owner;
        // Owner 0 passes: such a horse can be claimed, and transfer then pays no seller.
        if (owner != 0 && !validstable(world, owner))
            throw FileError(files::horses, "horse " + std::to_string(n) + " has the owner " + std::to_string(owner) +
                                               ", beyond the " + std::to_string(world.state.numstables) +
                                               " stables");
    }

    // Gives null for an empty post or a free slot, so both passes skip the same posts. The pointer
    // leads into the world itself, so an owner changed in the first pass is seen by the second.
    auto runner = [&](std::size_t p) -> HorseRecord* {
        if (posts[p] == 0) return nullptr;
        HorseRecord& h = world.horses[static_cast<std::size_t>(posts[p])];
        return isfreeslot(h) ? nullptr : &h;
    };

    // The computer stables, one buyer drawn per runner.
    for (std::size_t p = 0; p < posts.size(); ++p) {
        HorseRecord* h = runner(p);
        if (!h) continue;
        // Kept aside because transfer overwrites the owner, which the claim still has to report.
        const int seller = h->owner;
        // Drawn before the buyer is tested, so a number beyond the world's stables still uses up
        // one draw.
        const int buyer = rng.uniform(2, 100);
        if (!validstable(world, buyer)) continue;
        const StableRecord& b = world.stables[static_cast<std::size_t>(buyer)];
        // Both tests see the effect of claims made earlier in this loop. The cash must exceed the
        // price: at 5000, a stable with exactly 5000 goes no further.
        if (b.horsecount >= computerclaimlimit || b.cash <= price) continue;
        // The draw stands first in the condition, so it is spent even when the buyer already owns
        // the horse.
        if (rng.uniform(0, 999) != 500 || buyer == seller) continue;

        const std::string sellername =
            validstable(world, seller) ? rtrimmed(world.stables[static_cast<std::size_t>(seller)].name) : "";
        transfer(world, *h, seller, buyer, price);
        claims.push_back({static_cast<int>(p), posts[p], seller, buyer, price});
        appendnews(folder, racenewsstart(theday, code) + sellername + " horse " + rtrimmed(h->name) +
                               " was claimed for " + formatmoney(price) + " by " +
                               padded(world.stables[static_cast<std::size_t>(buyer)].name, 25));
    }

    // The player's ticks, all or none by one test of the cash as the computer claims left it.
    if (!validstable(world, playerstable) || world.stables[playerstable].cash <= price) return claims;
    // The cash was tested once for all the ticks: with 6000 and a price of 5000, two ticked
    // runners both go to the player and leave the cash at -4000.
    for (std::size_t p = 0; p < posts.size(); ++p) {
        if (!ticked[p]) continue;
        HorseRecord* h = runner(p);
        if (!h || h->owner == playerstable) continue;
        const int seller = h->owner;
        transfer(world, *h, seller, playerstable, price);
        claims.push_back({static_cast<int>(p), posts[p], seller, playerstable, price});
        appendnews(folder, racenewsstart(theday, code) + rtrimmed(h->name) + " was claimed for " + formatmoney(price));
    }
    return claims;
}

}  // namespace trevalon
