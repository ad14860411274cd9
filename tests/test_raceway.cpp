/*
 * Plays race days through the raceway in scratch folders of game files and checks both the state
 * held in memory and the files left behind. The fixture writes a day, loadraceway reads it, and
 * each nextrace press posts a card, starts a watched race or runs on to the next stop; racetick
 * then carries a watched race to its end. Showhorses decides which: set, races run inside the
 * press; clear, each card waits for the player. Results depend on the order of random draws, so
 * generators are seeded or scripted and the seeder is handed to the loader. The last two tests go
 * below and above this, to the dots of a single race and to a whole day played by playraceday.
 */
#include "raceday/raceway.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "play/playday.hpp"
#include "raceday/chartfiles.hpp"
#include "racewayfixture.hpp"
#include "season/racecodes.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::fixture::RacewayDay;
using trevalon::fixture::pressandwatch;
using trevalon::fixture::seedwith;
using trevalon::testing::GameFolder;

namespace {

// Writes the day before loading, since loadraceway reads its state from the folder. The caller's
// generator supplies the track roll and is then reseeded with 11, so tests using this helper share
// the draws that follow the load, whatever seed they passed in.
Raceway openday(const GameFolder& f, Rng& rng, const RacewayDay& day = {}) {
    day.writeto(f.path());
    return loadraceway(f.path(), rng, seedwith(11));
}

// Horse names are compared at their full width of twenty characters, blanks included, so expected
// names must be padded the same way.
std::string name20(int horse) { return padded("Runner " + std::to_string(horse), 20); }

}  // namespace

// Loading fills the day's tables but leaves numrace at 0 and the card blank; it takes a press to
// post race 1.
TEST(RacewayLoad, ReadsTheDayAndPostsNothing) {
    GameFolder f;
    RacewayDay day;
    day.autoadvance = 1;
    Rng rng(4);
    Raceway rw = openday(f, rng, day);
    EXPECT_EQ(rw.Label12, "1");
    EXPECT_EQ(rw.Label13, "FAST");
    EXPECT_EQ(rw.numrace, 0);
    EXPECT_TRUE(rw.firstcall);
    EXPECT_TRUE(rw.Showhorses);
    EXPECT_TRUE(rw.Highspeed);
    EXPECT_EQ(rw.autoadvance, 1);
    EXPECT_EQ(rw.world.state.theday, 5);
    // The race tables count from 1, so index 3 is race 3, and they reach at least index 13, which
    // reads 0. The entries count from 0: dayentries[1][0] is the first post of race 2, horse 11,
    // because the default day deals forty horses ten to a race.
    EXPECT_EQ(rw.racecode[3], 3);
    EXPECT_EQ(rw.racetitle[3], racetitle(3));
    EXPECT_EQ(rw.racepurse[3], racepurse(3));
    EXPECT_EQ(rw.claimprice[3], claimprice(3));
    EXPECT_EQ(rw.claimprice[1], 0);
    EXPECT_EQ(rw.racecode[13], 0);
    EXPECT_EQ(rw.dayentries[1][0], 11);
    EXPECT_EQ(rw.lblviewpast, (std::array<bool, 12>{}));
    EXPECT_EQ(rw.racetype, "");
    EXPECT_EQ(rw.horseinrace[0], "");

    // The track roll is the first draw, made before the generator is seeded.
    Rng same(4);
    EXPECT_EQ(rw.trackroll, same.uniform(0, 99));
    Rng seeded(11);
    // Equal first draws show that the generator was reseeded and that the load drew nothing
    // afterwards.
    EXPECT_EQ(rng.draw(), seeded.draw());
}

// Each case spoils one thing in an otherwise good folder, and the error must name the file at
// fault. Bad contents count like a missing file: code 77 is blamed on the card, and horse 41, one
// past the forty, on the entries.
TEST(RacewayLoad, MissingOrBadFilesAreFileErrors) {
    struct Case {
        const char* what;
        std::function<void(const GameFolder&)> spoil;
        std::string file;
    };
    const std::vector<Case> cases{
        {"no auto-advance switch", [](const GameFolder& f) { std::filesystem::remove(f / files::autoadvance); },
         files::autoadvance},
        {"no record book", [](const GameFolder& f) { std::filesystem::remove(f / files::recordbook); },
         files::recordbook},
        {"no entries", [](const GameFolder& f) { std::filesystem::remove(f / "sked 5.scd"); }, "sked 5.scd"},
        {"an unknown code", [](const GameFolder& f) { writeracecard(f.path(), 5, std::vector<int>(12, 77)); },
         "day 5.scd"},
        {"an entry beyond the horses",
         [](const GameFolder& f) {
             Entries e{};
             e[0][0] = 41;
             writeentries(f.path(), 5, e);
         },
         "sked 5.scd"},
    };
    for (const Case& c : cases) {
        GameFolder f;
        RacewayDay{}.writeto(f.path());
        c.spoil(f);
        Rng rng(1);
        try {
            loadraceway(f.path(), rng, seedwith(1));
            // Reached only when the load did not throw. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), c.file) << c.what;
        }
    }
}

// With Showhorses cleared the press stops at the posted card. Posting changes the raceway in
// memory only, which the equal folder snapshots before and after prove.
TEST(RacewayPress, TheFirstPressPostsRaceOneAndRunsNothing) {
    GameFolder f;
    Rng rng(4);
    Raceway rw = openday(f, rng);
    rw.Showhorses = false;
    auto before = f.snapshot();
    EXPECT_EQ(nextrace(rw, rng), RacewayState::waiting);
    EXPECT_EQ(f.snapshot(), before) << "posting writes nothing";
    EXPECT_EQ(rw.numrace, 1);
    EXPECT_FALSE(rw.firstcall);
    EXPECT_EQ(rw.Label12, "1");
    EXPECT_EQ(rw.Label13, "FAST") << "nothing was run";
    EXPECT_EQ(rw.racetype, racetitle(10));
    EXPECT_EQ(rw.lblpurse, formatmoney(racepurse(10)));
    EXPECT_EQ(rw.horseinrace[0], name20(1));
    EXPECT_EQ(rw.horseinrace[9], name20(10));
    // Owners are shown in thirteen characters: a short name is filled with blanks, and "Stable
    // Number" takes up the full width.
    EXPECT_EQ(rw.theowner[0], "Kestmoor     ");
    EXPECT_EQ(rw.theowner[1], "Stable Number");
    EXPECT_EQ(rw.horraces[0], "0");
    EXPECT_EQ(rw.horprize[0], "$0");
    EXPECT_EQ(rw.hisodds[3], name20(4));
    for (const std::string& o : rw.actualodds) EXPECT_NE(o, "") << "the odds board is up";
    EXPECT_EQ(rw.Claimhorse.caption[0], nonclaimingcaption);
    EXPECT_EQ(rw.Shape1[4], (DotView{9120 + 480, 4200, true}));
    // Horse 1 is on the posted card and loses its entry day; horse 11 runs in race 2, not yet
    // posted, and keeps day 5.
    EXPECT_EQ(rw.world.horses[1].nextday, 0) << "posted horses are no longer entered";
    EXPECT_EQ(rw.world.horses[11].nextday, 5);
}

// Showhorses stays set from the load and no horse is marked to be watched, so nothing stops the
// chain. One press runs all twelve races and the day end, leaving numrace at 13 and the stored day
// at 6.
TEST(RacewayPress, WithDontShowHorsesOnePressRunsTheWholeDay) {
    GameFolder f;
    Rng rng(4);
    Raceway rw = openday(f, rng);
    EXPECT_EQ(nextrace(rw, rng), RacewayState::dayended);
    EXPECT_TRUE(rw.dayended);
    EXPECT_EQ(rw.numrace, 13);
    EXPECT_EQ(rw.Label12, "13");
    EXPECT_EQ(rw.lblviewpast, (std::array<bool, 12>{true, true, true, true, true, true, true, true, true, true,
                                                     true, true}));
    EXPECT_TRUE(rw.List1.empty()) << "nobody watched";
    EXPECT_FALSE(rw.chartwindow);
    EXPECT_EQ(readstatefile(f.path()).theday, 6);
    EXPECT_EQ(readentries(f.path(), 5), Entries{}) << "day 5 is drawn afresh for next season";
    // The card still shows race 12's horses and the timer has nothing left to press.
    EXPECT_EQ(rw.horseinrace[0], name20(31));
    EXPECT_EQ(rw.racetype, racetitle(10));
    EXPECT_EQ(nextrace(rw, rng), RacewayState::dayended);
    EXPECT_EQ(readstatefile(f.path()).theday, 6) << "the day end never runs twice";
}

// Seven starters are the fewest a race is run with. The fields deal horses 1 to 7 to race 1, 8 to
// 13 to race 2, 14 to 23 to race 3, 24 to 33 to race 4 and 34 to 40 to race 12, so each horse
// shows what became of its own race.
TEST(RacewayPress, SevenRunnersRaceAndSixAreSkipped) {
    GameFolder f;
    RacewayDay day;
    day.fields = {7, 6, 10, 10, 0, 0, 0, 0, 0, 0, 0, 7};  // forty horses, each in one race
    Rng rng(4);
    Raceway rw = openday(f, rng, day);
    nextrace(rw, rng);
    EXPECT_TRUE(rw.lblviewpast[0]);
    EXPECT_FALSE(rw.lblviewpast[1]);
    EXPECT_EQ(rw.lblviewpast, (std::array<bool, 12>{true, false, true, true, false, false, false, false, false,
                                                     false, false, true}));
    EXPECT_EQ(readchartfile(f.path(), 5, 1).size(), 7u);
    EXPECT_FALSE(f.exists(chartfilename(5, 2))) << "a skipped race writes no chart";
    EXPECT_EQ(readchartfile(f.path(), 5, 12).size(), 7u);
    EXPECT_TRUE(f.exists(historyfilename(name20(1))));
    EXPECT_FALSE(f.exists(historyfilename(name20(8))));
    // The six of race 2 (horses 8..13) are no longer entered, though they did not run.
    World after = loadworld(f.path());
    for (int h = 8; h <= 13; ++h) EXPECT_EQ(after.horses[static_cast<std::size_t>(h)].nextday, 0) << h;
    // The seven of race 1 started; the six of race 2 did not (the upkeep adds a day to both).
    EXPECT_LT(after.horses[7].dayssincerace, after.horses[8].dayssincerace);
}

// A day with no races still has to end: the press passes all twelve dark races, reveals no
// past-race label and moves the stored day from 5 to 6.
TEST(RacewayPress, ADarkDayEndsAtTheFirstPress) {
    GameFolder f;
    RacewayDay day;
    day.codes.fill(darkcode);
    day.fields.fill(0);
    Rng rng(4);
    Raceway rw = openday(f, rng, day);
    EXPECT_EQ(rw.racetitle[1], "");
    EXPECT_EQ(nextrace(rw, rng), RacewayState::dayended);
    EXPECT_EQ(rw.lblviewpast, (std::array<bool, 12>{}));
    EXPECT_EQ(readstatefile(f.path()).theday, 6);
    EXPECT_EQ(readracecard(f.path(), 5), (RaceCard{999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999}));
}

// A watched horse clears Showhorses by itself, which halts both the chain and the timer until the
// box is ticked again. Race 1 has four runners and is skipped, races 2 to 4 run unseen, and race 5
// waits because horse 39 is in its fifth post.
TEST(RacewayPress, AnAlwaysWatchedRunnerStopsTheChain) {
    GameFolder f;
    RacewayDay day;
    day.autoadvance = 1;
    day.fields[0] = 4;  // race 1 has too few; race 5 holds horses 35..40 and 1..4
    World w = day.world();
    w.horses[39].alwayswatch = 1;
    Entries e = day.entries();
    ASSERT_EQ(e[4][4], 39);
    ASSERT_EQ(e[8][4], 39);
    // Horse 39 would otherwise come up again in race 9 and stop the last press short of the day
    // end.
    e[8][4] = 5;  // and race 9 not
    day.writeto(f.path(), w, e);
    Rng rng(4);
    Raceway rw = loadraceway(f.path(), rng, seedwith(11));
    EXPECT_TRUE(timerfires(rw));
    EXPECT_EQ(nextrace(rw, rng), RacewayState::waiting);
    EXPECT_EQ(rw.numrace, 5);
    EXPECT_TRUE(rw.autoshow);
    EXPECT_FALSE(rw.Showhorses);
    EXPECT_EQ(rw.autoannounce, "Auto showing " + name20(39));
    EXPECT_FALSE(timerfires(rw));
    EXPECT_EQ(rw.lblviewpast, (std::array<bool, 12>{false, true, true, true}));
    for (const std::string& o : rw.actualodds) EXPECT_NE(o, "") << "the player gets the odds";

    // The player watches it: the press starts the race and the ticks run it.
    EXPECT_EQ(nextrace(rw, rng), RacewayState::racing);
    EXPECT_EQ(rw.lblDay, "Day: 5");
    EXPECT_EQ(rw.lblRace, "Race # 5");
    EXPECT_EQ(rw.Label13, trackcondition(rw.trackroll));
    for (int p = 0; p < 10; ++p) EXPECT_TRUE(rw.Shape1[static_cast<std::size_t>(p)].visible);
    EXPECT_EQ(rw.jockeyracing[0].size(), 25u);
    EXPECT_EQ(nextrace(rw, rng), RacewayState::racing) << "a press during the race does nothing";
    int ticks = 0;
    bool quartershown = false;
    RacewayState s = RacewayState::racing;
    // The tick that finishes the race also writes its chart and posts race 6, so the loop ends on
    // waiting with numrace already moved on.
    while (s == RacewayState::racing) {
        s = racetick(rw, rng);
        ++ticks;
        // The times stay on the board after the race, so they count here only while the race still
        // exists; otherwise the final tick could satisfy the check by itself.
        if (rw.race && !rw.tote.lblfq.empty()) quartershown = true;
    }
    EXPECT_TRUE(quartershown) << "the calls reach the board as they happen";
    EXPECT_EQ(readtransfer(f.path()), (ChartChoice{5, 5})) << "the race just run is the chart to show";
    EXPECT_EQ(readchartfile(f.path(), 5, 5).size(), 10u);
    EXPECT_GT(ticks, 100);
    EXPECT_EQ(s, RacewayState::waiting) << "still unticked: race 6 waits for the player";
    EXPECT_EQ(rw.numrace, 6);
    EXPECT_TRUE(rw.lblviewpast[4]);
    EXPECT_TRUE(rw.chartwindow);
    EXPECT_EQ(rw.autoannounce, "");
    EXPECT_FALSE(rw.autoshow);
    EXPECT_TRUE(rw.List1.empty()) << "the posting of race 6 clears the finish list";
    EXPECT_NE(rw.tote.lblfin, "") << "the times stay up until the next race starts";

    // Ticking "Dont Show Horses" again lets the timer go on with the day.
    rw.Showhorses = true;
    EXPECT_TRUE(timerfires(rw));
    EXPECT_EQ(nextrace(rw, rng), RacewayState::dayended);
}

// After a watched race 12 there is no card left to post, yet the day must not end under the
// player. numrace becomes 13 and the raceway waits; only the next press moves the stored day to 6.
TEST(RacewayPress, AnAlwaysWatchedHorseInRaceTwelveStopsTheChainOnceMore) {
    GameFolder f;
    RacewayDay day;
    World w = day.world();
    w.horses[32].alwayswatch = 1;
    Entries e = day.entries();  // races 4, 8 and 12 hold horses 31..40
    ASSERT_EQ(e[11][1], 32);
    // Horse 1 takes the place of horse 32 in races 4 and 8, so the chain has its first stop at
    // race 12.
    e[3][1] = e[7][1] = 1;
    day.writeto(f.path(), w, e);
    Rng rng(4);
    Raceway rw = loadraceway(f.path(), rng, seedwith(11));
    EXPECT_EQ(nextrace(rw, rng), RacewayState::waiting);
    EXPECT_EQ(rw.numrace, 12);
    EXPECT_EQ(pressandwatch(rw, rng), RacewayState::waiting);
    EXPECT_EQ(rw.numrace, 13);
    EXPECT_EQ(rw.Label12, "13");
    EXPECT_EQ(rw.autoannounce, "Auto showing " + name20(32));
    EXPECT_EQ(readstatefile(f.path()).theday, 5);
    EXPECT_EQ(nextrace(rw, rng), RacewayState::dayended);
    EXPECT_EQ(readstatefile(f.path()).theday, 6);
}

// A post may point at a horse record marked free by its nextday. Posting must keep that mark,
// though it sets the other entered horses to 0, and must ignore the name and watch flag still in
// the record. The race is a claimer so that the claim boxes of the free post and its neighbour can
// be compared.
TEST(RacewayCard, PostingLeavesAFreeSlotFree) {
    GameFolder f;
    RacewayDay day;
    day.codes[0] = 1;
    World w = day.world();
    w.horses[3].nextday = static_cast<std::int16_t>(freeslotday);
    w.horses[3].name = padded("Retired", 20);
    w.horses[3].alwayswatch = 1;
    day.writeto(f.path(), w, day.entries());
    Rng rng(4);
    Raceway rw = loadraceway(f.path(), rng, seedwith(11));
    rw.Showhorses = false;
    nextrace(rw, rng);
    EXPECT_EQ(rw.world.horses[3].nextday, freeslotday);
    EXPECT_EQ(rw.world.horses[2].nextday, 0);
    EXPECT_EQ(rw.horseinrace[2], std::string(20, ' ')) << "a free slot shows as an empty post";
    EXPECT_EQ(rw.theowner[2], std::string(13, ' '));
    EXPECT_FALSE(rw.autoshow) << "nor is it watched";
    EXPECT_EQ(rw.Claimhorse.caption[2], std::string(20, ' '));
    EXPECT_FALSE(rw.Claimhorse.enabled[2]);
    EXPECT_TRUE(rw.Claimhorse.enabled[1]);
}

TEST(RacewayCard, TheOddsBoardKeepsTiesInPostOrderAndGivesEmptyPostsOdds) {
    GameFolder f;
    RacewayDay day;
    day.fields[0] = 7;
    World w = day.world();
    auto rate = [&](int h, int speed, int wins) {
        HorseRecord& r = w.horses[static_cast<std::size_t>(h)];
        r.speed = static_cast<std::int16_t>(speed);
        r.acceleration = 0;
        r.stamina = 0;
        // Each win counts one point in the rating: speed 40 with 10 wins gives 50, a tie with
        // posts 0 and 2.
        r.wins = static_cast<std::int16_t>(wins);
        r.form = 0;
    };
    // Ratings by post: 50, 70, 50, 90, 10, 50 (speed 40 and 10 wins), 60; three empty posts.
    rate(1, 50, 0);
    rate(2, 70, 0);
    rate(3, 50, 0);
    rate(4, 90, 0);
    rate(5, 10, 0);
    rate(6, 40, 10);
    rate(7, 60, 0);
    day.writeto(f.path(), w, day.entries());
    // Loading draws as well, so it gets its own generator and the ten scripted draws are left
    // whole for the odds board.
    Rng load(4);
    Raceway rw = loadraceway(f.path(), load, seedwith(11));
    // The card has to wait for the player: a press that ran the day would draw far beyond the ten
    // scripted values.
    rw.Showhorses = false;
    // The odds board seeds (nothing, here) and then draws once per post: 0 adds nothing, .5 adds 1.
    rw.seeder = [](Rng&) {};
    ScriptedRng rng({0, .5, 0, 0, 0, .5, 0, .99, .99, 0});
    nextrace(rw, rng);
    // The rating is held by post and without the draw. In sorted order the first seven start at
    // odds of 2 to 8; the .5 draws lift the second, post 1, from 3 to 4 and the sixth, post 5,
    // from 7 to 8. Post 1 therefore shows the same 4 / 1 as post 6, ranked third.
    EXPECT_EQ(rw.oddsrating, (std::array<int, 10>{50, 70, 50, 90, 10, 50, 60, 0, 0, 0}));
    // Sorted: 90 (post 3), 70 (1), 60 (6), 50 (0), 50 (2), 50 (5), 10 (4), then the empty posts.
    EXPECT_EQ(rw.actualodds, (std::array<std::string, 10>{" 5 / 1", " 4 / 1", " 6 / 1", " 2 / 1", " 8 / 1",
                                                          " 8 / 1", " 4 / 1", " 12 / 1", " 12 / 1", " 11 / 1"}));
    // Ten draws for seven runners: empty posts use one each too, and dropping them would shift the
    // draws that follow.
    EXPECT_EQ(rng.used(), 10u);
    EXPECT_EQ(padded(rw.sorted[0].name, 20), name20(4));
    EXPECT_EQ(padded(rw.sorted[5].name, 20), name20(6));
}

// A tick made on the posted card is acted on only once the race has been run. Posting race 2 then
// clears the ticks, so a claim cannot carry over to another horse in the same post.
TEST(RacewayCard, ClaimBoxesAreCaptionedAndTheTickedClaimIsSettledAfterTheRace) {
    GameFolder f;
    RacewayDay day;
    day.codes[0] = 1;  // a $20000 claimer first
    World w = day.world();
    // Enough cash to cover the $20000 price, so the claim can go through.
    w.stables[1].cash = 100000;
    day.writeto(f.path(), w, day.entries());
    Rng rng(4);
    Raceway rw = loadraceway(f.path(), rng, seedwith(11));
    rw.Showhorses = false;
    nextrace(rw, rng);
    EXPECT_EQ(rw.Claimhorse.claimflag, 1);
    EXPECT_EQ(rw.Claimhorse.caption[1], name20(2));
    rw.Claimhorse.ticked[1] = true;
    EXPECT_EQ(pressandwatch(rw, rng), RacewayState::waiting);
    EXPECT_EQ(rw.world.horses[2].owner, 1);
    EXPECT_EQ(rw.world.stables[1].horsepurchases, claimprice(1));
    EXPECT_EQ(rw.Claimhorse.caption[1], nonclaimingcaption) << "race 2 is not a claimer";
    EXPECT_EQ(rw.Claimhorse.ticked, ClaimTicks{});
    // The claim may stand on any line of the paper. The name is trimmed because its padding would
    // otherwise sit between it and "was claimed".
    bool news = false;
    for (const std::string& line : readpaperlines(f.path()))
        news = news || line.find(trimmed(name20(2)) + " was claimed for " + formatmoney(claimprice(1))) !=
                           std::string::npos;
    EXPECT_TRUE(news);
}

// A claimer of six runners will not be run: its card says so and takes no claim; the skip
// itself is as before. A card of seven says nothing and takes claims.
TEST(RacewayCard, ACardOfTooFewStartersSaysItWillNotBeRunAndTakesNoClaim) {
    GameFolder f;
    RacewayDay day;
    day.codes[0] = 1;
    day.codes[1] = 1;
    day.fields = {6, 7, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0};
    World w = day.world();
    w.stables[1].cash = 100000;
    day.writeto(f.path(), w, day.entries());
    Rng rng(4);
    Raceway rw = loadraceway(f.path(), rng, seedwith(11));
    rw.Showhorses = false;
    nextrace(rw, rng);
    ASSERT_EQ(rw.numrace, 1);
    EXPECT_FALSE(racewillrun(rw));
    EXPECT_EQ(rw.lblnotrun, notruntext);
    EXPECT_EQ(rw.Claimhorse.claimflag, 1);
    EXPECT_EQ(rw.Claimhorse.caption[0], name20(1));
    EXPECT_EQ(rw.Claimhorse.enabled, (std::array<bool, 10>{}));
    EXPECT_EQ(pressandwatch(rw, rng), RacewayState::waiting);
    EXPECT_FALSE(f.exists(chartfilename(5, 1))) << "the race is skipped as before";
    ASSERT_EQ(rw.numrace, 2);
    EXPECT_TRUE(racewillrun(rw));
    EXPECT_EQ(rw.lblnotrun, "");
    EXPECT_EQ(rw.Claimhorse.enabled, (std::array<bool, 10>{true, true, true, true, true, true, true}));
    // A free slot among seven leaves six starters.
    rw.world.horses[8].nextday = static_cast<std::int16_t>(freeslotday);
    postcard(rw, rng);
    EXPECT_FALSE(racewillrun(rw));
    EXPECT_EQ(rw.lblnotrun, notruntext);
}

// A label works only after its race has been run; a refused click writes no transfer file, and
// index 12 lies past the twelve labels. Both clicks pass their choice on through a file.
TEST(RacewayClicks, TheViewPastLabelsAndTheHorseNames) {
    GameFolder f;
    Rng rng(4);
    Raceway rw = openday(f, rng);
    EXPECT_FALSE(viewpast(rw, 0)) << "hidden until its race is run";
    EXPECT_FALSE(f.exists(files::transfer));
    rw.Showhorses = false;
    nextrace(rw, rng);
    pressandwatch(rw, rng);
    pressandwatch(rw, rng);
    EXPECT_TRUE(viewpast(rw, 1));
    // Labels count from 0 and charts from 1, so label 1 asks for day 5, race 2.
    EXPECT_EQ(readtransfer(f.path()), (ChartChoice{5, 2}));
    EXPECT_FALSE(viewpast(rw, 12));
    EXPECT_TRUE(horseclick(rw, 3));
    // Two races have been run, so race 3 with horses 21 to 30 is posted, and its fourth post is
    // horse 24.
    EXPECT_EQ(f.read(files::pass), name20(24));
}

// Watching must not alter the outcome: ticking through a race and running it inside one press have
// to take the same draws in the same order.
TEST(RacewayWatching, AWatchedRaceGivesWhatAnUnwatchedOneGives) {
    // Race 2 holds an always-watched horse in both folders, so both stop there with the same
    // draws behind them; only the way race 1 was run differs.
    RacewayDay day;
    World w = day.world();
    w.horses[15].alwayswatch = 1;
    GameFolder watched, unwatched;
    day.writeto(watched.path(), w, day.entries());
    day.writeto(unwatched.path(), w, day.entries());
    Rng rng1(9), rng2(9);
    Raceway a = loadraceway(watched.path(), rng1, seedwith(3));
    Raceway b = loadraceway(unwatched.path(), rng2, seedwith(3));
    a.Showhorses = false;
    nextrace(a, rng1);          // race 1 posted, with odds
    b.Showhorses = false;
    nextrace(b, rng2);
    b.Showhorses = true;        // and race 1 runs inside the press
    EXPECT_EQ(pressandwatch(a, rng1), RacewayState::waiting);
    EXPECT_EQ(nextrace(b, rng2), RacewayState::waiting);
    EXPECT_EQ(a.numrace, 2);
    EXPECT_EQ(b.numrace, 2);
    // The snapshots compare what was saved; the checks after them compare the records and the
    // board in memory.
    EXPECT_EQ(watched.snapshot(), unwatched.snapshot());
    EXPECT_EQ(a.world.horses, b.world.horses);
    EXPECT_EQ(a.world.stables, b.world.stables);
    EXPECT_EQ(a.world.drivers, b.world.drivers);
    EXPECT_EQ(a.tote, b.tote);
    // An equal next draw shows that neither way consumed more random numbers than the other, which
    // would make later races differ.
    EXPECT_EQ(rng1.draw(), rng2.draw());
}

// Closing has to finish the day exactly as the player would have by pressing on, from a waiting
// card, from the middle of a race or with a claim ticked. Files are compared whole, name and
// contents.
TEST(RacewayClose, ClosingMidDayRunsTheRestOfTheDayOnceAsPressingThroughWould) {
    RacewayDay day;
    World w = day.world();
    w.horses[5].alwayswatch = 1;  // in race 1 (horses 1..10) and race 5 (horses 1..10 again)
    w.stables[1].cash = 100000;
    day.codes[4] = 2;  // race 5 a claimer
    using Steps = std::function<void(Raceway&, Rng&)>;
    // Horse 5 also runs in race 9, and a stop leaves the box unticked, so several presses may be
    // needed; the loop goes on until the day end is reported.
    auto pressthrough = [](Raceway& rw, Rng& rng) {
        while (pressandwatch(rw, rng) != RacewayState::dayended) {
        }
    };
    auto close = [](Raceway& rw, Rng& rng) { closeraceway(rw, rng); };
    // Race 1 posted; the watched horse has unticked "Dont Show Horses".
    Steps posted = [](Raceway& rw, Rng& rng) { ASSERT_EQ(nextrace(rw, rng), RacewayState::waiting); };
    // Race 1 on the oval, 300 ticks in.
    Steps onoval = [posted](Raceway& rw, Rng& rng) {
        posted(rw, rng);
        ASSERT_EQ(nextrace(rw, rng), RacewayState::racing);
        for (int t = 0; t < 300; ++t) ASSERT_EQ(racetick(rw, rng), RacewayState::racing);
    };
    // Race 1 watched, the box ticked again and the chain on to race 5, which stops it again;
    // its claim box ticked.
    Steps chained = [posted](Raceway& rw, Rng& rng) {
        posted(rw, rng);
        pressandwatch(rw, rng);
        rw.Showhorses = true;
        ASSERT_EQ(nextrace(rw, rng), RacewayState::waiting);
        ASSERT_EQ(rw.numrace, 5);
        rw.Claimhorse.ticked[1] = true;
    };
    struct Way {
        const char* what;
        int group;  // ways of one group must leave the same folder
        Steps before;
        Steps finish;
    };
    // Order matters within a group: the first way sets the expected folder, so the pressed-through
    // day comes before the closed ones measured against it.
    const std::vector<Way> ways{
        {"race 1 posted, pressed through", 1, posted, pressthrough},
        {"race 1 posted, closed", 1, posted, close},
        {"race 1 on the oval, closed", 1, onoval, close},
        {"race 5 posted, pressed through", 2, chained, pressthrough},
        {"race 5 posted, closed", 2, chained, close},
    };
    std::map<int, std::map<std::string, std::string>> expected;
    for (const Way& way : ways) {
        GameFolder f;
        day.writeto(f.path(), w, day.entries());
        Rng rng(21);
        Raceway rw = loadraceway(f.path(), rng, seedwith(5));
        way.before(rw, rng);
        way.finish(rw, rng);
        EXPECT_TRUE(rw.dayended) << way.what;
        EXPECT_EQ(readstatefile(f.path()).theday, 6) << way.what;
        auto files = f.snapshot();
        if (!expected.count(way.group))
            expected[way.group] = files;
        else
            EXPECT_EQ(files, expected[way.group]) << way.what;
        // A second close runs nothing.
        closeraceway(rw, rng);
        EXPECT_EQ(f.snapshot(), files) << way.what;
    }
    // Were the two groups equal, the claim would have left no trace and group 2 would prove
    // nothing about it.
    EXPECT_NE(expected[1], expected[2]) << "the claim and the chain made a different day";
}

// Runs races tick by tick and asks whether the middle of each dot lies on the track, so a fault in
// the path shows up at the very tick it happens.
TEST(RacewayOval, EveryDotRunsOnTheDrawnTrack) {
    // Two speed settings with six seeds give twelve races; odd seeds take the setup for 20 and
    // even seeds the one for 120.
    for (bool highspeed : {false, true})
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            World w = fixture::raceworld();
            Rng rng(seed);
            auto race = startrace(w, fixture::racesetup(seed % 2 ? 20 : 120, highspeed), rng, seedwith(seed));
            ASSERT_TRUE(race);
            while (!race->over()) {
                race->tick(rng);
                for (const Dot& d : race->dots()) {
                    // Posts without a runner and dots already finished are left out, as are dots
                    // whose top is 2280 or less.
                    if (!d.runner || d.finished || d.top <= 2280) continue;
                    ASSERT_TRUE(ontrack(d.left + dotwidth / 2, d.top + dotheight / 2))
                        << "seed " << seed << " high speed " << highspeed << " at " << d.left << "," << d.top
                        << " section " << d.section << " lane " << d.lane << " tick " << race->ticks();
                }
            }
        }
    // Two points that must be refused, so an ontrack that accepted everything would fail here.
    EXPECT_FALSE(ontrack(7500, 3600)) << "the infield";
    EXPECT_FALSE(ontrack(7500, 300)) << "beyond the top straight";
}

// Covers the whole day in one call: the hub makes entries for coming days, the raceway runs day 5
// and the day end moves the stored day to 6.
TEST(PlayRaceDay, PlaysTheHubTheRacewayAndTheDayEnd) {
    GameFolder f;
    RacewayDay day;
    World w = day.world();
    for (HorseRecord& h : w.horses) h.nextday = 0;  // free to be entered for the coming days
    day.writeto(f.path(), w, day.entries());
    // The coming days get full cards but no entries, so any horse found there afterwards was
    // entered during the call.
    for (int d = 6; d <= 12; ++d) {
        writeracecard(f.path(), d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        writeentries(f.path(), d, Entries{});
    }
    Rng rng(8);
    PlayedDay played = playraceday(f.path(), rng, seedwith(2));
    EXPECT_TRUE(played.raced);
    EXPECT_EQ(played.day, 5);
    EXPECT_EQ(readstatefile(f.path()).theday, 6);
    int entered = 0;
    for (int d = 6; d <= 10; ++d)
        for (const auto& race : readentries(f.path(), d))
            for (int h : race) entered += h > 0;
    EXPECT_GT(entered, 0) << "the computer entries of the hub ran";

    // Day 1 before the auction: the hub keeps racing closed and nothing is played.
    GameFolder auction;
    RacewayDay first;
    first.day = 1;
    first.writeto(auction.path());
    // Written after the rest of the folder, so the 0 is what the hub finds. The refusal must also
    // leave the stored day at 1.
    writeswitch(auction / files::auctionover, 0);
    Rng rng2(8);
    EXPECT_FALSE(playraceday(auction.path(), rng2, seedwith(2)).raced);
    EXPECT_EQ(readstatefile(auction.path()).theday, 1);
}
