#pragma once
// A temporary game folder for tests, removed when the test ends, with helpers to lay a
// small world into it and to compare its files before and after an action.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/commit.hpp"
#include "data/fileio.hpp"
#include "scratchfolder.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace trevalon::testing {

class GameFolder : public ScratchFolder {
public:
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }

    std::string read(const std::string& name) const { return readwholefile(path() / name); }
    void write(const std::string& name, const std::string& bytes) const { writefileatomic(path() / name, bytes); }
    bool exists(const std::string& name) const { return fileexists(path() / name); }

    // Every file's bytes, by name. The journal is left out: it tells how the steps were
    // grouped, which two ways to the same game may do differently.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path()))
            if (e.is_regular_file() && e.path().filename() != files::journal)
                out[e.path().filename().string()] = readwholefile(e.path());
        return out;
    }
};

// A small world: `horses` horses, 3 trainers, 4 stables, 5 drivers, on the given day.
// Horse i is "Horse i" of stable (i % 4) + 1; trainer 2 works for stable 1.
struct SmallWorld {
    int day = 5;
    int year = 2001;
    int horses = 8;
    std::int32_t playercash = 50000;
    std::string playername = "Kestmoor";

    SeasonState state() const {
        SeasonState s;
        s.theday = day;
        s.theyear = year;
        s.stablename = playername;
        s.numhorses = horses;
        s.numtrainers = 3;
        s.numstables = 4;
        s.numdrivers = 5;
        return s;
    }

    void writeto(const GameFolder& f) const {
        writestatefile(f.path(), state());
        std::vector<HorseRecord> hs(static_cast<std::size_t>(horses) + 1);
        for (int i = 1; i <= horses; ++i) {
            HorseRecord& h = hs[static_cast<std::size_t>(i)];
            h.id = static_cast<std::int16_t>(i);
            h.name = padded_("Horse " + std::to_string(i), 20);
            h.owner = static_cast<std::int16_t>(i % 4 + 1);
            h.gait = 2;
            h.age = 4;
            h.raceclass = 3;
            h.health = 100;
            h.dayssincerace = 7;
            h.besttime = 200;
        }
        saverecords(f / files::horses, hs, horses);
        std::vector<TrainerRecord> ts(4);
        for (int i = 1; i <= 3; ++i) {
            ts[static_cast<std::size_t>(i)].id = static_cast<std::int16_t>(i);
            ts[static_cast<std::size_t>(i)].name = padded_("Trainer " + std::to_string(i), 25);
        }
        ts[2].employer = 1;
        saverecords(f / files::trainers, ts, 3);
        std::vector<StableRecord> ss(5);
        for (int i = 1; i <= 4; ++i) {
            ss[static_cast<std::size_t>(i)].id = static_cast<std::int16_t>(i);
            ss[static_cast<std::size_t>(i)].name = padded_(i == 1 ? playername : "Stable " + std::to_string(i), 25);
            ss[static_cast<std::size_t>(i)].cash = 100000;
        }
        ss[1].cash = playercash;
        saverecords(f / files::stables, ss, 4);
        std::vector<DriverRecord> ds(6);
        for (int i = 1; i <= 5; ++i) ds[static_cast<std::size_t>(i)].id = static_cast<std::int16_t>(i);
        saverecords(f / files::drivers, ds, 5);
        writeswitch(f / files::auctionover, 0);
        writeswitch(f / files::autoadvance, 0);
    }

private:
    static std::string padded_(std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    }
};

}  // namespace trevalon::testing
