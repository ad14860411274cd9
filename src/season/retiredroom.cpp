/*
 * Frees a place in the full list of retired horses and works out which history files no remaining
 * horse needs. The list is changed in memory only, and the files are merely named, not deleted, so
 * the caller does the removal.
 */
#include "season/retiredroom.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/text.hpp"

#include <algorithm>
#include <string>
#include <system_error>
#include <unordered_set>

namespace trevalon {

namespace {

namespace fs = std::filesystem;

// Names are padded to this width both for comparing and for building file names, so the two always
// agree.
constexpr std::size_t namewidth = 20;

// A name that would reach outside the folder or that no system can hold names no file of the
// game (the game refuses such names when they are typed).
bool namesafile(const std::string& name20) {
    // Read as unsigned, so that accented letters from 0x80 up do not turn negative and fail the
    // control character test.
    for (unsigned char c : name20)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

int retiredroomrecord(const std::vector<HorseRecord>& retired, int count) {
    // Record 0 is never looked at. The cast comes before the subtraction, so an empty list gives
    // -1 and the loop does not run.
    const int last = std::min(count, static_cast<int>(retired.size()) - 1);
    int room = 0;
    for (int r = 1; r <= last; ++r) {
        const HorseRecord& h = retired[static_cast<std::size_t>(r)];
        if (h.dead != 1) continue;
        // Strictly smaller, so the earliest retired of equals stays the choice.
        if (room == 0 || h.careerprize < retired[static_cast<std::size_t>(room)].careerprize) room = r;
    }
    // Still 0 when no record has dead equal to 1. Prizes of 500, 300 and 300 in records 1 to 3,
    // all dead, give 2.
    return room;
}

bool makeretiredroom(std::vector<HorseRecord>& retired, int& count, std::vector<LeftRetired>& left) {
    if (count < maxretired) return true;
    const int room = retiredroomrecord(retired, count);
    if (room == 0) return false;
    // Copied before the erase destroys it. The stored number is the place at this moment: once
    // record 7 goes, the old 8 becomes 7.
    left.push_back({room, retired[static_cast<std::size_t>(room)]});
    retired.erase(retired.begin() + room);
    --count;
    return true;
}

std::vector<fs::path> unbornehistoryfiles(const fs::path& folder, const std::vector<std::string>& gone,
                                          const std::vector<HorseRecord>& horses, int numhorses,
                                          const std::vector<HorseRecord>& retired, int count) {
    std::vector<fs::path> out;
    if (gone.empty()) return out;
    std::unordered_set<std::string> borne;
    // A name still borne by another horse, active or retired, keeps its files, since files are
    // found by name alone.
    for (int i = 1; i <= numhorses && static_cast<std::size_t>(i) < horses.size(); ++i)
        borne.insert(padded(horses[static_cast<std::size_t>(i)].name, namewidth));
    for (int r = 1; r <= count && static_cast<std::size_t>(r) < retired.size(); ++r)
        borne.insert(padded(retired[static_cast<std::size_t>(r)].name, namewidth));
    std::unordered_set<std::string> done;
    for (const std::string& goneName : gone) {
        const std::string name = padded(goneName, namewidth);
        if (borne.count(name) || !done.insert(name).second || !namesafile(name)) continue;
        for (const char* stem : {"hse", "pre"}) {
            const std::string file = stem + name + ".ddd";
            std::error_code ec;
            const fs::file_status st = fs::status(folder / file, ec);
            // Comes before the error test because a missing file may set ec too, and it is no
            // failure.
            if (st.type() == fs::file_type::not_found) continue;
            if (ec && st.type() == fs::file_type::none) throw FileError(file, "cannot be looked at: " + ec.message());
            if (st.type() != fs::file_type::regular)
                throw FileError(file, "is not a file, so the history of a horse gone from the game cannot be removed");
            out.push_back(folder / file);
        }
    }
    return out;
}

std::vector<fs::path> leftoverhistoryfiles(const fs::path& folder, const std::vector<LeftRetired>& left,
                                           const std::vector<HorseRecord>& horses, int numhorses,
                                           const std::vector<HorseRecord>& retired, int count) {
    std::vector<std::string> gone;
    for (const LeftRetired& l : left) gone.push_back(l.horse.name);
    // Call this after makeretiredroom has erased the horses; while still in the list, they would
    // count as bearers of their own names.
    return unbornehistoryfiles(folder, gone, horses, numhorses, retired, count);
}

}  // namespace trevalon
