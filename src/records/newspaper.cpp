/*
 * Reads the paper's lines, and for a deletion commits the new header before reading, so the lines
 * returned come from the rewritten file.
 */
#include "records/newspaper.hpp"

#include "data/commit.hpp"
#include "data/statefiles.hpp"

namespace trevalon {

std::vector<std::string> loadnewspaper(const std::filesystem::path& folder) { return readpaperlines(folder); }

std::vector<std::string> deletenews(const std::filesystem::path& folder) {
    FileCommit step(folder);
    writepaperheader(folder, deletednewsheader);
    step.commit();
    return loadnewspaper(folder);
}

}  // namespace trevalon
