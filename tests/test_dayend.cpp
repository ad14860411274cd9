/*
 * Closing a race day moves the season state on by one, draws a new card for the day just raced and
 * empties its entry file; endraceday then runs the stable upkeep on the new day. The tests build a
 * folder with racedday, call savefile or endraceday, and compare the files with what a second
 * generator of the same seed gives. That comparison holds only if the card takes its draws first
 * and in a fixed order.
 */
#include "raceday/dayend.hpp"

#include "data/gamefiles.hpp"
#include "season/calendar.hpp"
#include "data/textio.hpp"
#include "season/racecodes.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// Gives the layout of the number files byte for byte: a non-negative number gets a leading blank
// in place of a sign, so 5 becomes blank, 5, blank, CR, LF, while -4 starts with its minus.
std::string numberlines(const std::vector<int>& numbers) {
    std::string s;
    for (int n : numbers) {
        if (n >= 0) s += ' ';
        s += std::to_string(n);
        s += " \r\n";
    }
    return s;
}

RaceCard ordinarycard() { return RaceCard{40, 103, 4, 5, 6, 107, 8, 108, 9, 10, 112, 13}; }
RaceCard darkracecard() {
    RaceCard c;
    c.fill(darkcode);
    return c;
}

// A folder on `day` whose entry file for that day is full, as it is after a day's racing.
World racedday(const GameFolder& f, int day) {
    SmallWorld sw;
    // A day the state file cannot hold is put into the window's values after the load.
    bool holdable = day >= 1 && day <= yearendday;
    sw.day = holdable ? day : 5;
    sw.writeto(f);
    // Horse 3 in all 120 posts gives the later check for 120 zeros its meaning; entries that were
    // empty from the start would pass without being cleared.
    Entries e{};
    for (auto& race : e) race.fill(3);
    writeentries(f.path(), sw.day, e);
    World w = loadworld(f.path());
    w.state.theday = day;
    return w;
}

}  // namespace

TEST(DayEnd, MovesTheStateToTheNextDayAndRedrawsTheRacedDayForNextSeason) {
    GameFolder f;
    World w = racedday(f, 5);
    f.write("day 6.scd", " 1 \r\n 2 \r\n 3 \r\n");  // another day's card stays as it is
    SeasonState before = w.state;

    Rng rng(77);
    savefile(f.path(), w, ordinarycard(), rng);

    EXPECT_EQ(w.state.theday, 6) << "the window's own value moves too";
    SeasonState expected = before;
    expected.theday = 6;
    EXPECT_EQ(readstatefile(f.path()), expected);
    EXPECT_EQ(f.read(files::state).substr(0, 5), " 6 \r\n");

    Rng same(77);
    EXPECT_EQ(f.read("day 5.scd"), numberlines(drawcardcodes(5, false, same)));
    EXPECT_EQ(f.read("sked 5.scd"), numberlines(std::vector<int>(120, 0)));
    EXPECT_EQ(f.read("day 6.scd"), numberlines({1, 2, 3}));
    EXPECT_EQ(rng.draw(), same.draw()) << "the redraw makes exactly the draws of one card";
}

// Darkness comes from the card just raced, not from the week: a game's dark days stay its
// dark days season after season.
struct DarkCase {
    int day;
    bool racedcarddark;
};
class DayEndDarkness : public ::testing::TestWithParam<DarkCase> {};

TEST_P(DayEndDarkness, TheRedrawnCardIsDarkExactlyWhenTheRacedOneWas) {
    const DarkCase c = GetParam();
    GameFolder f;
    World w = racedday(f, c.day);
    Rng rng(5);
    savefile(f.path(), w, c.racedcarddark ? darkracecard() : ordinarycard(), rng);

    const std::vector<std::string> lines = splitlines(f.read(racecardname(c.day)));
    // A dark card's file holds 24 codes and an ordinary one 12, while readracecard returns twelve
    // in both cases.
    ASSERT_EQ(lines.size(), c.racedcarddark ? 24u : 12u);
    const RaceCard next = readracecard(f.path(), c.day);
    EXPECT_EQ(darkcard(next), c.racedcarddark);
    if (c.racedcarddark) {
        for (int code : next) EXPECT_EQ(code, darkcode);
    }
}

INSTANTIATE_TEST_SUITE_P(Days, DayEndDarkness,
                         ::testing::Values(DarkCase{6, true}, DarkCase{7, true}, DarkCase{8, false},
                                           DarkCase{13, false}, DarkCase{8, true}));

TEST(DayEnd, ReadsTheRacedCardFromItsFileWhenNotHandedIn) {
    GameFolder f;
    World w = racedday(f, 13);
    writeracecard(f.path(), 13, std::vector<int>(24, darkcode));
    Rng rng(3);
    savefile(f.path(), w, rng);
    EXPECT_TRUE(darkcard(readracecard(f.path(), 13)));
    EXPECT_EQ(readstatefile(f.path()).theday, 14);
}

TEST(DayEnd, ChampionshipDayLeadsToTheCloseOfTheYear) {
    GameFolder f;
    World w = racedday(f, lastraceday);
    f.write("day 199.scd", " 999 \r\n");
    const std::string yearendcard = f.read("day 199.scd");
    Rng rng(11);
    savefile(f.path(), w, ordinarycard(), rng);

    EXPECT_EQ(readstatefile(f.path()).theday, yearendday);
    const RaceCard card = readracecard(f.path(), lastraceday);
    // Races 3 to 9 must carry these seven codes; the range runs from index 2 up to but not
    // including 9.
    EXPECT_EQ(std::vector<int>(card.begin() + 2, card.begin() + 9), (std::vector<int>{62, 72, 55, 90, 93, 96, 219}));
    EXPECT_EQ(f.read("day 199.scd"), yearendcard) << "the close of the year keeps the new game's card";
}

TEST(DayEnd, NoDayEndOutsideTheRaceDays) {
    // The state file cannot hold 0 or 250, so racedday sets them in memory over a folder written
    // for day 5; yearendday goes through the file.
    for (int day : {0, yearendday, 250}) {
        GameFolder f;
        World w = racedday(f, day);
        const auto before = f.snapshot();
        Rng rng(1);
        EXPECT_THROW(savefile(f.path(), w, ordinarycard(), rng), std::out_of_range) << day;
        EXPECT_EQ(w.state.theday, day);
        EXPECT_EQ(f.snapshot(), before) << day;
    }
}

TEST(DayEnd, TheCloseOfADayDrawsTheCardThenRunsTheUpkeepOnTheNewDay) {
    GameFolder f;
    World w = racedday(f, 5);
    w.stables[2].sliders = 1;
    writepaperheader(f.path(), newgamepaperheader);
    // The card's draws come first: make them with a seed, then script a broken slider.
    Rng cardrng(9);
    std::vector<double> draws;
    {
        // Keeps each value the base generator gives while the card is drawn, so the script below
        // can replay that card and then go on with chosen values.
        struct Recording : Rng {
            using Rng::Rng;
            std::vector<double> seen;
            double draw() override { return seen.emplace_back(Rng::draw()); }
        } rec(9);
        drawcardcodes(5, false, rec);
        draws = rec.seen;
    }
    const std::size_t carddraws = draws.size();
    // The upkeep takes the slider's draw before those of the horses, so a value out of place would
    // be read by the wrong check.
    draws.push_back(0.505);  // stable 2's slider breaks with no parts
    for (int h = 1; h <= w.state.numhorses; ++h) draws.push_back(0.9);  // good days, nothing slated
    ScriptedRng rng(draws);
    endraceday(f.path(), w, RecordBook{}, ordinarycard(), rng);

    EXPECT_EQ(readstatefile(f.path()).theday, 6);
    EXPECT_EQ(f.read("day 5.scd"), numberlines(drawcardcodes(5, false, cardrng)));
    EXPECT_GT(rng.used(), carddraws);
    EXPECT_EQ(loadworld(f.path()).stables[2].sliders, 0);
    // The line says day 6, not 5, because the upkeep sees the state after it has moved on.
    EXPECT_EQ(readpaperlines(f.path()).back(), "Day # 6Your Sulky Broke!");
}
