// One race of ten runners from the start to the last runner over the line.
#include "racefixture.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace trevalon;

namespace {

void runrace(benchmark::State& state, bool highspeed) {
    std::uint64_t seed = 1;
    std::int64_t ticks = 0;
    std::int64_t fewest = 0, most = 0;
    for (auto _ : state) {
        // World and start are built inside the timing, so their cost is part of the figure for a
        // race.
        World world = fixture::raceworld();
        Rng rng(seed);
        // The generator and the race's own seeder get the same number, and only then does the seed
        // move on.
        auto race = startrace(world, fixture::racesetup(20, highspeed), rng, fixture::fixedseed(seed++));
        while (!race->over()) benchmark::DoNotOptimize(race->tick(rng).size());
        const std::int64_t t = race->ticks();
        ticks += t;
        // Zero means no race has been counted yet. Races of 900, 850 and 910 ticks leave fewest at
        // 850 and most at 910.
        fewest = fewest == 0 ? t : std::min(fewest, t);
        most = std::max(most, t);
    }
    state.counters["ticks/race"] = benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
    state.counters["fewest_ticks"] = static_cast<double>(fewest);
    state.counters["most_ticks"] = static_cast<double>(most);
}

void BM_RaceTenRunners(benchmark::State& state) { runrace(state, false); }
void BM_RaceTenRunnersHighSpeed(benchmark::State& state) { runrace(state, true); }

}  // namespace

BENCHMARK(BM_RaceTenRunners);
BENCHMARK(BM_RaceTenRunnersHighSpeed);
