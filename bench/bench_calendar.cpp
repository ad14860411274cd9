#include "data/fileio.hpp"
#include "season/calendar.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>

using namespace trevalon;

// The new game draws the whole calendar of 365 cards.
static void BM_DrawCalendarCodes(benchmark::State& state) {
    Rng rng(2001);
    for (auto _ : state) {
        for (int day = 1; day <= 365; ++day) benchmark::DoNotOptimize(drawcardcodes(day, rng));
    }
}
BENCHMARK(BM_DrawCalendarCodes);

// The same with its 730 files written, as the new game does.
static void BM_DrawCalendarFiles(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("trevalon_bench_calendar_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    Rng rng(2001);
    for (auto _ : state) {
        for (int day = 1; day <= 365; ++day) drawcard(folder, day, rng);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_DrawCalendarFiles)->Unit(benchmark::kMillisecond);
