#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/fileiohooks.hpp"
#include "data/random.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <regex>
#include <set>
#include <tuple>
#include <string_view>
#include <sys/stat.h>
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

std::string errnotext(int e) { return std::strerror(e); }

[[noreturn]] void fail(const fs::path& file, const std::string& what, int e) {
    throw FileError(file.filename().string(), what + ": " + errnotext(e));
}

// ---- The journal ---------------------------------------------------------------------
//
// The journal is written in place over room laid out ahead with zeros, never appended to:
// a sync then has the record's bytes to make durable and nothing of the file system's own,
// so it does not wait for every file the steps before it changed.
//
//   header, at 0: "TRJH", u64 epoch, u64 checksum of both, padded to 32 bytes
//   then records: "TRJ1", u64 epoch, u64 sequence (1, 2, ...), u64 body length, body,
//   u64 checksum of all before it. A record of another epoch or out of sequence is stale:
//   emptying the journal only moves the header to the next epoch.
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

void put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t checksum(std::string_view bytes) {
    // FNV-1a: a torn or stale tail of the journal must not pass for a step.
    std::uint64_t h = 0xcbf29ce484222325ull;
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
    std::string name;
    std::uint64_t size = 0;  // append: the size before; runs: the new size
    std::string_view bytes;  // whole and append
    std::vector<Run> runs;
};

// The whole records of `epoch` from `end` on, numbered from `seq`; `end` and `seq` move past
// the last of them.
std::vector<std::vector<ParsedEntry>> parserecords(std::string_view log, std::size_t& end, std::uint64_t epoch,
                                                   std::uint64_t& seq) {
    std::vector<std::vector<ParsedEntry>> records;
    while (log.size() - end >= magic.size() + 32) {
        Reader r{log, end};
        if (log.substr(end, magic.size()) != magic) break;
        r.at += magic.size();
        if (r.get64() != epoch || r.get64() != seq) break;
        const std::uint64_t length = r.get64();
        if (length > log.size() - r.at || log.size() - r.at - length < 8) break;
        const std::size_t bodyat = r.at;
        r.at += static_cast<std::size_t>(length);
        const std::uint64_t sum = r.get64();
        if (sum != checksum(log.substr(end, bodyat + static_cast<std::size_t>(length) - end))) break;
        Reader b{log.substr(0, bodyat + static_cast<std::size_t>(length)), bodyat};
        std::vector<ParsedEntry> entries;
        while (b.ok && b.at < b.in.size()) {
            ParsedEntry e;
            e.kind = static_cast<Entry>(b.get8());
            e.name = std::string(b.bytes(b.get32()));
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
        if (!b.ok) break;  // a record that passed its checksum but does not parse: written by no one
        records.push_back(std::move(entries));
        end = r.at;
        ++seq;
    }
    return records;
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

}  // namespace detail

namespace {

using detail::journalheader;

// The epoch of the journal's header; false when it has none (a new or a damaged journal).
bool readheader(std::string_view log, std::uint64_t& epoch) {
    if (log.size() < headersize || log.substr(0, headermagic.size()) != headermagic) return false;
    Reader r{log, headermagic.size()};
    epoch = r.get64();
    return r.get64() == checksum(log.substr(0, headermagic.size() + 8));
}

fs::path entrypath(const fs::path& folder, const std::string& name) {
    fs::path p(name);
    return p.is_absolute() ? p : folder / p;
}

std::string entryname(const fs::path& folder, const std::string& key) {
    fs::path p(key);
    if (p.parent_path() == folder.lexically_normal() || p.parent_path() == folder) return p.filename().string();
    return fs::absolute(p).lexically_normal().string();
}

// ---- Writing to the disk ------------------------------------------------------------------

class Fd {
public:
    Fd(const fs::path& file, int flags) : file_(file) {
        detail::faultpoint(file);
        fd_ = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
        if (fd_ < 0) fail(file, "cannot be opened for writing", errno);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    void pwriteall(std::string_view bytes, std::uint64_t offset) {
        detail::faultpoint(file_);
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
    void truncate(std::uint64_t size) {
        detail::faultpoint(file_);
        if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) fail(file_, "cannot be cut to size", errno);
    }
    std::uint64_t size() const {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) fail(file_, "cannot be read", errno);
        return static_cast<std::uint64_t>(st.st_size);
    }
    void datasync() {
        detail::faultpoint(file_);
        if (detail::syncson() && ::fdatasync(fd_) != 0) fail(file_, "cannot be synced", errno);
        detail::countsync();
    }
    void sync() {
        detail::faultpoint(file_);
        if (detail::syncson() && ::fsync(fd_) != 0) fail(file_, "cannot be synced", errno);
        detail::countsync();
    }
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(file_, "cannot be written", errno);
    }

private:
    fs::path file_;
    int fd_ = -1;
};

void syncfolder(const fs::path& folder) {
    const fs::path f = folder.empty() ? fs::path(".") : folder;
    detail::faultpoint(f);
    int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(f, "the game folder cannot be opened", errno);
    const int r = detail::syncson() ? ::fsync(fd) : 0;
    const int e = errno;
    ::close(fd);
    if (r != 0) fail(f, "the game folder cannot be synced", e);
    detail::countsync();
}

// Removes the file; one that is not there is already as the step wants it.
void unlinkfile(const fs::path& file) {
    detail::faultpoint(file);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) fail(file, "cannot be removed", errno);
}

// A folder (or anything but a plain file) where the step writes a file, or a file that may
// not be written: FileError naming the file.
void refuseobstacle(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return;  // not there: the step creates it
    if (!S_ISREG(st.st_mode)) fail(file, "is not a plain file", EISDIR);
    if (::access(file.c_str(), W_OK) != 0) fail(file, "cannot be written", errno);
}

// Makes one entry true of the folder; the same entry applied twice leaves the same file.
void applyentry(const fs::path& folder, const ParsedEntry& e) {
    const fs::path file = entrypath(folder, e.name);
    switch (e.kind) {
    case whole: {
        Fd fd(file, O_WRONLY | O_CREAT);
        fd.pwriteall(e.bytes, 0);
        if (fd.size() != e.bytes.size()) fd.truncate(e.bytes.size());
        fd.close();
        break;
    }
    case append: {
        Fd fd(file, O_WRONLY | O_CREAT);
        // Applied again after a crash, the append replaces what it wrote the first time.
        if (fd.size() > e.size) fd.truncate(e.size);
        fd.pwriteall(e.bytes, e.size);
        fd.close();
        break;
    }
    case runs: {
        Fd fd(file, O_WRONLY | O_CREAT);
        for (const Run& run : e.runs) fd.pwriteall(run.bytes, run.offset);
        if (fd.size() != e.size) fd.truncate(e.size);
        fd.close();
        break;
    }
    case removed: unlinkfile(file); break;
    }
}

// ---- The journal of one folder ----------------------------------------------------------

// What the program knows of a folder's journal: how long its whole records run and which
// files they name, so a commit neither reads the journal back nor appends after a torn tail.
struct JournalState {
    bool known = false;
    std::uint64_t end = 0;    // past the last whole record; 0 while the journal has no header
    std::uint64_t epoch = 0;
    std::uint64_t seq = 1;    // the next record's
    std::uint64_t inode = 0;  // of the journal learnt: a folder made anew, or copied over, is learnt again
    std::uint64_t size = 0;   // the room laid out
    std::set<std::string> touched;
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

// Learns the journal's whole records (and cuts a torn tail off) when the program does not
// know them yet; returns them for a recovery.
std::vector<std::vector<ParsedEntry>> learnjournal(const fs::path& folder, JournalState& js, std::string& log) {
    const fs::path file = folder / files::journal;
    log = detail::readondisk(file);
    std::vector<std::vector<ParsedEntry>> records;
    std::uint64_t epoch = 0;
    js.seq = 1;
    if (readheader(log, epoch)) {
        std::size_t end = headersize;
        records = parserecords(log, end, epoch, js.seq);
        js.end = end;
        js.epoch = epoch;
    } else {
        js.end = 0;
        js.epoch = 0;
    }
    js.known = true;
    std::tie(js.inode, js.size) = journalidentity(file);
    js.touched.clear();
    for (const auto& rec : records)
        for (const auto& e : rec) js.touched.insert(e.name);
    return records;
}

// Syncs every file the journal names, then empties it: from here the files hold the steps.
void checkpoint(const fs::path& folder, JournalState& js) {
    for (const std::string& name : js.touched) {
        const fs::path file = entrypath(folder, name);
        if (!fileexists_ondisk(file)) continue;
        Fd fd(file, O_RDONLY);
        fd.sync();
    }
    syncfolder(folder);
    Fd fd(folder / files::journal, O_WRONLY);
    fd.pwriteall(journalheader(js.epoch + 1), 0);
    fd.datasync();
    ++js.epoch;
    js.end = headersize;
    js.seq = 1;
    js.touched.clear();
}

// The byte runs in which `now` differs from `before`, neighbours closer than a record's
// overhead taken together.
std::vector<std::pair<std::uint64_t, std::uint64_t>> differingruns(std::string_view before, std::string_view now) {
    constexpr std::size_t gap = 16;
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

    std::string body;
    for (const std::string& key : order_) {
        const Pending& p = *pending_[key];
        const std::string name = entryname(folder_, key);
        auto head = [&](Entry kind) {
            body.push_back(static_cast<char>(kind));
            put32(body, static_cast<std::uint32_t>(name.size()));
            body += name;
        };
        const fs::path file(key);
        // What would stop the files from taking the step is found before it is made durable:
        // found after, it would leave a step in the journal that no start could complete.
        if (p.kind != Pending::removed) refuseobstacle(file);
        if (p.kind == Pending::removed) {
            if (!fileexists_ondisk(file)) continue;
            head(removed);
        } else if (p.kind == Pending::append) {
            if (p.bytes.empty()) continue;
            head(append);
            std::uint64_t size = 0;
            std::error_code ec;
            if (fileexists_ondisk(file)) size = fs::file_size(file, ec);
            if (ec) fail(file, "cannot be read", ec.value());
            put64(body, size);
            put64(body, p.bytes.size());
            body += p.bytes;
        } else {
            std::string before;
            const bool stands = fileexists_ondisk(file);
            if (stands) before = readwholefile(file);
            // A file rewritten as it stands is no change (the hub writes its lists again at
            // every load): it costs the journal nothing.
            if (stands && before == p.bytes) continue;
            const auto diff = differingruns(before, p.bytes);
            std::uint64_t changed = 0;
            for (const auto& [at, n] : diff) changed += n + 12;
            if (!before.empty() && changed < p.bytes.size()) {
                head(runs);
                put64(body, p.bytes.size());
                put32(body, static_cast<std::uint32_t>(diff.size()));
                for (const auto& [at, n] : diff) {
                    put64(body, at);
                    put32(body, static_cast<std::uint32_t>(n));
                    body.append(p.bytes, static_cast<std::size_t>(at), static_cast<std::size_t>(n));
                }
            } else {
                head(whole);
                put64(body, p.bytes.size());
                body += p.bytes;
            }
        }
    }
    pending_.clear();
    order_.clear();
    if (body.empty()) return;

    std::lock_guard lock(journals_mutex);
    JournalState& js = journals()[folder_.lexically_normal().string()];
    const fs::path jfile = folder_ / files::journal;
    std::string log;
    if (!js.known || journalidentity(jfile) != std::make_pair(js.inode, js.size)) learnjournal(folder_, js, log);
    log.clear();
    log.shrink_to_fit();
    const bool fresh = !fileexists_ondisk(jfile);

    // A journal without its header starts a new epoch, header and record in one write.
    std::string record;
    std::uint64_t at = js.end;
    if (js.end == 0) {
        record = journalheader(js.epoch + 1);
        js.epoch += 1;
        js.seq = 1;
    }
    const std::size_t recordat = record.size();
    record += detail::journalrecord(js.epoch, js.seq, body);
    body.clear();
    body.shrink_to_fit();
    {
        Fd fd(jfile, O_WRONLY | O_CREAT);
        try {
            // Room for this record and the next ones, laid out with zeros ahead of time.
            const std::uint64_t need = at + record.size();
            std::uint64_t size = fd.size();
            if (size < need) {
                const std::uint64_t grown = need + journalchunk;
                fd.pwriteall(std::string(static_cast<std::size_t>(grown - size), '\0'), size);
                size = grown;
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
    js.inode = journalidentity(jfile).first;
    js.end = at + record.size();

    // The step is durable: from here on a failure is completed at the next start.
    std::size_t end = recordat;
    std::uint64_t seq = js.seq;
    const auto parsed = parserecords(record, end, js.epoch, seq);
    js.seq = seq;
    try {
        for (const auto& rec : parsed)
            for (const ParsedEntry& e : rec) {
                js.touched.insert(e.name);
                applyentry(folder_, e);
            }
        if (js.end > journalcap) checkpoint(folder_, js);
    } catch (...) {
        js.known = false;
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
    // In a folder that keeps a journal, every change is a step of its own, or a later start
    // would apply the journal's older copy of the file over it.
    const fs::path folder = file.parent_path();
    if (!fileexists_ondisk((folder.empty() ? fs::path(".") : folder) / files::journal)) return false;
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

namespace {

// A file as the journal's records leave it: each record in turn applied, in memory, to what
// the file holds now. Every byte a record wrote ends as the last such record wrote it, every
// other byte as it stands, so the result is the same whichever of the records had reached
// the file before: the folder goes straight to the last whole step, never back through the
// earlier ones.
struct Composed {
    bool exists = false;
    std::string bytes;
    bool stood = false;  // as the file stands on the disk now
    std::string before;
};

// A journal is a file of the game folder like any other, so it may have been copied, edited
// or damaged: a step whose entry names a file outside the folder, or would grow a file by
// zeros beyond what the journal itself could ever have written, is written by no one. The
// whole recovery is refused before anything is applied.
[[noreturn]] void strangejournal(const std::string& what) {
    throw FileError(files::journal, what);
}

void checkentryname(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        strangejournal("a step names \"" + name + "\", which is no file of the game folder");
}

// Zeros a step may add past a file's end; `budget` (the journal's own size) bounds them all.
void padto(Composed& c, std::uint64_t size, std::uint64_t& budget) {
    if (size <= c.bytes.size()) return;
    const std::uint64_t grow = size - c.bytes.size();
    if (grow > budget) strangejournal("a step grows a file past anything the journal holds");
    budget -= grow;
    c.bytes.resize(static_cast<std::size_t>(size), '\0');
}

void compose(Composed& c, const ParsedEntry& e, std::uint64_t& budget) {
    switch (e.kind) {
    case whole:
        c.exists = true;
        c.bytes.assign(e.bytes);
        break;
    case append:
        c.exists = true;
        if (c.bytes.size() > e.size) c.bytes.resize(static_cast<std::size_t>(e.size));
        padto(c, e.size, budget);
        c.bytes.append(e.bytes);
        break;
    case runs:
        c.exists = true;
        for (const Run& run : e.runs) {
            if (run.offset > e.size || run.bytes.size() > e.size - run.offset)
                strangejournal("a step writes past the end it gives its file");
            padto(c, run.offset + run.bytes.size(), budget);
            c.bytes.replace(static_cast<std::size_t>(run.offset), run.bytes.size(), run.bytes);
        }
        if (c.bytes.size() > e.size) c.bytes.resize(static_cast<std::size_t>(e.size));
        padto(c, e.size, budget);
        break;
    case removed:
        c.exists = false;
        c.bytes.clear();
        break;
    }
}

}  // namespace

void recoverfolder(const fs::path& folder) {
    std::lock_guard lock(journals_mutex);
    JournalState& js = journals()[folder.lexically_normal().string()];
    std::string log;
    const auto records = learnjournal(folder, js, log);
    std::map<std::string, Composed> files;
    std::vector<std::string> order;
    std::uint64_t budget = log.size();
    for (const auto& rec : records)
        for (const ParsedEntry& e : rec) {
            checkentryname(e.name);
            auto [it, added] = files.try_emplace(e.name);
            if (added) {
                order.push_back(e.name);
                const fs::path file = entrypath(folder, e.name);
                if (fileexists_ondisk(file)) {
                    it->second.exists = it->second.stood = true;
                    it->second.before = detail::readondisk(file);
                    it->second.bytes = it->second.before;
                }
            }
            compose(it->second, e, budget);
        }
    for (const std::string& name : order) {
        const Composed& c = files[name];
        if (!c.exists) {
            if (c.stood) unlinkfile(entrypath(folder, name));
            continue;
        }
        // A file the last step left whole is not written again.
        if (c.stood && c.before == c.bytes) continue;
        ParsedEntry now;
        now.kind = whole;
        now.name = name;
        now.bytes = c.bytes;
        applyentry(folder, now);
    }
    if (js.end > journalcap) checkpoint(folder, js);

    // What a rewrite outside any step left behind when it was cut off.
    static const std::regex temporary(R"(.*\.tmp[0-9]+-[0-9]+)");
    std::error_code ec;
    std::vector<fs::path> strays;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (std::regex_match(it->path().filename().string(), temporary)) strays.push_back(it->path());
    for (const fs::path& p : strays) unlinkfile(p);
}

}  // namespace trevalon
