/*
 * Builds the state of the player's stable window from the game folder and changes it as the player
 * clicks. loadyourstable comes first: it fills the world, the lists and the labels, and notes in
 * stateread, horsesread and stablesread which files can be relied on. Picking, scheduling,
 * browsing and choosing a treatment then work on that state, with List2 rows leading back to horse
 * records by number. Only saveyourstable writes a file, and it and readhorseswhole read again
 * whatever the load could not read whole.
 */
#include "stable/yourstable.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "season/racecodes.hpp"
#include "stable/staff.hpp"

namespace trevalon {

namespace {

// Records 1..count as far as the file holds them; a count the file's capacity cannot hold
// reads nothing. Returns whether all of them were read.
template <class R>
bool readasfar(const std::filesystem::path& file, int& count, int capacity, std::vector<R>& out) {
    // An impossible count is set to 0 in the caller's state as well, so count and vector agree:
    // only the unused record 0 is left.
    if (count < 0 || count > capacity) {
        out.assign(1, R{});
        count = 0;
        return false;
    }
    try {
        loadrecords(file, count, out);
        return true;
    } catch (const FileError&) {
        // The count stays as it was here, so the vector may hold fewer records than count says.
        // Callers therefore go by the vector's size, not by the count.
        return false;
    }
}

// Maps a facility to its field and widens it to 64 bits, so the load can treat the whole table in
// one loop whatever the field's own type.
std::int64_t facilityfield(const StableRecord& s, Facility f) {
    switch (f) {
        case Facility::stables: return s.stables;
        case Facility::equipmentbarns: return s.equipmentbarns;
        case Facility::storagebarns: return s.storagebarns;
        case Facility::largesheds: return s.largesheds;
        case Facility::smallsheds: return s.smallsheds;
        case Facility::hands: return s.hands;
        case Facility::sliders: return s.sliders;
        case Facility::aerogliders: return s.aerogliders;
        case Facility::stealthriders: return s.stealthriders;
        case Facility::trainingbuggies: return s.trainingbuggies;
        case Facility::sulkyparts: return s.sulkyparts;
        case Facility::trailers: return s.trailers;
        case Facility::practicetrack: return s.practicetrack;
    }
    // Reached only by a value outside the enumeration, which then counts as a facility not owned.
    return 0;
}

// Gives the load a record to read even when stable.dat yielded none; the static one outlives the
// call. The reference into the vector holds only until world.stables is replaced, so it must be
// taken after the stables are read.
const StableRecord& stableone(const YourStable& ys) {
    static const StableRecord none{};
    return ys.world.stables.size() > 1 ? ys.world.stables[1] : none;
}

}  // namespace

// The leading std::string makes the + signs work, since two plain literals cannot be added. Each
// "\r\r" sets a blank line between paragraphs of the message.
const std::array<StableHelp, 6> stablehelp{{
    {"mnuHelpHorses", "Horse Help",
     std::string("Active Horses - These horses can still race!  To retire them, click on their name and then choose the "
                 "retire menu fuction.") +
         "\r\r" +
         "Retired Horses - These horses are on your stable but no longer can race due to age or breeding.  They will "
         "stay here until they pass away. " +
         "\r\r" +
         "Purchase Horses - To take ownership of a horse you can do one of three things.  Buy them at the auction in "
         "the beginning of the year (Day #1), Claim them during any claiming race (Put a check in the claim box before "
         "the race starts on race day), or breed one of your horses with another.  Breeding is the only way to "
         "actually be able to name your horse." +
         "\r\r" +
         "Time Horses - Want to test run your horse?  Take him out for a practice run. It costs $200 per practice "
         "though. If you own a practice track it is free to use this option."},
    {"mnuDrugs", "Drugs",
     std::string("There are two types or drugs you can place your horse on.") + "\r\r" +
         "Lasix - Aids in your horses breathing by stopping the bleeding in the nose.  If you horse is suffering from "
         "stamina problems this could help.  $10 Per day" +
         "\r\r" +
         "Kedoprofin - A pain reliever reserved for older horses that still race.  If a horse slows way down "
         "unexpectedly could possibly be in pain and could benefit from this drug. $15 per day."},
    {"mnuJock", "Jockeys/Trainers",
     "Jockeys and Trainers can help your stable or hurt them.  Hire them, fire them... If your stable isn't doing well "
     "them quite possible you could benefit from a trainer or jockey change!"},
    {"mnuStables", "Stables",
     "There are many different kinds of stables you can buy.  Check them out at the purchase stable option from the "
     "menu!"},
    {"mnuStablehands", "Stable Hands",
     "Stable hands are very important!  If you don't have at least 1 stable hand for every 2 facilities you could pay "
     "up to triple the maintanence costs!"},
    {"mnuEquipment", "Equipment",
     std::string("Sulkies - If you don't own at least one sulky you will have to rent one each time your horse races at "
                 "$100 per race!") +
         "\r\r" + "Trailer - Need this to haul your horses around or you will have to pay someone much more to do it for "
         "you." + "\r\r"},
}};

// Item n stands at index n - 1, while ticked and the stable's treatment count from 1, with 0 for
// none. The prices are caption text only; nothing here calculates with them.
const std::array<TreatmentItem, 4> treatmentitems{{
    {"Basic", "Basic ($25 per horse/day)"},
    {"Standard", "Standard ($38 per horse/day)"},
    {"Superior", "Superior ($53 per horse/day)"},
    {"Supreme", "Supreme ($89 per horse/day)"},
}};

// Both flags start false with each load and are raised by pickhorse, so these two items need a
// picked horse. Every other item is enabled at all times.
bool stablemenuenabled(const YourStable& ys, StableMenu item) {
    if (item == StableMenu::History) return ys.History;
    if (item == StableMenu::mnuTimeHorse) return ys.mnuTimeHorse;
    return true;
}

std::string yourstabletitle(int theday, int theyear, const std::string& stablename25) {
    // signednumber puts a blank before a positive number, which is why "Day" and "in" end without
    // one. The name keeps its trailing blanks, so a short name leaves a gap before "Stables".
    return "It is Day" + signednumber(theday) + " in" + signednumber(theyear) + "      " + stablename25 + " Stables";
}

std::string typeword(const HorseRecord& h) {
    // Age is tested before gelding, so a gelded two-year-old is still a "Colt" and becomes a
    // "Gelding" at three. Any sex other than 2 counts as male.
    if (h.age < 3) return h.sex == 2 ? "Filly" : "Colt";
    if (h.sex == 2) return "Mare";
    return h.gelded == 1 ? "Gelding" : "Horse";
}

void loadyourstable(YourStable& ys) {
    // A fresh window on the same folder: nothing of an earlier load may linger.
    YourStable fresh;
    // The folder is the one thing carried over, and it must be copied before the assignment below
    // replaces ys.
    fresh.folder = ys.folder;
    ys = std::move(fresh);
    const std::filesystem::path& folder = ys.folder;
    SeasonState& s = ys.world.state;

    // 1: Label25 hidden, the pick's menus disabled (the defaults).
    // 2
    try {
        readstatefile(folder, s);
        // Set only once the read has returned. While it is false, horsesread and stablesread stay
        // false too, because record counts from an unread state cannot prove that a file was read
        // whole.
        ys.stateread = true;
    } catch (const FileError&) {
    }
    try {
        ys.retiredcount = readretiredcount(folder);
    } catch (const FileError&) {
        ys.retiredcount = 0;
    }
    // 3
    ys.horsesread = readasfar(folder / files::horses, s.numhorses, maxhorses, ys.world.horses) && ys.stateread;
    // Record 0 is a placeholder, so the walk starts at 1. The index is stored in the row as the
    // record number, which pickhorse later uses to find the horse again.
    for (std::size_t i = 1; i < ys.world.horses.size(); ++i) {
        const HorseRecord& h = ys.world.horses[i];
        if (h.owner == playerstable && !isfreeslot(h)) ys.List2.push_back({h.name, static_cast<int>(i)});
    }
    // 4
    readasfar(folder / files::trainers, s.numtrainers, maxtrainers, ys.world.trainers);
    // The result of reading the trainers is dropped, as with the drivers below: neither file is
    // written back from here, so a partial list serves for display.
    ys.playertrainer = playerstaff(ys.world.trainers);
    ys.stablesread = readasfar(folder / files::stables, s.numstables, maxstables, ys.world.stables) && ys.stateread;
    readasfar(folder / files::drivers, s.numdrivers, maxdrivers, ys.world.drivers);
    ys.playerdriver = playerstaff(ys.world.drivers);
    // A missing retired.dat is no retired horses; a short one lists what it holds.
    readasfar(folder / files::retired, ys.retiredcount, maxretired, ys.retired);
    for (std::size_t i = 1; i < ys.retired.size(); ++i)
        if (ys.retired[i].owner == playerstable) ys.List4.push_back({ys.retired[i].name, static_cast<int>(i)});
    // 5
    const StableRecord& one = stableone(ys);
    ys.Label14 = yourstabletitle(s.theday, s.theyear, ys.world.stables.size() > 1 ? one.name : std::string());
    // 6
    ys.currentday = s.theday;
    // 7
    for (int f = 0; f < facilitycount; ++f) {
        // A value of 0 shows nothing, 1 shows the picture alone, and 3 shows the picture with "3"
        // beside it. A practice track never gets a number, however large its field.
        const std::int64_t v = facilityfield(one, static_cast<Facility>(f));
        FacilityShown& shown = ys.facilities[static_cast<std::size_t>(f)];
        shown.picture = v >= 1;
        shown.number = v >= 2 && static_cast<Facility>(f) != Facility::practicetrack;
        shown.count = shown.number ? std::to_string(v) : std::string();
    }
    // 8
    if (ys.playertrainer) ys.lblTrainer = ys.world.trainers[static_cast<std::size_t>(ys.playertrainer)].name;
    // Record 0 means no driver of the player's, and the label then keeps its default "None".
    if (ys.playerdriver) ys.lblJockey = ys.world.drivers[static_cast<std::size_t>(ys.playerdriver)].name;
    // 9: the day view is drawn, and starts hidden.
    showraces(ys, ys.currentday);
    ys.dayview = false;
    // 10
    ys.lblfeed = std::to_string(one.feed);
    ys.lblvitamin = std::to_string(one.vitamins);
    ys.lblsupplies = std::to_string(one.supplies);
    ys.lblmoney = formatmoney(one.cash);
    // 11
    ys.ticked = one.treatment >= 1 && one.treatment <= 4 ? one.treatment : 0;
    // 12
    ys.Stabletreatment = one.stables < 1;
    // 13
    ys.lblhorsecapacity = std::to_string(one.freestalls);
    ys.lblequipmentcapacity = std::to_string(one.equipmentroom);
    ys.lblfeedcapacity = std::to_string(one.feedroom);
}

void showraces(YourStable& ys, int day) {
    // Cleared before the day is checked, so a day outside the year shows empty posts instead of
    // the rows of the day shown before.
    for (auto& race : ys.List1) race.fill(HorseRow{});
    ys.codes.fill(0);
    ys.entries = Entries{};
    // The year's last day has its card too, and the stable window opens on it; browsing
    // keeps to the race days.
    if (day < 1 || day > yearendday) return;

    // Card and entries are caught separately, so an unreadable card still lets the entries show.
    try {
        readracecard(ys.folder, day, ys.codes);
    } catch (const FileError&) {
    }
    for (std::size_t k = 0; k < ys.codes.size(); ++k) {
        const int code = ys.codes[k];
        if (code == championshipcode)
            ys.Race[k] = championshipdaytitle;
        else if (const std::string* title = showtitle(code))
            ys.Race[k] = *title;
    }

    try {
        readentries(ys.folder, day, ys.entries);
    } catch (const FileError&) {
    }
    for (std::size_t k = 0; k < ys.entries.size(); ++k)
        for (std::size_t p = 0; p < ys.entries[k].size(); ++p) {
            // Names come from world.horses, so the horses must be loaded before a day is drawn;
            // that is why the load reaches this step so late.
            const int h = ys.entries[k][p];
            // A number outside the horse array shows as an empty post.
            if (validhorse(ys.world, h)) ys.List1[k][p] = {ys.world.horses[static_cast<std::size_t>(h)].name, h};
        }
}

int pickedrecord(const YourStable& ys) {
    // With no row picked this gives 0, which is no horse's record number.
    if (ys.picked < 0 || static_cast<std::size_t>(ys.picked) >= ys.List2.size()) return 0;
    return ys.List2[static_cast<std::size_t>(ys.picked)].record;
}

void pickhorse(YourStable& ys, int row) {
    // A row outside the list changes nothing: the earlier pick and its figures stay.
    if (row < 0 || static_cast<std::size_t>(row) >= ys.List2.size()) return;
    // 1
    ys.picked = row;
    ys.Label25 = false;
    ys.schedulewho = "Scheduling for: " + ys.List2[static_cast<std::size_t>(row)].text;
    ys.History = ys.mnuRetire = ys.mnuTimeHorse = true;
    // 2: the figures come from the file as it stands; the row names the record.
    ys.world.horses = loadrecords<HorseRecord>(ys.folder / files::horses, ys.world.state.numhorses);
    // The read above threw nothing, so all numhorses records are in; whether that number was right
    // depends on the state file having been read.
    ys.horsesread = ys.stateread;
    const int r = pickedrecord(ys);
    // The row dates from the load while the records are new, so its number is checked against them
    // before it is used as an index.
    if (!validhorse(ys.world, r)) throw FileError(files::horses, "has no record " + std::to_string(r));
    const HorseRecord& h = ys.world.horses[static_cast<std::size_t>(r)];
    // 3
    PickedFigures& f = ys.figures;
    // Fills the texts of the shared base; the labels that only this window has are set one by one
    // below.
    fillfigures(f, h);
    f.Label21 = std::to_string(h.age);
    // 4: any other gait leaves the label as it was.
    if (h.gait == 1) f.lblgait = "Trotter";
    if (h.gait == 2) f.lblgait = "Pacer";
    // 5
    f.lblscheduled = scheduledline(h.nextday);
    // 6
    f.Label23 = typeword(h);
}

void showschedule(YourStable& ys) {
    // Only switches what is visible. The races were already drawn for currentday by the load or by
    // browseday, and dayview must be true before browseday will act.
    ys.List4visible = false;
    ys.dayview = true;
    // The index needs no upper check: picked is set only from a row found in List2, and a new load
    // resets both together.
    ys.schedulewho = "Scheduling for: " + (ys.picked >= 0 ? ys.List2[static_cast<std::size_t>(ys.picked)].text : std::string());
    ys.Label7 = "Day #" + signednumber(ys.currentday);
}

void browseday(YourStable& ys, int step) {
    if (!ys.dayview) return;
    // From day 1 a step of -1 gives 0 and wraps to 198; from 198 a step of +1 gives 199 and wraps
    // to 1. Only the shown day moves; the season's own theday is untouched.
    int day = ys.currentday + step;
    if (day < 1) day = lastraceday;
    if (day > lastraceday) day = 1;
    ys.currentday = day;
    showraces(ys, ys.currentday);
    ys.Label7 = "Day #" + signednumber(ys.currentday);
}

void choosetreatment(YourStable& ys, int treatment) {
    // The load sets Stabletreatment only when the player owns no stables, so with a stable of his
    // own a choice is ignored.
    if (treatment < 1 || treatment > 4 || !ys.Stabletreatment) return;
    ys.ticked = treatment;
    if (ys.world.stables.size() > 1) ys.world.stables[1].treatment = static_cast<std::int16_t>(treatment);
}

void saveyourstable(YourStable& ys) {
    if (!ys.stablesread) {
        // Taken aside first, because the reload below replaces the record that holds it.
        const std::int16_t treatment = ys.world.stables.size() > 1 ? ys.world.stables[1].treatment : 0;
        SeasonState s = readstatefile(ys.folder);
        // The load may have set this count to 0, and the save below writes as many records as it
        // says, so it has to follow the file again.
        ys.world.state.numstables = s.numstables;
        ys.world.stables = loadrecords<StableRecord>(ys.folder / files::stables, s.numstables);
        // With nothing ticked, the treatment just read from the file stands.
        if (ys.world.stables.size() > 1 && ys.ticked) ys.world.stables[1].treatment = treatment;
        ys.stablesread = true;
    }
    FileCommit step(ys.folder);
    saverecords(ys.folder / files::stables, ys.world.stables, ys.world.state.numstables);
    step.commit();
}

void readhorseswhole(YourStable& ys) {
    if (ys.horsesread) return;
    const SeasonState s = readstatefile(ys.folder);
    // Assigned only when the read succeeds: a FileError leaves the old records in place and
    // horsesread false, so the next command tries again.
    ys.world.horses = loadrecords<HorseRecord>(ys.folder / files::horses, s.numhorses);
    ys.world.state.numhorses = s.numhorses;
    // stateread is not raised along with it. If the load failed to read the state file, a later
    // pickhorse lowers this flag again and the next command reads both files once more.
    ys.horsesread = true;
}


}  // namespace trevalon
