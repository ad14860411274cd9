/*
 * Finds the horse named in pass.dat among the retired records and fills the labels and flags from
 * its record. The state and count files are read before the tables, whose lengths they give.
 */
#include "records/retiredcard.hpp"

#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"

namespace trevalon {

RetiredCard loadretiredcard(const fs::path& folder, int handed) {
    RetiredCard card;
    card.cardname = readpasshorse(folder);
    card.labels.Label1 = trimmed(card.cardname);
    card.state = readstatefile(folder);
    card.retiredcount = readretiredcount(folder);
    // The file comes into being with the first retirement.
    if (!fileexists(folder / files::retired)) card.retiredcount = 0;
    card.horses = loadrecords<HorseRecord>(folder / files::retired, card.retiredcount);
    card.foundindex = findcardhorse(card.horses, card.cardname, handed);
    card.stables = loadrecords<StableRecord>(folder / files::stables, card.state.numstables);
    // The stables are loaded before this return, so a card without a horse still has its tables
    // and trimmed name.
    if (card.foundindex == 0) return card;

    const HorseRecord& h = card.horses[static_cast<std::size_t>(card.foundindex)];
    card.labels.lstawards = readhonours(folder, card.cardname);
    card.labels.lblAge = std::to_string(h.age);
    fillfigures(card.labels, h);
    card.labels.lbltype = horsetypetext(h, false);
    card.Label4 = h.dead == 1;
    // Flag and check box start out equal; both keep their defaults for any other value.
    if (h.onproperty == 1) {
        card.onpropertyflag = 1;
        card.chkstable = true;
    }
    return card;
}

}  // namespace trevalon
