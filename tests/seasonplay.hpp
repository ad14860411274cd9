#pragma once
// Games played forward day after day, as the season program plays them, and the checks that
// every one of their files still reads. A season rewrites its record files some twenty times
// a day and each rewrite waits for the disk, so these folders live in memory (/dev/shm) when
// the machine has it.
#include "data/commit.hpp"
#include "data/errors.hpp"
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
#include "season/racecodes.hpp"
#include "season/world.hpp"
#include "scratchfolder.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace seasonplay {

namespace fs = std::filesystem;

// The seeds every played-season test runs with: a fault one seed's season never meets may
// still hide from one, not from all of them together.
inline const std::vector<std::uint64_t> seeds{5, 7, 11};

inline std::string seedname(const ::testing::TestParamInfo<std::uint64_t>& info) {
    return "seed" + std::to_string(info.param);
}

// Played seasons want a folder where the record files' waits for the disk cost nothing.
class SeasonFolder : public trevalon::testing::ScratchFolder {
public:
    SeasonFolder() : ScratchFolder("trevalon-season", trevalon::testing::fastscratch()) {}
};

// A new world made with the game's own name lists, as the season program makes it.
inline void newgame(const fs::path& folder, trevalon::Rng& rng, const std::string& name = "Kestmoor Farms") {
    trevalon::ensurenamelists(folder);
    trevalon::createnewgame(folder, name, rng, {});
}

inline std::string padded20(std::string s) {
    s.resize(20, ' ');
    return s;
}

inline bool freeslot(const trevalon::HorseRecord& h) { return h.nextday == trevalon::freeslotday; }

// "results 23 4.ddd" -> 23, 4; false for any other name.
inline bool chartnumbers(const std::string& file, int& day, int& race) {
    if (file.rfind("results ", 0) != 0) return false;
    std::istringstream in(file.substr(8));
    std::string ext;
    if (!(in >> day >> race >> ext) || ext != ".ddd") return false;
    return trevalon::chartfilename(day, race) == file;
}

// "invite 9.ddd" / "series 30.ddd" -> 9 / 30.
inline bool listday(const std::string& file, const std::string& stem, int& day) {
    if (file.rfind(stem + " ", 0) != 0) return false;
    std::istringstream in(file.substr(stem.size() + 1));
    std::string ext;
    return (in >> day >> ext) && ext == ".ddd" && day >= 1 && day <= trevalon::calendardays;
}

inline std::size_t linecount(const fs::path& file) {
    std::size_t n = 0;
    for (char c : trevalon::readwholefile(file))
        if (c == '\n') ++n;
    return n;
}

// Every file of the folder read with the reader the game reads it with, and the
// cross-file facts no single reader checks: every card code is known, no race day's entries
// name a horse twice or name a free slot, every chart lists its places in order, and nothing is
// left in the folder that the game does not know (a staged rewrite left behind, say).
// Returns what is wrong, one line per fault; empty when all is well.
inline std::vector<std::string> readeveryfile(const fs::path& folder) {
    using namespace trevalon;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& file, const std::string& what) { faults.push_back(file + ": " + what); };
    auto attempt = [&](const std::string& file, auto&& read) {
        try {
            read();
        } catch (const std::exception& e) {
            fault(file, e.what());
        }
    };

    World world;
    attempt(files::state, [&] { world = loadworld(folder); });
    if (!faults.empty()) return faults;
    const int numhorses = world.state.numhorses;

    std::set<std::string> known = {files::horses,   files::stables,   files::trainers,    files::drivers,
                                   files::state,    files::retired,   files::retiredcount, files::history,
                                   files::honours,  files::paper,     files::recordbook,   files::autoadvance,
                                   files::auctionover, files::money,  files::transfer,     files::pass,
                                   files::journal};
    for (const auto& info : namelistinfo()) known.insert(info.file);

    std::string problem = checknamelists(folder);
    if (!problem.empty()) fault("name lists", problem);

    attempt(files::retired, [&] {
        int count = readretiredcount(folder);
        loadrecords<HorseRecord>(folder / files::retired, count);
    });
    attempt(files::history, [&] { loadrecords<YearRecord>(folder / files::history, maxseasons); });
    if (fileexists(folder / files::pass)) attempt(files::pass, [&] { loadrecords<PassRecord>(folder / files::pass, 1); });
    attempt(files::paper, [&] { readpaperlines(folder); });
    attempt(files::recordbook, [&] { readrecordbook(folder); });
    attempt(files::autoadvance, [&] { readswitch(folder / files::autoadvance); });
    attempt(files::auctionover, [&] { readswitch(folder / files::auctionover); });
    attempt(files::money, [&] { readmoneyfile(folder); });
    if (fileexists(folder / files::transfer)) attempt(files::transfer, [&] { readtransfer(folder); });
    attempt(files::honours, [&] {
        if (readwholefile(folder / files::honours).rfind("HIF", 0) != 0) throw FileError(files::honours, "no HIF header");
        readhonours(folder, world.horses.size() > 1 ? world.horses[1].name : padded20("None"));
    });

    for (int d = 1; d <= calendardays; ++d) {
        known.insert(racecardname(d));
        known.insert(entryname(d));
        attempt(racecardname(d), [&] {
            for (int code : readracecard(folder, d))
                if (!racecodeinfo(code)) throw FileError(racecardname(d), "the unknown code " + std::to_string(code));
        });
        attempt(entryname(d), [&] {
            Entries e = readentries(folder, d, numhorses);
            // Days past the season are never raced: the last days' entries into 199..203 stay
            // there, naming horses the close may since have retired.
            if (d > lastraceday) return;
            std::set<int> seen;
            for (const auto& race : e)
                for (int h : race) {
                    if (h == 0) continue;
                    if (!seen.insert(h).second) throw FileError(entryname(d), "horse " + std::to_string(h) + " entered twice");
                    if (freeslot(world.horses[static_cast<std::size_t>(h)]))
                        throw FileError(entryname(d), "the free slot " + std::to_string(h) + " entered");
                }
        });
    }
    for (int n = 1; n <= qualifierlistcount; ++n) {
        const std::string name = qualifierlistname(n);
        known.insert(name);
        if (fileexists(folder / name)) attempt(name, [&] { readqualifiernames(folder, n); });
    }

    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        int day = 0, race = 0;
        if (!entry.is_regular_file()) {
            fault(file, "not a plain file");
        } else if (known.count(file)) {
            continue;
        } else if (file == racedayprogressfile) {
            attempt(file, [&] { readracedayprogress(folder); });
        } else if (file == files::generator) {
            Rng probe;
            if (!probe.restorestate(readwholefile(entry.path()))) fault(file, "holds no generator state");
        } else if (chartnumbers(file, day, race)) {
            attempt(file, [&] {
                auto lines = readchartfile(folder, day, race);
                if (lines.empty() || lines.size() > static_cast<std::size_t>(postsperrace))
                    throw FileError(file, std::to_string(lines.size()) + " starters");
                for (std::size_t k = 0; k < lines.size(); ++k)
                    if (lines[k].values.finpos != static_cast<int>(k) + 1)
                        throw FileError(file, "line " + std::to_string(k + 1) + " holds place " +
                                                  std::to_string(lines[k].values.finpos));
            });
        } else if ((file.rfind("hse", 0) == 0 || file.rfind("pre", 0) == 0) && file.size() == 27 &&
                   file.substr(23) == ".ddd") {
            attempt(file, [&] {
                HorseHistory h = readhistoryfile(entry.path());
                if (padded20(h.nameline) != file.substr(3, 20)) throw FileError(file, "the name line " + h.nameline);
            });
        } else if (listday(file, "invite", day)) {
            attempt(file, [&] { readnumberlist(entry.path(), 10, numhorses); });
        } else if (listday(file, "series", day)) {
            attempt(file, [&] { readnumberlist(entry.path(), static_cast<int>(linecount(entry.path())), numhorses); });
        } else {
            fault(file, "a file the game does not know");
        }
    }
    return faults;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace seasonplay
