// The day's jobs on a played world with one hostile file in it: the hub's start-up (its day
// jobs and news), "Go To Races/Advance" (the computer entries), the raceway's load and its
// first race, the rest of the day unwatched, and the next day as the season program plays it.
// Each either does its work or throws FileError; and after a FileError the folder must still
// hold a game that the next start can recover.
//   input: [file] [job] [bytes of the file...]
#include "data/dialogs.hpp"
#include "raceday/raceway.hpp"
#include "season/hub.hpp"
#include "worldfuzz.hpp"

namespace {

using namespace trevalon;

void job(int which) {
    const fs::path& f = fuzz::folder();
    Rng rng(5);
    RecordingDialogs dialogs;
    const RaceSeeder fixed = [](Rng& r) { r.seed(17); };
    switch (which) {
    case 0: {
        Hub hub;
        hub.folder = f;
        hubstartup(hub, dialogs, rng);
        hubshowraces(hub);
        hubmoveday(hub, 7);
        break;
    }
    case 1: {
        Hub hub;
        hub.folder = f;
        hubstartup(hub, dialogs, rng);
        if (hubmenuenabled(hub, HubMenu::goRaces)) hubgoraces(hub, rng, [](const std::string&) {});
        break;
    }
    case 2: {
        Raceway rw = loadraceway(f, rng, fixed);
        nextrace(rw, rng);
        break;
    }
    case 3: {
        Raceway rw = loadraceway(f, rng, fixed);
        closeraceway(rw, rng);
        break;
    }
    default: (void)playnextday(f, rng, fixed); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::World& w = fuzz::world();
    w.replace(data[0], std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    if (!fuzz::reads([&] { job(data[1] % 5); })) {
        // A step that failed left the folder as the last whole step did: it recovers.
        fuzz::check(fuzz::reads([&] { recoverfolder(fuzz::folder()); }) ||
                        w.targets()[data[0] % w.targets().size()] == files::journal,
                    "a failed day job left a folder that does not recover");
    }
    w.restore();
    return 0;
}
