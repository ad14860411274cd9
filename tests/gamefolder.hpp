#pragma once
// A temporary game folder for tests, removed when the test ends, with helpers to lay a
// small world into it and to compare its files before and after an action.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/fileio.hpp"

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace trevalon::testing {

class GameFolder {
public:
    GameFolder() {
        static std::atomic<int> n{0};
        path_ = std::filesystem::temp_directory_path() /
                ("trevalon-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~GameFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::string read(const std::string& name) const { return readwholefile(path_ / name); }
    void write(const std::string& name, const std::string& bytes) const { writefileatomic(path_ / name, bytes); }
    bool exists(const std::string& name) const { return fileexists(path_ / name); }

    // Every file's bytes, by name.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            if (e.is_regular_file()) out[e.path().filename().string()] = readwholefile(e.path());
        return out;
    }

private:
    std::filesystem::path path_;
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
