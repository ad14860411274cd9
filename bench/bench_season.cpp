// Days of a seeded game as the season program plays them, on the disk the temporary folder
// lies on: what they cost with every sync made, and with every sync turned into a no-op, and
// what they write. The new game is made once, outside the timing; its own figures are apart.
#include "data/commit.hpp"
#include "data/fileio.hpp"
#include "data/fileiohooks.hpp"
#include "data/namelists.hpp"
#include "data/statefiles.hpp"
#include "play/playday.hpp"
#include "scratchfolder.hpp"
#include "season/newgame.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

using namespace trevalon;
namespace fs = std::filesystem;

namespace {

void copyfolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) fs::copy_file(e.path(), to / e.path().filename());
}

const fs::path& newgamefolder() {
    static testing::ScratchFolder made("trevalon-bench-newgame");
    static bool done = false;
    if (!done) {
        Rng rng;
        startgenerator(made.path(), 7, rng);
        ensurenamelists(made.path());
        createnewgame(made.path(), "Benchmark Stables", rng, {});
        FileCommit::keepgenerator(nullptr);
        done = true;
    }
    return made.path();
}

// range(0): days to play; range(1): 1 with the syncs made, 0 with them skipped.
void BM_SeasonDays(benchmark::State& state) {
    const long days = state.range(0);
    const bool syncs = state.range(1) == 1;
    testing::ScratchFolder folder("trevalon-bench-days");
    std::uint64_t bytes = 0, synccalls = 0;
    long racedays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyfolder(newgamefolder(), folder.path());
        Rng rng;
        const RaceSeeder seeder = startgenerator(folder.path(), std::nullopt, rng);
        detail::setsyncs(syncs);
        const std::uint64_t b0 = byteswritten(), s0 = disksynccount();
        state.ResumeTiming();
        for (long d = 0; d < days; ++d) racedays += playnextday(folder.path(), rng, seeder).raced ? 1 : 0;
        state.PauseTiming();
        bytes += byteswritten() - b0;
        synccalls += disksynccount() - s0;
        detail::setsyncs(true);
        FileCommit::keepgenerator(nullptr);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["MB_written"] = static_cast<double>(bytes) / runs / 1e6;
    state.counters["sync_calls"] = static_cast<double>(synccalls) / runs;
    state.counters["syncs_per_raceday"] = racedays ? static_cast<double>(synccalls) / static_cast<double>(racedays) : 0.0;
}

void BM_NewGameStep(benchmark::State& state) {
    testing::ScratchFolder folder("trevalon-bench-newgamestep");
    std::uint64_t synccalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        ensurenamelists(folder.path());
        Rng rng(7);
        const std::uint64_t s0 = disksynccount();
        state.ResumeTiming();
        createnewgame(folder.path(), "Benchmark Stables", rng, {});
        state.PauseTiming();
        synccalls += disksynccount() - s0;
        state.ResumeTiming();
    }
    state.counters["sync_calls"] = static_cast<double>(synccalls) / static_cast<double>(state.iterations());
}

// A seeded game played to the close of its n-th season, made once for each n and left at rest.
const fs::path& closingfolder(long season) {
    static std::map<long, std::unique_ptr<testing::ScratchFolder>> made;
    auto& slot = made[season];
    if (!slot) {
        slot = std::make_unique<testing::ScratchFolder>("trevalon-bench-close");
        copyfolder(newgamefolder(), slot->path());
        Rng rng;
        const RaceSeeder seeder = startgenerator(slot->path(), std::nullopt, rng);
        for (;;) {
            const SeasonState s = readstatefile(slot->path());
            if (s.theday == yearendday && s.theyear - 2000 == season) break;
            playnextday(slot->path(), rng, seeder);
        }
        FileCommit::keepgenerator(nullptr);
        checkpointfolder(slot->path());
    }
    return slot->path();
}

// range(0): the season whose year is closed. The close as one step, its sync included.
void BM_YearClose(benchmark::State& state) {
    const fs::path& from = closingfolder(state.range(0));
    testing::ScratchFolder folder("trevalon-bench-yearclose");
    std::uint64_t synccalls = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyfolder(from, folder.path());
        Rng rng;
        const RaceSeeder seeder = startgenerator(folder.path(), std::nullopt, rng);
        const std::uint64_t s0 = disksynccount(), b0 = byteswritten();
        state.ResumeTiming();
        const NextDay day = playnextday(folder.path(), rng, seeder);
        state.PauseTiming();
        if (!day.yearclosed) state.SkipWithError("the day played was no close of the year");
        synccalls += disksynccount() - s0;
        bytes += byteswritten() - b0;
        FileCommit::keepgenerator(nullptr);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["sync_calls"] = static_cast<double>(synccalls) / runs;
    state.counters["MB_written"] = static_cast<double>(bytes) / runs / 1e6;
}

}  // namespace

// 30 days, with and without syncs (compare the two times); a whole season with its close,
// with and without syncs; the close of the first and of the tenth season.
BENCHMARK(BM_SeasonDays)->Args({30, 1})->Args({30, 0})->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_SeasonDays)->Args({199, 1})->Args({199, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_YearClose)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NewGameStep)->Unit(benchmark::kMillisecond);
