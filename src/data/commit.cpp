#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/fileiohooks.hpp"
#include "data/random.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <regex>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace trevalon {

// What one step holds for a file: either its whole new content, or bytes to append to what
// the file holds when the step is published, or its removal.
struct FileCommit::Pending {
    enum Kind { append, whole, removed } kind = append;
    std::string bytes;
};

namespace {

thread_local FileCommit* open_commit = nullptr;
thread_local Rng* kept_generator = nullptr;
std::atomic<std::uint64_t> journal_bound{journalcap};

std::string errnotext(int e) { return std::strerror(e); }

using clock = std::chrono::steady_clock;
std::uint64_t since(clock::time_point started) {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(clock::now() - started).count());
}

// What the syncs of one step (or checkpoint) waited, counted when it ends however it ends.
class StepSyncs {
public:
    StepSyncs() : before_(syncmicroseconds()) {}
    StepSyncs(const StepSyncs&) = delete;
    StepSyncs& operator=(const StepSyncs&) = delete;
    ~StepSyncs() { detail::countstepsyncs(syncmicroseconds() - before_); }

private:
    std::uint64_t before_;
};

[[noreturn]] void fail(const fs::path& file, const std::string& what, int e) {
    throw FileError(file.filename().string(), what + ": " + errnotext(e));
}

// ---- The journal's layout ----------------------------------------------------------------
//
// The journal is written in place over room laid out ahead with zeros, never appended to:
// a sync then has the record's bytes to make durable and nothing of the file system's own,
// so it does not wait for every file the steps before it changed.
//
//   header, at 0: "TRJH", u64 epoch, u64 checksum of both, padded to 32 bytes
//   then records: "TRJ1", u64 epoch, u64 sequence (1, 2, ...), u64 body length, body,
//   u64 checksum of all before it. A record of another epoch or out of sequence is stale:
//   a checkpoint in the middle of a run only moves the header to the next epoch.
//   body: entries, each u8 kind, u32 name length, the name (relative to the folder when the
//   file lies in it), then
//     whole:   u64 length, the bytes
//     append:  u64 the size the file had before, u64 length, the bytes
//     runs:    u64 the new size, u32 count, then count x (u64 offset, u32 length, the bytes)
//     removed: nothing

enum Entry : unsigned char { whole = 1, append = 2, runs = 3, removed = 4 };
constexpr std::string_view magic = "TRJ1";
constexpr std::string_view headermagic = "TRJH";
constexpr std::size_t headersize = 32;
constexpr std::size_t recordhead = 4 + 8 + 8 + 8;

void put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// FNV-1a: a torn or stale tail of the journal must not pass for a step.
constexpr std::uint64_t checksumstart = 0xcbf29ce484222325ull;
std::uint64_t checksum(std::string_view bytes, std::uint64_t h = checksumstart) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

struct Reader {
    std::string_view in;
    std::size_t at = 0;
    bool ok = true;
    bool take(std::size_t n) {
        if (!ok || in.size() - at < n) return ok = false;
        return true;
    }
    std::uint64_t get64() {
        if (!take(8)) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
        at += 8;
        return v;
    }
    std::uint32_t get32() {
        if (!take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
        at += 4;
        return v;
    }
    unsigned char get8() {
        if (!take(1)) return 0;
        return static_cast<unsigned char>(in[at++]);
    }
    std::string_view bytes(std::uint64_t n) {
        if (n > in.size() || !take(static_cast<std::size_t>(n))) return {};
        std::string_view v = in.substr(at, static_cast<std::size_t>(n));
        at += static_cast<std::size_t>(n);
        return v;
    }
};

struct Run {
    std::uint64_t offset = 0;
    std::string_view bytes;
};

struct ParsedEntry {
    Entry kind = whole;
    std::string_view name;
    std::uint64_t size = 0;  // append: the size before; runs: the new size
    std::string_view bytes;  // whole and append
    std::vector<Run> runs;
};

// The entries of one record's body; false when it does not parse (written by no one).
bool parsebody(std::string_view body, std::vector<ParsedEntry>& entries) {
    entries.clear();
    Reader b{body, 0};
    while (b.ok && b.at < b.in.size()) {
        ParsedEntry e;
        e.kind = static_cast<Entry>(b.get8());
        e.name = b.bytes(b.get32());
        switch (e.kind) {
        case whole: e.bytes = b.bytes(b.get64()); break;
        case append:
            e.size = b.get64();
            e.bytes = b.bytes(b.get64());
            break;
        case runs: {
            e.size = b.get64();
            const std::uint32_t n = b.get32();
            for (std::uint32_t i = 0; i < n && b.ok; ++i) {
                Run run;
                run.offset = b.get64();
                run.bytes = b.bytes(b.get32());
                e.runs.push_back(run);
            }
            break;
        }
        case removed: break;
        default: b.ok = false;
        }
        if (b.ok) entries.push_back(std::move(e));
    }
    return b.ok;
}

}  // namespace

namespace detail {

std::string journalheader(std::uint64_t epoch) {
    std::string h(headermagic);
    put64(h, epoch);
    put64(h, checksum(h));
    h.resize(headersize, '\0');
    return h;
}

std::string journalrecord(std::uint64_t epoch, std::uint64_t seq, std::string_view body) {
    std::string record(magic);
    put64(record, epoch);
    put64(record, seq);
    put64(record, body.size());
    record += body;
    put64(record, checksum(record));
    return record;
}

void setjournalbound(std::uint64_t bytes) { journal_bound = bytes ? bytes : journalcap; }

}  // namespace detail

namespace {

using detail::journalheader;
using detail::DiskOp;

fs::path entrypath(const fs::path& folder, std::string_view name) {
    fs::path p(name);
    return p.is_absolute() ? p : folder / p;
}

std::string entryname(const fs::path& folder, const std::string& key) {
    fs::path p(key);
    if (p.parent_path() == folder.lexically_normal() || p.parent_path() == folder) return p.filename().string();
    return fs::absolute(p).lexically_normal().string();
}

// ---- Writing to the disk ------------------------------------------------------------------

// Zeros to lay out the journal's room from, a block many times over in one call.
constexpr std::size_t zeroblock = 64 * 1024;
const char zeros[zeroblock] = {};

class Fd {
public:
    Fd() = default;
    Fd(const fs::path& file, int flags) : file_(file) {
        detail::faultpoint(file);
        fd_ = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
        if (fd_ < 0) fail(file, "cannot be opened for writing", errno);
    }
    // Opens a file that may not be there: false (and no error) when it is not.
    bool openexisting(const fs::path& file, int flags) {
        file_ = file;
        fd_ = ::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd_ >= 0) return true;
        if (errno == ENOENT) return false;
        if (errno == EISDIR || errno == ELOOP || errno == ENXIO) fail(file, "is not a plain file", errno);
        fail(file, "cannot be written", errno);
    }
    Fd(Fd&& o) noexcept : file_(std::move(o.file_)), fd_(o.fd_) { o.fd_ = -1; }
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            reset();
            file_ = std::move(o.file_);
            fd_ = o.fd_;
            o.fd_ = -1;
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    bool isopen() const { return fd_ >= 0; }
    const fs::path& file() const { return file_; }

    void pwriteall(std::string_view bytes, std::uint64_t offset) {
        detail::faultpoint(file_);
        detail::recordop(DiskOp::write, file_, offset, bytes);
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            ssize_t n = ::pwrite(fd_, p, left, static_cast<off_t>(offset));
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(file_, "cannot be written", errno);
            }
            p += n;
            left -= static_cast<std::size_t>(n);
            offset += static_cast<std::uint64_t>(n);
        }
        detail::countwritten(bytes.size());
    }
    // Zeros from `offset` on, as few calls as the system takes.
    void writezeros(std::uint64_t offset, std::uint64_t count) {
        detail::faultpoint(file_);
        // Zeros past the end read as a file made longer would.
        detail::recordop(DiskOp::truncate, file_, offset + count);
        while (count > 0) {
            iovec iov[IOV_MAX > 256 ? 256 : IOV_MAX];
            int n = 0;
            std::uint64_t batch = 0;
            for (; n < static_cast<int>(std::size(iov)) && batch < count; ++n) {
                const std::size_t len = static_cast<std::size_t>(std::min<std::uint64_t>(zeroblock, count - batch));
                iov[n].iov_base = const_cast<char*>(zeros);
                iov[n].iov_len = len;
                batch += len;
            }
            ssize_t w = ::pwritev(fd_, iov, n, static_cast<off_t>(offset));
            if (w < 0) {
                if (errno == EINTR) continue;
                fail(file_, "cannot be written", errno);
            }
            if (w == 0) fail(file_, "cannot be written", ENOSPC);
            offset += static_cast<std::uint64_t>(w);
            count -= static_cast<std::uint64_t>(w);
            detail::countwritten(static_cast<std::uint64_t>(w));
        }
    }
    void preadall(std::string& out, std::uint64_t offset, std::size_t count) {
        out.resize(count);
        std::size_t got = 0;
        while (got < count) {
            ssize_t n = ::pread(fd_, out.data() + got, count - got, static_cast<off_t>(offset + got));
            if (n < 0) {
                if (errno == EINTR) continue;
                throw FileError(file_.filename().string(), "cannot be read: " + errnotext(errno));
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    }
    void truncate(std::uint64_t size) {
        detail::faultpoint(file_);
        detail::recordop(DiskOp::truncate, file_, size);
        if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) fail(file_, "cannot be cut to size", errno);
    }
    // The file's size; FileError when something else than a plain file stands there.
    std::uint64_t size() const {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) fail(file_, "cannot be read", errno);
        if (!S_ISREG(st.st_mode)) fail(file_, "is not a plain file", EISDIR);
        return static_cast<std::uint64_t>(st.st_size);
    }
    void datasync() {
        detail::faultpoint(file_);
        const auto started = clock::now();
        if (detail::syncson() && ::fdatasync(fd_) != 0) fail(file_, "cannot be synced", errno);
        detail::recordop(DiskOp::sync, file_);
        detail::countsync(since(started));
    }
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(file_, "cannot be written", errno);
    }

private:
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    fs::path file_;
    int fd_ = -1;
};

fs::path folderof(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

void syncfolder(const fs::path& folder) {
    const fs::path f = folderof(folder);
    detail::faultpoint(f);
    int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(f, "the game folder cannot be opened", errno);
    const auto started = clock::now();
    const int r = detail::syncson() ? ::fsync(fd) : 0;
    const int e = errno;
    ::close(fd);
    if (r != 0) fail(f, "the game folder cannot be synced", e);
    detail::recordop(DiskOp::syncfolder, f);
    detail::countsync(since(started));
}

// Everything the game wrote to the folder's file system made durable at once: one call
// however many files the steps since the last checkpoint touched.
void syncfilesystem(const fs::path& folder) {
    const fs::path f = folderof(folder);
    detail::faultpoint(f);
    int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(f, "the game folder cannot be opened", errno);
    const auto started = clock::now();
    const int r = detail::syncson() ? ::syncfs(fd) : 0;
    const int e = errno;
    ::close(fd);
    if (r != 0) fail(f, "the game folder cannot be synced", e);
    detail::recordop(DiskOp::syncfs, f);
    detail::countsync(since(started));
}

// Removes the file; one that is not there is already as the step wants it.
void unlinkfile(const fs::path& file) {
    detail::faultpoint(file);
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT) return;
        if (errno == EISDIR || errno == EPERM) fail(file, "is not a plain file", errno);
        fail(file, "cannot be removed", errno);
    }
    detail::recordop(DiskOp::remove, file);
}

// Opens a file to write it, recording its creation when it was not there.
Fd openforwrite(const fs::path& file, bool stands) {
    Fd fd(file, O_WRONLY | O_CREAT);
    if (!stands) detail::recordop(DiskOp::create, file);
    return fd;
}

// The byte runs in which `now` differs from `before`, neighbours closer than `gap` bytes
// taken together.
std::vector<std::pair<std::uint64_t, std::uint64_t>> differingruns(std::string_view before, std::string_view now,
                                                                   std::size_t gap) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> out;  // offset, length
    const std::size_t common = std::min(before.size(), now.size());
    std::size_t i = 0;
    while (i < common) {
        if (before[i] == now[i]) {
            ++i;
            continue;
        }
        std::size_t start = i, last = i;
        for (++i; i < common; ++i) {
            if (before[i] != now[i])
                last = i;
            else if (i - last > gap)
                break;
        }
        out.emplace_back(start, last + 1 - start);
    }
    if (now.size() > common) {
        if (!out.empty() && common - (out.back().first + out.back().second) <= gap)
            out.back().second = now.size() - out.back().first;
        else
            out.emplace_back(common, now.size() - common);
    }
    return out;
}

// Runs closer than this are written to the file as one: the bytes between them are the
// file's own, and a page the kernel dirties once costs less than another call.
constexpr std::size_t writegap = 4096;

std::vector<std::pair<std::uint64_t, std::uint64_t>> joinruns(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& fine) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
    for (const auto& [at, n] : fine) {
        if (!out.empty() && at - (out.back().first + out.back().second) <= writegap)
            out.back().second = at + n - out.back().first;
        else
            out.emplace_back(at, n);
    }
    return out;
}

// Makes one journalled entry true of the folder; the same entry applied twice, or over any
// later state of the file, leaves what the records after it expect.
void applyentry(const fs::path& folder, const ParsedEntry& e) {
    const fs::path file = entrypath(folder, e.name);
    if (e.kind == removed) {
        unlinkfile(file);
        return;
    }
    Fd fd;
    const bool stands = fd.openexisting(file, O_WRONLY);
    if (!stands) fd = openforwrite(file, false);
    const std::uint64_t size = fd.size();
    switch (e.kind) {
    case whole:
        fd.pwriteall(e.bytes, 0);
        if (size > e.bytes.size()) fd.truncate(e.bytes.size());
        break;
    case append:
        // Applied again after a crash, the append replaces what it wrote the first time.
        if (size > e.size) fd.truncate(e.size);
        fd.pwriteall(e.bytes, e.size);
        break;
    case runs: {
        for (const Run& run : e.runs) fd.pwriteall(run.bytes, run.offset);
        std::uint64_t end = size;
        for (const Run& run : e.runs) end = std::max<std::uint64_t>(end, run.offset + run.bytes.size());
        if (end != e.size) fd.truncate(e.size);
        break;
    }
    case removed: break;
    }
    fd.close();
}

// ---- Reading the journal a record at a time ---------------------------------------------

class JournalReader {
public:
    // False when there is no journal; FileError when something else stands in its place.
    bool open(const fs::path& file) {
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd_ < 0) {
            if (errno == ENOENT) return false;
            if (errno == ELOOP) fail(file, "is not a plain file", errno);
            fail(file, "cannot be read", errno);
        }
        file_ = file;
        struct stat st {};
        if (::fstat(fd_, &st) != 0) fail(file, "cannot be read", errno);
        if (!S_ISREG(st.st_mode)) fail(file, "is not a plain file", EISDIR);
        size_ = static_cast<std::uint64_t>(st.st_size);
        return true;
    }
    JournalReader() = default;
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;
    ~JournalReader() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::uint64_t size() const { return size_; }

    // The epoch of the journal's header; false when it has none (a new or a damaged journal).
    bool header(std::uint64_t& epoch) {
        std::string h;
        read(h, 0, headersize);
        if (h.size() < headersize || std::string_view(h).substr(0, headermagic.size()) != headermagic) return false;
        Reader r{h, headermagic.size()};
        epoch = r.get64();
        return r.get64() == checksum(std::string_view(h).substr(0, headermagic.size() + 8));
    }

    // The whole record of `epoch` numbered `seq` at `at`, its body in `body`; false at the end
    // of the whole records (a torn, stale or foreign tail).
    bool next(std::uint64_t at, std::uint64_t epoch, std::uint64_t seq, std::string& body, std::uint64_t& end) {
        if (at > size_ || size_ - at < recordhead + 8) return false;
        std::string head;
        read(head, at, recordhead);
        if (head.size() < recordhead || std::string_view(head).substr(0, magic.size()) != magic) return false;
        Reader r{head, magic.size()};
        if (r.get64() != epoch || r.get64() != seq) return false;
        const std::uint64_t length = r.get64();
        if (length > size_ - at - recordhead - 8) return false;
        read(body, at + recordhead, static_cast<std::size_t>(length) + 8);
        if (body.size() != length + 8) return false;
        Reader s{body, static_cast<std::size_t>(length)};
        const std::uint64_t sum = s.get64();
        body.resize(static_cast<std::size_t>(length));
        if (sum != checksum(body, checksum(head))) return false;
        end = at + recordhead + length + 8;
        return true;
    }

private:
    void read(std::string& out, std::uint64_t offset, std::size_t count) {
        out.resize(count);
        std::size_t got = 0;
        while (got < count) {
            ssize_t n = ::pread(fd_, out.data() + got, count - got, static_cast<off_t>(offset + got));
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(file_, "cannot be read", errno);
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    }
    fs::path file_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Calls `each(entries)` for every whole record of the journal in turn (reading one at a
// time), and returns how far they run; `epoch` and `seq` are the header's and the next
// record's. No header: no records, and `end` 0.
template <class Each>
std::uint64_t eachrecord(JournalReader& jr, std::uint64_t& epoch, std::uint64_t& seq, Each&& each) {
    seq = 1;
    if (!jr.header(epoch)) {
        epoch = 0;
        return 0;
    }
    std::uint64_t at = headersize, end = 0;
    std::string body;
    std::vector<ParsedEntry> entries;
    while (jr.next(at, epoch, seq, body, end)) {
        // A record that passed its checksum but does not parse was written by no one.
        if (!parsebody(body, entries)) break;
        each(entries);
        at = end;
        ++seq;
    }
    return at;
}

// ---- The journal of one folder ----------------------------------------------------------

// What the program knows of a folder's journal: how long its whole records run and which
// files they name, so a commit neither reads the journal back nor appends after a torn tail.
struct JournalState {
    bool known = false;
    bool applied = true;      // every record is in the files (false after a failure midway)
    std::uint64_t end = 0;    // past the last whole record; 0 while the journal has no header
    std::uint64_t epoch = 0;
    std::uint64_t seq = 1;    // the next record's
    std::uint64_t inode = 0;  // of the journal learnt: a folder made anew, or copied over, is learnt again
    std::uint64_t size = 0;   // the room laid out
};

// The journal's inode and size, or zeros when there is none.
std::pair<std::uint64_t, std::uint64_t> journalidentity(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {0, 0};
    return {static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_size)};
}

std::mutex journals_mutex;
std::map<std::string, JournalState>& journals() {
    static std::map<std::string, JournalState> all;
    return all;
}

// Learns where the journal's whole records end, reading them one at a time.
void learnjournal(const fs::path& folder, JournalState& js) {
    const fs::path file = folder / files::journal;
    JournalReader jr;
    js.end = 0;
    js.epoch = 0;
    js.seq = 1;
    bool any = false;
    if (jr.open(file)) js.end = eachrecord(jr, js.epoch, js.seq, [&](const std::vector<ParsedEntry>&) { any = true; });
    js.known = true;
    // Records this program did not write may not be in the files yet.
    js.applied = !any;
    std::tie(js.inode, js.size) = journalidentity(file);
}

// The journal is a file of the game folder like any other, so it may have been copied,
// edited or damaged: a step whose entry names a file outside the folder, or would grow a file
// by zeros beyond what the journal itself could ever have written, is written by no one. The
// whole recovery is refused before anything is applied.
[[noreturn]] void strangejournal(const std::string& what) { throw FileError(files::journal, what); }

void checkentryname(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        strangejournal("a step names \"" + std::string(name) + "\", which is no file of the game folder");
}

// What the records leave of each file's size, checked as they would be applied: zeros a
// step adds past a file's end are bounded, all together, by the journal's own size.
class SizeCheck {
public:
    SizeCheck(const fs::path& folder, std::uint64_t budget) : folder_(folder), budget_(budget) {}
    void check(const ParsedEntry& e) {
        checkentryname(e.name);
        std::uint64_t& size = sizeof_(e.name);
        switch (e.kind) {
        case whole: size = e.bytes.size(); break;
        case append:
            if (size > e.size) size = e.size;
            padto(size, e.size);
            size = e.size + e.bytes.size();
            break;
        case runs:
            for (const Run& run : e.runs) {
                if (run.offset > e.size || run.bytes.size() > e.size - run.offset)
                    strangejournal("a step writes past the end it gives its file");
                padto(size, run.offset + run.bytes.size());
            }
            if (size > e.size) size = e.size;
            padto(size, e.size);
            break;
        case removed: size = 0; break;
        }
    }

private:
    std::uint64_t& sizeof_(std::string_view name) {
        auto it = sizes_.find(name);
        if (it != sizes_.end()) return it->second;
        std::uint64_t now = 0;
        struct stat st {};
        if (::lstat(entrypath(folder_, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) now = static_cast<std::uint64_t>(st.st_size);
        return sizes_.emplace(std::string(name), now).first->second;
    }
    void padto(std::uint64_t& size, std::uint64_t to) {
        if (to <= size) return;
        if (to - size > budget_) strangejournal("a step grows a file past anything the journal holds");
        budget_ -= to - size;
        size = to;
    }
    fs::path folder_;
    std::uint64_t budget_;
    std::map<std::string, std::uint64_t, std::less<>> sizes_;
};

// Applies every whole record of the journal to the files, in order, a record at a time.
// Every byte a record wrote ends as the last such record wrote it, every other byte as the
// last checkpoint made it durable, so the result is the last whole step whatever part of the
// records had reached the files. Nothing is applied when any record is refused. Returns
// whether the journal held any record.
bool replayjournal(const fs::path& folder, JournalState& js) {
    const fs::path file = folder / files::journal;
    JournalReader jr;
    js.known = false;
    if (!jr.open(file)) {
        js = JournalState{};
        js.known = true;
        return false;
    }
    SizeCheck sizes(folder, jr.size());
    std::uint64_t records = 0;
    js.end = eachrecord(jr, js.epoch, js.seq, [&](const std::vector<ParsedEntry>& entries) {
        for (const ParsedEntry& e : entries) sizes.check(e);
        ++records;
    });
    if (records > 0) {
        std::uint64_t epoch = 0, seq = 1;
        eachrecord(jr, epoch, seq, [&](const std::vector<ParsedEntry>& entries) {
            for (const ParsedEntry& e : entries) applyentry(folder, e);
        });
    }
    js.known = true;
    js.applied = true;
    std::tie(js.inode, js.size) = journalidentity(file);
    return records > 0;
}

// Makes every step the journal holds durable in the files, then empties the journal: at the
// end of a run it goes (the folder at rest holds the game's own files alone); in the middle
// of one its header moves to the next epoch and its file is cut back to the bound, the room
// below it kept for the steps to come.
void checkpoint(const fs::path& folder, JournalState& js, bool atrest) {
    const fs::path jfile = folder / files::journal;
    if (js.end > headersize || !atrest) syncfilesystem(folder);
    if (atrest) {
        unlinkfile(jfile);
        // The journal gone for good before the player may touch the files.
        syncfolder(folder);
        js = JournalState{};
        js.known = true;
        return;
    }
    Fd fd(jfile, O_WRONLY);
    fd.pwriteall(journalheader(js.epoch + 1), 0);
    fd.datasync();
    const std::uint64_t room = std::max<std::uint64_t>(headersize, journal_bound.load());
    if (js.size > room) {
        fd.truncate(room);
        js.size = room;
    }
    fd.close();
    ++js.epoch;
    js.end = headersize;
    js.seq = 1;
    js.inode = journalidentity(jfile).first;
}

// What a step changes in one file, found before the step is made durable.
struct Change {
    std::string key;
    std::string name;
    const FileCommit::Pending* pending = nullptr;
    Entry entry = whole;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> runs;    // as journalled
    bool stands = false;
    std::uint64_t size = 0;                                    // as it stands
    std::vector<std::pair<std::uint64_t, std::uint64_t>> writes;  // a rewrite's ranges; empty: the whole file
    Fd fd;                                                     // kept open while few are
};

// Files held open from a step's look at them to its writes; past this, they are opened twice.
constexpr std::size_t openfiles = 128;

}  // namespace

struct CommitAccess {
    static FileCommit::Pending& entry(FileCommit& c, const fs::path& file) {
        std::string key = file.lexically_normal().string();
        auto it = c.pending_.find(key);
        if (it != c.pending_.end()) return *it->second;
        c.order_.push_back(key);
        return *c.pending_.emplace(key, std::make_unique<FileCommit::Pending>()).first->second;
    }
    static const FileCommit::Pending* find(const FileCommit& c, const fs::path& file) {
        auto it = c.pending_.find(file.lexically_normal().string());
        return it == c.pending_.end() ? nullptr : it->second.get();
    }
};

FileCommit::FileCommit(const fs::path& folder) : folder_(folder), outer_(open_commit) {
    if (!outer_) open_commit = this;
}

FileCommit::~FileCommit() {
    if (!outer_ && open_commit == this) open_commit = nullptr;
}

FileCommit* FileCommit::current() { return open_commit; }

void FileCommit::keepgenerator(Rng* rng) { kept_generator = rng; }

void FileCommit::commit() {
    if (outer_ || done_) {
        done_ = true;
        return;
    }
    done_ = true;
    if (kept_generator) {
        Pending& g = CommitAccess::entry(*this, folder_ / files::generator);
        g.kind = Pending::whole;
        g.bytes = kept_generator->savestate();
    }
    // Publishing writes to the folder itself, so the step no longer catches writes.
    open_commit = nullptr;
    if (order_.empty()) return;

    // Each file is looked at once: what stands, and what the step changes in it. What would
    // stop the files from taking the step is found here, before it is made durable: found
    // after, it would leave a step in the journal that no start could complete.
    std::vector<Change> changes;
    changes.reserve(order_.size());
    std::size_t held = 0, bodysize = 0;
    for (const std::string& key : order_) {
        const Pending& p = *pending_[key];
        Change ch;
        ch.key = key;
        ch.pending = &p;
        const fs::path file(key);
        if (p.kind == Pending::removed) {
            struct stat st {};
            if (::lstat(file.c_str(), &st) != 0) {
                if (errno == ENOENT) continue;
                fail(file, "cannot be read", errno);
            }
            if (!S_ISREG(st.st_mode)) fail(file, "is not a plain file", EISDIR);
            ch.stands = true;
            ch.entry = removed;
        } else {
            if (p.kind == Pending::append && p.bytes.empty()) continue;
            ch.stands = ch.fd.openexisting(file, p.kind == Pending::whole ? O_RDWR : O_WRONLY);
            if (ch.stands) ch.size = ch.fd.size();
            ch.entry = p.kind == Pending::append ? append : whole;
        }
        if (p.kind == Pending::whole && ch.stands) {
            std::string before;
            ch.fd.preadall(before, 0, static_cast<std::size_t>(ch.size));
            // A file rewritten as it stands is no change (the hub writes its lists again at
            // every load): it costs the journal nothing.
            if (before == p.bytes) continue;
            auto diff = differingruns(before, p.bytes, 16);
            std::uint64_t changed = 0;
            for (const auto& [at, n] : diff) changed += n + 12;
            if (!before.empty() && changed < p.bytes.size()) {
                ch.entry = runs;
                ch.writes = joinruns(diff);
                ch.runs = std::move(diff);
            }
        }
        ch.name = entryname(folder_, key);
        bodysize += 1 + 4 + ch.name.size();
        switch (ch.entry) {
        case whole: bodysize += 8 + p.bytes.size(); break;
        case append: bodysize += 16 + p.bytes.size(); break;
        case runs:
            bodysize += 12;
            for (const auto& [at, n] : ch.runs) bodysize += 12 + n;
            break;
        case removed: break;
        }
        if (ch.entry == runs) {
            // Written whole when that is fewer calls for about the same bytes.
            std::uint64_t span = 0;
            for (const auto& [at, n] : ch.writes) span += n;
            if (ch.writes.size() > 1 && 2 * span >= p.bytes.size()) ch.writes.clear();
        }
        if (ch.fd.isopen() && ++held > openfiles) ch.fd = Fd();
        changes.push_back(std::move(ch));
    }
    if (changes.empty()) {
        pending_.clear();
        order_.clear();
        return;
    }

    std::lock_guard lock(journals_mutex);
    StepSyncs timed;
    JournalState& js = journals()[folder_.lexically_normal().string()];
    const fs::path jfile = folder_ / files::journal;
    const auto identity = journalidentity(jfile);
    if (!js.known || identity != std::make_pair(js.inode, js.size)) learnjournal(folder_, js);
    const bool fresh = identity.first == 0;

    // The record is built once, at its size: a journal without its header starts a new
    // epoch, header and record in one write.
    std::string record;
    std::uint64_t at = js.end;
    std::size_t recordat = 0;
    if (js.end == 0) {
        js.epoch += 1;
        js.seq = 1;
        recordat = headersize;
    }
    record.reserve(recordat + recordhead + bodysize + 8);
    if (recordat) record = journalheader(js.epoch);
    record += magic;
    put64(record, js.epoch);
    put64(record, js.seq);
    put64(record, bodysize);
    for (const Change& ch : changes) {
        const Pending& p = *ch.pending;
        record.push_back(static_cast<char>(ch.entry));
        put32(record, static_cast<std::uint32_t>(ch.name.size()));
        record += ch.name;
        switch (ch.entry) {
        case whole:
            put64(record, p.bytes.size());
            record += p.bytes;
            break;
        case append:
            put64(record, ch.size);
            put64(record, p.bytes.size());
            record += p.bytes;
            break;
        case runs:
            put64(record, p.bytes.size());
            put32(record, static_cast<std::uint32_t>(ch.runs.size()));
            for (const auto& [off, n] : ch.runs) {
                put64(record, off);
                put32(record, static_cast<std::uint32_t>(n));
                record.append(p.bytes, static_cast<std::size_t>(off), static_cast<std::size_t>(n));
            }
            break;
        case removed: break;
        }
    }
    put64(record, checksum(std::string_view(record).substr(recordat)));
    {
        Fd fd(jfile, O_WRONLY | O_CREAT);
        if (fresh) detail::recordop(DiskOp::create, jfile);
        try {
            // Room for this record and the next ones, laid out with zeros ahead of time, but
            // never past the journal's bound (but for a record that itself goes past it).
            const std::uint64_t need = at + record.size();
            std::uint64_t size = fd.size();
            if (size < need) {
                const std::uint64_t grown = std::max(need, std::min(need + journalchunk, journal_bound.load()));
                if (grown > need) fd.writezeros(need, grown - need);
                size = std::max(size, grown);
            }
            js.size = size;
            fd.pwriteall(record, at);
            fd.datasync();
        } catch (...) {
            // Not durable: the step did not happen. Its record is spoilt now if the disk lets
            // it; a torn one is passed over at the next start anyway.
            js.known = false;
            try {
                fd.pwriteall(std::string(magic.size(), '\0'), at + recordat);
            } catch (const FileError&) {
            }
            throw;
        }
        fd.close();
    }
    // A journal made just now is found after a power cut only once its folder entry is durable.
    if (fresh) syncfolder(folder_);
    js.inode = fresh ? journalidentity(jfile).first : identity.first;
    js.end = at + record.size();
    ++js.seq;
    record.clear();
    record.shrink_to_fit();

    // The step is durable: from here on a failure is completed at the next start.
    try {
        for (Change& ch : changes) {
            const Pending& p = *ch.pending;
            const fs::path file(ch.key);
            if (p.kind == Pending::removed) {
                unlinkfile(file);
                continue;
            }
            if (!ch.fd.isopen()) ch.fd = openforwrite(file, ch.stands);
            if (p.kind == Pending::append) {
                ch.fd.pwriteall(p.bytes, ch.size);
            } else if (ch.writes.empty()) {
                ch.fd.pwriteall(p.bytes, 0);
                if (ch.size > p.bytes.size()) ch.fd.truncate(p.bytes.size());
            } else {
                for (const auto& [off, n] : ch.writes)
                    ch.fd.pwriteall(std::string_view(p.bytes).substr(static_cast<std::size_t>(off), static_cast<std::size_t>(n)), off);
                if (ch.size > p.bytes.size()) ch.fd.truncate(p.bytes.size());
            }
            ch.fd.close();
        }
        pending_.clear();
        order_.clear();
        detail::recordop(DiskOp::step, folder_);
        if (js.end > journal_bound.load()) checkpoint(folder_, js, false);
    } catch (...) {
        js.applied = false;
        throw;
    }
}

namespace detail {

bool commitcatcheswrite(const fs::path& file, WriteKind kind, std::string_view bytes, std::uint64_t offset) {
    FileCommit* c = open_commit;
    if (!c) return false;
    FileCommit::Pending& p = CommitAccess::entry(*c, file);
    switch (kind) {
    case WriteKind::rewrite:
        p.kind = FileCommit::Pending::whole;
        p.bytes.assign(bytes);
        break;
    case WriteKind::append:
        if (p.kind == FileCommit::Pending::removed) {
            p.kind = FileCommit::Pending::whole;
            p.bytes.clear();
        }
        p.bytes.append(bytes);
        break;
    case WriteKind::atoffset: {
        if (p.kind != FileCommit::Pending::whole) {
            // The write lands in the middle of what the file holds: the step takes the whole file.
            std::string base;
            if (p.kind == FileCommit::Pending::append) base = detail::readondisk(file) + p.bytes;
            p.kind = FileCommit::Pending::whole;
            p.bytes = std::move(base);
        }
        if (p.bytes.size() < offset + bytes.size()) p.bytes.resize(static_cast<std::size_t>(offset + bytes.size()), '\0');
        p.bytes.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
        break;
    }
    case WriteKind::remove:
        p.kind = FileCommit::Pending::removed;
        p.bytes.clear();
        break;
    }
    return true;
}

bool writeasstep(const fs::path& file, WriteKind kind, std::string_view bytes, std::uint64_t offset) {
    if (open_commit) return commitcatcheswrite(file, kind, bytes, offset);
    // In a folder whose journal holds steps, every change is a step of its own, or a later
    // start would apply the journal's older copy of the file over it.
    const fs::path folder = folderof(file.parent_path());
    struct stat st {};
    if (::lstat((folder / files::journal).c_str(), &st) != 0) return false;
    FileCommit step(folder);
    commitcatcheswrite(file, kind, bytes, offset);
    step.commit();
    return true;
}

std::optional<CommitView> commitview(const fs::path& file) {
    FileCommit* c = open_commit;
    if (!c) return std::nullopt;
    const FileCommit::Pending* p = CommitAccess::find(*c, file);
    if (!p) return std::nullopt;
    CommitView v;
    v.removed = p->kind == FileCommit::Pending::removed;
    v.whole = p->kind == FileCommit::Pending::whole;
    v.bytes = &p->bytes;
    return v;
}

}  // namespace detail

void removefile(const fs::path& file) {
    if (detail::writeasstep(file, detail::WriteKind::remove, {}, 0)) return;
    unlinkfile(file);
}

void recoverfolder(const fs::path& folder) {
    {
        std::lock_guard lock(journals_mutex);
        StepSyncs timed;
        JournalState& js = journals()[folder.lexically_normal().string()];
        // Whatever a crash, a kill or a full disk cut off is completed, then made durable, and
        // the journal goes: the run starts from the game's own files alone.
        const bool any = replayjournal(folder, js);
        if (any || journalidentity(folder / files::journal).first != 0) checkpoint(folder, js, true);
    }

    // What a rewrite outside any step left behind when it was cut off.
    static const std::regex temporary(R"(.*\.tmp[0-9]+-[0-9]+)");
    std::error_code ec;
    std::vector<fs::path> strays;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (std::regex_match(it->path().filename().string(), temporary)) strays.push_back(it->path());
    for (const fs::path& p : strays) unlinkfile(p);
}

void checkpointfolder(const fs::path& folder) {
    std::lock_guard lock(journals_mutex);
    StepSyncs timed;
    JournalState& js = journals()[folder.lexically_normal().string()];
    const fs::path jfile = folder / files::journal;
    const auto identity = journalidentity(jfile);
    if (identity.first == 0) {
        js = JournalState{};
        js.known = true;
        return;
    }
    // A journal this program did not leave as it knows it, or whose last step did not reach
    // every file, is applied again first.
    if (!js.known || !js.applied || identity != std::make_pair(js.inode, js.size)) replayjournal(folder, js);
    checkpoint(folder, js, true);
}

}  // namespace trevalon
