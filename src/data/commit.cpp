#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/fileiohooks.hpp"

#include <cerrno>
#include <cstring>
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
}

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

void FileCommit::commit() {
    if (outer_ || done_) {
        done_ = true;
        return;
    }
    done_ = true;
    // Publishing writes to the folder itself, so the step must no longer catch writes.
    open_commit = nullptr;
    StagedRewrites rewrites;
    for (const std::string& key : order_) {
        const Pending& p = *pending_[key];
        if (p.kind == Pending::whole) rewrites.stage(key, p.bytes);
    }
    rewrites.sync();
    rewrites.commit();
    for (const std::string& key : order_) {
        const Pending& p = *pending_[key];
        if (p.kind == Pending::append && !p.bytes.empty()) appendtofile(key, p.bytes);
        if (p.kind == Pending::removed) {
            if (::unlink(key.c_str()) != 0 && errno != ENOENT)
                throw FileError(fs::path(key).filename().string(), std::string("cannot be removed: ") + std::strerror(errno));
        }
    }
    pending_.clear();
    order_.clear();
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
            if (p.kind == FileCommit::Pending::append) {
                open_commit = nullptr;
                try {
                    if (fileexists(file)) base = readwholefile(file);
                } catch (...) {
                    open_commit = c;
                    throw;
                }
                open_commit = c;
                base += p.bytes;
            }
            p.kind = FileCommit::Pending::whole;
            p.bytes = std::move(base);
        }
        if (p.bytes.size() < offset + bytes.size()) p.bytes.resize(offset + bytes.size(), '\0');
        p.bytes.replace(offset, bytes.size(), bytes);
        break;
    }
    case WriteKind::remove:
        p.kind = FileCommit::Pending::removed;
        p.bytes.clear();
        break;
    }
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
    if (detail::commitcatcheswrite(file, detail::WriteKind::remove, {}, 0)) return;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        throw FileError(file.filename().string(), std::string("cannot be removed: ") + std::strerror(errno));
}

}  // namespace trevalon
