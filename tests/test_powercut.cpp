// A power cut, not a kill: a kill leaves every write in the page cache, a cut keeps only what
// a completed sync made durable and whatever else the disk happened to take. The file layer's
// writes and syncs over a year close, the next season's auction day, a race day and the
// checkpoints around them are recorded; from them the folders a cut could leave at every sync
// point are built (each write a completed sync covers, and a sample of the others), and the
// start's recovery must bring each one to the game after some whole step, byte for byte as an
// uninterrupted run left it, with no journal behind.
#include "data/commit.hpp"
#include "data/fileiohooks.hpp"
#include "seasonplay.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

using namespace trevalon;
using detail::DiskOp;
namespace fs = std::filesystem;

using Folder = std::map<std::string, std::string>;  // a file's name, its bytes

Folder readfolder(const fs::path& folder) {
    Folder out;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

void writefolder(const fs::path& folder, const Folder& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files)
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Folder withoutjournal(Folder f) {
    f.erase(files::journal);
    return f;
}

// One operation done to the folder as the disk would keep it.
void apply(Folder& f, const DiskOp& op) {
    const std::string name = op.file.filename().string();
    switch (op.kind) {
    case DiskOp::write: {
        auto it = f.find(name);
        if (it == f.end()) return;  // into a file whose creation was lost
        std::string& b = it->second;
        if (b.size() < op.offset + op.bytes.size()) b.resize(static_cast<std::size_t>(op.offset + op.bytes.size()), '\0');
        b.replace(static_cast<std::size_t>(op.offset), op.bytes.size(), op.bytes);
        break;
    }
    case DiskOp::truncate: {
        auto it = f.find(name);
        if (it != f.end()) it->second.resize(static_cast<std::size_t>(op.offset), '\0');
        break;
    }
    case DiskOp::create: f.try_emplace(name); break;
    case DiskOp::remove: f.erase(name); break;
    case DiskOp::rename: {
        auto it = f.find(name);
        if (it == f.end()) return;
        std::string bytes = std::move(it->second);
        f.erase(it);
        f[op.to.filename().string()] = std::move(bytes);
        break;
    }
    default: break;
    }
}

bool changesdata(const DiskOp& op) { return op.kind == DiskOp::write || op.kind == DiskOp::truncate; }
bool changesnames(const DiskOp& op) {
    return op.kind == DiskOp::create || op.kind == DiskOp::remove || op.kind == DiskOp::rename;
}

// For every operation, the one whose completion makes it durable (past the end: none): a
// file's data by a sync of that file, a name made, removed or renamed by a sync of the
// folder, everything by a sync of the file system.
std::vector<std::size_t> coveredby(const std::vector<DiskOp>& ops) {
    std::vector<std::size_t> out(ops.size(), ops.size());
    std::size_t syncfs = ops.size(), syncfolder = ops.size();
    std::map<std::string, std::size_t> syncfile;
    for (std::size_t i = ops.size(); i-- > 0;) {
        const DiskOp& op = ops[i];
        const std::string name = op.file.filename().string();
        if (changesdata(op)) {
            auto it = syncfile.find(name);
            out[i] = std::min(syncfs, it == syncfile.end() ? ops.size() : it->second);
        } else if (changesnames(op)) {
            out[i] = std::min(syncfs, syncfolder);
        } else {
            out[i] = i;
        }
        if (op.kind == DiskOp::syncfs) syncfs = i;
        if (op.kind == DiskOp::syncfolder) syncfolder = i;
        if (op.kind == DiskOp::sync) syncfile[name] = i;
    }
    return out;
}

struct Recorded {
    Folder start;
    std::vector<DiskOp> ops;
    std::vector<Folder> after;          // the game after each step (after[0]: before any)
    std::vector<std::size_t> durableat;  // per step: the operation count from which it is durable
    std::vector<std::size_t> covered;    // per operation: the sync that makes it durable
};

// Where each step became durable: the operation count from which its journal record is
// covered by a completed sync and the journal's own name by a sync of the folder.
std::vector<std::size_t> stepsdurable(const std::vector<DiskOp>& ops) {
    const std::vector<std::size_t> covered = coveredby(ops);
    std::vector<std::size_t> out;
    std::size_t record = ops.size(), name = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DiskOp& op = ops[i];
        if (op.file.filename() == files::journal) {
            if (op.kind == DiskOp::create) name = i;
            // The record, not the header a checkpoint moves on (32 bytes at its start).
            if (op.kind == DiskOp::write && !(op.offset == 0 && op.bytes.size() == 32) && record == ops.size()) record = i;
        }
        if (op.kind == DiskOp::step) {
            // A journal that stood before the step has a durable name already.
            const std::size_t named = name < record ? covered[name] + 1 : 0;
            out.push_back(std::max(covered[record] + 1, named));
            record = ops.size();
        }
    }
    return out;
}

Recorded recordsteps(const fs::path& folder, int days) {
    Recorded r;
    r.start = readfolder(folder);
    r.after.push_back(withoutjournal(r.start));
    Rng rng;
    const RaceSeeder seeder = startgenerator(folder, std::nullopt, rng);
    // A small bound, so that the steps cross it and the checkpoints in the middle of a run are
    // cut too.
    detail::setjournalbound(256 * 1024);
    detail::recorddiskops(&r.ops);
    for (int d = 0; d < days; ++d) playnextday(folder, rng, seeder);
    FileCommit::keepgenerator(nullptr);
    checkpointfolder(folder);
    detail::recorddiskops(nullptr);
    detail::setjournalbound(0);
    // The model of the disk, run over every operation, is the folder the run left.
    Folder all = r.start;
    for (const DiskOp& op : r.ops) {
        apply(all, op);
        if (op.kind == DiskOp::step) r.after.push_back(withoutjournal(all));
    }
    EXPECT_EQ(all, readfolder(folder)) << "the recorded operations do not make the folder the run made";
    r.durableat = stepsdurable(r.ops);
    r.covered = coveredby(r.ops);
    return r;
}

// The folder a cut after the first `cut` operations leaves: the durable ones, and of the
// others those `keep` picks.
Folder cutfolder(const Recorded& r, std::size_t cut, const std::function<bool(std::size_t)>& keep) {
    Folder f = r.start;
    for (std::size_t i = 0; i < cut; ++i)
        if (r.covered[i] < cut || keep(i)) apply(f, r.ops[i]);
    return f;
}

TEST(PowerCut, EveryFolderACutCouldLeaveRecoversToTheGameAfterAWholeStep) {
    // A seeded game at the close of its first year, at rest.
    seasonplay::SeasonFolder game;
    {
        Rng rng;
        startgenerator(game.path(), 13, rng);
        seasonplay::newgame(game.path(), rng);
        const RaceSeeder seeder = startgenerator(game.path(), std::nullopt, rng);
        while (readstatefile(game.path()).theday != yearendday) playnextday(game.path(), rng, seeder);
        FileCommit::keepgenerator(nullptr);
        checkpointfolder(game.path());
    }
    // The year close, the next season's auction day and its second day.
    const Recorded r = recordsteps(game.path(), 3);
    ASSERT_EQ(r.after.size(), 4u);
    ASSERT_EQ(r.durableat.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) ASSERT_LT(r.durableat[k], r.ops.size()) << "step " << k + 1 << " was never made durable";

    // Every sync, cut just before it completes and just after; and the middle of each step's
    // writes to the files.
    std::set<std::size_t> cuts;
    std::size_t syncs = 0;
    for (std::size_t i = 0; i < r.ops.size(); ++i) {
        const DiskOp::Kind k = r.ops[i].kind;
        if (k == DiskOp::sync || k == DiskOp::syncfolder || k == DiskOp::syncfs) {
            cuts.insert(i);
            cuts.insert(i + 1);
            ++syncs;
        }
    }
    for (std::size_t k = 0; k < r.durableat.size(); ++k) {
        std::size_t end = 0;
        for (std::size_t i = r.durableat[k]; i < r.ops.size(); ++i)
            if (r.ops[i].kind == DiskOp::step) {
                end = i;
                break;
            }
        cuts.insert((r.durableat[k] + end) / 2);
    }
    cuts.insert(r.ops.size());
    EXPECT_GE(syncs, 6u) << "the steps, the checkpoint in the run and the one at its end";

    std::mt19937 pick(5);
    seasonplay::SeasonFolder scratch;
    int states = 0;
    for (std::size_t cut : cuts) {
        // The steps durable by now are in whatever folder the cut leaves; the one in flight
        // may be, if the disk took all of its record.
        std::size_t whole = 0;
        while (whole < r.durableat.size() && r.durableat[whole] <= cut) ++whole;
        // All the other writes lost, all of them kept (as a kill leaves them), and samples.
        const std::vector<std::function<bool(std::size_t)>> samples = {
            [](std::size_t) { return false; },
            [](std::size_t) { return true; },
            [&](std::size_t) { return pick() % 2 == 0; },
            [&](std::size_t) { return pick() % 4 == 0; },
        };
        for (std::size_t s = 0; s < samples.size(); ++s) {
            SCOPED_TRACE("cut after operation " + std::to_string(cut) + " of " + std::to_string(r.ops.size()) + ", sample " +
                         std::to_string(s));
            writefolder(scratch.path(), cutfolder(r, cut, samples[s]));
            recoverfolder(scratch.path());
            ++states;
            const Folder now = readfolder(scratch.path());
            EXPECT_FALSE(now.count(files::journal)) << "the start left its journal";
            const bool atwhole = now == r.after[whole];
            const bool atnext = whole + 1 < r.after.size() && now == r.after[whole + 1];
            if (!atwhole && !atnext) {
                std::size_t differ = 0;
                std::string first;
                for (const auto& [name, bytes] : r.after[whole]) {
                    auto it = now.find(name);
                    if (it == now.end() || it->second != bytes) {
                        if (first.empty()) first = name;
                        ++differ;
                    }
                }
                ADD_FAILURE() << "not the game after step " << whole << " (nor the next): " << differ
                              << " files differ, the first " << first;
            }
        }
    }
    EXPECT_GT(states, 40);
}

}  // namespace
