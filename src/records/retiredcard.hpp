#pragma once
// The two cards of a retired horse: the view of any retired horse (`frmviewretired`) and the
// owner's card of one of the player's retired horses (`frmRetiredHorseChanges`). Both read
// retired.dat; neither protects its file steps, so a bad file is the caller's FileError.
#include "data/fileio.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "records/horsecard.hpp"

#include <string>
#include <vector>

namespace trevalon {

struct RetiredCard {
    std::string cardname = std::string(20, ' ');
    SeasonState state;
    int retiredcount = 0;                  // the records of retired.dat read, and written back
    std::vector<HorseRecord> horses{1};    // retired.dat
    std::vector<StableRecord> stables{1};
    int foundindex = 0;
    int onpropertyflag = 0;  // the horse stood on the property when the card loaded
    // `Label1`, `lblAge`, `lbltype`, the ten counts and `lstawards`; the rest stay empty.
    CardLabels labels;
    bool Label4 = false;     // "Horse Has Died"
    bool chkstable = false;  // "Stable Horse On Property"
};

// The common load: pass.dat names the horse, `handed` is the retired.dat record the opener
// handed over (used while it carries the name). A name retired.dat does not hold shows the
// name alone. A missing retired.dat holds no retired horse; any other missing, short or
// malformed file is a FileError naming it.
RetiredCard loadretiredcard(const fs::path& folder, int handed);

}  // namespace trevalon
