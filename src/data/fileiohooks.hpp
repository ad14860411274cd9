#pragma once
// Between the file layer and the open commit: the writers hand their writes to the commit
// when one is open, the readers look there first. Only src/data and the tests use this.
#include "data/fileio.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevalon::detail {

enum class WriteKind { rewrite, append, atoffset, remove };

// True when an open commit took the write (nothing was written to the folder).
bool commitcatcheswrite(const fs::path& file, WriteKind kind, std::string_view bytes, std::uint64_t offset);

// The same, and with no commit open, a change to a folder that keeps a journal is made a
// step of its own: true when it was done so.
bool writeasstep(const fs::path& file, WriteKind kind, std::string_view bytes, std::uint64_t offset);

// What the open commit holds for the file: removed, its whole new content, or (neither)
// bytes to go after what the folder holds.
struct CommitView {
    bool removed = false;
    bool whole = false;
    const std::string* bytes = nullptr;
};
std::optional<CommitView> commitview(const fs::path& file);

// The file as it stands in the folder, whatever an open commit holds; empty when it is not
// there. FileError naming the file when it cannot be read.
std::string readondisk(const fs::path& file);

// Every operation by which the file layer changes the disk (a write, a sync, a rename, a
// removal, a truncation) passes here first. Tests make the n-th of them fail, as a full disk
// or a failing disk would, to see that every step stays whole.
void faultpoint(const fs::path& file);
// From now on the n-th operation (1 for the next) fails with the error number given; 0 for
// none. Counting goes on until it has fired once.
void failoperation(long n, int error);
// The operations counted since the program started.
long operationcount();

// For the benchmark that weighs what the syncs cost: with false, every sync call returns at
// once without waiting for the disk (it is still counted).
void setsyncs(bool on);
bool syncson();

// The journal's framing (commit.cpp says its layout): its header, and one step's record
// around a body of entries. The tests and fuzzers frame journals of their own with these, so
// a recovery takes them for steps the game made durable.
std::string journalheader(std::uint64_t epoch);
std::string journalrecord(std::uint64_t epoch, std::uint64_t seq, std::string_view body);

// For the tests: the journal is checkpointed past this many bytes rather than journalcap
// (0 puts journalcap back).
void setjournalbound(std::uint64_t bytes);

// Every change the file layer makes to the disk, and every sync, in the order made: the
// tests build from them the folders a power cut could leave. `step` marks the end of a
// published step (its file is the folder).
struct DiskOp {
    enum Kind { write, truncate, create, remove, rename, sync, syncfolder, syncfs, step } kind = write;
    fs::path file;
    fs::path to;               // rename: the new name
    std::uint64_t offset = 0;  // write: where; truncate: the new size
    std::string bytes;         // write
};
// While `log` is set, every operation is appended to it (nullptr stops).
void recorddiskops(std::vector<DiskOp>* log);
// Appends the operation when a log is set (the bytes are copied only then).
void recordop(DiskOp::Kind kind, const fs::path& file, std::uint64_t offset = 0, std::string_view bytes = {},
              const fs::path& to = {});

// Counters the file layer keeps (see fileio.hpp).
// A sync the journal's steps made, and how long it waited.
void countsync(std::uint64_t micros = 0);
// What one step's syncs waited all together.
void countstepsyncs(std::uint64_t micros);
void countwritten(std::uint64_t bytes);

}  // namespace trevalon::detail
