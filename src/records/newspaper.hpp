#pragma once
// The newspaper: paper.out line by line, and "Delete News", which empties it down to a
// header line.
#include <filesystem>
#include <string>
#include <vector>

namespace trevalon {

// Every line of paper.out, empty ones included. An empty file is an empty paper; a missing
// one is a FileError naming it.
std::vector<std::string> loadnewspaper(const std::filesystem::path& folder);

// Rewrites paper.out to hold the single line "Trevalon Raceway News", as one step of the
// game, and gives the lines read back.
std::vector<std::string> deletenews(const std::filesystem::path& folder);

}  // namespace trevalon
