#pragma once
// A game folder for the horse cards: the small fixture world with a few horses made to
// order, history files, honours and retired horses.
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "raceday/chartfiles.hpp"
#include "worldfixture.hpp"

#include <string>
#include <vector>

namespace trevalon::testing {

struct CardGame {
    fixture::TempFolder dir;
    fixture::World w = fixture::buildworld(dir.path());
    std::vector<HorseRecord> retired{1};

    const fs::path& path() const { return dir.path(); }
    HorseRecord& horse(int i) { return w.horses[static_cast<std::size_t>(i)]; }
    void save() {
        fixture::writerecordfiles(path(), w);
        writestatefile(path(), w.state);
        if (!fileexists(path() / files::honours)) writehonoursheader(path());
        if (retired.size() > 1) {
            saverecords(path() / files::retired, retired);
            writeretiredcount(path(), static_cast<int>(retired.size()) - 1);
        }
    }
    HorseRecord& addretired(const std::string& name) {
        HorseRecord h;
        h.id = static_cast<std::int16_t>(retired.size());
        h.name = padded(name, 20);
        h.father = padded("Unknown", 20);
        h.mother = padded("Unknown", 20);
        h.besttime = 200;
        retired.push_back(h);
        return retired.back();
    }
    std::string file(const std::string& name) const { return readwholefile(path() / name); }
};

// A race line of a history: a third at the quarter 1 1/4 back in lane 2, and so on.
inline RaceValues placing(int finpos, double margin) {
    RaceValues v;
    v.postpos = 4;
    v.fqpos = 3, v.sqpos = 1, v.tqpos = 2, v.strpos = 2, v.finpos = finpos;
    v.fqbehind = 1.25, v.sqbehind = 0, v.tqbehind = 0.5, v.strbehind = 12.4, v.finmargin = margin;
    v.fqtime = "0: 29. 1", v.sqtime = "0: 58. 2", v.tqtime = "1: 27. 3", v.strtime = "1: 42. 0", v.fintime = "1: 56. 4";
    v.fqlane = 2, v.sqlane = 1, v.tqlane = 3, v.strlane = 1;
    return v;
}

}  // namespace trevalon::testing
