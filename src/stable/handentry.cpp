#include "stable/handentry.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "season/racecodes.hpp"

namespace trevalon {

HandEntryDay handentryday(const YourStable& ys) {
    HandEntryDay day;
    day.currentdayraced = racedaybegun(ys.folder, ys.world.state);
    return day;
}

std::string handentryrefusal(const YourStable& ys, int list, int row, HandEntryDay day) {
    if (list < 0 || list >= racesperday || row < 0 || row >= postsperrace) return takenslotmessage;
    // 1
    if (!trimmed(ys.List1[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)].text).empty())
        return takenslotmessage;
    // 2
    const int r = pickedrecord(ys);
    if (!validhorse(ys.world, r)) return nohorsemessage;
    const HorseRecord& h = ys.world.horses[static_cast<std::size_t>(r)];
    const int code = ys.codes[static_cast<std::size_t>(list)];
    const bool baby = isbabyrace(code);
    const int theday = ys.world.state.theday;
    // 3 .. 11
    if (h.age == 2 && !baby) return twoyearoldmessage;
    if (h.age <= 1) return tooyoungmessage;
    if (h.age > 2 && baby) return overtwomessage;
    if (h.gait == 1 && code < 100) return trottermessage;
    if (h.gait == 2 && code > 99 && code < 200) return pacermessage;
    if (theday == 1 && ys.world.state.theyear > 2001) return dayonemessage;
    if (istrackdark(code)) return darkdaymessage;
    if (isclosedtohandentry(code)) return qualifymessage;
    if (h.nextday >= 1) return scheduledmessage;
    // A day gone by would keep the horse "scheduled" for the rest of the season and race it
    // on that day of the next. The year's last day (199) races no more.
    if (ys.currentday < theday || ys.currentday > lastraceday || (ys.currentday == theday && day.currentdayraced))
        return pastdaymessage;
    return {};
}

bool handentry(YourStable& ys, Dialogs& dialogs, int list, int row, HandEntryDay day) {
    const std::string refusal = handentryrefusal(ys, list, row, day);
    if (!refusal.empty()) {
        dialogs.message(refusal);
        return false;
    }
    readhorseswhole(ys);
    // The posts as the file holds them, every number a horse of the game.
    Entries entries = readentries(ys.folder, ys.currentday, ys.world.state.numhorses);
    auto& race = entries[static_cast<std::size_t>(list)];
    const int r = pickedrecord(ys);
    if (!validhorse(ys.world, r)) throw FileError(files::horses, "has no record " + std::to_string(r));
    HorseRecord& h = ys.world.horses[static_cast<std::size_t>(r)];
    // 1: the first empty post from the top, which need not be the row clicked.
    std::size_t post = 0;
    while (post < race.size() && race[post] != 0) ++post;
    if (post == race.size()) {
        dialogs.message(takenslotmessage);
        return false;
    }
    race[post] = r;
    // 2 .. 4
    h.nextday = static_cast<std::int16_t>(ys.currentday);
    FileCommit step(ys.folder);
    writeentries(ys.folder, ys.currentday, entries);
    saverecords(ys.folder / files::horses, ys.world.horses, ys.world.state.numhorses);
    step.commit();
    // 5
    showraces(ys, ys.currentday);
    // The picked horse is the one entered: its line must not go on saying it has no day.
    ys.figures.lblscheduled = scheduledline(h.nextday);
    return true;
}

}  // namespace trevalon
