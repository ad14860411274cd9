// What every window pays when it opens and when it hands over: loading the four world
// record files of a full game, and rewriting them atomically with each synced to disk.
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "worldfixture.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

namespace {

// Times three jobs on one full world: loading its record files, rewriting them, and encoding and
// decoding the records in memory. The world is built once, in a temporary folder, and the
// benchmarks share it through game(). The rewrite takes its records from memory, not from the
// files.
struct Game {
    // Stays above world: members are initialised in the order declared, and building world needs
    // this folder's path.
    fixture::TempFolder dir;
    fixture::World world = fixture::buildworld(dir.path(), fixture::fullworld);
};

Game& game() {
    // Built on the first call. The benchmarks make that call ahead of their timing loops, so the
    // build is not timed.
    static Game g;
    return g;
}

void BM_LoadWorldRecords(benchmark::State& state) {
    const fs::path& folder = game().dir.path();
    for (auto _ : state) {
        SeasonState s = readstatefile(folder);
        auto horses = loadrecords<HorseRecord>(folder / files::horses, s.numhorses);
        auto trainers = loadrecords<TrainerRecord>(folder / files::trainers, s.numtrainers);
        auto stables = loadrecords<StableRecord>(folder / files::stables, s.numstables);
        auto drivers = loadrecords<DriverRecord>(folder / files::drivers, s.numdrivers);
        benchmark::DoNotOptimize(horses.data());
        benchmark::DoNotOptimize(trainers.data());
        benchmark::DoNotOptimize(stables.data());
        benchmark::DoNotOptimize(drivers.data());
    }
    state.SetItemsProcessed(state.iterations() * (860 + 200 + 100 + 400));
    // 222,820 bytes a pass: 156,520 of horses, 18,200 of trainers, 16,500 of stables and 31,600 of
    // drivers. Counts and record lengths are written out here, so a change to either must be
    // carried into this sum.
    state.SetBytesProcessed(state.iterations() * (860 * 182 + 200 * 91 + 100 * 165 + 400 * 79));
}
BENCHMARK(BM_LoadWorldRecords)->Unit(benchmark::kMicrosecond);

void BM_RewriteWorldRecordsSynced(benchmark::State& state) {
    Game& g = game();
    // The starting count is taken off afterwards, so syncs made while the world was built are left
    // out.
    std::uint64_t syncs = syncedfilecount();
    for (auto _ : state) fixture::writerecordfiles(g.dir.path(), g.world);
    state.counters["syncs_per_rewrite"] =
        static_cast<double>(syncedfilecount() - syncs) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * (860 * 182 + 200 * 91 + 100 * 165 + 400 * 79));
}
BENCHMARK(BM_RewriteWorldRecordsSynced)->Unit(benchmark::kMillisecond);

// The codecs alone, without the file system: encoding and decoding every record of the world.
void BM_EncodeDecodeWorldInMemory(benchmark::State& state) {
    const fixture::World& w = game().world;
    for (auto _ : state) {
        std::string hb = encoderecords(w.horses, 860);
        std::string sb = encoderecords(w.stables, 100);
        std::string tb = encoderecords(w.trainers, 200);
        std::string db = encoderecords(w.drivers, 400);
        std::size_t n = 0;
        // Records lie end to end at a fixed length, so the horse at index 2 starts at byte 364.
        // Adding up the ids gives each decode a result that is used.
        for (int i = 0; i < 860; ++i) n += static_cast<std::size_t>(decodeHorseRecord(hb.data() + i * 182).id);
        for (int i = 0; i < 100; ++i) n += static_cast<std::size_t>(decodeStableRecord(sb.data() + i * 165).id);
        for (int i = 0; i < 200; ++i) n += static_cast<std::size_t>(decodeTrainerRecord(tb.data() + i * 91).id);
        for (int i = 0; i < 400; ++i) n += static_cast<std::size_t>(decodeDriverRecord(db.data() + i * 79).id);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_EncodeDecodeWorldInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
