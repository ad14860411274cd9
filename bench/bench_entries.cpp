// One press of "Go To Races/Advance" on a full world: 860 horses, the whole calendar drawn.
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "season/calendar.hpp"
#include "season/entries.hpp"
#include "season/world.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace trevalon;

namespace {

// The world as a new game leaves it: 770 horses of the computer stables, 90 free slots.
World fullworld(Rng& rng) {
    // World's lists begin with an unused slot 0, so horse i lands at index i, which the count in
    // the timing loop relies on.
    World w;
    w.state.theday = 20;
    w.state.theyear = 2001;
    w.state.numhorses = 860;
    for (int i = 1; i <= 860; ++i) {
        HorseRecord h;
        h.id = static_cast<std::int16_t>(i);
        h.name = padded("Horse " + std::to_string(i), 20);
        h.age = static_cast<std::int16_t>(rng.uniform(0, 8));
        h.gait = static_cast<std::int16_t>(rng.uniform(1, 3) == 1 ? 1 : 2);
        h.raceclass = static_cast<std::int16_t>(rng.uniform(1, 10));
        // The draw begins at 2, so stable 1 gets no horse. Slots 771 to 860 take owner 0 here and
        // freeslotday below.
        h.owner = static_cast<std::int16_t>(i <= 770 ? rng.uniform(2, 100) : 0);
        h.nextday = static_cast<std::int16_t>(i <= 770 ? 0 : freeslotday);
        h.wins = static_cast<std::int16_t>(rng.uniform(0, 5));
        h.careerwins = static_cast<std::int16_t>(rng.uniform(0, 10));
        h.careerprize = rng.uniform(0, 400000);
        h.dayssincerace = 7;
        h.health = 100;
        w.horses.push_back(h);
    }
    return w;
}

void BM_computerentries(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / ("trevalon-bench-entries-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Rng rng(2001);
    // Cards and horses draw from one generator in turn, so a change in the draws the cards take
    // also changes the horses.
    for (int d = 1; d <= calendardays; ++d) drawcard(folder, d, rng);
    const World start = fullworld(rng);
    const EntryWindow window = entrywindow(start.state.theday);
    std::uint64_t syncs = syncedfilecount();
    double entered = 0;

    for (auto _ : state) {
        state.PauseTiming();
        // Every press must meet the same state: a fresh copy of the world, empty entries for the
        // days of the window and a generator seeded alike. Otherwise a second press would find
        // horses that the first had already entered.
        World w = start;
        for (int d = window.first; d <= window.last; ++d) writeentries(folder, d, Entries{});
        Rng draws(7);
        state.ResumeTiming();
        computerentries(folder, w, draws, {});
        benchmark::DoNotOptimize(w.horses.data());
        state.PauseTiming();
        // A horse whose nextday has moved counts as entered. The sum runs over all iterations and
        // kAvgIterations divides it, so 3 presses of 500 horses each show as 500.
        for (int i = 1; i <= 860; ++i)
            if (w.horses[static_cast<std::size_t>(i)].nextday != start.horses[static_cast<std::size_t>(i)].nextday) ++entered;
        state.ResumeTiming();
    }
    state.counters["synced files/press"] =
        benchmark::Counter(static_cast<double>(syncedfilecount() - syncs), benchmark::Counter::kAvgIterations);
    state.counters["horses entered/press"] = benchmark::Counter(entered, benchmark::Counter::kAvgIterations);
    fs::remove_all(folder);
}
BENCHMARK(BM_computerentries)->Unit(benchmark::kMillisecond);

}  // namespace
