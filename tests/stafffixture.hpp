#pragma once
// A game folder with the staff a new game makes: 100 stables, 200 trainers and 400 drivers,
// trainer and driver i working for stable i for i from 2 to 100, the rest free, and no horses.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <string>
#include <vector>

namespace trevalon::testing {

struct StaffWorld {
    SeasonState state{1, 2001, "Kestmoor", 0, 200, 100, 400, 0, 0, 0};
    std::vector<StableRecord> stables;
    std::vector<TrainerRecord> trainers;
    std::vector<DriverRecord> drivers;

    StaffWorld() {
        stables.resize(101);
        for (int i = 1; i <= 100; ++i) {
            StableRecord& s = stables[static_cast<std::size_t>(i)];
            s.id = static_cast<std::int16_t>(i);
            s.name = padded(i == 1 ? "Kestmoor" : "Stable " + std::to_string(i), 25);
            s.cash = 10000 + i;
        }
        trainers.resize(201);
        for (int i = 1; i <= 200; ++i) {
            TrainerRecord& t = trainers[static_cast<std::size_t>(i)];
            t.id = static_cast<std::int16_t>(i);
            t.name = padded("Trainer " + std::to_string(1000 + i), 25);
            t.employer = static_cast<std::int16_t>(i >= 2 && i <= 100 ? i : 0);
            t.speedskill = static_cast<std::int16_t>(30 + i % 40);
        }
        drivers.resize(401);
        for (int i = 1; i <= 400; ++i) {
            DriverRecord& d = drivers[static_cast<std::size_t>(i)];
            d.id = static_cast<std::int16_t>(i);
            // Names out of record order, so the name order is not the record order.
            d.name = padded("Driver " + std::to_string(1000 + (i * 7) % 400), 25);
            d.employer = static_cast<std::int16_t>(i >= 2 && i <= 100 ? i : 0);
            d.control = static_cast<std::int16_t>(20 + i % 30);
        }
    }

    void writeto(const GameFolder& f) const {
        writestatefile(f.path(), state);
        saverecords(f / files::horses, std::vector<HorseRecord>(1), 0);
        saverecords(f / files::stables, stables, 100);
        saverecords(f / files::trainers, trainers, 200);
        saverecords(f / files::drivers, drivers, 400);
    }
};

}  // namespace trevalon::testing
