// Race day after race day from a new game, played through the calls the season program
// makes, with what must hold after every day checked against the files themselves.
#include "seasonplay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace trevalon;
using seasonplay::SeasonFolder;

constexpr std::uint64_t fixedseed = 20240611;

// The lines of each history file, by the 20-character name (a missing file counts as none).
std::map<std::string, std::vector<HistoryLine>> historiesof(const fs::path& folder, const World& world) {
    std::map<std::string, std::vector<HistoryLine>> out;
    for (int i = 1; i <= world.state.numhorses; ++i) {
        const std::string name = seasonplay::padded20(world.horses[static_cast<std::size_t>(i)].name);
        if (out.count(name)) continue;
        auto& lines = out[name];
        if (fileexists(folder / historyfilename(name))) lines = readhistory(folder, name).lines;
    }
    return out;
}

class SeasonDays : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SeasonDays, ThirtyDaysFromANewGameKeepEveryFileWholeAndEveryStartCounted) {
    SeasonFolder game;
    const fs::path& folder = game.path();
    Rng rng;
    rng.seed(GetParam());
    seasonplay::newgame(folder, rng);
    // The month is played with day 1's auction recorded as held, so that the new game's free
    // slots stay free and the checks on them below have slots to check; the auction itself is
    // checked season by season in the ten seasons' test.
    writeswitch(folder / files::auctionover, 1);

    World world = loadworld(folder);
    auto histories = historiesof(folder, world);
    int racesrun = 0;
    std::set<int> freeslotsseen;

    for (int played = 0; played < 30; ++played) {
        const int day = world.state.theday;
        const int year = world.state.theyear;
        SCOPED_TRACE("day " + std::to_string(day) + " of " + std::to_string(year));
        ASSERT_GE(day, 1);
        ASSERT_LE(day, lastraceday);
        // The day's entries are all made before its start-up: the hub enters for the days after.
        const Entries entries = readentries(folder, day, world.state.numhorses);
        const RaceCard card = readracecard(folder, day);

        NextDay next = playnextday(folder, rng, generatorseeder);

        EXPECT_EQ(next.day, day);
        EXPECT_EQ(next.year, year);
        ASSERT_TRUE(next.raced) << (next.messages.empty() ? "" : next.messages.back());
        EXPECT_FALSE(next.yearclosed);

        const World after = loadworld(folder);
        EXPECT_EQ(after.state.theday, day + 1) << "the state file names the wrong day";
        EXPECT_EQ(after.state.theyear, year);
        EXPECT_EQ(after.state.stablename, world.state.stablename);
        ASSERT_EQ(after.state.numhorses, world.state.numhorses) << "nothing in a race day adds or drops a horse";
        // Held on day 1; from day 11 on the hub sets it back for next season's day 1.
        EXPECT_EQ(readswitch(folder / files::auctionover), day > 10 ? 0 : 1);

        // Who started where today, by record number.
        std::map<int, int> starts;
        std::set<int> enteredtoday;
        std::map<std::string, std::vector<int>> slotsbyname;  // the slots each name ran in today
        for (int slot = 1; slot <= racesperday; ++slot) {
            SCOPED_TRACE("race " + std::to_string(slot));
            std::vector<int> runners;
            for (int h : entries[static_cast<std::size_t>(slot - 1)]) {
                if (h == 0) continue;
                EXPECT_FALSE(seasonplay::freeslot(world.horses[static_cast<std::size_t>(h)]))
                    << "the free slot " << h << " is entered";
                EXPECT_NE(card[static_cast<std::size_t>(slot - 1)], darkcode) << "horse " << h << " entered on a dark track";
                EXPECT_TRUE(enteredtoday.insert(h).second) << "horse " << h << " is entered twice on one day";
                if (!seasonplay::freeslot(world.horses[static_cast<std::size_t>(h)])) runners.push_back(h);
            }
            const bool chart = fileexists(folder / chartfilename(day, slot));
            // A field of fewer than seven is not raced. A new game's first season has no chart
            // of an earlier season to leave behind.
            if (runners.size() < 7) {
                EXPECT_FALSE(chart) << "a chart for a race of " << runners.size() << " runners";
                continue;
            }
            std::multiset<std::string> starters;
            for (int h : runners) {
                ++starts[h];
                starters.insert(seasonplay::padded20(world.horses[static_cast<std::size_t>(h)].name));
                slotsbyname[seasonplay::padded20(world.horses[static_cast<std::size_t>(h)].name)].push_back(slot);
            }
            ASSERT_TRUE(chart) << "no chart for a race that had starters";
            ++racesrun;
            std::multiset<std::string> charted;
            for (const ChartLine& line : readchartfile(folder, day, slot)) charted.insert(seasonplay::padded20(line.name));
            EXPECT_EQ(charted, starters) << "the chart lists other horses than the entries";
        }

        for (int i = 1; i <= world.state.numhorses; ++i) {
            const HorseRecord& b = world.horses[static_cast<std::size_t>(i)];
            const HorseRecord& a = after.horses[static_cast<std::size_t>(i)];
            const int n = starts.count(i) ? starts[i] : 0;
            if (seasonplay::freeslot(b)) {
                freeslotsseen.insert(i);
                EXPECT_TRUE(seasonplay::freeslot(a)) << "horse " << i << " stopped being a free slot without an auction";
                EXPECT_EQ(a.races, b.races) << "the free slot " << i << " raced";
                EXPECT_EQ(a.careerraces, b.careerraces) << "the free slot " << i << " raced";
                continue;
            }
            EXPECT_EQ(a.races, b.races + n) << "horse " << i << "'s starts this season";
            EXPECT_EQ(a.careerraces, b.careerraces + n) << "horse " << i << "'s lifetime starts";
            EXPECT_EQ(a.name, b.name);
            if (n > 0) {
                EXPECT_EQ(a.nextday, 0) << "horse " << i << " is still entered for a day it has raced";
            }
            EXPECT_TRUE(a.nextday == 0 || a.nextday > day) << "horse " << i << " is entered for the past day " << a.nextday;
        }

        // Each history grew by its horse's starts today, and the new lines name today's races.
        auto grown = historiesof(folder, after);
        for (const auto& [name, lines] : grown) {
            const auto& before = histories[name];
            const auto it = slotsbyname.find(name);
            const std::size_t n = it == slotsbyname.end() ? 0 : it->second.size();
            ASSERT_EQ(lines.size(), before.size() + n) << "the history of " << name;
            for (std::size_t k = 0; k < n; ++k) {
                const HistoryLine& line = lines[before.size() + k];
                EXPECT_EQ(line.day, day) << name;
                EXPECT_NE(std::find(it->second.begin(), it->second.end(), line.race), it->second.end())
                    << name << " has a line for race " << line.race << " it did not run";
            }
        }

        auto faults = seasonplay::readeveryfile(folder);
        ASSERT_TRUE(faults.empty()) << seasonplay::joined(faults);

        world = after;
        histories = std::move(grown);
    }
    EXPECT_EQ(world.state.theday, 31);
    // The checks above were not idle: the month ran hundreds of races and a world with free slots.
    EXPECT_GT(racesrun, 200);
    EXPECT_FALSE(freeslotsseen.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonDays, ::testing::ValuesIn(seasonplay::seeds), seasonplay::seedname);

TEST(SeasonDaysSeeded, OneSeedPlaysToTheSameFolderByteForByte) {
    auto play = [](const fs::path& folder, std::uint64_t seed, int days) {
        Rng rng;
        rng.seed(seed);
        seasonplay::newgame(folder, rng);
        for (int d = 0; d < days; ++d) {
            NextDay next = playnextday(folder, rng, generatorseeder);
            if (!next.raced) return false;
        }
        return true;
    };
    auto snapshot = [](const fs::path& folder) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out[e.path().filename().string()] = readwholefile(e.path());
        return out;
    };
    SeasonFolder first, second, other;
    ASSERT_TRUE(play(first.path(), fixedseed, 6));
    ASSERT_TRUE(play(second.path(), fixedseed, 6));
    const auto a = snapshot(first.path());
    const auto b = snapshot(second.path());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        ASSERT_NE(it, b.end()) << name << " is only in the first folder";
        EXPECT_TRUE(it->second == bytes) << name << " differs";
    }
    // And the seed is what decides: another seed races otherwise.
    ASSERT_TRUE(play(other.path(), fixedseed + 1, 6));
    EXPECT_NE(snapshot(other.path()), a);
}

}  // namespace

namespace {

int freeslots(const World& w) {
    return static_cast<int>(std::count_if(w.horses.begin() + 1, w.horses.end(),
                                          [](const HorseRecord& h) { return h.nextday == 500; }));
}

}  // namespace

// The season program's day 1 is the auction's: played through, it leaves no slot free, and
// the day races on the horses it brought.
TEST(SeasonDayOne, TheDaysPlayHoldsTheAuctionFirst) {
    SeasonFolder game;
    const fs::path& folder = game.path();
    Rng rng;
    rng.seed(fixedseed);
    seasonplay::newgame(folder, rng);
    const World before = loadworld(folder);
    ASSERT_EQ(readswitch(folder / files::auctionover), 0);
    ASSERT_GT(freeslots(before), 0) << "a new game leaves slots for the auction to fill";

    const NextDay next = playnextday(folder, rng, generatorseeder);
    ASSERT_TRUE(next.raced);
    const World after = loadworld(folder);
    EXPECT_EQ(readswitch(folder / files::auctionover), 1);
    EXPECT_EQ(freeslots(after), 0);
    EXPECT_EQ(after.state.numhorses, before.state.numhorses);
    int bought = 0;
    for (int i = 1; i <= after.state.numhorses; ++i)
        if (before.horses[static_cast<std::size_t>(i)].nextday == 500 && after.horses[static_cast<std::size_t>(i)].owner > 0)
            ++bought;
    EXPECT_GT(bought, 0) << "the computer stables buy the new two-year-olds";
}
