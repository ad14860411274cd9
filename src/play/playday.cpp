#include "play/playday.hpp"

#include "data/commit.hpp"
#include "data/dialogs.hpp"
#include "data/errors.hpp"
#include "raceday/raceway.hpp"
#include "data/gamefiles.hpp"
#include "data/statefiles.hpp"
#include "season/hub.hpp"
#include "season/yearend.hpp"
#include "stable/auction.hpp"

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

NextDay playnextday(const std::filesystem::path& folder, Rng& rng, const RaceSeeder& seeder) {
    NextDay next;
    // With nobody to watch, the whole day is one step: the hub's jobs, the entries, the races
    // and the day end reach the folder together, or the day never happened.
    FileCommit step(folder);
    SeasonState state = readstatefile(folder);
    next.day = state.theday;
    next.year = state.theyear;
    if (state.theday == yearendday) {
        runyearend(folder, rng);
        step.commit();
        next.yearclosed = true;
        return next;
    }
    // Day 1 holds the auction first, as a player who does not bid; once held it is not held again.
    if (state.theday == 1) holdauction(folder, rng);
    PlayedDay day = playraceday(folder, rng, seeder);
    next.day = day.day;
    next.raced = day.raced;
    next.messages = std::move(day.messages);
    step.commit();
    return next;
}

void generatorseeder(Rng& rng) { rng.seed(static_cast<std::uint64_t>(rng.uniform(0, 0x7fffffff))); }

RaceSeeder startgenerator(const std::filesystem::path& folder, std::optional<std::uint64_t> seed, Rng& rng) {
    bool seeded = seed.has_value();
    if (seed) {
        rng.seed(*seed);
    } else if (fileexists(folder / files::generator)) {
        if (!rng.restorestate(readwholefile(folder / files::generator)))
            throw FileError(files::generator, "holds no generator state");
        seeded = true;
    } else {
        rng.seedfromclock();
    }
    FileCommit::keepgenerator(seeded ? &rng : nullptr);
    return seeded ? RaceSeeder(generatorseeder) : RaceSeeder(clockseeder);
}

}  // namespace trevalon
