#pragma once
// The owner's cards: the card of one of the player's horses with its settings
// (`frmHorseChanges`), and the way back from both owner's cards to the stable window, which
// settles the horse's stall on the property and writes the records back.
#include "data/dialogs.hpp"
#include "data/fileio.hpp"
#include "data/records.hpp"
#include "data/statefiles.hpp"
#include "records/horsecard.hpp"
#include "records/retiredcard.hpp"

#include <string>
#include <vector>

namespace trevalon {

inline constexpr const char* noroommessage = "Couldn't stable horse on property.  No room!";
inline constexpr const char* stabledmessage = "Horse stabled on property";
inline constexpr const char* outsidemessage = "Horse now stabled outside your property!";

// The settings as the card's boxes hold them: 0 clear, 1 ticked.
struct HorseSettings {
    int Alwayswatch = 0;
    int chkAutoSchedule = 0;
    int chksellhorse = 0;
    int chkStableHorse = 0;
    int chklasix = 0;
    int chkketoprofin = 0;
    int chkdouble = 0;
    int chkspeed = 0;
    int chkstamina = 0;
    int chkcontrol = 0;
    int chkacceleration = 0;
    int chklegwork = 0;
    int Option1 = -1;  // the ticked driver order 0..5; -1 none
    // Which boxes the card shows; a hidden box keeps and saves the value it was given.
    bool showAutoSchedule = false;
    bool showStableHorse = false;
    bool showsellhorse = false;
    bool operator==(const HorseSettings&) const = default;
};

// The captions of the driver orders, by index.
extern const char* const driverordercaptions[6];

struct OwnersCard : CardPage {
    SeasonState state;
    std::vector<HorseRecord> horses{1};
    std::vector<TrainerRecord> trainers{1};
    std::vector<StableRecord> stables{1};
    std::vector<DriverRecord> drivers{1};
    // Whether each file the save writes was read whole (the counts too); a file not read
    // whole is never written back.
    bool horsesread = false;
    bool stablesread = false;
    int foundindex = 0;
    int trainerindex = 0;
    int driverindex = 0;
    int onpropertyflag = 0;
    std::string Label50, Label52;  // the trainer on the driver, the driver on the trainer
    HorseSettings settings;
};

// The load: pass.dat names the horse and `handed` is the horse.dat record handed over (used
// while it carries the name); only horse.dat is searched. Reads on past every failed file
// step. `shown` is the card as it stood for "Show This Year": a stable box the player ticked
// for the same horse stays ticked; a new hand-over passes nothing and the boxes follow the record.
OwnersCard loadownerscard(const fs::path& folder, int handed, const OwnersCard* shown = nullptr);

// The stall on the property as the owner's cards settle it on their way out: a horse put on
// the property takes one of the player's free stalls (refused when there is none), a horse
// taken off gives one back, and nothing changes while the box agrees with `onpropertyflag`.
void settlestall(int onpropertyflag, bool ticked, std::int16_t& onproperty, StableRecord& player, Dialogs& dialogs);

// "Save / Exit": the settings into the horse's record, the stall settled, horse.dat and
// stable.dat written back in one step. A horse not found writes nothing; a file its load did
// not read whole is not written (and without stable.dat the stall is left as it stood).
void saveownerscard(const fs::path& folder, OwnersCard& card, const HorseSettings& settings, Dialogs& dialogs);

// "Return" of the retired owner's card: the stall settled, retired.dat (the records read) and
// stable.dat written back in one step. A name retired.dat does not hold writes nothing.
void returnretiredcard(const fs::path& folder, RetiredCard& card, bool ticked, Dialogs& dialogs);

}  // namespace trevalon
