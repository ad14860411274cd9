/*
 * Pins down the table of race codes, the number that decides a race's title, gait, purse, claiming
 * price, fixed day and entry condition. The tests compare the entry returned by racecodeinfo with
 * the single lookups such as racepurse and claimprice, which must agree with it. Other questions,
 * such as isclosedtohandentry and racepoints, are answered for numbers without an entry too, so
 * they are tested over ranges and at their edges. Codes without an entry give a null pointer from
 * racecodeinfo and showtitle, but an empty title and zero amounts from the others.
 */
#include "season/racecodes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace trevalon;

namespace {

// One expected table row. The card title and the day-view title are kept apart because they differ
// for some codes: 11 is "NW 2 Races/Year" on the card and "NW 2 Races Year PACE" in the day view.
struct CodeCase {
    int code;
    RaceFamily family;
    const char* card;
    const char* show;  // nullptr: no day-view title
    // 2 is pace and 1 is trot. Series, invitationals and the special codes carry 0, even where the
    // title names a gait, so a title containing Trot does not mean that gait is 1.
    int gait;
    std::int32_t purse;
    // The claiming price, 0 for a race that is not a claimer.
    std::int32_t price;
};

// Straight from the game's tables, odd titles and all; every family appears.
const CodeCase cases[] = {
    {1, RaceFamily::claimingrace, "$20000 Claiming", "$20000 Claiming", 2, 9000, 20000},
    {2, RaceFamily::claimingrace, "$30000 Claiming", "$30000 Claiming", 2, 12000, 30000},
    {3, RaceFamily::claimingrace, "$40000 Claiming", "$40000 Claiming", 2, 15000, 40000},
    {4, RaceFamily::claimingrace, "$50000 Claiming", "$50000 Claiming", 2, 18000, 50000},
    {5, RaceFamily::claimingrace, "$75000 Claiming", "$75000 Claiming", 2, 20000, 75000},
    {6, RaceFamily::claimingrace, "$100000 Claiming", "$100000 Claiming", 2, 24000, 100000},
    {7, RaceFamily::claimingrace, "$150000 Claiming", "$150000 Claiming", 2, 28000, 150000},
    {8, RaceFamily::claimingrace, "$200000 Claiming", "$200000 Claiming", 2, 30000, 200000},
    {9, RaceFamily::claimingrace, "$250000 Claiming", "$250000 Claiming", 2, 40000, 250000},
    {101, RaceFamily::claimingrace, "$20000 Claiming Trot", "$20000 Claiming Trot", 1, 9000, 20000},
    {105, RaceFamily::claimingrace, "$75000 Claiming Trot", "$75000 Claiming Trot", 1, 20000, 75000},
    {109, RaceFamily::claimingrace, "$250000 Claiming Trot", "$250000 Claiming Trot", 1, 40000, 250000},
    {10, RaceFamily::openrace, "OPEN PACE", "Open Pace", 2, 45000, 0},
    {110, RaceFamily::openrace, "OPEN TROT", "OPEN Trot", 1, 45000, 0},
    {11, RaceFamily::conditionrace, "NW 2 Races/Year", "NW 2 Races Year PACE", 2, 18000, 0},
    {12, RaceFamily::conditionrace, "NW 4 Races/Year", "NW 4 Races Year PACE", 2, 15000, 0},
    {13, RaceFamily::conditionrace, "NW 2 Races/Life", "NW 2 Races Lifetime PACE", 2, 18000, 0},
    {14, RaceFamily::conditionrace, "NW 4 Races/Life", "NW 4 Races Lifetime PACE", 2, 15000, 0},
    {15, RaceFamily::conditionrace, "NW of $100000/Life", "NW Less than $100k Life PACE", 2, 18000, 0},
    {16, RaceFamily::conditionrace, "NW of $250000/Life", "NW Less than $250k Life PACE", 2, 15000, 0},
    {111, RaceFamily::conditionrace, "NW 2 Races/Year TROT", "NW 2 Races Year TROT", 1, 18000, 0},
    {112, RaceFamily::conditionrace, "NW 4 Races/Year TROT", "NW 4 Races Year TROT", 1, 15000, 0},
    {113, RaceFamily::conditionrace, "NW 2 Races/Life TROT", "NW 2 Races Life TROT", 1, 18000, 0},
    {114, RaceFamily::conditionrace, "NW 4 Races/Life TROT", "NW 4 Races Life TROT", 1, 15000, 0},
    {115, RaceFamily::conditionrace, "NW of $100000/Life TROT", "NW 100k Lifetime TROT", 1, 18000, 0},
    {116, RaceFamily::conditionrace, "NW of $250000/Life TROT", "NW 250k Lifetime TROT", 1, 15000, 0},
    {40, RaceFamily::babyrace, "Baby Pace", "Baby Pace", 2, 10000, 0},
    {140, RaceFamily::babyrace, "Baby Trot", "Baby Trot", 1, 10000, 0},
    {50, RaceFamily::seriesheat, "KMR Pacing Series Heat 1", "KMR Pacing Series Heat 1", 0, 100000, 0},
    {54, RaceFamily::seriesheat, "KMR Pacing Series Heat 5", "KMR Pacing Series Heat 5", 0, 100000, 0},
    {55, RaceFamily::seriesfinal, "KMR Pacing Finals!", "KMR Pacing Finals", 0, 500000, 0},
    {60, RaceFamily::seriesheat, "KMR Baby Racer Heat 1", "KMR Baby Pacer Heat 1", 0, 75000, 0},
    {61, RaceFamily::seriesheat, "KMR Baby Racer Heat 2", "KMR Baby Pacer Heat 2", 0, 75000, 0},
    {62, RaceFamily::seriesfinal, "KMR Baby Racer Championship!", "KMR Baby Pacer Championship", 0, 300000, 0},
    {70, RaceFamily::seriesheat, "KMR Championship Heat 1", "KMR PACE Championship Heat 1", 0, 150000, 0},
    {72, RaceFamily::seriesfinal, "KMR Championship Finals", "KMR PACE Championship Finals", 0, 1000000, 0},
    {80, RaceFamily::seriesheat, "VR Classic Series Heat 1", "VR Classic Series Heat 1", 0, 60000, 0},
    {82, RaceFamily::seriesfinal, "VR Classic Series Finals", "VR Classic Series Finals", 0, 200000, 0},
    {85, RaceFamily::seriesheat, "KMR Trot Series Heat 1", "KMR Trot Series Heat 1", 0, 100000, 0},
    {89, RaceFamily::seriesheat, "KMR Trot Series Heat 5", "KMR Trot Series Heat 5", 0, 100000, 0},
    {90, RaceFamily::seriesfinal, "KMR Trot Finals", "KMR Trot Finals", 0, 500000, 0},
    {91, RaceFamily::seriesheat, "KMR Baby Trot Series Heat 1", "KMR Baby Trot Series Heat 1", 0, 75000, 0},
    {93, RaceFamily::seriesfinal, "KMR Baby Trot Championship", "KMR Baby Trot Championship", 0, 300000, 0},
    {95, RaceFamily::seriesheat, "KMR Trot Championship Heat 2", "KMR Trot Championship Heat 2", 0, 150000, 0},
    {96, RaceFamily::seriesfinal, "KMR Trot Championship Finals", "KMR Trot Championship Finals", 0, 1000000, 0},
    {215, RaceFamily::seriesheat, "June Bug Baby Series Heat 1", "June Bug Baby Series Heat 1", 0, 30000, 0},
    {217, RaceFamily::seriesfinal, "June Bug Baby Finals", "June Bug Baby Finals", 0, 80000, 0},
    {201, RaceFamily::invitational, "Zippy Chippy Classic INV", "Zippy Chippy Classic INV", 0, 150000, 0},
    {203, RaceFamily::invitational, "Adley Varrow Memorial INV", "Adley Varrow Memorial INV", 0, 250000, 0},
    {204, RaceFamily::invitational, "Fountain of Youth INV", "Fountain of Youth INV", 0, 35000, 0},
    {206, RaceFamily::invitational, "Creeky Bones INV", "Creeky Bones Trot INV", 0, 75000, 0},
    {209, RaceFamily::invitational, "Growing Pains INV", "Growing Pains INV", 0, 20000, 0},
    {211, RaceFamily::invitational, "Age Before Beauty Pace INV", "Age Before Beauty Pacer INV", 0, 75000, 0},
    {213, RaceFamily::invitational, "1st Year Blues INV", "1st Year Blues INV", 0, 40000, 0},
    {214, RaceFamily::invitational, "Creeky Bones Pacer INV", "Creeky Bones Pace INV", 0, 75000, 0},
    {218, RaceFamily::invitational, "Trotters Only INV", "Trotters Only", 0, 45000, 0},
    {219, RaceFamily::invitational, "Veterans Club INV", "Veterans Club INV", 0, 60000, 0},
    {222, RaceFamily::invitational, "Lakes Circle Classic INV", "Lakes Circle Classic INV", 0, 80000, 0},
    {18, RaceFamily::titleonly, "Unknown", nullptr, 0, 0, 0},
    {19, RaceFamily::titleonly, "Kestmoor Championship", "Kestmoor Champ Series", 0, 0, 0},
    {999, RaceFamily::trackdark, "", "Track is Dark", 0, 0, 0},
};

}  // namespace

TEST(RaceCodes, TableGivesTitlesGaitPurseAndPrice) {
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        const RaceCodeInfo* info = racecodeinfo(c.code);
        // Has to be an ASSERT, since the lines below read through the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->code, c.code);
        EXPECT_EQ(info->family, c.family);
        EXPECT_EQ(racetitle(c.code), c.card);
        // A missing day-view title is a null pointer, not an empty text. The two titles are
        // independent: code 18 has a card title but no day-view title, while 999 has an empty card
        // title and "Track is Dark" for the day view.
        const std::string* show = showtitle(c.code);
        if (c.show) {
            ASSERT_NE(show, nullptr);
            EXPECT_EQ(*show, c.show);
        } else {
            EXPECT_EQ(show, nullptr);
        }
        EXPECT_EQ(info->gait, c.gait);
        // The purse is checked through the lookup and through the entry, so the two ways of asking
        // cannot drift apart; the price below likewise.
        EXPECT_EQ(racepurse(c.code), c.purse);
        EXPECT_EQ(info->purse, c.purse);
        EXPECT_EQ(claimprice(c.code), c.price);
        EXPECT_EQ(info->claimprice, c.price);
    }
}

TEST(RaceCodes, EveryCodeOfTheSeasonHasAnEntryAndNothingElseDoes) {
    // Written out by hand and not taken from the cases above, which leave out some codes, such as
    // 51 and 202.
    std::set<int> known;
    // Pace and trot codes of the ordinary races come in pairs, 1 with 101 up to 16 with 116.
    for (int c = 1; c <= 16; ++c) known.insert({c, c + 100});
    known.insert({18, 19, 40, 140, 999});
    for (int c : {50, 51, 52, 53, 54, 55, 60, 61, 62, 70, 71, 72, 80, 81, 82, 85, 86, 87, 88, 89, 90, 91,
                  92, 93, 94, 95, 96})
        known.insert(c);
    for (int c = 201; c <= 222; ++c) known.insert(c);
    // Runs past both ends of the table, so that negative numbers, zero, the gaps such as 17 and
    // 200, and numbers above 999 are asked for as well.
    for (int code = -5; code <= 1100; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const bool listed = known.count(code) > 0;
        EXPECT_EQ(racecodeinfo(code) != nullptr, listed);
        // An unknown code is answered with neutral values, so callers of these lookups need no
        // check of their own first.
        if (!listed) {
            EXPECT_EQ(racetitle(code), "");
            EXPECT_EQ(showtitle(code), nullptr);
            EXPECT_EQ(racepurse(code), 0);
            EXPECT_EQ(claimprice(code), 0);
        }
    }
}

TEST(RaceCodes, SeriesAndInvitationalsCarryTheirDayAndSlotAndOthersNone) {
    struct Fixed { int code, day, slot; };
    // Heats of one series share a day and differ by slot: 50 is in slot 5 and 54 in slot 9 of day
    // 190. Finals come on a later day, as 55 does on day 198. No two rows here have both day and
    // slot in common, which a new entry should respect.
    const Fixed fixed[] = {{50, 190, 5},  {54, 190, 9},  {55, 198, 5},  {60, 190, 1},  {62, 198, 3},
                           {71, 190, 4},  {72, 198, 4},  {80, 30, 8},   {82, 38, 6},   {85, 186, 8},
                           {89, 186, 12}, {90, 198, 6},  {92, 187, 9},  {93, 198, 7},  {94, 185, 8},
                           {96, 198, 8},  {216, 92, 9},  {217, 99, 6},  {202, 100, 6}, {205, 156, 6},
                           {213, 9, 6},   {218, 99, 3},  {219, 198, 9}, {220, 51, 3},  {222, 72, 3}};
    for (const auto& f : fixed) {
        SCOPED_TRACE("code " + std::to_string(f.code));
        // Read without a null check, so a code added to this list must have an entry.
        EXPECT_EQ(racecodeinfo(f.code)->day, f.day);
        EXPECT_EQ(racecodeinfo(f.code)->slot, f.slot);
    }
    // Day 0 and slot 0 mean that the code has no fixed place in the season.
    for (int code : {1, 10, 16, 40, 116, 140, 18, 19, 999}) {
        EXPECT_EQ(racecodeinfo(code)->day, 0) << code;
        EXPECT_EQ(racecodeinfo(code)->slot, 0) << code;
    }
}

TEST(RaceCodes, ConditionRacesNameTheirLimit) {
    struct Cond { int code; RaceCondition rule; std::int32_t limit; };
    // The rule says what is counted and the limit where it stops: code 12 is for fewer than 4 wins
    // in the season, 14 for fewer than 4 in the career, and 16 for career prize money below
    // 250000.
    const Cond conds[] = {{11, RaceCondition::seasonwinsbelow, 2},       {12, RaceCondition::seasonwinsbelow, 4},
                          {13, RaceCondition::careerwinsbelow, 2},       {14, RaceCondition::careerwinsbelow, 4},
                          {15, RaceCondition::careerprizebelow, 100000}, {16, RaceCondition::careerprizebelow, 250000}};
    for (const auto& c : conds) {
        // The trot race must carry the same rule and limit as its pace race.
        for (int code : {c.code, c.code + trotcodeoffset}) {
            SCOPED_TRACE("code " + std::to_string(code));
            EXPECT_EQ(racecodeinfo(code)->condition, c.rule);
            EXPECT_EQ(racecodeinfo(code)->conditionlimit, c.limit);
        }
    }
    // An open race and a claimer have no such limit.
    EXPECT_EQ(racecodeinfo(10)->condition, RaceCondition::none);
    EXPECT_EQ(racecodeinfo(5)->condition, RaceCondition::none);
}

TEST(RaceCodes, FamilyTestsFollowTheCodeRanges) {
    for (int code = -1; code <= 1000; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        EXPECT_EQ(isclaimingrace(code), (code >= 1 && code <= 9) || (code >= 101 && code <= 109));
        // Goes by range alone: 150 counts as a trot code though it has no entry. The trot series,
        // such as 85, fall outside the range and are not trot codes in this sense.
        EXPECT_EQ(istrotcode(code), code >= 101 && code <= 199);
        EXPECT_EQ(isbabyrace(code), code == 40 || code == 140);
        EXPECT_EQ(istrackdark(code), code == 999);
        // The checks inside compare with the entry, so they cover only codes that have one; the
        // four above hold for each number in the loop.
        if (const RaceCodeInfo* info = racecodeinfo(code)) {
            // Claiming by code and by family agree, and only claimers have a price.
            EXPECT_EQ(isclaimingrace(code), info->family == RaceFamily::claimingrace);
            EXPECT_EQ(info->claimprice != 0, isclaimingrace(code));
            // Series and invitationals are closed to the hand entry; ordinary races are not.
            const bool fieldchosen = info->family == RaceFamily::seriesheat ||
                                     info->family == RaceFamily::seriesfinal ||
                                     info->family == RaceFamily::invitational;
            // Tested in one direction only, because a code can be closed without belonging to
            // these families: 999 is closed and means a dark track.
            if (fieldchosen) {
                EXPECT_TRUE(isclosedtohandentry(code));
            }
            // A gait other than 0 marks the ordinary races, those that can be entered by hand.
            if (info->gait != 0) {
                EXPECT_FALSE(isclosedtohandentry(code));
            }
            // The trot codes of the ordinary races are the pace codes plus the offset.
            if (info->gait == 1) {
                // Stops the test before the two lines below read through a null pointer, which
                // would happen if a trot race were added without its pace race.
                ASSERT_NE(racecodeinfo(code - trotcodeoffset), nullptr);
                EXPECT_EQ(racecodeinfo(code - trotcodeoffset)->gait, 2);
                EXPECT_EQ(racecodeinfo(code - trotcodeoffset)->family, info->family);
            }
        }
    }
    // The hand entry's ranges, at their edges.
    for (int code : {49, 100, 149, 200}) EXPECT_FALSE(isclosedtohandentry(code)) << code;
    for (int code : {50, 99, 150, 199, 201, 999}) EXPECT_TRUE(isclosedtohandentry(code)) << code;
}

TEST(RaceCodes, PointsForTopFivePlaces) {
    struct Points { int code; int p1, p2, p3, p4, p5; };
    // Three scales: the dearest claimers (8 and 9), the open and the baby races score 10, 7, 5, 3,
    // 1, their trot codes the same; codes from 200 to 222 tested here score double; the rest score
    // nothing, series heats and finals such as 55 and 96 included. The rows 7 and 8, 10 and 11,
    // and 199 and 200 sit on either side of a change of scale.
    const Points table[] = {{8, 10, 7, 5, 3, 1},    {9, 10, 7, 5, 3, 1},    {10, 10, 7, 5, 3, 1},
                            {108, 10, 7, 5, 3, 1},  {109, 10, 7, 5, 3, 1},  {110, 10, 7, 5, 3, 1},
                            {40, 10, 7, 5, 3, 1},   {140, 10, 7, 5, 3, 1},  {201, 20, 14, 10, 6, 2},
                            {215, 20, 14, 10, 6, 2}, {222, 20, 14, 10, 6, 2}, {200, 20, 14, 10, 6, 2},
                            {7, 0, 0, 0, 0, 0},     {107, 0, 0, 0, 0, 0},   {11, 0, 0, 0, 0, 0},
                            {55, 0, 0, 0, 0, 0},    {96, 0, 0, 0, 0, 0},    {199, 0, 0, 0, 0, 0}};
    for (const auto& t : table) {
        SCOPED_TRACE("code " + std::to_string(t.code));
        EXPECT_EQ(racepoints(t.code, 1), t.p1);
        EXPECT_EQ(racepoints(t.code, 2), t.p2);
        EXPECT_EQ(racepoints(t.code, 3), t.p3);
        EXPECT_EQ(racepoints(t.code, 4), t.p4);
        EXPECT_EQ(racepoints(t.code, 5), t.p5);
        // Only places one to five score. Sixth place and place 0 give 0 points even in a race that
        // awards them.
        EXPECT_EQ(racepoints(t.code, 6), 0);
        EXPECT_EQ(racepoints(t.code, 0), 0);
    }
}
