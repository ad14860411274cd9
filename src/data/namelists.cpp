/*
 * Supplies, restores and checks the lists of names a game folder needs. One table of file names
 * and needed counts drives both the restoring and the checking, while the shipped bytes are looked
 * up by file name in an embedded array. Restoring fills in only absent files, so a list that is
 * present but too short is left for the check to report.
 */
#include "data/namelists.hpp"

#include "data/errors.hpp"
#include "data/textio.hpp"

#include <array>
#include <utility>

namespace trevalon::embedded {
extern const std::array<std::pair<std::string_view, std::string_view>, 6> namelists;
}

namespace trevalon {

const std::vector<NameListInfo>& namelistinfo() {
    static const std::vector<NameListInfo> lists = {
        {"mhname.txt", 1000}, {"fhname.txt", 600}, {"bhname.txt", 2000},
        {"tname.txt", 200},   {"sname.txt", 100},  {"driver.txt", 400}};
    return lists;
}

std::string_view shippednamelist(std::string_view file) {
    for (const auto& [name, bytes] : embedded::namelists)
        if (name == file) return bytes;
    return {};
}

void ensurenamelists(const fs::path& folder) {
    for (const auto& info : namelistinfo()) {
        fs::path p = folder / info.file;
        // An entry of namelistinfo with no match in embedded::namelists would yield an empty view
        // here, and so an empty list.
        if (!fileexists(p)) writefileatomic(p, shippednamelist(info.file));
    }
}

std::string checknamelists(const fs::path& folder) {
    for (const auto& info : namelistinfo()) {
        fs::path p = folder / info.file;
        if (!fileexists(p)) return std::string(info.file) + ": the name list is missing.";
        // Counted the way the game reads a list, item by item from the top, so a blank line
        // or a comma among the names the game takes cannot pass as long enough.
        ItemReader r(readwholefile(p), info.file);
        int names = 0;
        while (names < info.needed && !r.atend()) {
            std::string name = r.text();
            if (name.find_first_not_of(' ') == std::string::npos)
                return std::string(info.file) + ": name " + std::to_string(names + 1) + " is empty.";
            ++names;
        }
        // With 150 good names in tname.txt the loop stops at the end of the file, and 150 < 200
        // gives the message.
        if (names < info.needed)
            return std::string(info.file) + ": the name list holds " + std::to_string(names) + " names, " +
                   std::to_string(info.needed) + " are needed.";
    }
    return {};
}

}  // namespace trevalon
