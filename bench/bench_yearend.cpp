// The close of the year on a full game: 860 horses whose history files are rolled, a
// retired file of 1500 horses, and every record file rewritten synced.
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "season/yearend.hpp"
#include "worldfixture.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

namespace {

void BM_YearEndFullGame(benchmark::State& state) {
    fixture::TempFolder dir;
    fixture::World w = fixture::makeworld(fixture::fullworld);
    w.state.theday = yearendday;
    std::vector<HorseRecord> retired(1501, w.horses[1]);
    for (auto& h : retired) h.age = 5;
    Rng rng(3);
    for (auto _ : state) {
        state.PauseTiming();
        fixture::writeworld(dir.path(), w);
        saverecords(dir.path() / files::retired, retired);
        writeretiredcount(dir.path(), 1500);
        for (int i = 1; i <= w.state.numhorses; ++i)
            writefileatomic(dir.path() / ("hse" + w.horses[static_cast<std::size_t>(i)].name + ".ddd"),
                            w.horses[static_cast<std::size_t>(i)].name + "\r\nPace, 1 , 2 , 3 \r\n");
        state.ResumeTiming();
        YearEndView v = runyearend(dir.path(), rng);
        benchmark::DoNotOptimize(v.lstRank.data());
    }
}
BENCHMARK(BM_YearEndFullGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
