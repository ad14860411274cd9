// The yearly auction on the world that ten seasons of the season program leave (the slots
// of that season's retirements to refill, the owners' two-year-olds marked for sale), from
// "Start Auction" to "End Auction"; and, apart, the opening-bidder search for one class-10
// owner's lot, whose price falls a dollar a draw from 9,000,000.
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/statefiles.hpp"
#include "play/playday.hpp"
#include "seasonplay.hpp"
#include "stable/auction.hpp"

#include <benchmark/benchmark.h>

#include <map>

using namespace trevalon;

namespace {

// Ten seasons played from a new game, standing on day 1 of the eleventh before its auction.
struct TenSeasons {
    seasonplay::SeasonFolder dir;
    std::map<std::string, std::string> kept;  // the files an auction changes, as they stand
    TenSeasons() {
        Rng rng(5);
        seasonplay::newgame(dir.path(), rng);
        for (int closed = 0; closed < 10;) {
            NextDay day = playnextday(dir.path(), rng, generatorseeder);
            if (day.yearclosed) ++closed;
        }
        for (const char* f : {files::horses, files::stables, files::state, files::auctionover, files::paper})
            kept[f] = readwholefile(dir.path() / f);
    }
    void restore() const {
        for (const auto& [f, bytes] : kept) writefileatomic(dir.path() / f, bytes);
    }
};

const TenSeasons& tenseasons() {
    static const TenSeasons world;
    return world;
}

void BM_AuctionOfTheTenthSeasonsWorld(benchmark::State& state) {
    const TenSeasons& w = tenseasons();
    Rng rng(9);
    std::size_t lots = 0, sold = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.restore();
        Auction a = loadauction(w.dir.path());
        RecordingDialogs quiet;
        state.ResumeTiming();
        startauction(a, rng, quiet);
        while (advanceround(a, rng)) {
        }
        endauction(a, rng);
        lots = a.lots.size();
        sold = 0;
        for (const AuctionLot& lot : a.lots) sold += lot.bidder != 0;
    }
    state.counters["lots"] = static_cast<double>(lots);
    state.counters["sold"] = static_cast<double>(sold);
}
BENCHMARK(BM_AuctionOfTheTenthSeasonsWorld)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BidderSearchOfAClassTenOwnersLot(benchmark::State& state) {
    const TenSeasons& w = tenseasons();
    w.restore();
    const World world = loadworld(w.dir.path());
    std::vector<std::int64_t> cash(101, 0);
    std::int64_t richest = 0;
    for (int s = 1; s <= world.state.numstables && s <= 100; ++s) {
        cash[static_cast<std::size_t>(s)] = world.stables[static_cast<std::size_t>(s)].cash;
        if (s > 1) richest = std::max(richest, cash[static_cast<std::size_t>(s)]);
    }
    Rng rng(13);
    std::int64_t draws = 0;
    for (auto _ : state) {
        std::int64_t price = ownerhorseprice(10) + std::int64_t{rng.uniform(0, 89999)} * 2;
        const std::int64_t start = price;
        benchmark::DoNotOptimize(openingbidder(price, cash, world.state.numstables, rng));
        draws += start - price;
    }
    state.counters["draws"] = static_cast<double>(draws) / static_cast<double>(state.iterations());
    state.counters["richest"] = static_cast<double>(richest);
}
BENCHMARK(BM_BidderSearchOfAClassTenOwnersLot)->Unit(benchmark::kMillisecond);

}  // namespace
