#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace trevalon {

namespace fs = std::filesystem;

// Whole-file access for the game folder. Every game file goes through these so that a
// rewrite can never leave a half-written file behind.

// Reads the whole file; throws FileError naming the file when it is missing or unreadable.
std::string readwholefile(const fs::path& file);

// True when the file exists (a regular file).
bool fileexists(const fs::path& file);

// Replaces the file: writes a temporary file in the same folder, flushes it, optionally
// syncs it to disk, and renames it over the old one. Throws FileError on failure.
void writefileatomic(const fs::path& file, std::string_view bytes, bool syncToDisk = false);

// Appends to the file, creating it when it does not exist.
void appendtofile(const fs::path& file, std::string_view bytes);

// Writes bytes at an offset of an existing file (or creates it), extending it as needed.
void writeatoffset(const fs::path& file, std::uint64_t offset, std::string_view bytes);

// How many files writefileatomic has synced to disk since the program started (benchmarks report it).
std::uint64_t syncedfilecount();

}  // namespace trevalon
