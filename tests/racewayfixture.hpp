#pragma once
// A game folder for a day at the raceway: 40 pacers of ten stables, each stable with a
// driver and a trainer, free drivers to spare, and day 5's card and entries as the test
// lays them out (race r filled with `fields[r]` runners, every horse a fresh one).
#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"
#include "racefixture.hpp"
#include "raceday/raceway.hpp"
#include "season/world.hpp"

#include <array>
#include <vector>

namespace trevalon::fixture {

struct RacewayDay {
    int day = 5;
    int numhorses = 40;
    std::array<int, 12> codes{10, 12, 3, 10, 10, 103, 10, 13, 10, 10, 10, 10};
    // Runners per race; horses are taken in turn from 1 and start again after numhorses.
    std::array<int, 12> fields{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    int autoadvance = 0;

    World world() const {
        World w = raceworld(numhorses, 30);
        w.state.theday = day;
        w.state.stablename = "Kestmoor";
        for (int i = 1; i <= numhorses; ++i) {
            HorseRecord& h = w.horses[static_cast<std::size_t>(i)];
            h.owner = static_cast<std::int16_t>((i - 1) % 10 + 1);
            h.nextday = static_cast<std::int16_t>(day);
            h.dayssincerace = 7;
        }
        for (int s = 1; s <= 10; ++s) {
            StableRecord& st = w.stables[static_cast<std::size_t>(s)];
            st.name = padded(s == 1 ? "Kestmoor" : "Stable Number " + std::to_string(s), 25);
            st.horsecount = static_cast<std::int16_t>(numhorses / 10);
        }
        for (int d = 1; d <= 30; ++d)
            w.drivers[static_cast<std::size_t>(d)].name = padded("Driver " + std::to_string(d), 25);
        for (int t = 1; t <= 10; ++t)
            w.trainers[static_cast<std::size_t>(t)].name = padded("Trainer " + std::to_string(t), 25);
        return w;
    }

    Entries entries() const {
        Entries e{};
        int next = 1;
        for (std::size_t r = 0; r < 12; ++r)
            for (int p = 0; p < fields[r]; ++p) {
                e[r][static_cast<std::size_t>(p)] = next;
                next = next % numhorses + 1;
            }
        return e;
    }

    void writeto(const std::filesystem::path& folder, const World& w, const Entries& e) const {
        saveworld(folder, w);
        writerecordbook(folder, RecordBook{});
        writeswitch(folder / files::autoadvance, autoadvance);
        writeswitch(folder / files::auctionover, 1);
        writeracecard(folder, day, std::vector<int>(codes.begin(), codes.end()));
        writeentries(folder, day, e);
    }
    void writeto(const std::filesystem::path& folder) const { writeto(folder, world(), entries()); }
};

// The seeder of the tests: every seeding starts the generator again from one number, so a
// day gives the same files however often it is played.
inline RaceSeeder seedwith(std::uint64_t seed) {
    return [seed](Rng& rng) { rng.seed(seed); };
}

// Presses "Next Race" as a player who watches every race to its end.
inline RacewayState pressandwatch(Raceway& rw, Rng& rng) {
    RacewayState s = nextrace(rw, rng);
    while (s == RacewayState::racing) s = racetick(rw, rng);
    return s;
}

}  // namespace trevalon::fixture
