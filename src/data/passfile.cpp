/*
 * Saves and loads the file's single record through the record-file layer.
 */
#include "data/passfile.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"

namespace trevalon {

void passhorse(const fs::path& folder, std::string_view name) {
    PassRecord pass;
    pass.name = padded(name, 20);
    // The blank first element fills index 0, which saverecords skips, so only `pass` is written.
    saverecords(folder / files::pass, std::vector<PassRecord>{PassRecord{}, pass}, 1);
}

std::string readpasshorse(const fs::path& folder) { return readrecord<PassRecord>(folder / files::pass, 1).name; }

}  // namespace trevalon
