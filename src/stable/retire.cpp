#include "stable/retire.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "season/retiredroom.hpp"

#include <optional>

namespace trevalon {

void showretire(YourStable& ys) {
    if (ys.mnuRetire && pickedrecord(ys) > 0) ys.Label25 = true;
}

bool retirehorse(YourStable& ys, Dialogs& dialogs) {
    if (!ys.Label25) return false;
    const int r = pickedrecord(ys);
    // 1
    int count = readretiredcount(ys.folder);
    // A missing retired.dat is no retired horses; it is made by the first retirement. A full
    // one makes room by a dead horse, and refuses the retirement when every horse in it lives.
    std::vector<HorseRecord> retired;
    std::vector<LeftRetired> left;
    if (count >= maxretired) {
        retired = loadrecords<HorseRecord>(ys.folder / files::retired, count);
        if (!makeretiredroom(retired, count, left)) {
            dialogs.message(retiredfullmessage);
            return false;
        }
    }
    // 2
    readhorseswhole(ys);
    if (!validhorse(ys.world, r)) throw FileError(files::horses, "has no record " + std::to_string(r));
    HorseRecord& slot = ys.world.horses[static_cast<std::size_t>(r)];
    if (isfreeslot(slot)) return false;
    // 3
    if (left.empty()) retired = loadrecords<HorseRecord>(ys.folder / files::retired, count);
    retired.push_back(slot);
    const HorseRecord copy = slot;
    // The horse's post on the day it is entered for is emptied, so the free slot never races.
    const int day = slot.nextday;
    std::optional<Entries> entries;
    if (day >= 1 && day <= lastraceday && fileexists(ys.folder / entryname(day))) {
        entries = readentries(ys.folder, day, ys.world.state.numhorses);
        for (auto& race : *entries)
            for (int& post : race)
                if (post == r) post = 0;
    }
    // The player owns one horse fewer; stable.dat is otherwise written only at "Exit".
    const SeasonState state = readstatefile(ys.folder);
    std::vector<StableRecord> stables = loadrecords<StableRecord>(ys.folder / files::stables, state.numstables);
    if (stables.size() > 1 && stables[1].horsecount > 0) --stables[1].horsecount;
    // 4
    slot.name = padded("Retired", 20);
    slot.nextday = static_cast<std::int16_t>(freeslotday);
    const std::vector<fs::path> leftfiles =
        leftoverhistoryfiles(ys.folder, left, ys.world.horses, ys.world.state.numhorses, retired, count + 1);
    // 5
    FileCommit step(ys.folder);
    saverecords(ys.folder / files::horses, ys.world.horses, ys.world.state.numhorses);
    saverecords(ys.folder / files::retired, retired, count + 1);
    writeretiredcount(ys.folder, count + 1);
    if (entries) writeentries(ys.folder, day, *entries);
    if (stables.size() > 1) saverecords(ys.folder / files::stables, stables, state.numstables);
    for (const fs::path& file : leftfiles) removefile(file);
    step.commit();
    // 6
    dialogs.message(retiredmessage + copy.name);
    return true;
}

}  // namespace trevalon
