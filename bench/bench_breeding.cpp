// The breeding window on a full game: 2000 horses and 2000 retired horses, every one of the
// eight orders sorted in turn, and the name test of a press of "Attempt This Breeding".
#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/random.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "stable/breeding.hpp"
#include "worldfixture.hpp"

#include <benchmark/benchmark.h>

using namespace trevalon;

namespace {

struct FullBreeding {
    FullBreeding() {
        fixture::World w = fixture::makeworld(fixture::WorldSize{maxhorses, 200, 100, 400, 0});
        fixture::writeworld(dir.path(), w);
        std::vector<HorseRecord> retired(maxretired + 1);
        Rng rng(7);
        for (int i = 1; i <= maxretired; ++i) {
            HorseRecord h = w.horses[static_cast<std::size_t>(rng.uniform(1, maxhorses))];
            h.name = padded("Old " + std::to_string(i * 7919 % 10007), 20);
            h.owner = static_cast<std::int16_t>(rng.uniform(1, 100));
            h.careerprize = rng.uniform(0, 2000000);
            h.careerwins = static_cast<std::int16_t>(rng.uniform(0, 60));
            retired[static_cast<std::size_t>(i)] = h;
        }
        saverecords(dir.path() / files::retired, retired);
        writeretiredcount(dir.path(), maxretired);
        ensurenamelists(dir.path());
    }
    fixture::TempFolder dir;
};

void BM_BreedingLoadAndEveryOrder(benchmark::State& state) {
    FullBreeding game;
    for (auto _ : state) {
        Breeding b;
        loadbreeding(b, game.dir.path());
        for (int order = 2; order <= 8; ++order) breedsort(b, static_cast<BreedOrder>(order));
        benchmark::DoNotOptimize(b.page.data());
    }
}
BENCHMARK(BM_BreedingLoadAndEveryOrder)->Unit(benchmark::kMillisecond);

// A free name with two living parents of the player's: every test of the press runs, the name
// against the three lists and all 4000 horses, and the full horse file refuses at the end, so
// nothing is written.
void BM_BreedingNameTest(benchmark::State& state) {
    FullBreeding game;
    Breeding b;
    loadbreeding(b, game.dir.path());
    for (int r = 1; r <= maxretired && (!b.mother || !b.father); ++r) {
        const HorseRecord& h = b.retired[static_cast<std::size_t>(r)];
        if (h.dead != 0 || h.gelded != 0 || h.owner != playerstable) continue;
        if (h.sex == 2 && !b.mother) b.mother = r, b.lblmother = h.name;
        if (h.sex == 1 && !b.father) b.father = r, b.lblfather = h.name;
    }
    Rng rng(1);
    if (!b.mother || !b.father || attemptbreeding(b, "Fresh Name Here", BreedGait::Pacer, rng) != horsesfullmessage) {
        state.SkipWithError("the fixture does not reach the last test");
        return;
    }
    for (auto _ : state) {
        std::string said = attemptbreeding(b, "Fresh Name Here", BreedGait::Pacer, rng);
        benchmark::DoNotOptimize(said.data());
    }
}
BENCHMARK(BM_BreedingNameTest)->Unit(benchmark::kMillisecond);

}  // namespace
