#pragma once
// A fixture game folder for tests and benchmarks.
//
//   TempFolder dir;                                  // a fresh folder, removed afterwards
//   World w = buildworld(dir.path(), fullworld);     // 860 horses, 200 trainers, 100 stables, 400 drivers
//   World s = buildworld(dir.path());                // the small world: 24 horses, 6 trainers, 4 stables, 8 drivers
//
// makeworld() builds the records in memory only; writeworld() puts them in a folder as
// horse.dat, stable.dat, trainer.dat, jockey.dat, the season state file (day 1 of 2001),
// treva.ddd (0 retired) and history.dat (1000 empty seasons). Nothing else is written: a
// test that needs race cards, entries or the other text files writes them itself.
//
// The records look like a game's: every record numbered, horses owned round-robin by the
// stables, the last `freeslots` horses free slots (owner 0, nextday 500), stable 1 the
// player's with 1,000,000 dollars, trainer 1 and driver 1 working for stable 1. Ratings
// come from an Rng with a fixed seed, so one size and seed always give the same bytes.
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/recordfile.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "scratchfolder.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace trevalon::fixture {

// A scratch folder that can list its files.
class TempFolder : public trevalon::testing::ScratchFolder {
public:
    // The names of the files now in the folder, sorted.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

};

struct WorldSize {
    int horses;
    int trainers;
    int stables;
    int drivers;
    int freeslots;  // the last horse records left free
};
inline constexpr WorldSize smallworld{24, 6, 4, 8, 3};
inline constexpr WorldSize fullworld{860, 200, 100, 400, 90};

struct World {
    SeasonState state;
    std::vector<HorseRecord> horses;  // element i is record i; element 0 unused
    std::vector<StableRecord> stables;
    std::vector<TrainerRecord> trainers;
    std::vector<DriverRecord> drivers;
};

inline World makeworld(WorldSize size = smallworld, std::uint64_t seed = 1) {
    Rng rng(seed);
    World w;
    w.state = SeasonState{1, 2001, "Fixture Farms", size.horses, size.trainers, size.stables, size.drivers, 0, 0, 0};

    w.stables.resize(static_cast<std::size_t>(size.stables) + 1);
    for (int i = 1; i <= size.stables; ++i) {
        StableRecord& s = w.stables[static_cast<std::size_t>(i)];
        s.id = static_cast<std::int16_t>(i);
        s.name = padded(i == playerstable ? "Fixture Farms" : "Stable " + std::to_string(i), 25);
        s.cash = i == playerstable ? 1000000 : 10000000;
        s.reserved55 = 1;
        s.treatment = 1;
    }

    const int active = size.horses - size.freeslots;
    w.horses.resize(static_cast<std::size_t>(size.horses) + 1);
    for (int i = 1; i <= size.horses; ++i) {
        HorseRecord& h = w.horses[static_cast<std::size_t>(i)];
        h.id = static_cast<std::int16_t>(i);
        h.name = padded("Horse " + std::to_string(i), 20);
        h.age = static_cast<std::int16_t>(rng.uniform(2, 8));
        h.sex = static_cast<std::int16_t>(rng.uniform(1, 2));
        h.namegender = h.sex;
        h.extraroll = static_cast<std::int16_t>(rng.uniform(1, 5));
        h.gait = static_cast<std::int16_t>(rng.uniform(1, 2));
        h.speed = static_cast<std::int16_t>(rng.uniform(20, 60));
        h.acceleration = static_cast<std::int16_t>(rng.uniform(20, 60));
        h.stamina = static_cast<std::int16_t>(rng.uniform(20, 60));
        h.reserverating = static_cast<std::int16_t>(rng.uniform(20, 60));
        h.control = static_cast<std::int16_t>(rng.uniform(20, 60));
        h.legwork = static_cast<std::int16_t>(rng.uniform(20, 60));
        h.raceclass = static_cast<std::int16_t>(rng.uniform(1, 10));
        h.health = 100;
        h.father = padded("Unknown", 20);
        h.mother = padded("Unknown", 20);
        h.besttime = 200;
        h.dayssincerace = 7;
        if (i <= active && size.stables > 0) {
            h.owner = static_cast<std::int16_t>((i - 1) % size.stables + 1);
            ++w.stables[static_cast<std::size_t>(h.owner)].horsecount;
        } else {
            h.nextday = static_cast<std::int16_t>(freeslotday);
        }
    }

    w.trainers.resize(static_cast<std::size_t>(size.trainers) + 1);
    for (int i = 1; i <= size.trainers; ++i) {
        TrainerRecord& t = w.trainers[static_cast<std::size_t>(i)];
        t.id = static_cast<std::int16_t>(i);
        t.name = padded("Trainer " + std::to_string(i), 25);
        t.speedskill = static_cast<std::int16_t>(rng.uniform(30, 69));
        t.accelskill = static_cast<std::int16_t>(rng.uniform(30, 69));
        t.generalskill = static_cast<std::int16_t>(rng.uniform(30, 69));
        t.classjudgement = static_cast<std::int16_t>(rng.uniform(30, 69));
        t.employer = static_cast<std::int16_t>(size.stables > 0 ? (i - 1) % size.stables + 1 : 0);
    }

    w.drivers.resize(static_cast<std::size_t>(size.drivers) + 1);
    for (int i = 1; i <= size.drivers; ++i) {
        DriverRecord& d = w.drivers[static_cast<std::size_t>(i)];
        d.id = static_cast<std::int16_t>(i);
        d.name = padded("Driver " + std::to_string(i), 25);
        d.control = static_cast<std::int16_t>(rng.uniform(20, 49));
        d.maneuvering = static_cast<std::int16_t>(rng.uniform(20, 49));
        d.employer = static_cast<std::int16_t>(size.stables > 0 ? (i - 1) % size.stables + 1 : 0);
    }
    return w;
}

// Writes the four record files only (what a window saves when it hands over).
inline void writerecordfiles(const fs::path& folder, const World& w) {
    saverecords(folder / files::horses, w.horses, w.state.numhorses);
    saverecords(folder / files::trainers, w.trainers, w.state.numtrainers);
    saverecords(folder / files::stables, w.stables, w.state.numstables);
    saverecords(folder / files::drivers, w.drivers, w.state.numdrivers);
}

inline void writeworld(const fs::path& folder, const World& w) {
    writerecordfiles(folder, w);
    saverecords(folder / files::history, std::vector<YearRecord>(static_cast<std::size_t>(maxseasons) + 1));
    writeretiredcount(folder, 0);
    writestatefile(folder, w.state);
}

inline World buildworld(const fs::path& folder, WorldSize size = smallworld, std::uint64_t seed = 1) {
    World w = makeworld(size, seed);
    writeworld(folder, w);
    return w;
}

}  // namespace trevalon::fixture
