#pragma once
// The qualifier list files pacing1.ddd to pacing4.ddd: the finishers of the series heats that
// the raceway hands to the hub, and the pacing qualifiers the hub draws on day 170. A line
// holds either a horse's 20-character name (a text item) or its record number (a number item);
// which of the two depends on the writer, so each reader says which it expects.
#include "data/fileio.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace trevalon {

inline constexpr int qualifierlistcount = 4;

// "pacing1.ddd" .. "pacing4.ddd"; std::out_of_range for n outside 1..4.
std::string qualifierlistname(int n);

// The name written for a place beyond the horses found: 20 NUL characters, which no horse's
// name equals (a never-assigned name reads as blanks).
std::string emptyqualifiername();

// Rewrites list n whole, one name a line, each left-justified into 20 characters.
void writequalifiernames(const fs::path& folder, int n, const std::vector<std::string>& names);

// Every item of list n to the end of the file, each left-justified into 20 characters.
// FileError when the file is missing or unreadable.
std::vector<std::string> readqualifiernames(const fs::path& folder, int n);

// Up to `most` record numbers from the top of list n, fewer when the file ends sooner. Each
// must lie in 0..numhorses; an item out of that range or not a number is a FileError naming
// the file. A missing file is a FileError too (callers that read on check fileexists first).
std::vector<int> readqualifiernumbers(const fs::path& folder, int n, int most, int numhorses);

// One line of a list: the 20-character name as a text item, or the record number as a number item.
std::string qualifiernameline(std::string_view name);
std::string qualifiernumberline(int recordnumber);

// The raceway's writes as each finisher crosses the line: the first line of a group of heats
// starts the file anew, every other line is appended (the file is created when missing).
void startqualifierlist(const fs::path& folder, int n, std::string_view line);
void appendqualifierlist(const fs::path& folder, int n, std::string_view line);

// Removes list n; nothing happens when it does not exist. FileError when it cannot be removed.
void removequalifierlist(const fs::path& folder, int n);

}  // namespace trevalon
