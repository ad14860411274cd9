/*
 * Reads and writes whole game files through POSIX calls, turning failures into FileError with the
 * bare file name. The readers first ask commitview for what an open commit holds, and the writers
 * first offer their bytes to writeasstep or commitcatcheswrite; they touch the folder themselves
 * only when these decline. Rewrites go to a temporary beside the file and are then renamed over
 * it, while appends and offset writes change the file in place. Batched rewrites are staged, then
 * synced if wanted, then committed, in that order. Shared atomic counters feed the statistics, the
 * injected failures and the operation log.
 */
#include "data/fileio.hpp"

#include "data/errors.hpp"
#include "data/fileiohooks.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace trevalon {

namespace {

// Counts files synced, while diskwaits also counts folder syncs, so the two may differ.
std::atomic<std::uint64_t> syncs{0};
std::atomic<std::uint64_t> diskwaits{0};
std::atomic<std::uint64_t> written{0};
std::atomic<std::uint64_t> syncwait{0};
std::atomic<std::uint64_t> longeststep{0};
// Part of each temporary's name, so two rewrites of one file in the same process never share a
// temporary.
std::atomic<std::uint64_t> tempcounter{0};

std::atomic<long> operations{0};
std::atomic<bool> syncing{true};
// The value of `operations` at which a fault point throws; zero means no failure is armed.
std::atomic<long> failat{0};
std::atomic<int> failerror{0};

std::string errnotext() { return std::strerror(errno); }

// write() may take fewer bytes than asked, so this loops until none are left and retries a call
// that a signal interrupted. The bytes enter the `written` count only when all of them went out; a
// failed write adds nothing.
void writeall(int fd, std::string_view bytes, const fs::path& file) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(file.filename().string(), "cannot be written: " + errnotext());
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    written += bytes.size();
}

}  // namespace

namespace detail {

// Counts one disk operation and throws if the armed one has been reached. The test is `>=`, so a
// count that has already moved past the mark still fails, and clearing `failat` first lets the
// operations after it go through.
void faultpoint(const fs::path& file) {
    const long n = ++operations;
    const long at = failat.load();
    if (at > 0 && n >= at) {
        failat = 0;
        throw FileError(file.filename().string(), std::string("cannot be written: ") + std::strerror(failerror.load()));
    }
}

// Arms a failure n operations ahead: with 7 counted so far, n = 1 sets the mark to 8 and the very
// next fault point throws. Zero or less disarms. The error is stored before the mark, so a thread
// that sees the mark finds its error in place.
void failoperation(long n, int error) {
    failerror = error;
    failat = n > 0 ? operations.load() + n : 0;
}

long operationcount() { return operations.load(); }

// With syncs off the fsync calls are skipped, but their fault points and log entries still happen.
void setsyncs(bool on) { syncing = on; }
bool syncson() { return syncing.load(); }

void countsync(std::uint64_t micros) {
    ++syncs;
    ++diskwaits;
    syncwait += micros;
}

// Keeps the maximum without a lock. A failed exchange reloads `was`, so the loop ends once this
// value is stored or another thread has stored one at least as large.
void countstepsyncs(std::uint64_t micros) {
    for (std::uint64_t was = longeststep.load(); micros > was && !longeststep.compare_exchange_weak(was, micros);) {
    }
}

void countwritten(std::uint64_t bytes) { written += bytes; }

namespace {
std::atomic<std::vector<DiskOp>*> oplog{nullptr};
std::mutex oplog_mutex;
}  // namespace

// The vector stays the caller's and must live as long as it is set here; null stops the recording.
void recorddiskops(std::vector<DiskOp>* log) { oplog = log; }

// Copies the bytes, since the caller's view may not outlive the call. The lock keeps entries from
// several threads from colliding in the vector.
void recordop(DiskOp::Kind kind, const fs::path& file, std::uint64_t offset, std::string_view bytes, const fs::path& to) {
    std::vector<DiskOp>* log = oplog.load();
    if (!log) return;
    std::lock_guard lock(oplog_mutex);
    log->push_back(DiskOp{kind, file, to, offset, std::string(bytes)});
}

}  // namespace detail

namespace {
std::string notplainfile(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a plain file";
}

std::string readfromdisk(const fs::path& file) {
    // O_NONBLOCK keeps the open from hanging on a named pipe with no writer; the check of the
    // file's type below then refuses it.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) throw FileError(file.filename().string(), "the file is missing");
        throw FileError(file.filename().string(), "cannot be opened: " + errnotext());
    }
    std::string out;
    // Sized from the file up front so a whole record file is one allocation and few reads.
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            throw FileError(file.filename().string(), notplainfile(st));
        }
        // The size is only a hint for the allocation: the loop reads until end of file, so a file
        // that grows or shrinks meanwhile is still read to its end.
        if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close() may change errno, so the read's own error is put back before the message is
            // made.
            int saved = errno;
            ::close(fd);
            errno = saved;
            throw FileError(file.filename().string(), "cannot be read: " + errnotext());
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}
}  // namespace

namespace detail {
// A missing file reads as empty, but a folder in its place or a refused stat still throws.
std::string readondisk(const fs::path& file) { return fileexists_ondisk(file) ? readfromdisk(file) : std::string(); }
}  // namespace detail

// A view that is neither removed nor whole holds bytes to follow those on disk: "AB" in the folder
// and "C" held read as "ABC".
std::string readwholefile(const fs::path& file) {
    if (auto view = detail::commitview(file)) {
        if (view->removed) throw FileError(file.filename().string(), "the file is missing");
        if (view->whole) return *view->bytes;
        return detail::readondisk(file) + *view->bytes;
    }
    return readfromdisk(file);
}

bool fileexists_ondisk(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // ENOTDIR means that part of the path is not a folder, so the file cannot exist either.
        // Other errors throw, so that an unreadable file is not taken for a missing one.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw FileError(file.filename().string(), "cannot be read: " + errnotext());
    }
    // Something else in a game file's place is no missing file: read as one, a folder named
    // like a game file would quietly stand for an empty game.
    if (!S_ISREG(st.st_mode)) throw FileError(file.filename().string(), notplainfile(st));
    return true;
}

bool fileexists(const fs::path& file) {
    if (auto view = detail::commitview(file)) return !view->removed;
    return fileexists_ondisk(file);
}

namespace {

// Writes the bytes to a fresh temporary beside `file` and returns its path; on failure the
// temporary is gone and FileError names `file`.
fs::path writetemporary(const fs::path& file, std::string_view bytes, bool syncToDisk) {
    // The temporary sits in the file's own folder because rename() cannot cross file systems.
    fs::path temp = file;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(tempcounter++);
    detail::faultpoint(file);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(file.filename().string(), "cannot be written: " + errnotext());
    detail::recordop(detail::DiskOp::create, temp);
    try {
        writeall(fd, bytes, file);
        detail::recordop(detail::DiskOp::write, temp, 0, bytes);
        if (syncToDisk) {
            detail::faultpoint(file);
            if (detail::syncson() && ::fsync(fd) != 0) throw FileError(file.filename().string(), "cannot be synced: " + errnotext());
            detail::recordop(detail::DiskOp::sync, temp);
            ++syncs;
            ++diskwaits;
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // This close stands outside the try block because the handler above closes the descriptor too,
    // and it must not be closed twice.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw FileError(file.filename().string(), "cannot be written: " + errnotext());
    }
    return temp;
}

// Takes over the temporary: it either becomes the file or is removed before the error leaves.
// Readers of `file` find the old content or the new, never a mixture.
void renameover(const fs::path& temp, const fs::path& file) {
    try {
        detail::faultpoint(file);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // The reason is taken before unlink(), which may overwrite errno.
        std::string why = errnotext();
        ::unlink(temp.c_str());
        throw FileError(file.filename().string(), "cannot be replaced: " + why);
    }
    detail::recordop(detail::DiskOp::rename, temp, 0, {}, file);
}

}  // namespace

// True from writeasstep means the write has been dealt with. Otherwise the temporary is complete,
// and synced if asked, before the rename starts.
void writefileatomic(const fs::path& file, std::string_view bytes, bool syncToDisk) {
    if (detail::writeasstep(file, detail::WriteKind::rewrite, bytes, 0)) return;
    renameover(writetemporary(file, bytes, syncToDisk), file);
}

// Finds only rewrites that were never committed, as commit() empties the list first.
StagedRewrites::~StagedRewrites() {
    for (const auto& [temp, file] : staged_) ::unlink(temp.c_str());
}

void StagedRewrites::stage(const fs::path& file, std::string_view bytes, bool syncToDisk) {
    // Inside a commit the step itself makes the rewrite durable with everything else it holds.
    if (detail::commitcatcheswrite(file, detail::WriteKind::rewrite, bytes, 0)) return;
    fs::path temp = writetemporary(file, bytes, syncToDisk);
    try {
        // If the list cannot grow, nothing would own the temporary, so it is removed here.
        staged_.emplace_back(temp, file);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

void StagedRewrites::sync() {
    if (staged_.empty()) return;
    // Each file is synced, never the whole file system: that would wait behind every other
    // program's writes. Then each folder once, so that the renames to come find their files.
    std::vector<fs::path> folders;
    // Three files staged in one folder add 3 to the file count and, once the folder is synced, 4
    // to the disk waits.
    for (const auto& [temp, file] : staged_) {
        detail::faultpoint(file);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) throw FileError(file.filename().string(), "cannot be synced: " + errnotext());
        if (detail::syncson() && ::fsync(fd) != 0) {
            std::string why = errnotext();
            ::close(fd);
            throw FileError(file.filename().string(), "cannot be synced: " + why);
        }
        ::close(fd);
        detail::recordop(detail::DiskOp::sync, temp);
        ++diskwaits;
        ++syncs;
        fs::path folder = temp.parent_path();
        // A bare file name has no parent path; its folder is the current one.
        if (folder.empty()) folder = ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const fs::path& folder : folders) {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        if (!detail::syncson() || ::fsync(fd) == 0) {
            ++diskwaits;
            detail::recordop(detail::DiskOp::syncfolder, folder);
        }
        ::close(fd);
    }
}

void StagedRewrites::commit() {
    std::vector<std::pair<fs::path, fs::path>> batch;
    // Emptying `staged_` first keeps the destructor from handling these temporaries again after a
    // failure.
    batch.swap(staged_);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        try {
            renameover(batch[i].first, batch[i].second);
        } catch (...) {
            // If the second of three renames fails, the first file stays replaced, renameover has
            // removed the second temporary, and this loop removes the third.
            for (std::size_t j = i + 1; j < batch.size(); ++j) ::unlink(batch[j].first.c_str());
            throw;
        }
    }
}

void appendtofile(const fs::path& file, std::string_view bytes) {
    if (detail::writeasstep(file, detail::WriteKind::append, bytes, 0)) return;
    detail::faultpoint(file);
    // Asked before the open, because O_CREAT would make the file and hide that it is new.
    const bool stood = fileexists_ondisk(file);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(file.filename().string(), "cannot be opened for appending: " + errnotext());
    try {
        if (!stood) detail::recordop(detail::DiskOp::create, file);
        struct stat st {};
        // The size before the write is where the appended bytes begin: 20 bytes added to a
        // 100-byte file are logged at offset 100.
        if (::fstat(fd, &st) != 0) throw FileError(file.filename().string(), "cannot be read: " + errnotext());
        writeall(fd, bytes, file);
        detail::recordop(detail::DiskOp::write, file, static_cast<std::uint64_t>(st.st_size), bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

void writeatoffset(const fs::path& file, std::uint64_t offset, std::string_view bytes) {
    if (detail::writeasstep(file, detail::WriteKind::atoffset, bytes, offset)) return;
    detail::faultpoint(file);
    const bool stood = fileexists_ondisk(file);
    // Without O_TRUNC the bytes outside the written range stay. O_APPEND is left out because it
    // would send each write to the end, whatever the seek. Writing at offset 16 of a 10-byte file
    // leaves bytes 10 to 15 reading as zeros.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(file.filename().string(), "cannot be opened for writing: " + errnotext());
    try {
        if (!stood) detail::recordop(detail::DiskOp::create, file);
        if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0)
            throw FileError(file.filename().string(), "cannot seek: " + errnotext());
        writeall(fd, bytes, file);
        detail::recordop(detail::DiskOp::write, file, offset, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

std::uint64_t syncedfilecount() { return syncs.load(); }

std::uint64_t disksynccount() { return diskwaits.load(); }

std::uint64_t byteswritten() { return written.load(); }

std::uint64_t syncmicroseconds() { return syncwait.load(); }

std::uint64_t longeststepsyncmicroseconds() { return longeststep.load(); }

}  // namespace trevalon
