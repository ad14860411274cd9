#pragma once
// Between the file layer and the open commit: the writers hand their writes to the commit
// when one is open, the readers look there first. Only src/data uses this.
#include "data/fileio.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trevalon::detail {

enum class WriteKind { rewrite, append, atoffset, remove };

// True when an open commit took the write (nothing was written to the folder).
bool commitcatcheswrite(const fs::path& file, WriteKind kind, std::string_view bytes, std::uint64_t offset);

// What the open commit holds for the file: removed, its whole new content, or (neither)
// bytes to go after what the folder holds.
struct CommitView {
    bool removed = false;
    bool whole = false;
    const std::string* bytes = nullptr;
};
std::optional<CommitView> commitview(const fs::path& file);

}  // namespace trevalon::detail
