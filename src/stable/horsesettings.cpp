/*
 * Builds the card of an owned horse from the game's record files and carries the player's choices
 * back into them. Loading reads the state file first, because its counts tell how many records to
 * read, then finds the horse and fills labels and settings from its record. It also remembers
 * whether the horse stood on the property, and saving compares that memory with the stable box to
 * decide whether a stall is taken or given back. The retired card shares the same stall logic but
 * writes to its own horse file.
 */
#include "stable/horsesettings.hpp"

#include "data/commit.hpp"
#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/text.hpp"
#include "stable/staff.hpp"

namespace trevalon {

// The position is the value stored in driverorders and held in Option1, so reordering these texts
// would change the meaning of horses already saved.
const char* const driverordercaptions[6] = {"Let Driver Decide ",
                                            "Hold back, Stretch Run",
                                            "Try lead early, then pace",
                                            "Stay with pace",
                                            "Start quick, and stay strong",
                                            "Try to keep lead at all costs"};

namespace {

// Most boxes take the record's number as it is, and box brings it back to 0 or 1 on saving. The
// stable box is narrowed here already, since later code compares it with exactly 1.
HorseSettings settingsof(const HorseRecord& h) {
    HorseSettings s;
    s.Alwayswatch = h.alwayswatch;
    s.chkAutoSchedule = h.autoschedule;
    s.chkdouble = h.doubletraining;
    s.chkspeed = h.speedtraining;
    s.chkstamina = h.staminatraining;
    s.chkcontrol = h.controltraining;
    s.chkacceleration = h.accelerationtraining;
    s.chklegwork = h.legworktraining;
    s.chksellhorse = h.auctionattwo;
    s.chklasix = h.lasix;
    s.chkketoprofin = h.ketoprofin;
    // An order the buttons do not hold ticks none of them.
    s.Option1 = h.driverorders >= 0 && h.driverorders <= 5 ? h.driverorders : -1;
    s.showAutoSchedule = h.owner == playerstable;
    s.showStableHorse = h.owner == playerstable;
    s.showsellhorse = h.age <= 1;
    s.chkStableHorse = h.onproperty == 1 ? 1 : 0;
    return s;
}

std::int16_t box(int v) { return static_cast<std::int16_t>(v ? 1 : 0); }

}  // namespace

// Index 0 of the record lists is a filler, so 0 in foundindex, trainerindex or driverindex means
// none was found.
OwnersCard loadownerscard(const fs::path& folder, int handed, const OwnersCard* shown) {
    OwnersCard card;
    readcardpage(folder, card, ownerscardthisyear);
    bool stateread = true;
    try {
        readstatefile(folder, card.state);
    } catch (const FileError&) {
        stateread = false;
    }
    // The read stands left of the && so it runs even when the state failed; the flag still ends
    // false then, because a count that was not read cannot vouch for a whole file.
    card.horsesread = readrecordson(folder / files::horses, card.state.numhorses, card.horses) && stateread;
    card.foundindex = findcardhorse(card.horses, card.cardname, handed);
    readrecordson(folder / files::trainers, card.state.numtrainers, card.trainers);
    card.stablesread = readrecordson(folder / files::stables, card.state.numstables, card.stables) && stateread;
    readrecordson(folder / files::drivers, card.state.numdrivers, card.drivers);
    card.driverindex = playerstaff(card.drivers);

    // A name no horse of horse.dat carries shows the name and its history, and nothing more.
    if (card.foundindex == 0) return card;
    const HorseRecord& h = card.horses[static_cast<std::size_t>(card.foundindex)];

    // The owner's own trainer speaks, or nobody.
    for (std::size_t i = 1; i < card.trainers.size(); ++i)
        if (card.trainers[i].employer == h.owner) card.trainerindex = static_cast<int>(i);

    card.labels.lstawards = readawards(folder, card.cardname);
    fillrecordlabels(card.labels, h, recordname(card.stables, h.owner), recordname(card.trainers, card.trainerindex));
    card.settings = settingsof(h);
    // The flag follows the record and is set before a carried-over tick is applied. A horse
    // outside with a ticked box therefore keeps flag 0, and saving still charges it a stall.
    if (h.onproperty == 1) card.onpropertyflag = 1;
    // "Show This Year" keeps a stable box the player ticked for this same horse.
    if (shown && shown->foundindex == card.foundindex && shown->cardname == card.cardname &&
        shown->settings.chkStableHorse == 1)
        card.settings.chkStableHorse = 1;

    card.labels.Label6 = trainercomments(h, CardForm::ownerscard);
    // Ratings and the two opinions need a trainer record, so without one they stay empty.
    if (card.trainerindex > 0) {
        const TrainerRecord& t = card.trainers[static_cast<std::size_t>(card.trainerindex)];
        card.labels.ratings = ratingwords(h, t);
        const DriverRecord* d =
            card.driverindex > 0 ? &card.drivers[static_cast<std::size_t>(card.driverindex)] : nullptr;
        card.Label50 = trainerondriver(d, t);
        card.Label52 = driverontrainer(d, t);
    }
    return card;
}

// Acts when the box differs from the flag taken at load. With flag 0, a ticked box and 3 free
// stalls, the horse moves in and 2 remain; with flag 1 and a cleared box, 3 become 4. With no free
// stall the horse is put down as outside despite the tick. The flag is not updated here, so a
// second call with the same flag would move the stall count again.
void settlestall(int onpropertyflag, bool ticked, std::int16_t& onproperty, StableRecord& player, Dialogs& dialogs) {
    if (onpropertyflag == 0 && ticked) {
        if (player.freestalls <= 0) {
            dialogs.message(noroommessage);
            onproperty = 0;
        } else {
            dialogs.message(stabledmessage);
            onproperty = 1;
            player.freestalls = clamp16(std::int64_t{player.freestalls} - 1);
        }
    } else if (onpropertyflag == 1 && !ticked) {
        dialogs.message(outsidemessage);
        onproperty = 0;
        player.freestalls = clamp16(std::int64_t{player.freestalls} + 1);
    }
}

void saveownerscard(const fs::path& folder, OwnersCard& card, const HorseSettings& s, Dialogs& dialogs) {
    // Index 0 holds no horse, and a list that was not read whole would overwrite good records if
    // it were saved.
    if (card.foundindex == 0 || !card.horsesread) return;
    HorseRecord& h = card.horses[static_cast<std::size_t>(card.foundindex)];
    h.alwayswatch = box(s.Alwayswatch);
    h.autoschedule = box(s.chkAutoSchedule);
    h.accelerationtraining = box(s.chkacceleration);
    h.controltraining = box(s.chkcontrol);
    h.doubletraining = box(s.chkdouble);
    h.legworktraining = box(s.chklegwork);
    h.speedtraining = box(s.chkspeed);
    h.staminatraining = box(s.chkstamina);
    // The stall needs the player's stable as it was read; without it the horse stays where it stood.
    const bool stall = card.stablesread && card.stables.size() > static_cast<std::size_t>(playerstable);
    if (stall) settlestall(card.onpropertyflag, s.chkStableHorse == 1, h.onproperty, card.stables[playerstable], dialogs);
    // No ticked order is stored as 0, the first caption. A record holding 9 thus shows no order
    // ticked and is saved as 0.
    h.driverorders = static_cast<std::int16_t>(s.Option1 >= 0 && s.Option1 <= 5 ? s.Option1 : 0);
    h.auctionattwo = box(s.chksellhorse);
    h.ketoprofin = box(s.chkketoprofin);
    h.lasix = box(s.chklasix);

    // Both saves share one step, because the horse's place and the free stall count were changed
    // together and must agree on disk.
    FileCommit step(folder);
    saverecords(folder / files::horses, card.horses, card.state.numhorses);
    if (stall) saverecords(folder / files::stables, card.stables, card.state.numstables);
    step.commit();
}

void returnretiredcard(const fs::path& folder, RetiredCard& card, bool ticked, Dialogs& dialogs) {
    if (card.foundindex == 0) return;
    // Tested before anything is changed. Unlike saveownerscard, which can save the other settings
    // without the stall, this path has nothing but the stall to settle, so a missing player stable
    // is an error.
    if (card.stables.size() <= static_cast<std::size_t>(playerstable))
        throw FileError(files::stables, "holds no stable of the player");
    HorseRecord& h = card.horses[static_cast<std::size_t>(card.foundindex)];
    settlestall(card.onpropertyflag, ticked, h.onproperty, card.stables[playerstable], dialogs);
    FileCommit step(folder);
    saverecords(folder / files::retired, card.horses, card.retiredcount);
    saverecords(folder / files::stables, card.stables, card.state.numstables);
    step.commit();
}

}  // namespace trevalon
