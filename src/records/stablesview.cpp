/*
 * Loads the state and four record files once, then answers clicks from that memory alone.
 * showstable rebuilds the rows and labels for one stable by scanning the horses, drivers and
 * trainers for its number, and stablehorse looks up a line among the rows it left.
 */
#include "records/stablesview.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"

namespace trevalon {

StablesView loadstablesview(const std::filesystem::path& folder) {
    StablesView v;
    v.folder = folder;
    v.state = readstatefile(folder);
    v.horses = loadrecords<HorseRecord>(folder / files::horses, v.state.numhorses);
    v.trainers = loadrecords<TrainerRecord>(folder / files::trainers, v.state.numtrainers);
    v.stables = loadrecords<StableRecord>(folder / files::stables, v.state.numstables);
    v.drivers = loadrecords<DriverRecord>(folder / files::drivers, v.state.numdrivers);
    for (std::size_t s = 1; s < v.stables.size(); ++s) v.List1.push_back(v.stables[s].name);
    return v;
}

void showstable(StablesView& v, int line) {
    const int s = line + 1;
    // Leaving before anything is cleared keeps the stable already shown on the screen.
    if (line < 0 || s >= static_cast<int>(v.stables.size())) return;
    v.chosen = s;
    v.rows.clear();
    // The staff loops below assign only on a match, so without clearing, a stable with no driver
    // or trainer would show the previous one's.
    v.Label10.clear();
    v.Label14.clear();
    for (std::size_t i = 1; i < v.horses.size(); ++i) {
        const HorseRecord& h = v.horses[i];
        if (h.owner != s) continue;
        v.rows.push_back({static_cast<int>(i), h.name, std::to_string(h.age), std::to_string(h.races),
                          std::to_string(h.wins), std::to_string(h.places), std::to_string(h.shows),
                          formatmoney(h.prize)});
    }
    v.Label8 = formatmoney(v.stables[static_cast<std::size_t>(s)].cash);
    // Several staff of one stable: the last in record order is the one shown.
    for (std::size_t d = 1; d < v.drivers.size(); ++d)
        if (v.drivers[d].employer == s) v.Label10 = v.drivers[d].name;
    for (std::size_t t = 1; t < v.trainers.size(); ++t)
        if (v.trainers[t].employer == s) v.Label14 = v.trainers[t].name;
}

const StableHorseRow* stablehorse(const StablesView& v, int line) {
    if (line < 0 || line >= static_cast<int>(v.rows.size())) return nullptr;
    // The pointer goes into v.rows and is good only until the next showstable that changes the
    // stable, which clears them.
    return &v.rows[static_cast<std::size_t>(line)];
}

}  // namespace trevalon
