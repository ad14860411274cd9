#pragma once
// A played game's folder, made once per fuzzer process, in which one file at a time is
// replaced by the input; after every input the folder is put back as it was, so each input
// meets the same played world with one hostile file in it.
//
// The world is TREVALON_FUZZ_WORLD when that names a folder (tools/fuzz.sh passes a season
// played by the season program), else a new game of seed 3 played for a few days here.
#include "data/commit.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/qualifierlists.hpp"
#include "data/random.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "play/playday.hpp"
#include "raceday/chartfiles.hpp"
#include "season/newgame.hpp"
#include "fuzzcommon.hpp"

#include <map>
#include <sys/stat.h>

namespace fuzz {

struct Stamp {
    std::string bytes;
    std::int64_t size = 0;
    std::int64_t mtime = 0;
};

inline bool stampof(const fs::path& file, std::int64_t& size, std::int64_t& mtime) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The inode too: a rewrite renames a new file in, within the clock's tick or not.
    size = st.st_size ^ (static_cast<std::int64_t>(st.st_ino) << 32);
    mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

class World {
public:
    World() {
        const fs::path& f = folder();
        clear();
        const char* given = std::getenv("TREVALON_FUZZ_WORLD");
        if (given && fs::is_directory(given)) {
            for (const auto& e : fs::directory_iterator(given))
                if (e.is_regular_file()) fs::copy_file(e.path(), f / e.path().filename());
        } else {
            trevalon::Rng rng(3);
            trevalon::ensurenamelists(f);
            trevalon::createnewgame(f, "Kestmoor Farms", rng, {});
            const auto seeder = trevalon::startgenerator(f, 3, rng);
            for (int i = 0; i < 6; ++i) trevalon::playnextday(f, rng, seeder);
            trevalon::FileCommit::keepgenerator(nullptr);
        }
        trevalon::recoverfolder(f);
        // Every step it holds is in the files now. Without it, a journal that a job writes is a
        // file the world does not have, and goes at the restore like any other.
        fs::remove(f / trevalon::files::journal);
        for (const auto& e : fs::directory_iterator(f)) {
            Stamp s;
            s.bytes = getfile(e.path());
            stampof(e.path(), s.size, s.mtime);
            files_[e.path().filename().string()] = std::move(s);
        }
        state_ = trevalon::readstatefile(f);
        // The files an input may stand in for: every main file and one of each numbered kind.
        for (const char* n : {trevalon::files::horses, trevalon::files::stables, trevalon::files::trainers,
                              trevalon::files::drivers, trevalon::files::retired, trevalon::files::retiredcount,
                              trevalon::files::state, trevalon::files::pass, trevalon::files::history,
                              trevalon::files::paper, trevalon::files::recordbook, trevalon::files::honours,
                              trevalon::files::transfer, trevalon::files::autoadvance, trevalon::files::auctionover,
                              trevalon::files::money, trevalon::files::journal, trevalon::files::generator,
                              trevalon::racedayprogressfile})
            targets_.push_back(n);
        for (int d : {state_.theday, state_.theday + 1, state_.theday + 3}) {
            targets_.push_back(trevalon::racecardname(d));
            targets_.push_back(trevalon::entryname(d));
            targets_.push_back(trevalon::invitelistname(d));
            targets_.push_back(trevalon::serieslistname(d));
        }
        targets_.push_back(trevalon::chartfilename(state_.theday > 1 ? state_.theday - 1 : 1, 1));
        targets_.push_back(trevalon::qualifierlistname(1));
        // The histories of the player's first horses: the cards and the settlement read them.
        try {
            auto horses = trevalon::loadrecords<trevalon::HorseRecord>(f / trevalon::files::horses, state_.numhorses);
            int n = 0;
            for (std::size_t i = 1; i < horses.size() && n < 3; ++i)
                if (horses[i].owner == 1 && !trevalon::isfreeslot(horses[i])) {
                    targets_.push_back(trevalon::historyfilename(horses[i].name));
                    targets_.push_back(trevalon::previoushistoryfilename(horses[i].name));
                    ++n;
                }
        } catch (const trevalon::FileError&) {
        }
        for (const auto& l : trevalon::namelistinfo()) targets_.push_back(l.file);
    }

    const trevalon::SeasonState& state() const { return state_; }
    const std::vector<std::string>& targets() const { return targets_; }

    // The input in place of target file `pick` (a byte of 0xff removes it instead).
    void replace(std::uint8_t pick, std::string_view bytes) {
        const std::string& name = targets_[pick % targets_.size()];
        last_ = name;
        const fs::path file = folder() / name;
        std::error_code ec;
        if (bytes.size() == 1 && bytes[0] == '\xff')
            fs::remove(file, ec);
        else
            putfile(file, bytes);
    }

    // Puts the folder back as the world left it. The file the input stood in for and the files
    // every step writes in place are put back whatever their stamps say.
    void restore() {
        const std::string replaced = last_;
        auto always = [&](const std::string& name) {
            return name == replaced || name == trevalon::files::generator;
        };
        const fs::path& f = folder();
        std::error_code ec;
        std::size_t seen = 0;
        for (const auto& e : fs::directory_iterator(f, ec)) {
            const std::string name = e.path().filename().string();
            auto it = files_.find(name);
            std::int64_t size = 0, mtime = 0;
            if (it == files_.end() || !stampof(e.path(), size, mtime)) {
                fs::remove_all(e.path(), ec);
                continue;
            }
            ++seen;
            if (size != it->second.size || mtime != it->second.mtime || always(name)) {
                putfile(e.path(), it->second.bytes);
                stampof(e.path(), it->second.size, it->second.mtime);
            }
        }
        if (seen != files_.size())
            for (auto& [name, s] : files_) {
                if (fs::exists(f / name, ec)) continue;
                putfile(f / name, s.bytes);
                stampof(f / name, s.size, s.mtime);
            }
        trevalon::FileCommit::keepgenerator(nullptr);
    }

private:
    std::map<std::string, Stamp> files_;
    std::vector<std::string> targets_;
    std::string last_;
    trevalon::SeasonState state_;
};

inline World& world() {
    static World w;
    return w;
}

}  // namespace fuzz
