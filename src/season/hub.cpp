#include "season/hub.hpp"

#include "data/passfile.hpp"
#include "data/commit.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "season/entries.hpp"
#include "season/seasonjobs.hpp"

namespace trevalon {

namespace {

// Reads as many of records 1..count as the file holds; the rest stay empty. Returns whether
// all of them were read. A count outside 0..capacity reads nothing.
template <class R>
bool readrecordsasfar(const std::filesystem::path& file, int& count, int capacity, std::vector<R>& out) {
    if (count < 0 || count > capacity) {
        // A count the arrays cannot hold is a step that could not be done: no records, count 0.
        out.assign(1, R{});
        count = 0;
        return false;
    }
    out.assign(static_cast<std::size_t>(count) + 1, R{});
    if (count == 0) return true;
    std::string bytes;
    try {
        bytes = readwholefile(file);
    } catch (const FileError&) {
        return false;
    }
    std::size_t have = bytes.size() / R::length;
    std::size_t n = std::min<std::size_t>(have, static_cast<std::size_t>(count));
    for (std::size_t i = 1; i <= n; ++i) out[i] = decoderecord<R>(bytes.data() + (i - 1) * R::length);
    return n == static_cast<std::size_t>(count);
}

// Step 2: a failed item ends the reading and leaves it and the rest as they were.
void readstateasfar(Hub& hub) {
    // Anything standing in the state file's place is a game that cannot be read, not a
    // folder without a game.
    bool present = true;
    try {
        present = fileexists(hub.folder / files::state);
    } catch (const FileError&) {
    }
    if (!present) return;
    hub.gamepresent = true;
    try {
        readstatefile(hub.folder, hub.world.state);
        hub.stateread = true;
    } catch (const FileError&) {
    }
}

int readswitchorzero(const std::filesystem::path& file) {
    try {
        return readswitch(file);
    } catch (const FileError&) {
        return 0;
    }
}

bool racingopen(const Hub& hub) { return hub.gamepresent && hub.controls.goRaces; }

}  // namespace

bool hubmenuenabled(const Hub& hub, HubMenu item) {
    if (item == HubMenu::Quit || item == HubMenu::Newgame) return true;
    if (!hub.gamepresent) return false;
    switch (item) {
        case HubMenu::goRaces: return hub.controls.goRaces;
        case HubMenu::Auction: return hub.controls.Auction;
        case HubMenu::Endyear: return hub.controls.Endyear;
        default: return true;
    }
}

std::string hubinfo(int theday, int theyear, const std::string& stablename) {
    return "It is Day" + signednumber(theday) + " in" + signednumber(theyear) + "      " + trimmed(stablename) + " Stables";
}

int boundday(int day) {
    if (day < 1) return lastraceday;
    if (day > lastraceday) return 1;
    return day;
}

void hubstartup(Hub& hub, Dialogs& dialogs, Rng& rng) {
    // A fresh hub on the same folder: nothing of an earlier load may linger.
    Hub fresh;
    fresh.folder = hub.folder;
    hub = std::move(fresh);
    const std::filesystem::path& folder = hub.folder;
    HubControls& c = hub.controls;
    // The day's jobs and the day view's posts are written as one step.
    FileCommit step(folder);

    // 1
    c.lblLoading = false;
    c.Label7 = false;
    // 2
    readstateasfar(hub);
    if (!hub.gamepresent) return;
    SeasonState& s = hub.world.state;
    hub.theday = s.theday;
    hub.theyear = s.theyear;
    // 3
    hub.auctionflag = readswitchorzero(folder / files::auctionover);
    // 4
    c.goRaces = true;
    c.Endyear = false;
    if (hub.theday == 1 && hub.auctionflag == 0) c.goRaces = false;
    if (hub.theday == yearendday) {
        c.Auction = false;
        c.goRaces = false;
        c.Endyear = true;
    }
    // 5: the flag must be 0 again when the next season reaches day 1.
    if (hub.theday > 10) {
        try {
            writeswitch(folder / files::auctionover, 0);
        } catch (const FileError&) {
        }
    }
    // 6
    c.lblAuction = false;
    if (hub.theday == 1) {
        c.Auction = true;
        c.lblAuction = true;
    }
    // 7
    World& w = hub.world;
    hub.horsesread = readrecordsasfar(folder / files::horses, s.numhorses, maxhorses, w.horses);
    hub.trainersread = readrecordsasfar(folder / files::trainers, s.numtrainers, maxtrainers, w.trainers);
    hub.stablesread = readrecordsasfar(folder / files::stables, s.numstables, maxstables, w.stables);
    hub.driversread = readrecordsasfar(folder / files::drivers, s.numdrivers, maxdrivers, w.drivers);
    hub.playertrainer = 0;
    for (std::size_t i = 1; i < w.trainers.size(); ++i)
        if (w.trainers[i].employer == playerstable) hub.playertrainer = static_cast<int>(i);
    // 8
    if (hub.theday == 1 && hub.auctionflag == 1) c.lblAuction = false;
    // 9
    if (w.stables.size() > 1 && w.stables[1].cash < brokelimit) {
        dialogs.message(brokemessage);
        c.goRaces = false;
    }
    // 10
    c.info = hubinfo(hub.theday, hub.theyear, w.stables.size() > 1 ? w.stables[1].name : std::string());
    // 11
    hub.currentday = hub.theday;
    // 12: on day 199, and on day 1 of the seasons after the first, no day view is drawn.
    if (hub.theday != yearendday && (hub.theyear == 2001 || hub.theday != 1)) {
        try {
            rearrange(folder, hub.currentday, w, rng);
        } catch (const FileError&) {
        }
        hubshowraces(hub);
    }
    // 13: the jobs fixed to the day run again at every load, list files and news included.
    hub.newsflag = 0;
    hub.newsflag = runseasonjobs(folder, w, hub.theday, hub.stateread && hub.horsesread).newsflag;
    // 14
    if (hub.newsflag == 1) c.Label7 = true;
    // 15
    hub.autoadvance = readswitchorzero(folder / files::autoadvance);
    step.commit();
}

void hubshowraces(Hub& hub) { showraces(hub.folder, hub.currentday, hub.world, hub.controls.view); }

void hubgoraces(Hub& hub, Rng& rng, const std::function<void(const std::string&)>& progress) {
    if (!hubmenuenabled(hub, HubMenu::goRaces)) return;
    // A horse.dat the start-up could not read whole, or sized by a state file it could not read
    // whole, is never written back; reading the world again names what is wrong with it.
    if (!(hub.stateread && hub.horsesread && hub.trainersread && hub.stablesread && hub.driversread)) hub.world = loadworld(hub.folder);
    // A day whose first races are already run was entered before them: entering again would
    // post horses into races that are over.
    if (racedaybegun(hub.folder, hub.world.state)) return;
    FileCommit step(hub.folder);
    computerentries(hub.folder, hub.world, rng, progress);
    step.commit();
}

void hubmoveday(Hub& hub, int step) {
    if (!racingopen(hub)) return;
    hub.currentday = boundday(hub.currentday + step);
    hubshowraces(hub);
}

void hubautoadvance(Hub& hub, bool on) {
    hub.autoadvance = on ? 1 : 0;
    writeswitch(hub.folder / files::autoadvance, hub.autoadvance);
}

bool hubtimerfires(const Hub& hub) {
    return hub.autoadvance == 1 && hub.theday > 1 && hub.theday < yearendday && hubmenuenabled(hub, HubMenu::goRaces);
}

bool hubauction(const Hub& hub, Dialogs& dialogs) {
    if (!hubmenuenabled(hub, HubMenu::Auction)) return false;
    if (hub.playertrainer > 0) return true;
    dialogs.message(notrainermessage);
    return false;
}

bool hubraceclick(Hub& hub, int list, int row) {
    if (list < 0 || list >= racesperday || row < 0 || row >= postsperrace) return false;
    const std::string& text = hub.controls.view.rows[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)];
    if (trimmed(text).empty()) return false;
    passhorse(hub.folder, text);
    return true;
}

}  // namespace trevalon
