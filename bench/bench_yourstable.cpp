// Opening the player's stable window on a full world: 2000 horses, 2000 retired horses, every
// trainer, stable and driver, and the day's race card and entries. The window's own drawing
// is not in it; this is what its load reads and builds.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "stable/yourstable.hpp"
#include "worldfixture.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

namespace {

struct FullStable {
    fixture::TempFolder dir;
    FullStable() {
        fixture::World w = fixture::buildworld(dir.path(), fixture::WorldSize{maxhorses, 200, 100, 400, 90});
        std::vector<HorseRecord> retired(1);
        for (int i = 1; i <= maxretired; ++i) retired.push_back(w.horses[static_cast<std::size_t>((i - 1) % 1900 + 1)]);
        saverecords(dir.path() / files::retired, retired, maxretired);
        writeretiredcount(dir.path(), maxretired);
        writeracecard(dir.path(), 1, std::vector<int>(12, 3));
        Entries e{};
        for (std::size_t k = 0; k < e.size(); ++k)
            for (std::size_t p = 0; p < e[k].size(); ++p) e[k][p] = static_cast<int>(k * 10 + p + 1);
        writeentries(dir.path(), 1, e);
    }
};

FullStable& stable() {
    static FullStable s;
    return s;
}

void BM_OpenYourStable(benchmark::State& state) {
    const fs::path& folder = stable().dir.path();
    std::size_t listed = 0;
    for (auto _ : state) {
        YourStable ys;
        ys.folder = folder;
        loadyourstable(ys);
        listed = ys.List2.size() + ys.List4.size();
        benchmark::DoNotOptimize(ys.Label14.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_OpenYourStable)->Unit(benchmark::kMillisecond);

// A pick reads horse.dat again.
void BM_PickHorse(benchmark::State& state) {
    YourStable ys;
    ys.folder = stable().dir.path();
    loadyourstable(ys);
    for (auto _ : state) {
        pickhorse(ys, 0);
        benchmark::DoNotOptimize(ys.figures.lblraces.data());
    }
}
BENCHMARK(BM_PickHorse)->Unit(benchmark::kMillisecond);

}  // namespace
