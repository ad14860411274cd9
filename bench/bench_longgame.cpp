// One seeded game played on for forty seasons in one process, as the season program plays it:
// seasons 1, 20 and 40 are timed, with what each writes and the most memory the process holds
// while it runs. A game that is played for years must cost the same in its fortieth season as
// in its first. The seasons between are played untimed. The folder lies in memory where the
// machine has it, so the figures are the game's own work rather than the disk's.
#include "data/commit.hpp"
#include "data/fileio.hpp"
#include "data/namelists.hpp"
#include "play/playday.hpp"
#include "scratchfolder.hpp"
#include "season/newgame.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

using namespace trevalon;

namespace {

// The process's peak resident memory since the last reset, in bytes (Linux; 0 elsewhere).
std::uint64_t peakresident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}
void resetpeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct LongGame {
    testing::ScratchFolder folder{"trevalon-bench-longgame", testing::fastscratch()};
    Rng rng;
    RaceSeeder seeder;
    int closed = 0;  // seasons played to their close

    LongGame() {
        seeder = startgenerator(folder.path(), 5, rng);
        ensurenamelists(folder.path());
        createnewgame(folder.path(), "Benchmark Stables", rng, {});
    }
    void playseason() {
        for (;;) {
            if (playnextday(folder.path(), rng, seeder).yearclosed) break;
        }
        ++closed;
    }
};

std::unique_ptr<LongGame> game;

// range(0): the season to time. The seasons before it are played first, untimed; a game that
// has passed it starts again.
void BM_LongGameSeason(benchmark::State& state) {
    const int season = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (!game || game->closed >= season) {
            FileCommit::keepgenerator(nullptr);
            game.reset();
            game = std::make_unique<LongGame>();
        }
        while (game->closed < season - 1) game->playseason();
        const std::uint64_t b0 = byteswritten();
        resetpeak();
        state.ResumeTiming();
        game->playseason();
        state.PauseTiming();
        state.counters["MB_written"] = static_cast<double>(byteswritten() - b0) / 1e6;
        state.counters["peak_MB"] = static_cast<double>(peakresident()) / 1e6;
        state.ResumeTiming();
    }
    if (season == 40) {
        FileCommit::keepgenerator(nullptr);
        game.reset();
    }
}

}  // namespace

BENCHMARK(BM_LongGameSeason)->Arg(1)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
