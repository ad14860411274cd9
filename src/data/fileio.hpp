#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevalon {

namespace fs = std::filesystem;

// Whole-file access for the game folder. Every game file goes through these so that a
// rewrite can never leave a half-written file behind. While a FileCommit (data/commit.hpp)
// is open on the thread, the writers hand their writes to it and the readers see them.

// Reads the whole file; throws FileError naming the file when it is missing or unreadable.
std::string readwholefile(const fs::path& file);

// True when the file exists (a regular file), as the open commit (if any) would leave it.
bool fileexists(const fs::path& file);
// True when the file stands in the folder now, whatever an open commit holds.
bool fileexists_ondisk(const fs::path& file);

// Replaces the file: writes a temporary file in the same folder, flushes it, optionally
// syncs it to disk, and renames it over the old one. Throws FileError on failure.
void writefileatomic(const fs::path& file, std::string_view bytes, bool syncToDisk = false);

// Appends to the file, creating it when it does not exist.
void appendtofile(const fs::path& file, std::string_view bytes);

// Writes bytes at an offset of an existing file (or creates it), extending it as needed.
void writeatoffset(const fs::path& file, std::uint64_t offset, std::string_view bytes);

// A set of whole-file rewrites that belong together. Each is written to a temporary file
// beside its file when it is staged (flushed, and synced when asked); only commit() renames
// them over their files, in the order they were staged. A failure while staging therefore
// leaves every old file as it was. Temporaries that are not committed are removed when the
// batch goes.
class StagedRewrites {
public:
    StagedRewrites() = default;
    StagedRewrites(const StagedRewrites&) = delete;
    StagedRewrites& operator=(const StagedRewrites&) = delete;
    ~StagedRewrites();

    // Throws FileError naming the file when its temporary cannot be written.
    void stage(const fs::path& file, std::string_view bytes, bool syncToDisk = false);
    // Makes every temporary staged so far durable, before commit() lets any of them replace
    // its file: each file is synced, then its folder. Inside a FileCommit nothing is staged
    // here (the commit holds the rewrites and makes them durable with its own one sync).
    // Throws FileError naming the staged file when the disk reports a failure.
    void sync();
    // Renames every staged file over its own, in order. A rename that fails throws FileError
    // naming its file: the renames before it stay done, the temporaries after it are removed.
    void commit();
    std::size_t size() const { return staged_.size(); }

private:
    std::vector<std::pair<fs::path, fs::path>> staged_;  // temporary, file
};

// How many files writefileatomic and StagedRewrites have synced to disk since the program
// started (benchmarks report it).
std::uint64_t syncedfilecount();

// How many sync calls the game has made since the program started: files, folders and the
// journal of its commits alike.
std::uint64_t disksynccount();

// How many bytes the game has written to its files since the program started.
std::uint64_t byteswritten();

// How long the game's commits and checkpoints have waited for the disk's syncs since the
// program started, and the longest that one step (or checkpoint) waited, in microseconds.
std::uint64_t syncmicroseconds();
std::uint64_t longeststepsyncmicroseconds();

}  // namespace trevalon
