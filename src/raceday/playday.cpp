#include "raceday/playday.hpp"

#include "data/dialogs.hpp"
#include "raceday/raceway.hpp"
#include "season/hub.hpp"

namespace trevalon {

PlayedDay playraceday(const std::filesystem::path& folder, Rng& rng, const RaceSeeder& seeder) {
    PlayedDay played;
    Hub hub;
    hub.folder = folder;
    RecordingDialogs dialogs;
    hubstartup(hub, dialogs, rng);
    played.day = hub.theday;
    played.messages = dialogs.messages;
    if (!hubmenuenabled(hub, HubMenu::goRaces)) return played;
    hubgoraces(hub, rng, {});
    Raceway rw = loadraceway(folder, rng, seeder);
    // Pressed through as the close box does it: every race unwatched, then the day end.
    closeraceway(rw, rng);
    played.raced = true;
    return played;
}

}  // namespace trevalon
