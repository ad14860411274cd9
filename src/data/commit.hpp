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
#include "data/fileio.hpp"

#include <map>
#include <memory>
#include <string>

namespace trevalon {

class FileCommit {
public:
    explicit FileCommit(const fs::path& folder);
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;
    ~FileCommit();

    // Publishes every change held since the outermost commit opened; throws FileError naming
    // the file when the disk refuses, leaving the folder as the last whole step left it.
    // An inner commit's commit() only marks it done.
    void commit();

    // Whether this object is the one that publishes (no other commit was open when it opened).
    bool outermost() const { return outer_ == nullptr; }

    // The commit that is open on this thread, or nullptr.
    static FileCommit* current();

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

}  // namespace trevalon
