// The whole new game: about 1,600 files written into a fresh folder.
#include "data/fileio.hpp"
#include "data/namelists.hpp"
#include "newgame_fixture.hpp"
#include "season/newgame.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

static void NewGame(benchmark::State& state) {
    std::uint64_t syncs = 0, files = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be destroyed below while the clock is stopped; a plain
        // local would go at the end of the iteration, with the clock running.
        auto folder = std::make_unique<newgametest::GameFolder>();
        ensurenamelists(folder->path());  // the lists the game ships
        Rng rng(seed++);
        // Taken after the name lists are in place, so that only the new game's own syncs are
        // counted.
        std::uint64_t before = syncedfilecount();
        state.ResumeTiming();

        createnewgame(folder->path(), "Benchmark Stables", rng, [](const std::string&) {});

        state.PauseTiming();
        // Both figures are overwritten in each iteration, so the counters show the last game made
        // and not an average.
        syncs = syncedfilecount() - before;
        files = static_cast<std::uint64_t>(std::distance(std::filesystem::directory_iterator(folder->path()),
                                                         std::filesystem::directory_iterator())) - 6;
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["synced"] = static_cast<double>(syncs);
}
BENCHMARK(NewGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A new game over an earlier one: the earlier game's history files are removed first.
static void NewGameOverEarlierGame(benchmark::State& state) {
    newgametest::GameFolder folder;
    ensurenamelists(folder.path());
    std::uint64_t seed = 1;
    Rng first(seed++);
    // Made before the loop with seed 1, so that even the first timed game, with seed 2, finds an
    // earlier one; each later one replaces the game before it.
    createnewgame(folder.path(), "Benchmark Stables", first, [](const std::string&) {});
    for (auto _ : state) {
        Rng rng(seed++);
        createnewgame(folder.path(), "Benchmark Stables", rng, [](const std::string&) {});
    }
}
BENCHMARK(NewGameOverEarlierGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
