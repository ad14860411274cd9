/*
 * Pins down the day's race card: which days are dark, which slots carry a fixed race code, how the
 * other slots turn random draws into codes, and how a card is written to disk. Many tests feed a
 * ScriptedRng the exact draws and check the codes and often the draw count, because one extra or
 * lost draw shifts the slots after it. The helper at gives a draw from the middle of a value's
 * bucket: at(6, 4, 8) is 2.5 / 5 = 0.5. Tests on a real Rng compare generators of equal seed
 * instead. Those on CalendarFolder write day files into a scratch folder and read them back.
 */
#include "season/calendar.hpp"

#include "data/fileio.hpp"
#include "data/statefiles.hpp"
#include "scratchfolder.hpp"
#include "season/racecodes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

using namespace trevalon;

namespace {

// The draw that makes uniform(a, b) give v.
double at(int v, int a, int b) { return (v - a + 0.5) / (b - a + 1); }

// GoogleTest builds a new fixture for every test, so no test sees another's day files. Members are
// initialised in the order they are declared, so scratch has to stay above folder, which takes its
// path.
class CalendarFolder : public ::testing::Test {
protected:
    trevalon::testing::ScratchFolder scratch{"trevalon-calendar"};
    fs::path folder = scratch.path();
};

// Builds the expected bytes of a number file, one number to a line. A number from zero up gets a
// blank where a minus sign would stand: 999 becomes " 999 \r\n" and 0 becomes " 0 \r\n".
std::string lines(const std::vector<int>& numbers) {
    std::string s;
    for (int n : numbers) {
        if (n >= 0) s += ' ';
        s += std::to_string(n);
        s += " \r\n";
    }
    return s;
}

// The special days as the calendar lists them, slot by slot.
const std::map<int, std::map<int, int>> specialdays = {
    {9, {{6, 213}}},
    {23, {{6, 211}}},
    {30, {{6, 201}, {8, 80}, {9, 81}}},
    {37, {{6, 212}}},
    {38, {{6, 82}}},
    {50, {{6, 203}}},
    {51, {{3, 220}}},
    {57, {{6, 204}}},
    {65, {{3, 221}}},
    {72, {{3, 222}}},
    {92, {{8, 215}, {9, 216}}},
    {99, {{3, 218}, {6, 217}}},
    {100, {{6, 202}}},
    {107, {{6, 206}}},
    {114, {{6, 207}}},
    {121, {{6, 208}}},
    {128, {{6, 214}}},
    {149, {{6, 210}}},
    {156, {{6, 205}}},
    {163, {{6, 209}}},
    {185, {{8, 94}, {9, 95}}},
    {186, {{8, 85}, {9, 86}, {10, 87}, {11, 88}, {12, 89}}},
    {187, {{8, 91}, {9, 92}}},
    {190, {{1, 60}, {2, 61}, {3, 70}, {4, 71}, {5, 50}, {6, 51}, {7, 52}, {8, 53}, {9, 54}}},
    {198, {{3, 62}, {4, 72}, {5, 55}, {6, 90}, {7, 93}, {8, 96}, {9, 219}}},
};

}  // namespace

// Weeks count from day 1, so a dark day leaves 6 or 0 when divided by 7. Days 1 to 198 hold 28
// whole weeks and two days more, which gives 28 * 2 = 56 dark days. No special day may fall on
// one, since a dark card opens with twelve 999s that would push the fixed races out of the first
// twelve lines.
TEST(Calendar, DarkDaysAreTheSixthAndSeventhOfEachWeek) {
    for (int day : {6, 7, 13, 14, 195, 196, 202, 203, 363, 364}) EXPECT_TRUE(isdarkday(day)) << day;
    for (int day : {1, 5, 8, 12, 15, 190, 194, 197, 198, 199, 365}) EXPECT_FALSE(isdarkday(day)) << day;
    int dark = 0;
    for (int day = 1; day <= 198; ++day) dark += isdarkday(day) ? 1 : 0;
    EXPECT_EQ(dark, 56);
    for (const auto& [day, slots] : specialdays) EXPECT_FALSE(isdarkday(day)) << day;
}

// Walks every slot of the year, so a code fixed on the wrong day fails as surely as a missing one.
// Zero means the slot is not fixed, and a day or slot out of range (day 0, slot 0, slot 13) gives
// zero too instead of throwing.
TEST(Calendar, SpecialDaysFixExactlyTheirSlots) {
    int special = 0;
    for (int day = 1; day <= 365; ++day) {
        const auto it = specialdays.find(day);
        EXPECT_EQ(isspecialday(day), it != specialdays.end()) << day;
        special += isspecialday(day) ? 1 : 0;
        for (int slot = 1; slot <= 12; ++slot) {
            int expected = 0;
            if (it != specialdays.end() && it->second.count(slot)) expected = it->second.at(slot);
            EXPECT_EQ(fixedcode(day, slot), expected) << "day " << day << " slot " << slot;
        }
    }
    EXPECT_EQ(special, 25);
    EXPECT_EQ(fixedcode(0, 6), 0);
    EXPECT_EQ(fixedcode(30, 0), 0);
    EXPECT_EQ(fixedcode(30, 13), 0);
}

// Slots draw from 1 to 12. A draw d picks a + floor(d * count) from the slot's range: for slot 5,
// 0.3 * 4 floors to 1, and 4 + 1 is code 5. Slot 10 takes two draws here, hence 13 for 12 slots.
TEST(Calendar, OrdinaryDayDrawsEverySlotInOrder) {
    ScriptedRng rng({0.65,             // slot 1: k 6 -> baby pace
                     0.0,              // slot 2: 102
                     0.999,            // slot 3: 5
                     at(6, 4, 8),      // slot 4: 6
                     0.3,              // slot 5: 5
                     0.75,             // slot 6: 109
                     0.25,             // slot 7: 7
                     0.85,             // slot 8: k 9 -> open trot
                     0.35,             // slot 9: k 4 -> 9
                     0.6, 0.1,         // slot 10: k 2, so a second draw: 6
                     0.5,              // slot 11: 114
                     0.9});            // slot 12: 16
    EXPECT_EQ(drawcardcodes(2, rng), (std::vector<int>{40, 102, 5, 6, 5, 109, 7, 110, 9, 6, 114, 16}));
    EXPECT_EQ(rng.used(), 13u);
}

// Only day 1 opens with a code from 1 to 6, drawn directly. On day 2 the first slot draws k from 0
// to 9 and gives 40 for k up to 6, otherwise 140, so seven in ten against three in ten.
TEST(Calendar, FirstSlotIsAPaceClaimerOnDayOneAndABabyRaceAfter) {
    ScriptedRng day1({at(4, 1, 6)});
    EXPECT_EQ(drawcardcodes(1, day1)[0], 4);
    ScriptedRng low({0.0});
    EXPECT_EQ(drawcardcodes(1, low)[0], 1);
    ScriptedRng high({0.9999});
    EXPECT_EQ(drawcardcodes(1, high)[0], 6);

    for (int k = 0; k <= 9; ++k) {
        ScriptedRng rng({at(k, 0, 9), 0.0});
        EXPECT_EQ(drawcardcodes(2, rng)[0], k <= 6 ? 40 : 140) << "k " << k;
    }
}

// The tables are indexed by k - 1. Five of the ten values give the 7 code, three the 8, one the 9
// and one the 10, and the open belongs to k 9, not to k 10. Slot 8 carries the same ladder as slot
// 9 with 100 added.
TEST(Calendar, SlotsEightAndNineMostlyTopClaimersSometimesTheOpen) {
    const int slot8[] = {108, 108, 108, 109, 107, 107, 107, 107, 110, 107};
    const int slot9[] = {8, 8, 8, 9, 7, 7, 7, 7, 10, 7};
    for (int k = 1; k <= 10; ++k) {
        //                slot 1..7                              8            9            10..12
        ScriptedRng rng({0, 0, 0, 0, 0, 0, 0, at(k, 1, 10), at(k, 1, 10), 0, 0, 0});
        const auto codes = drawcardcodes(3, rng);
        EXPECT_EQ(codes[7], slot8[k - 1]) << "k " << k;
        EXPECT_EQ(codes[8], slot9[k - 1]) << "k " << k;
    }
}

// k runs from 0 to 3: 0 and 1 give the open, code 10, while 2 and 3 call for a second draw from 6
// to 9. That makes the card cost 12 or 13 draws.
TEST(Calendar, SlotTenDrawsAgainOnlyWhenItIsNotTheOpen) {
    struct Case { int k; int code; std::size_t draws; };
    const Case cases[] = {{0, 10, 12}, {1, 10, 12}, {2, 9, 13}, {3, 9, 13}};
    for (const auto& c : cases) {
        // slot 10 draws k, then (when it is not the open) the claimer 9, then slot 11 and 12.
        std::vector<double> draws(9, 0.0);
        // The nine zeros before this serve slots 1 to 9, so this is the tenth draw, the k of slot
        // 10.
        draws.push_back(at(c.k, 0, 3));
        if (c.k >= 2) draws.push_back(at(9, 6, 9));
        draws.push_back(at(116, 111, 116));
        draws.push_back(at(13, 11, 16));
        ScriptedRng rng(draws);
        const auto codes = drawcardcodes(4, rng);
        EXPECT_EQ(codes[9], c.code) << "k " << c.k;
        // The slots after it take the following draws, so a lost or extra draw shows here.
        EXPECT_EQ(codes[10], 116) << "k " << c.k;
        EXPECT_EQ(codes[11], 13) << "k " << c.k;
        EXPECT_EQ(rng.used(), c.draws) << "k " << c.k;
    }
}

// Slots 1 to 9 are fixed on day 190, so the first draw already belongs to slot 10. In the second
// script 0.9 gives k 3, not the open, and the extra draw picks claimer 7, which makes four draws
// instead of three.
TEST(Calendar, PacingHeatDayDrawsOnlyItsLastThreeSlots) {
    ScriptedRng open({0.0, at(113, 111, 116), at(16, 11, 16)});
    EXPECT_EQ(drawcardcodes(190, open), (std::vector<int>{60, 61, 70, 71, 50, 51, 52, 53, 54, 10, 113, 16}));
    EXPECT_EQ(open.used(), 3u);

    ScriptedRng claimer({0.9, at(7, 6, 9), 0.0, 0.0});
    EXPECT_EQ(drawcardcodes(190, claimer), (std::vector<int>{60, 61, 70, 71, 50, 51, 52, 53, 54, 7, 111, 11}));
    EXPECT_EQ(claimer.used(), 4u);
}

// Slots 3 to 9 are fixed, so the script's third value goes to slot 10 and not to slot 3. Its k is
// 1, the open, which needs no second draw: five slots, five draws.
TEST(Calendar, ChampionshipDayKeepsSlotsOneTwoAndTenToTwelve) {
    ScriptedRng rng({at(8, 0, 9), at(104, 102, 107), at(1, 0, 3), at(112, 111, 116), at(15, 11, 16)});
    EXPECT_EQ(drawcardcodes(198, rng), (std::vector<int>{140, 104, 62, 72, 55, 90, 93, 96, 219, 10, 112, 15}));
    EXPECT_EQ(rng.used(), 5u);
}

// A fixed slot must skip the generator altogether; drawing and throwing the value away would give
// the same codes but a count of 12. The one 0.0 in the script serves the whole card, giving the
// lowest code of each drawn slot and the open in slot 10.
TEST(Calendar, FixedSlotsTakeNoDraw) {
    // Day 30: the invitational and both classic heats; nine slots left to draw.
    ScriptedRng day30({0.0});
    const auto codes30 = drawcardcodes(30, day30);
    EXPECT_EQ(codes30, (std::vector<int>{40, 102, 2, 4, 4, 201, 6, 80, 81, 10, 111, 11}));
    EXPECT_EQ(day30.used(), 9u);

    // Day 186: the trot series heats fill slots 8 to 12, so no open and no condition races.
    ScriptedRng day186({0.0});
    const auto codes186 = drawcardcodes(186, day186);
    EXPECT_EQ(codes186, (std::vector<int>{40, 102, 2, 4, 4, 106, 6, 85, 86, 87, 88, 89}));
    EXPECT_EQ(day186.used(), 7u);

    ScriptedRng day99({0.0});
    const auto codes99 = drawcardcodes(99, day99);
    EXPECT_EQ(codes99[2], 218);
    EXPECT_EQ(codes99[5], 217);
    EXPECT_EQ(day99.used(), 10u);
}

// Darkness adds to the card and does not replace it: 12 entries of 999 come first, then the 12
// codes that the same seed gives with darkness switched off. The draws must still be made, or the
// days drawn afterwards from that generator would differ.
TEST(Calendar, DarkDayPutsTwelveDarkSlotsBeforeAFullDraw) {
    Rng a(77), b(77);
    const auto dark = drawcardcodes(6, a);
    const auto plain = drawcardcodes(6, false, b);
    ASSERT_EQ(dark.size(), 24u);
    ASSERT_EQ(plain.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dark[static_cast<std::size_t>(i)], 999);
    EXPECT_EQ(std::vector<int>(dark.begin() + 12, dark.end()), plain);
    // Both made the same draws: the generators are still in step.
    EXPECT_EQ(a.draw(), b.draw());

    ScriptedRng counted({0.0});
    drawcardcodes(7, counted);
    EXPECT_EQ(counted.used(), 12u);
    // Day 8 goes on with the same generator and is back to 12 entries, the size of a card that is
    // not dark.
    EXPECT_EQ(drawcardcodes(8, counted).size(), 12u);
}

// Both ends are tried: 0 and 366 throw, while 365 is still a valid day.
TEST(Calendar, DaysOutsideTheCalendarAreRefused) {
    Rng rng(1);
    EXPECT_THROW(drawcardcodes(0, rng), std::out_of_range);
    EXPECT_THROW(drawcardcodes(366, rng), std::out_of_range);
    EXPECT_NO_THROW(drawcardcodes(365, rng));
}

TEST(Calendar, SameSeedGivesTheSameCalendar) {
    Rng a(2001), b(2001), c(2002);
    bool differs = false;
    for (int day = 1; day <= 365; ++day) {
        const auto codes = drawcardcodes(day, a);
        EXPECT_EQ(codes, drawcardcodes(day, b)) << day;
        // The short circuit draws from c only until the first card that differs; a and b are drawn
        // on every day.
        differs = differs || codes != drawcardcodes(day, c);
    }
    EXPECT_TRUE(differs);
}

// Sixty seasons give a one-in-ten code ample chances to appear. Passing false for darkness keeps
// cards at 12 codes, so slot - 1 is the right index on any weekday. The sets are indexed by slot,
// with an empty one at 0.
TEST(Calendar, EveryDrawnCodeIsARaceOfItsSlot) {
    const std::set<int> allowed[13] = {
        {},
        {40, 140},
        {102, 103, 104, 105, 106, 107},
        {2, 3, 4, 5},
        {4, 5, 6, 7, 8},
        {4, 5, 6, 7},
        {106, 107, 108, 109},
        {6, 7, 8, 9},
        {107, 108, 109, 110},
        {7, 8, 9, 10},
        {6, 7, 8, 9, 10},
        {111, 112, 113, 114, 115, 116},
        {11, 12, 13, 14, 15, 16},
    };
    const std::set<int> dayone = {1, 2, 3, 4, 5, 6};
    std::set<int> seen[13], seendayone;
    Rng rng(5);
    for (int season = 0; season < 60; ++season) {
        for (int day = 1; day <= 365; ++day) {
            const auto codes = drawcardcodes(day, false, rng);
            for (int slot = 1; slot <= 12; ++slot) {
                const int code = codes[static_cast<std::size_t>(slot - 1)];
                ASSERT_NE(racecodeinfo(code), nullptr) << "day " << day << " slot " << slot;
                EXPECT_FALSE(racetitle(code).empty());
                EXPECT_GT(racepurse(code), 0);
                // Fixed races need a known code, a title and a purse like the others, but they lie
                // outside the slot's drawn range, so the remaining checks leave them out.
                if (fixedcode(day, slot) != 0) continue;
                EXPECT_FALSE(isclosedtohandentry(code));
                const std::set<int>& ok = (day == 1 && slot == 1) ? dayone : allowed[slot];
                EXPECT_TRUE(ok.count(code)) << "day " << day << " slot " << slot << " code " << code;
                (day == 1 && slot == 1 ? seendayone : seen[slot]).insert(code);
            }
        }
    }
    // Every code a slot may carry does turn up.
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(seen[slot], allowed[slot]) << "slot " << slot;
    EXPECT_EQ(seendayone.size(), 6u);  // sixty day-one draws: all six claimers turn up
}

// The file holds the whole 24-line card, yet a reader takes its first twelve lines, which are the
// 999s. The entry file starts as 120 zeros.
TEST_F(CalendarFolder, DarkDayCardHasTwentyFourLinesAndReadsAsTwelveDarkSlots) {
    Rng rng(9), same(9);
    drawcard(folder, 6, rng);
    const auto expected = drawcardcodes(6, same);
    ASSERT_TRUE(fileexists(folder / "day 6.scd"));
    const std::string text = readwholefile(folder / "day 6.scd");
    EXPECT_EQ(text, lines(expected));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    EXPECT_EQ(text.substr(0, 7), " 999 \r\n");
    RaceCard card = readracecard(folder, 6);
    for (int code : card) EXPECT_EQ(code, 999);
    EXPECT_EQ(readwholefile(folder / "sked 6.scd"), lines(std::vector<int>(120, 0)));
}

// The old card is written with 24 lines so that leftovers would show: a redraw that only overwrote
// the start would still count 24 instead of 12. Indexes 5, 7 and 8 are the fixed slots 6, 8 and 9
// of day 30.
TEST_F(CalendarFolder, RedrawReplacesTheCardAndEmptiesTheEntries) {
    // A day just raced: an old card and a full entry file.
    writeracecard(folder, 30, std::vector<int>(24, 999));
    Entries full{};
    for (auto& race : full) race.fill(123);
    writeentries(folder, 30, full);

    Rng rng(30);
    drawcard(folder, 30, false, rng);
    const std::string text = readwholefile(folder / "day 30.scd");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    const RaceCard card = readracecard(folder, 30);
    EXPECT_EQ(card[5], 201);
    EXPECT_EQ(card[7], 80);
    EXPECT_EQ(card[8], 81);
    EXPECT_EQ(readentries(folder, 30), Entries{});
    EXPECT_EQ(readwholefile(folder / "sked 30.scd"), lines(std::vector<int>(120, 0)));
}

// Day 8 is not dark by the week and day 7 is, so each call passes the opposite of what isdarkday
// would say.
TEST_F(CalendarFolder, ExplicitDarknessOverridesTheWeek) {
    // The day end draws a day dark when its card was dark, whatever the week says.
    Rng rng(3);
    drawcard(folder, 8, true, rng);
    for (int code : readracecard(folder, 8)) EXPECT_EQ(code, 999);
    drawcard(folder, 7, false, rng);
    EXPECT_NE(readracecard(folder, 7)[0], 999);
}
