/*
 * Lists the player's horses that can be castrated and carries out the operation on the one picked.
 * loaddoctor fills the rows, doctorpick remembers one, and castrate follows it to its record,
 * changes the ratings through geld and commits the horses.
 */
#include "stable/doctor.hpp"

#include "data/commit.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"

#include <algorithm>

namespace trevalon {

bool castratable(const HorseRecord& h) {
    return h.owner == playerstable && h.sex == 1 && h.age > 1 && !isfreeslot(h) && h.gelded == 0;
}

void loaddoctor(Doctor& d, const fs::path& folder) {
    // A fresh window on the folder: nothing of an earlier load may linger.
    Doctor fresh;
    fresh.folder = folder;
    d = std::move(fresh);
    d.state = readstatefile(folder);
    d.horses = loadrecords<HorseRecord>(folder / files::horses, d.state.numhorses);
    for (int i = 1; i <= d.state.numhorses; ++i)
        if (castratable(d.horses[static_cast<std::size_t>(i)])) {
            // Names and record numbers are added in pairs, so castrate can use the picked row as
            // an index into List1records.
            d.List1.push_back(d.horses[static_cast<std::size_t>(i)].name);
            d.List1records.push_back(i);
        }
}

void doctorpick(Doctor& d, int row) {
    // A click outside the list keeps the earlier pick and caption.
    if (row < 0 || row >= static_cast<int>(d.List1records.size())) return;
    d.selected = row;
    d.Label2 = castratecaption;
    d.Label2visible = true;
}

void geld(HorseRecord& h) {
    // The sum is capped before it is stored: 90 becomes 93, 94 becomes 95.
    auto raise = [](std::int16_t& rating) {
        rating = static_cast<std::int16_t>(std::min<int>(rating + 3, 95));
    };
    h.gelded = 1;
    raise(h.speed);
    raise(h.acceleration);
    raise(h.legwork);
}

bool castrate(Doctor& d) {
    if (d.selected < 0 || d.selected >= static_cast<int>(d.List1records.size())) return false;
    // The picked row names its record: another horse of the same name is never touched.
    HorseRecord& h = d.horses[static_cast<std::size_t>(d.List1records[static_cast<std::size_t>(d.selected)])];
    FileCommit step(d.folder);
    geld(h);
    saverecords(d.folder / files::horses, d.horses, d.state.numhorses);
    step.commit();
    return true;
}

}  // namespace trevalon
