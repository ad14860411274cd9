#pragma once
// A small game folder for the stable window's tests: the small world of gamefolder.hpp
// (horses 4 and 8 are the player's), with helpers to change its records in place and to lay
// out a race day.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <functional>
#include <vector>

namespace trevalon::testing {

struct StableFolder : GameFolder {
    SmallWorld world;

    explicit StableFolder(int day = 5, int year = 2001) {
        world.day = day;
        world.year = year;
        world.writeto(*this);
        writeretiredcount(path(), 0);
    }

    void edithorses(const std::function<void(std::vector<HorseRecord>&)>& edit) const {
        auto hs = loadrecords<HorseRecord>(*this / files::horses, world.horses);
        edit(hs);
        saverecords(*this / files::horses, hs, world.horses);
    }
    void editstable(const std::function<void(StableRecord&)>& edit) const {
        auto ss = loadrecords<StableRecord>(*this / files::stables, 4);
        edit(ss[1]);
        saverecords(*this / files::stables, ss, 4);
    }
    void retired(const std::vector<HorseRecord>& rs) const {
        std::vector<HorseRecord> all{HorseRecord{}};
        all.insert(all.end(), rs.begin(), rs.end());
        saverecords(*this / files::retired, all, static_cast<int>(rs.size()));
        writeretiredcount(path(), static_cast<int>(rs.size()));
    }
    // A race card of twelve codes and its entry file.
    void raceday(int day, const std::vector<int>& codes, const Entries& entries = Entries{}) const {
        writeracecard(path(), day, codes);
        writeentries(path(), day, entries);
    }
};

inline HorseRecord horse(int id, const std::string& name, int owner) {
    HorseRecord h;
    h.id = static_cast<std::int16_t>(id);
    h.name = padded(name, 20);
    h.owner = static_cast<std::int16_t>(owner);
    h.age = 4;
    h.gait = 2;
    return h;
}

}  // namespace trevalon::testing
