#pragma once
// A game folder for the list and board tests: the small world, with horse.dat (and
// retired.dat) replaced by the horses a test lays down.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <string>
#include <vector>

namespace trevalon::testing {

// A horse as a list test sees it; the rest of the record is a plain horse's.
inline HorseRecord listhorse(const std::string& name, int owner = 2, int age = 4, int gait = 2) {
    HorseRecord h;
    h.name = padded(name, 20);
    h.owner = static_cast<std::int16_t>(owner);
    h.age = static_cast<std::int16_t>(age);
    h.gait = static_cast<std::int16_t>(gait);
    h.raceclass = 3;
    h.health = 100;
    h.besttime = 200;
    h.father = padded("Unknown", 20);
    h.mother = padded("Unknown", 20);
    return h;
}

// The small world with these horses as horse.dat records 1.. (ids set), and the state's
// horse count to match.
inline void writehorses(const GameFolder& f, std::vector<HorseRecord> horses, int day = 40) {
    SmallWorld w;
    w.day = day;
    w.horses = static_cast<int>(horses.size());
    w.writeto(f);
    horses.insert(horses.begin(), HorseRecord{});
    for (std::size_t i = 1; i < horses.size(); ++i) horses[i].id = static_cast<std::int16_t>(i);
    saverecords(f / files::horses, horses);
    writeretiredcount(f.path(), 0);
}

// These horses as retired.dat records 1.. and the retired count to match.
inline void writeretired(const GameFolder& f, std::vector<HorseRecord> horses) {
    horses.insert(horses.begin(), HorseRecord{});
    saverecords(f / files::retired, horses);
    writeretiredcount(f.path(), static_cast<int>(horses.size()) - 1);
}

// `count` horses "Horse 0001".. in record order, for the paging tests.
inline std::vector<HorseRecord> numberedhorses(int count) {
    std::vector<HorseRecord> out;
    for (int i = 1; i <= count; ++i) {
        std::string n = std::to_string(i);
        out.push_back(listhorse("Horse " + std::string(4 - n.size(), '0') + n));
    }
    return out;
}

}  // namespace trevalon::testing
