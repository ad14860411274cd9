// The active horse list on a full world of 2000 horses: opening it (the files read, the name
// order, the first page) and pressing its column buttons, each press a sort of every horse.
#include "records/horselists.hpp"
#include "records/seriesstandings.hpp"
#include "worldfixture.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

namespace {

struct Game {
    fixture::TempFolder dir;
    Game() {
        fixture::World w = fixture::makeworld({maxhorses, maxtrainers, maxstables, maxdrivers, 90});
        // Career figures spread and tied, so that every order moves the horses.
        Rng rng(7);
        for (std::size_t i = 1; i < w.horses.size(); ++i) {
            w.horses[i].careerwins = static_cast<std::int16_t>(rng.uniform(0, 40));
            w.horses[i].careerprize = static_cast<std::int32_t>(rng.uniform(0, 2000000));
            w.horses[i].points = static_cast<std::int16_t>(rng.uniform(0, 60));
        }
        fixture::writeworld(dir.path(), w);
    }
};

Game& game() {
    static Game g;
    return g;
}

void BM_OpenActiveList(benchmark::State& state) {
    const fs::path& folder = game().dir.path();
    for (auto _ : state) {
        HorseList l = loadactivelist(folder);
        benchmark::DoNotOptimize(l.columns.data());
    }
    state.SetItemsProcessed(state.iterations() * maxhorses);
}
BENCHMARK(BM_OpenActiveList)->Unit(benchmark::kMillisecond);

// The window opened, then every one of its fourteen buttons pressed in turn.
void BM_OpenAndSortActiveListEveryOrder(benchmark::State& state) {
    const fs::path& folder = game().dir.path();
    for (auto _ : state) {
        HorseList l = loadactivelist(folder);
        for (int code = 2; code <= horselistorders(HorseListKind::active); ++code) horselistorder(l, code);
        benchmark::DoNotOptimize(l.columns.data());
    }
}
BENCHMARK(BM_OpenAndSortActiveListEveryOrder)->Unit(benchmark::kMillisecond);

// One button press on an open list, alternating two orders so that each press really sorts.
void BM_ActiveListButtonPress(benchmark::State& state) {
    HorseList l = loadactivelist(game().dir.path());
    int code = 10;
    for (auto _ : state) {
        horselistorder(l, code);
        code = code == 10 ? 1 : 10;
        benchmark::DoNotOptimize(l.columns.data());
    }
}
BENCHMARK(BM_ActiveListButtonPress)->Unit(benchmark::kMicrosecond);

void BM_SeriesStandingsBuild(benchmark::State& state) {
    const fs::path& folder = game().dir.path();
    for (auto _ : state) {
        SeriesStandings s = loadseriesstandings(folder);
        benchmark::DoNotOptimize(s.lst4yearolds.data());
    }
}
BENCHMARK(BM_SeriesStandingsBuild)->Unit(benchmark::kMillisecond);

}  // namespace
