/*
 * Times one day's upkeep on a world built from a fixed seed, first as the charges on records in
 * memory and then as the whole day with its files. Both benchmarks build the world once before
 * their loop and never reset it, so each iteration carries on from the records the last one left.
 * The second also needs the retired horses in its folder, since upkeepday is not handed them.
 */
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "raceday/upkeep.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>

using namespace trevalon;

namespace {

// A world the size a new game makes: 860 horses (771..860 free slots), 100 stables, 200
// trainers and 400 drivers, with the player's stable owning buildings, sulkies and hands,
// and 300 retired horses.
struct FullWorld {
    World w;
    // Starts with one default record, so the 300 horses added below take indexes 1 to 300.
    std::vector<HorseRecord> retired{1};

    FullWorld() {
        Rng rng(2001);
        // The 860, 200, 100 and 400 must agree with the loops below that add horses, trainers,
        // stables and drivers.
        w.state = SeasonState{60, 2001, "Kestmoor", 860, 200, 100, 400, 510, 1000, 1472};
        for (int s = 1; s <= 100; ++s) {
            StableRecord st;
            st.id = static_cast<std::int16_t>(s);
            st.name = padded("Stable " + std::to_string(s), 25);
            st.cash = 1000000;
            st.treatment = static_cast<std::int16_t>(rng.uniform(1, 4));
            w.stables.push_back(st);
        }
        // A reference into the vector, good only because no stable is added after this point.
        StableRecord& me = w.stables[1];
        me.hands = 3;
        me.stables = 2;
        me.storagebarns = 1;
        me.smallsheds = 2;
        me.sliders = 1;
        me.aerogliders = 1;
        me.sulkyparts = 5;
        me.feed = 3000;
        me.supplies = 1000;
        me.vitamins = 1000;
        for (int h = 1; h <= 860; ++h) {
            HorseRecord r;
            r.id = static_cast<std::int16_t>(h);
            r.name = padded("Horse " + std::to_string(h), 20);
            r.age = static_cast<std::int16_t>(rng.uniform(1, 9));
            r.sex = static_cast<std::int16_t>(rng.uniform(1, 2));
            r.health = 100;
            // One draw fills all five figures, so a horse that draws 50 has 50 in each.
            r.speed = r.acceleration = r.stamina = r.control = r.legwork = static_cast<std::int16_t>(rng.uniform(20, 84));
            if (h <= 770) {
                // The player gets horses 1 to 20 and the rest spread over stables 2 to 100: horse
                // 98 goes to 100, horse 99 to 2.
                r.owner = static_cast<std::int16_t>(h <= 20 ? 1 : 2 + (h % 99));
            } else {
                r.nextday = freeslotday;
            }
            if (h <= 20) {
                // Odd numbers get 1 and even ones 0, which splits the player's twenty horses ten
                // and ten.
                r.onproperty = static_cast<std::int16_t>(h % 2);
                r.speedtraining = r.staminatraining = 1;
                r.lasix = 1;
            }
            w.horses.push_back(r);
        }
        for (int t = 1; t <= 200; ++t) {
            TrainerRecord r;
            r.name = padded("Trainer " + std::to_string(t), 25);
            // Each stable employs the one trainer of its own number; trainers 101 to 200 have no
            // employer.
            r.employer = static_cast<std::int16_t>(t <= 100 ? t : 0);
            w.trainers.push_back(r);
        }
        for (int d = 1; d <= 400; ++d) {
            DriverRecord r;
            r.name = padded("Driver " + std::to_string(d), 25);
            r.employer = static_cast<std::int16_t>(d <= 100 ? d : 0);
            w.drivers.push_back(r);
        }
        for (int k = 1; k <= 300; ++k) {
            HorseRecord r = w.horses[static_cast<std::size_t>(k)];
            // Every third retired horse has no owner. For the others k = 99 + 1 wraps round to
            // stable 1, so the player owns just numbers 100 and 200.
            r.owner = static_cast<std::int16_t>(k % 3 == 0 ? 0 : 1 + k % 100);
            retired.push_back(r);
        }
    }
};

}  // namespace

// The upkeep's work on the records in memory, day after day on the same world.
static void BM_UpkeepCharges(benchmark::State& state) {
    FullWorld full;
    Rng rng(7);
    for (auto _ : state) benchmark::DoNotOptimize(upkeepcharges(full.w, full.retired, rng));
}
BENCHMARK(BM_UpkeepCharges)->Unit(benchmark::kMicrosecond);

// The whole unload with its files: retired.dat read, records.out, paper.out and the four
// record files written (each record file synced to disk).
static void BM_UpkeepDay(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("trevalon_bench_upkeep_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    FullWorld full;
    // The vector holds 301 records with slot 0, but the count passed is that of the horses, 300,
    // the same as written on the next line.
    saverecords(folder / files::retired, full.retired, 300);
    writeretiredcount(folder, 300);
    writepaperheader(folder, newgamepaperheader);
    RecordBook book;
    Rng rng(7);
    World w = full.w;
    for (auto _ : state) upkeepday(folder, w, book, rng);
    fs::remove_all(folder);
}
BENCHMARK(BM_UpkeepDay)->Unit(benchmark::kMillisecond);
