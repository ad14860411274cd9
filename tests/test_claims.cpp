// Claiming races: the claim boxes of the raceway and the claims settled after the race.
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"
#include "raceday/claims.hpp"
#include "season/world.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace trevalon;

namespace {

using Folder = trevalon::testing::GameFolder;

// The race day that these tests pass to settleclaims, except one that passes 12. It comes back as
// "Day # 5" in the paper and as "sked 5.scd" in the error for a bad post.
constexpr int theday = 5;

// 100 stables, each with a million and five horses; stable 1, the player's, "Kestmoor Farms".
// Horses 1..`horses` named "Horse i", owned by stable 3 until a test says otherwise.
World claimworld(int horses = 10, int stables = 100) {
    // The tests index horses and stables by their number, so the loops below rely on a fresh World
    // already holding an entry at index 0: the first push then lands at index 1.
    World w;
    w.state.theday = theday;
    w.state.theyear = 2001;
    w.state.numhorses = horses;
    w.state.numstables = stables;
    for (int i = 1; i <= stables; ++i) {
        StableRecord s;
        s.id = static_cast<std::int16_t>(i);
        // Names are padded to a fixed 25 characters. A computer buyer's name keeps those trailing
        // spaces at the end of its paper item, so the width matters to the expected text.
        s.name = padded(i == playerstable ? "Kestmoor Farms" : "Stable " + std::to_string(i), 25);
        s.cash = 1'000'000;
        s.horsecount = 5;
        w.stables.push_back(s);
    }
    for (int i = 1; i <= horses; ++i) {
        HorseRecord h;
        h.id = static_cast<std::int16_t>(i);
        h.name = padded("Horse " + std::to_string(i), 20);
        h.owner = 3;
        w.horses.push_back(h);
    }
    return w;
}

// The draw that makes uniform(2, 100) give stable b, and uniform(0, 999) give r.
double buyer(int b) { return (b - 2 + 0.5) / 99.0; }
// The half keeps a draw in the middle of its slot, away from rounding at the edges: roll(500) is
// 0.5005, which scaled by 1000 gives 500.5 and so 500. In the same way buyer(7) is 5.5 / 99, the
// sixth of the 99 values counted from 2.
double roll(int r) { return (r + 0.5) / 1000.0; }

// The draws of a runner that no computer stable claims: buyer 2 (rich, few horses), roll 0.
std::vector<double> noclaims(int runners) {
    // Stable 2 passes the cash and horse count tests, so a runner uses exactly two draws. A buyer
    // turned down earlier would use only one, and the draws of the later runners would shift.
    std::vector<double> d;
    for (int i = 0; i < runners; ++i) {
        d.push_back(buyer(2));
        d.push_back(roll(0));
    }
    return d;
}

// A paper item as it is appended: an empty line first, then the text, with CR LF line ends.
std::string item(const std::string& line) { return "\r\n" + line + "\r\n"; }

// Posts count from 0 and horses from 1, so post p holds horse p + 1. A race with fewer runners
// leaves 0 in the unused posts.
const RacePosts tenhorses{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const ClaimTicks noticks{};

}  // namespace

// ---------------------------------------------------------------------------------------
// The claim boxes

TEST(ClaimBoxes, CaptionsFlagAndEnablingFollowTheRaceCode) {
    World w = claimworld();
    // Horse 4 becomes a free slot but keeps a name. This separates the two rules below: its
    // caption is still shown, while its box cannot be ticked.
    w.horses[4].nextday = static_cast<std::int16_t>(freeslotday);
    w.horses[4].name = padded("Retired", 20);
    const RacePosts posts{1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
    const std::string blanks(20, ' ');

    struct Case {
        int code;
        bool claiming;
    };
    // The codes sit on both sides of the claiming ranges 1 to 9 and 101 to 109: 0, 10 and 110 lie
    // just outside, and 201 shows that the ranges do not repeat for higher hundreds.
    for (const Case c : {Case{1, true}, Case{9, true}, Case{101, true}, Case{109, true}, Case{0, false},
                         Case{10, false}, Case{40, false}, Case{110, false}, Case{55, false}, Case{201, false},
                         Case{999, false}}) {
        SCOPED_TRACE(c.code);
        ClaimBoxes b;
        postclaimboxes(b, w, c.code, posts);
        EXPECT_EQ(b.claimflag, c.claiming ? 1 : 0);
        for (int p = 0; p < 10; ++p) {
            SCOPED_TRACE(p);
            if (!c.claiming) {
                EXPECT_EQ(b.caption[p], "Non claiming race");
                EXPECT_FALSE(b.enabled[p]);
            } else if (p < 4) {
                EXPECT_EQ(b.caption[p], w.horses[static_cast<std::size_t>(posts[p])].name);
                EXPECT_EQ(b.caption[p].size(), 20u);
                EXPECT_EQ(b.enabled[p], p != 3);  // a free slot is never claimed
            } else {
                EXPECT_EQ(b.caption[p], blanks);
                EXPECT_FALSE(b.enabled[p]);
            }
        }
    }
    // A number beyond the horses shows as an empty post.
    EXPECT_EQ(claimboxcaption(1, w, 11), blanks);
    // World holds horses 1 to 10, so 11 is the first number past the end. Both 11 and -1 must be
    // caught before they are used as an index.
    EXPECT_FALSE(claimboxenabled(1, w, 11));
    EXPECT_EQ(claimboxcaption(1, w, -1), blanks);
}

// postclaimboxes clears the ticks, while startclaimboxes refreshes the flag and captions and
// leaves the ticks alone. If the start cleared them too, the player's choices would be lost before
// settleclaims could read them.
TEST(ClaimBoxes, PostingUnticksAndTheRaceStartKeepsTheTicks) {
    const World w = claimworld();
    ClaimBoxes b;
    postclaimboxes(b, w, 3, tenhorses);
    b.ticked[0] = b.ticked[7] = true;

    startclaimboxes(b, w, 3, tenhorses);
    EXPECT_TRUE(b.ticked[0]);
    EXPECT_TRUE(b.ticked[7]);
    EXPECT_EQ(b.claimflag, 1);
    EXPECT_EQ(b.caption[7], padded("Horse 8", 20));

    // The next card is an open race: the flag and the captions do not carry over.
    postclaimboxes(b, w, 10, tenhorses);
    // Posting again is what removes ticks 0 and 7 set above, so a choice made for one race cannot
    // claim a horse in the next.
    EXPECT_EQ(b.ticked, ClaimTicks{});
    EXPECT_EQ(b.claimflag, 0);
    EXPECT_EQ(b.caption[0], "Non claiming race");
}

// ---------------------------------------------------------------------------------------
// Computer claims

// A $40,000 claimer with nine runners, where each runner's draws test one rule.
TEST(ComputerClaims, EachRunnerDrawsABuyerAndOneInAThousandClaims) {
    // The paper exists beforehand with one line in it, so the final comparison also shows that
    // claims are appended and do not replace the text.
    Folder f;
    f.write(files::paper, "Trevalon Raceway News!\r\n");
    World w = claimworld();
    const RacePosts posts{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    // Sets the owner of horse h to stable s. Horses 1 and 2 are left with stable 3.
    auto owner = [&](int h, int s) { w.horses[static_cast<std::size_t>(h)].owner = static_cast<std::int16_t>(s); };
    owner(3, 4);
    owner(4, 5);
    owner(5, 6);
    owner(6, playerstable);
    owner(7, 0);
    owner(8, 12);
    owner(9, 13);
    w.horses[7].nextday = static_cast<std::int16_t>(freeslotday);  // never raced or claimed
    w.horses[8].onproperty = 1;
    // Horse 8 stands on stable 12's property. Claiming it must free a stall there, 2 becoming 3,
    // and clear the horse's onproperty mark.
    w.stables[12].freestalls = 2;
    // Twenty horses is the limit for a computer buyer, and cash must be above the price, not equal
    // to it. Either failure ends the runner's turn after the first draw.
    w.stables[8].horsecount = 20;
    w.stables[9].cash = 40'000;
    w.stables[13].horsecount = 0;  // a count that drifted: never below 0
    // The sale of horse 6 for 40,000 brings the player from -10,000 to 30,000, still below the
    // price when the ticks are looked at.
    w.stables[1].cash = -10'000;   // even with the horse sold, not enough for the player's claims

    // The script lists draws in post order. Posts 0, 3, 4, 5, 7 and 8 take two each and posts 1
    // and 2 take one, which makes the 14 checked below. A rule tested in another order would hand
    // later runners the wrong draws.
    ScriptedRng rng({
        buyer(7), roll(500),    // post 0: stable 7 claims horse 1 from stable 3
        buyer(8),               // post 1: stable 8 has 20 horses, no second draw
        buyer(9),               // post 2: stable 9 has exactly the price, no second draw
        buyer(5), roll(500),    // post 3: stable 5 owns horse 4 already
        buyer(10), roll(499),   // post 4: one short of the claiming draw
        buyer(100), roll(500),  // post 5: stable 100 claims the player's horse 6
                                // post 6: a free slot, no draws
        buyer(11), roll(500),   // post 7: stable 11 claims horse 8, which stood on stable 12's property
        buyer(7), roll(500),    // post 8: stable 7 claims again, from stable 13
        0.999,                  // (not drawn: post 9 is empty)
    });
    // Copied before settling and then edited by hand, so comparing the whole vectors also catches
    // a change to a stable or horse that should have been left alone.
    World expected = w;
    ClaimTicks ticks{};
    ticks[3] = true;  // the player's cash is not above the price: the tick is dropped

    const auto claims = settleclaims(f.path(), w, theday, 3, posts, ticks, rng);
    EXPECT_EQ(rng.used(), 14u);
    // A claim reads post, horse, seller, buyer, price. Stable 7 appears twice, because one claim
    // does not stop a stable from being drawn again in the same race.
    EXPECT_EQ(claims, (std::vector<Claim>{{0, 1, 3, 7, 40000},
                                          {5, 6, 1, 100, 40000},
                                          {7, 8, 12, 11, 40000},
                                          {8, 9, 13, 7, 40000}}));

    auto& es = expected.stables;
    // Two claims at 40,000: cash goes from 1,000,000 to 920,000 and the horse count from 5 to 7.
    es[7].cash = 920'000, es[7].horsepurchases = 80'000, es[7].horsecount = 7;
    es[3].cash = 1'040'000, es[3].sales = 40'000, es[3].horsecount = 4;
    es[100].cash = 960'000, es[100].horsepurchases = 40'000, es[100].horsecount = 6;
    es[1].cash = 30'000, es[1].sales = 40'000, es[1].horsecount = 4;
    es[11].cash = 960'000, es[11].horsepurchases = 40'000, es[11].horsecount = 6;
    es[12].cash = 1'040'000, es[12].sales = 40'000, es[12].horsecount = 4, es[12].freestalls = 3;
    // The count was already 0 when horse 9 was sold, so it stays there while the money is still
    // booked.
    es[13].cash = 1'040'000, es[13].sales = 40'000, es[13].horsecount = 0;
    EXPECT_EQ(w.stables, es);

    auto& eh = expected.horses;
    eh[1].owner = 7;
    eh[6].owner = 100;
    eh[8].owner = 11, eh[8].onproperty = 0;
    eh[9].owner = 7;
    EXPECT_EQ(w.horses, eh);

    // The seller and horse names are trimmed inside the sentence, but the buyer's name keeps its
    // 25 characters, which is why the lines end in spaces.
    EXPECT_EQ(f.read(files::paper),
              "Trevalon Raceway News!\r\n"
              "\r\nDay # 5 -$40000 Claiming: Stable 3 horse Horse 1 was claimed for $40,000 by Stable 7                 \r\n"
              "\r\nDay # 5 -$40000 Claiming: Kestmoor Farms horse Horse 6 was claimed for $40,000 by Stable 100               \r\n"
              "\r\nDay # 5 -$40000 Claiming: Stable 12 horse Horse 8 was claimed for $40,000 by Stable 11                \r\n"
              "\r\nDay # 5 -$40000 Claiming: Stable 13 horse Horse 9 was claimed for $40,000 by Stable 7                 \r\n");
}

// The buyer is drawn from 2 to 100 however many stables there are. With four stables, 5 and 100
// use one draw each, while 4, the last one that exists, goes on to the second draw and loses: 1 +
// 1 + 2 = 4.
TEST(ComputerClaims, ABuyerBeyondTheStablesOfTheWorldDrawsNothingMore) {
    Folder f;
    World w = claimworld(10, 4);
    const World before = w;
    ScriptedRng rng({buyer(5), buyer(100), buyer(4), roll(0)});
    settleclaims(f.path(), w, theday, 1, RacePosts{1, 2, 3}, noticks, rng);
    EXPECT_EQ(rng.used(), 4u);
    EXPECT_EQ(w.stables, before.stables);
    EXPECT_EQ(w.horses, before.horses);
    EXPECT_FALSE(f.exists(files::paper));
}

// Code 9 has a price of 250,000, enough to push the fields below past their limits. They must stop
// at the maximum, since a wrapped value would turn a rich stable into one deep in debt.
TEST(ComputerClaims, MoneyAndCountsSaturateInTheirFields) {
    Folder f;
    World w = claimworld();
    constexpr auto max32 = std::numeric_limits<std::int32_t>::max();
    constexpr auto max16 = std::numeric_limits<std::int16_t>::max();
    w.stables[7].horsepurchases = max32 - 100;
    // One below the limit of 20, so stable 7 may still buy and ends at exactly 20.
    w.stables[7].horsecount = 19;
    w.stables[3].cash = max32 - 5;
    w.stables[3].sales = max32;
    // Selling lowers this count, so it moves down from its maximum, whereas the free stalls, which
    // a sale raises, stay at theirs.
    w.stables[3].horsecount = max16;
    w.horses[1].onproperty = 1;
    w.stables[3].freestalls = max16;
    ScriptedRng rng({buyer(7), roll(500), buyer(2), roll(0)});
    settleclaims(f.path(), w, theday, 9, RacePosts{1, 2}, noticks, rng);
    EXPECT_EQ(w.horses[1].owner, 7);
    EXPECT_EQ(w.stables[7].cash, 750'000);
    EXPECT_EQ(w.stables[7].horsepurchases, max32);
    EXPECT_EQ(w.stables[7].horsecount, 20);
    EXPECT_EQ(w.stables[3].cash, max32);
    EXPECT_EQ(w.stables[3].sales, max32);
    EXPECT_EQ(w.stables[3].horsecount, max16 - 1);
    EXPECT_EQ(w.stables[3].freestalls, max16);
}

// ---------------------------------------------------------------------------------------
// The player's claims

TEST(PlayerClaims, TheCashMustBeAboveThePrice) {
    // For the player the price of 20,000 itself is not enough: 20,001 claims and leaves 1, 20,000
    // does not claim.
    struct Case {
        std::int32_t cash;
        bool claims;
    };
    for (const Case c : {Case{20'001, true}, Case{20'000, false}, Case{19'999, false}, Case{-5'000, false}}) {
        SCOPED_TRACE(c.cash);
        Folder f;
        World w = claimworld();
        w.stables[1].cash = c.cash;
        World expected = w;
        ClaimTicks ticks{};
        ticks[0] = true;
        ScriptedRng rng(noclaims(10));

        const auto claims = settleclaims(f.path(), w, theday, 1, tenhorses, ticks, rng);
        // The computer draws are used up whether or not the player can pay, two for each of the
        // ten runners.
        EXPECT_EQ(rng.used(), 20u);
        if (!c.claims) {
            EXPECT_TRUE(claims.empty());
            EXPECT_EQ(w.stables, expected.stables);
            EXPECT_EQ(w.horses, expected.horses);
            EXPECT_FALSE(f.exists(files::paper));
            continue;
        }
        EXPECT_EQ(claims, (std::vector<Claim>{{0, 1, 3, 1, 20000}}));
        expected.horses[1].owner = 1;
        auto& es = expected.stables;
        es[1].cash = 1, es[1].horsepurchases = 20'000, es[1].horsecount = 6;
        es[3].cash = 1'020'000, es[3].sales = 20'000, es[3].horsecount = 4;
        EXPECT_EQ(w.stables, es);
        EXPECT_EQ(w.horses, expected.horses);
        // The item for a claim by the player names neither seller nor buyer, unlike the item for a
        // computer claim.
        EXPECT_EQ(f.read(files::paper), item("Day # 5 -$20000 Claiming: Horse 1 was claimed for $20,000"));
    }
}

// Cash is compared with the price once, before the first claim, and not again between claims. With
// 25,000 and two ticks at 20,000 both go through: 25,000 - 40,000 = -15,000.
TEST(PlayerClaims, OneCashTestClaimsEveryTickedHorseEvenBelowZero) {
    Folder f;
    World w = claimworld();
    w.stables[1].cash = 25'000;
    w.horses[2].owner = 4;
    w.horses[2].onproperty = 1;
    // Horse 2 leaves stable 4's property, so the free stalls go from 0 to 1. Horse 5 has no such
    // mark, and its seller only gets the money.
    w.stables[4].freestalls = 0;
    ClaimTicks ticks{};
    ticks[1] = ticks[4] = true;
    ScriptedRng rng(noclaims(10));

    settleclaims(f.path(), w, 12, 101, tenhorses, ticks, rng);
    EXPECT_EQ(w.stables[1].cash, -15'000);
    EXPECT_EQ(w.stables[1].horsepurchases, 40'000);
    EXPECT_EQ(w.stables[1].horsecount, 7);
    EXPECT_EQ(w.horses[2].owner, 1);
    EXPECT_EQ(w.horses[2].onproperty, 0);
    EXPECT_EQ(w.stables[4].freestalls, 1);
    EXPECT_EQ(w.stables[4].sales, 20'000);
    EXPECT_EQ(w.stables[4].horsecount, 4);
    EXPECT_EQ(w.horses[5].owner, 1);
    EXPECT_EQ(w.stables[3].sales, 20'000);
    EXPECT_EQ(f.read(files::paper), item("Day # 12 -$20000 Claiming Trot: Horse 2 was claimed for $20,000") +
                                        item("Day # 12 -$20000 Claiming Trot: Horse 5 was claimed for $20,000"));
}

// The player's cash is tested after the computer claims: a computer stable buys the player's
// horse, which pays for the player's claims, among them that same horse bought back.
TEST(PlayerClaims, TicksActOnTheOwnersTheComputerClaimsLeft) {
    // Before the computer claims the player has 5,000, too little for a 20,000 claim. The sale of
    // horse 3 makes it 25,000, so a cash test made too early would drop the ticks.
    Folder f;
    World w = claimworld();
    w.state.numhorses = 9;
    w.horses[9].nextday = static_cast<std::int16_t>(freeslotday);
    w.stables[1].cash = 5'000;
    w.horses[3].owner = 1;  // claimed away by stable 50, then ticked
    w.horses[4].owner = 1;  // the player's own horse, ticked: ignored
    const RacePosts posts{1, 2, 3, 4, 5, 6, 7, 0, 9, 0};
    ClaimTicks ticks{};
    ticks[0] = ticks[2] = ticks[3] = ticks[7] = ticks[8] = true;  // post 7 empty, post 8 a free slot
    // Posts 0 and 1 use four draws, post 2 is claimed by stable 50 with two, and posts 3 to 6 use
    // eight. Posts 7 and 8 draw nothing, giving 14.
    std::vector<double> draws = noclaims(2);
    draws.insert(draws.end(), {buyer(50), roll(500)});
    for (double d : noclaims(4)) draws.push_back(d);
    ScriptedRng rng(draws);

    const auto claims = settleclaims(f.path(), w, theday, 1, posts, ticks, rng);
    EXPECT_EQ(rng.used(), 14u);
    // Computer claims come first in the list, then the player's in post order. Horse 3 therefore
    // appears twice, and its second seller is stable 50, not the player.
    EXPECT_EQ(claims, (std::vector<Claim>{{2, 3, 1, 50, 20000}, {0, 1, 3, 1, 20000}, {2, 3, 50, 1, 20000}}));
    EXPECT_EQ(w.horses[1].owner, 1);
    EXPECT_EQ(w.horses[3].owner, 1);
    EXPECT_EQ(w.horses[4].owner, 1);
    EXPECT_EQ(w.horses[9].owner, 3);
    const StableRecord& player = w.stables[1];
    EXPECT_EQ(player.cash, 5'000 + 20'000 - 40'000);
    EXPECT_EQ(player.sales, 20'000);
    EXPECT_EQ(player.horsepurchases, 40'000);
    // Five horses, less horse 3 sold, plus horses 1 and 3 claimed, make six. The tick on the
    // player's own horse 4 adds nothing.
    EXPECT_EQ(player.horsecount, 6);
    const StableRecord& fifty = w.stables[50];
    EXPECT_EQ(fifty.cash, 1'000'000);
    EXPECT_EQ(fifty.horsepurchases, 20'000);
    EXPECT_EQ(fifty.sales, 20'000);
    EXPECT_EQ(fifty.horsecount, 5);
    EXPECT_EQ(f.read(files::paper),
              item("Day # 5 -$20000 Claiming: Kestmoor Farms horse Horse 3 was claimed for $20,000 by Stable 50                ") +
                  item("Day # 5 -$20000 Claiming: Horse 1 was claimed for $20,000") +
                  item("Day # 5 -$20000 Claiming: Horse 3 was claimed for $20,000"));
}

// ---------------------------------------------------------------------------------------
// Races without claims, and bad data

TEST(Claims, ANonClaimingRaceSettlesNothingAndDrawsNothing) {
    // The world is otherwise ready for claims: ticks in all posts, a player with a million, and a
    // script whose first two draws would claim. Only the race code holds them back.
    for (int code : {0, 10, 13, 40, 55, 110, 201, 999}) {
        SCOPED_TRACE(code);
        Folder f;
        World w = claimworld();
        const World before = w;
        ClaimTicks all;
        all.fill(true);
        ScriptedRng rng({buyer(7), roll(500)});
        EXPECT_TRUE(settleclaims(f.path(), w, theday, code, tenhorses, all, rng).empty());
        EXPECT_EQ(rng.used(), 0u);
        EXPECT_EQ(w.stables, before.stables);
        EXPECT_EQ(w.horses, before.horses);
        EXPECT_FALSE(f.exists(files::paper));
    }
}

// The bad entry comes after a good runner at post 0, for which the scripted draws would make a
// claim. Checking while settling would change horse 1 before the error, so the whole field has to
// be checked first.
TEST(Claims, BadNumbersAreRefusedBeforeAnythingChanges) {
    struct Case {
        const char* what;
        RacePosts posts;
        int badowner;
        // The file the error must name: the day's schedule for a horse number out of range, the
        // horse file for an owner out of range.
        const char* file;
    };
    for (const Case& c : {Case{"horse beyond the count", {1, 2, 11}, 0, "sked 5.scd"},
                          Case{"negative horse", {1, -2}, 0, "sked 5.scd"},
                          Case{"owner beyond the stables", {1, 2}, 101, "horse.dat"},
                          Case{"negative owner", {1, 2}, -1, "horse.dat"}}) {
        SCOPED_TRACE(c.what);
        Folder f;
        World w = claimworld();
        // Zero in the table means that the owner is left as it was. Horse 2 runs at post 1 in the
        // owner cases.
        if (c.badowner != 0) w.horses[2].owner = static_cast<std::int16_t>(c.badowner);
        const World before = w;
        ClaimTicks all;
        all.fill(true);
        ScriptedRng rng({buyer(7), roll(500)});
        try {
            settleclaims(f.path(), w, theday, 1, c.posts, all, rng);
            // Reached only when nothing was thrown. Without it a missing check could slip past the
            // file name test in the handler.
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file);
        }
        EXPECT_EQ(rng.used(), 0u);
        EXPECT_EQ(w.stables, before.stables);
        EXPECT_EQ(w.horses, before.horses);
        EXPECT_FALSE(f.exists(files::paper));
    }
}
