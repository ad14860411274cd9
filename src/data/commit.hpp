#pragma once
// One step of the game (a race's settlement, the day end, the year close, a window's save)
// changes many files, and must change all of them or none. A FileCommit opened on a thread
// catches every write the file layer is asked for on that thread (whole-file rewrites,
// appends, writes at an offset, removals): nothing reaches the game folder until commit()
// publishes the lot. Reads through the file layer while it is open see the step's own
// writes, so the game's code reads and writes as it always does.
//
// Commits nest: one opened while another is open on the same thread joins it, its commit()
// does nothing and the outermost one publishes everything. So a library step opens its own
// commit and a caller can still gather several steps into one.
//
// A commit that is destroyed without commit() (an exception on the way) drops what it held:
// the folder stays as the last whole step left it.
//
// Publishing: the step is written as one record after the last in the folder's journal
// (trevalon.jnl) and made durable with one sync; only then are the files changed. A rewrite
// of a file that stands is journalled as the byte runs that differ, an append with the size
// the file had before it, so every record can be applied again and again to the same end.
// At the start of the game `recoverfolder` applies the journal's whole records once more:
// whatever a crash, a kill or a full disk interrupted is completed, and a record that never
// became durable is passed over. The files themselves are made durable only at a
// checkpoint: when the journal passes its bound in a long run, and at every clean end
// (`checkpointfolder`), after which the journal is gone. So a folder at rest holds the game's
// own files alone, and what a player edits between two runs is what the next run reads.
#include "data/fileio.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trevalon {

class Rng;

namespace files {
inline constexpr const char* journal = "trevalon.jnl";
// The generator of a seeded game, kept with every step so that the game's draws go on where
// they stopped.
inline constexpr const char* generator = "trevalon.rng";
}  // namespace files

class FileCommit {
public:
    explicit FileCommit(const fs::path& folder);
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;
    ~FileCommit();

    // Publishes every change held since the outermost commit opened; throws FileError naming
    // the file when the disk refuses. A failure before the step is durable leaves the folder as
    // the last whole step left it; one after it is completed by the next `recoverfolder`.
    // An inner commit's commit() only marks it done.
    void commit();

    // Whether this object is the one that publishes (no other commit was open when it opened).
    bool outermost() const { return outer_ == nullptr; }

    // The commit that is open on this thread, or nullptr.
    static FileCommit* current();

    // The generator whose state every commit on this thread keeps in the folder's
    // trevalon.rng (a seeded game); nullptr for none.
    static void keepgenerator(Rng* rng);

    struct Pending;  // what the step holds for one file

private:
    friend struct CommitAccess;
    fs::path folder_;
    FileCommit* outer_ = nullptr;
    bool done_ = false;
    std::map<std::string, std::unique_ptr<Pending>> pending_;  // by the file's path
    std::vector<std::string> order_;                           // first change first
};

// Removes a game file (no error when it is not there), through the open commit if any.
void removefile(const fs::path& file);

// At the start of the game and of the season program: completes what the journal holds,
// drops a torn last record, makes it all durable and removes the journal and the
// temporaries an interrupted rewrite left behind. The journal is read a record at a time.
// Throws FileError naming the file the disk refuses.
void recoverfolder(const fs::path& folder);

// At the clean end of a program that played in the folder: every step its journal holds is
// made durable in the files (one sync of the file system), then the journal is removed.
// Throws FileError naming the file the disk refuses; the journal then stays for the next start.
void checkpointfolder(const fs::path& folder);

// In a long run the journal is checkpointed once its records pass this size, and its file
// cut back to it; its room is laid out a chunk at a time, never past the bound
// but for the one record that crosses it.
inline constexpr std::uint64_t journalcap = 16ull << 20;
inline constexpr std::uint64_t journalchunk = 1ull << 20;

}  // namespace trevalon
