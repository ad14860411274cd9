/*
 * Hires and fires the player's hands on a world held in memory: loadhands fills it, every hire or
 * fire moves the hand count and the free equipment spaces in opposite directions, and handsexit
 * saves the result.
 */
#include "stable/hands.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"

#include <cstdint>
#include <limits>

namespace trevalon {

namespace {

StableRecord& player(HandsWindow& w) { return w.world.stables[playerstable]; }

}  // namespace

HandsWindow loadhands(const std::filesystem::path& folder) {
    HandsWindow w{folder, loadworld(folder)};
    // Checked once here, so player and handscount can index the player's stable without a test of
    // their own.
    if (w.world.state.numstables < playerstable)
        throw FileError(files::stables, "holds no stable of the player");
    return w;
}

std::string handscount(const HandsWindow& w) {
    return "Current # of hands:" + signednumber(w.world.stables[playerstable].hands);
}

void hirehand(HandsWindow& w, Dialogs& dialogs) {
    StableRecord& s = player(w);
    // With 3 free spaces one hire leaves 1, and the next is refused because 1 is below 2.
    if (s.equipmentroom < handspaces) {
        dialogs.message(handnoroom);
        return;
    }
    dialogs.message(handhired);
    s.hands = clamp32(std::int64_t{s.hands} + 1);
    s.equipmentroom = static_cast<std::int16_t>(s.equipmentroom - handspaces);
}

void firehand(HandsWindow& w, Dialogs& dialogs) {
    StableRecord& s = player(w);
    if (s.hands <= 0) {
        dialogs.message(handnone);
        return;
    }
    // The sum is taken in 64 bits before narrowing: 32765 can still grow to 32767, but 32766 would
    // need 32768 and is refused.
    if (std::int64_t{s.equipmentroom} + handspaces > std::numeric_limits<std::int16_t>::max()) {
        dialogs.message(handroomfull);
        return;
    }
    dialogs.message(handfired);
    s.hands -= 1;
    s.equipmentroom = static_cast<std::int16_t>(s.equipmentroom + handspaces);
}

void handsexit(const HandsWindow& w) {
    FileCommit step(w.folder);
    savestables(w.folder, w.world);
    step.commit();
}

}  // namespace trevalon
