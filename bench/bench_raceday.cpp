// A whole race day nobody watches, on the world a new game makes: the twelve races of the
// day's card started, run and settled, with every chart, history line, heat list, news item
// and the horse and stable files each race writes.
#include "data/fileio.hpp"
#include "data/namelists.hpp"
#include "data/statefiles.hpp"
#include "newgame_fixture.hpp"
#include "raceday/settlement.hpp"
#include "season/newgame.hpp"
#include "season/world.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

namespace {

// `settled` false runs the same races without settling them, to show what the settlement costs.
void raceday(benchmark::State& state, bool settled) {
    newgametest::GameFolder folder;
    ensurenamelists(folder.path());
    Rng makerng(2001);
    createnewgame(folder.path(), "Benchmark Stables", makerng, [](const std::string&) {});
    // Day 2, the first day raced: the new game has already made its entries.
    World start = loadworld(folder.path());
    start.state.theday = 2;
    const RaceCard card = readracecard(folder.path(), 2);
    const Entries entries = readentries(folder.path(), 2, start.state.numhorses);
    const RecordBook startbook = readrecordbook(folder.path());

    std::uint64_t seed = 1;
    int races = 0, finishers = 0;
    const std::uint64_t waits = disksynccount(), synced = syncedfilecount();
    for (auto _ : state) {
        state.PauseTiming();
        World world = start;
        RecordBook book = startbook;
        Rng rng(seed);
        races = finishers = 0;
        state.ResumeTiming();

        for (int slot = 1; slot <= racesperday; ++slot) {
            RaceSetup setup;
            setup.day = 2;
            setup.racenumber = slot;
            setup.racecode = card[static_cast<std::size_t>(slot - 1)];
            setup.entries = entries[static_cast<std::size_t>(slot - 1)];
            setup.trackroll = 10;
            const std::uint64_t raceseed = seed * 100 + static_cast<std::uint64_t>(slot);
            auto race = startrace(world, setup, rng, [raceseed](Rng& r) { r.seed(raceseed); });
            if (!race) continue;
            ++races;
            if (settled) {
                const SettledRace done = settlerace(folder.path(), world, book, *race, ClaimTicks{}, rng, true);
                finishers += static_cast<int>(done.finishers.size());
            } else {
                finishers += static_cast<int>(race->runnercount());
                runtofinish(*race, rng, {});
            }
        }
        ++seed;
    }
    state.counters["races"] = races;
    state.counters["finishers"] = finishers;
    // Per day: how often the disk was waited for, and how many files it made durable.
    state.counters["syncs"] =
        benchmark::Counter(static_cast<double>(disksynccount() - waits), benchmark::Counter::kAvgIterations);
    state.counters["synced_files"] =
        benchmark::Counter(static_cast<double>(syncedfilecount() - synced), benchmark::Counter::kAvgIterations);
}

void BM_RaceDayUnwatched(benchmark::State& state) { raceday(state, true); }
void BM_RaceDayRacesOnly(benchmark::State& state) { raceday(state, false); }

}  // namespace

BENCHMARK(BM_RaceDayUnwatched)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RaceDayRacesOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
