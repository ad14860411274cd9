#pragma once
// The game's six record types and their exact on-disk layouts.
// Generated once from the layout tables and kept by hand since; every field, reserved
// ones included, is a member, so reading and writing a record gives back its bytes. The one
// exception is a text field that was never assigned (zero bytes): it reads as blanks and is
// written back as blanks. Texts are Windows-1252 bytes, cut or blank-padded to their width
// when written.
#include "data/gamefiles.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace trevalon {

struct HorseRecord {
    static constexpr std::size_t length = 182;
    std::int16_t id = 0;  // @0: record number of the horse in horse.dat (1-based); a retired copy keeps the horse.dat number
    std::string name = std::string(20, ' ');  // @2: horse name, the key by which windows find the horse; "Retired" marks a vacated slot
    std::int16_t age = 0;  // @22: age in years: 0 foal, 1 yearling, 2 two-year-old, ...; +1 at every year end
    std::int16_t namegender = 0;  // @24: name list the new game took the name from: 1 male list, 2 female list, 1 or 2 drawn at random for the either-sex list; nothing decides on it
    std::int16_t extraroll = 0;  // @26: random 1..5 at creation; nothing reads it
    std::int16_t owner = 0;  // @28: number of the owning stable; 1 the player; 0 none
    std::int16_t gait = 0;  // @30: 1 trotter, 2 pacer
    std::int16_t nextday = 0;  // @32: race day the horse is entered for; 0 not entered; 500 a free slot
    std::int16_t raceclass = 0;  // @34: racing class 1..10; 1 lowest
    std::int16_t speed = 0;  // @36: rating
    std::int16_t acceleration = 0;  // @38: rating
    std::int16_t stamina = 0;  // @40: rating
    std::int16_t reserverating = 0;  // @42: a sixth rating drawn at creation; nothing reads it
    std::int16_t control = 0;  // @44: rating
    std::int16_t legwork = 0;  // @46: rating
    std::int16_t reserved48 = 0;  // @48: reserved, never written (0)
    std::int16_t health = 0;  // @50: condition 25..100; 100 at creation
    std::int16_t reserved52 = 0;  // @52: reserved, never written (0)
    std::int16_t reserved54 = 0;  // @54: reserved, never written (0)
    std::int16_t reserved56 = 0;  // @56: reserved, never written (0)
    std::int16_t races = 0;  // @58: starts this season
    std::int16_t wins = 0;  // @60: wins this season
    std::int16_t places = 0;  // @62: second places this season
    std::int16_t shows = 0;  // @64: third places this season
    std::int32_t prize = 0;  // @66: prize money this season, dollars
    std::int16_t points = 0;  // @70: series points this season
    std::int16_t form = 0;  // @72: recent-form counter; moves the class
    std::int16_t careerraces = 0;  // @74: lifetime starts
    std::int16_t careerwins = 0;  // @76: lifetime wins
    std::int16_t careerplaces = 0;  // @78: lifetime second places
    std::int16_t careershows = 0;  // @80: lifetime third places
    std::int32_t careerprize = 0;  // @82: lifetime prize money, dollars
    std::int16_t reserved86 = 0;  // @86: reserved, 0
    std::int16_t auctionattwo = 0;  // @88: check box "Auction Horse At 2 Yrs Old"
    std::array<std::uint8_t, 4> reserved90{};  // @90: reserved, 0
    std::int16_t alwayswatch = 0;  // @94: check box "Always watch this horses races"
    std::int16_t autoschedule = 0;  // @96: check box "Auto-Schedule This Horse"
    std::int16_t doubletraining = 0;  // @98: training check box
    std::int16_t speedtraining = 0;  // @100: training check box
    std::int16_t staminatraining = 0;  // @102: training check box
    std::int16_t controltraining = 0;  // @104: training check box
    std::int16_t accelerationtraining = 0;  // @106: training check box
    std::int16_t legworktraining = 0;  // @108: training check box
    std::int16_t driverorders = 0;  // @110: driver instruction 0..5
    std::int16_t sex = 0;  // @112: 1 male, 2 female
    std::int16_t seriesentry = 0;  // @114: series entry mark: 0 none; 1, 2, 3 and 10, 20, 30; 0 at year end
    std::int16_t reserved116 = 0;  // @116: reserved, 0
    std::int16_t reserved118 = 0;  // @118: reserved, 0
    std::int16_t onproperty = 0;  // @120: check box "Stable horse on property": kept in the owner's own buildings
    std::string father = std::string(20, ' ');  // @122: sire's name; "Unknown" when none
    std::string mother = std::string(20, ' ');  // @142: dam's name; "Unknown" when none
    std::int16_t dead = 0;  // @162: retired horses: 1 dead, 0 alive
    std::int16_t reserved164 = 0;  // @164: reserved, 0
    std::int16_t lasix = 0;  // @166: check box "Put Horse On Lasix"
    std::int16_t ketoprofin = 0;  // @168: check box "Put Horse On Ketoprofin"
    std::int16_t reserved170 = 0;  // @170: reserved, 0
    std::int16_t besttime = 0;  // @172: best mile time in whole seconds; 200 = no time yet
    std::int16_t besttimefifths = 0;  // @174: fifths of a second of the best time, 0..4
    std::int16_t reserved176 = 0;  // @176: reserved, 0
    std::int16_t dayssincerace = 0;  // @178: days since the last start; 7 for a horse made by the new game or the auction, 0 for a bred foal, 8 after the year end
    std::int16_t gelded = 0;  // @180: 1 gelded

    bool operator==(const HorseRecord&) const = default;
};

// A slot left by a horse that retired or died: no race, job or charge ever touches it.
inline bool isfreeslot(const HorseRecord& h) { return h.nextday == freeslotday; }
void encode(const HorseRecord& rec, char* out);
HorseRecord decodeHorseRecord(const char* in);

struct StableRecord {
    static constexpr std::size_t length = 165;
    std::int16_t id = 0;  // @0: record number 1..100; 1 = the player's stable
    std::string name = std::string(25, ' ');  // @2: stable name
    std::int16_t wins = 0;  // @27: wins by the stable's horses; never reset
    std::int16_t places = 0;  // @29: second places; never reset
    std::int16_t reserved31 = 0;  // @31: reserved, 0
    std::int16_t starts = 0;  // @33: starts by the stable's horses; never reset
    std::int32_t prize = 0;  // @35: gross purses won; never reset
    std::int16_t reserved39 = 0;  // @39: reserved, 0
    std::int16_t reserved41 = 0;  // @41: reserved, 0
    std::int16_t reserved43 = 0;  // @43: reserved, 0
    std::int32_t cash = 0;  // @45: money in dollars; may go negative
    std::int16_t horsecount = 0;  // @49: horses owned
    std::int16_t reserved51 = 0;  // @51: reserved, 0
    std::int16_t stables = 0;  // @53: stable buildings owned
    std::int16_t reserved55 = 0;  // @55: reserved, 1 from the new game on
    std::int16_t feed = 0;  // @57: feed in stock
    std::int16_t reserved59 = 0;  // @59: reserved, 0
    std::int16_t practicetrack = 0;  // @61: 1 when the stable owns a practice track
    std::int16_t reserved63 = 0;  // @63: reserved, 0
    std::int16_t treatment = 0;  // @65: treatment level 1..4
    std::int32_t stablefees = 0;  // @67: this season's expense: daily stable fees
    std::int32_t rentals = 0;  // @71: this season's expense: sulky rentals
    std::int32_t feedcost = 0;  // @75: this season's expense: feed
    std::int32_t maintenance = 0;  // @79: this season's expense: building upkeep
    std::int32_t entryfees = 0;  // @83: this season's expense: entry fees
    std::int32_t salaries = 0;  // @87: this season's expense: stable hands
    std::int32_t extraexpenses = 0;  // @91: this season's expense: buildings, training, drugs
    std::int32_t horsepurchases = 0;  // @95: this season's expense: claims and purchases
    std::int32_t equipmentcost = 0;  // @99: this season's expense: equipment
    std::int32_t winnings = 0;  // @103: this season's income: the owner's share of purses
    std::int32_t sales = 0;  // @107: this season's income: horses sold or claimed away
    std::int32_t extraincome = 0;  // @111: this season's income: other
    std::int32_t breeding = 0;  // @115: this season's income: breeding
    std::int32_t stud = 0;  // @119: this season's income: stud fees
    std::int32_t hands = 0;  // @123: stable hands employed
    std::int16_t vitamins = 0;  // @127: vitamins in stock
    std::int16_t supplies = 0;  // @129: supplies in stock
    std::int16_t freestalls = 0;  // @131: free stalls on the property
    std::int16_t feedroom = 0;  // @133: free storage room for feed, supplies and vitamins
    std::int16_t equipmentroom = 0;  // @135: free equipment spaces
    std::int16_t storagebarns = 0;  // @137: storage barns owned
    std::int16_t equipmentbarns = 0;  // @139: equipment barns owned
    std::int16_t largesheds = 0;  // @141: large sheds owned
    std::int16_t smallsheds = 0;  // @143: small sheds owned
    std::int16_t sliders = 0;  // @145: sulkies "Slider" owned
    std::int16_t aerogliders = 0;  // @147: sulkies "Aero Glider" owned
    std::int16_t stealthriders = 0;  // @149: sulkies "The Stealth Rider" owned
    std::int16_t trainingbuggies = 0;  // @151: "Training Buggy" owned
    std::int16_t sulkyparts = 0;  // @153: "Sulky Parts" in stock
    std::int16_t reserved155 = 0;  // @155: reserved, 0
    std::int16_t stalls = 0;  // @157: stall capacity on the property; written, never read back
    std::int16_t trailers = 0;  // @159: "Horse Trailer" owned
    std::int32_t transport = 0;  // @161: this season's expense: transport

    bool operator==(const StableRecord&) const = default;
};
void encode(const StableRecord& rec, char* out);
StableRecord decodeStableRecord(const char* in);

struct TrainerRecord {
    static constexpr std::size_t length = 91;
    std::int16_t id = 0;  // @0: record number 1..200
    std::string name = std::string(25, ' ');  // @2: trainer name
    std::int16_t reserved27 = 0;  // @27: reserved, random 20..59 at the new game
    std::int16_t speedskill = 0;  // @29: skill 30..69
    std::int16_t accelskill = 0;  // @31: skill 30..69
    std::int16_t reserved33 = 0;  // @33: reserved, random 30..69
    std::int16_t reserved35 = 0;  // @35: reserved, random 30..69
    std::int16_t wins = 0;  // @37: wins this season
    std::int16_t places = 0;  // @39: second places this season
    std::int16_t shows = 0;  // @41: third places this season
    std::int16_t reserved43 = 0;  // @43: reserved, 0
    std::int16_t careerwins = 0;  // @45: lifetime wins
    std::int16_t careerplaces = 0;  // @47: lifetime second places
    std::int16_t careershows = 0;  // @49: lifetime third places
    std::int16_t reserved51 = 0;  // @51: reserved, 0
    std::int16_t employer = 0;  // @53: stable the trainer works for; 0 available
    std::int16_t reserved55 = 0;  // @55: reserved, 0
    std::array<std::uint8_t, 4> reserved57{};  // @57: reserved, 0
    std::int16_t speedbias = 0;  // @61: 30..69
    std::int16_t accelbias = 0;  // @63: 30..69
    std::int16_t staminabias = 0;  // @65: 30..69
    std::int16_t reserved67 = 0;  // @67: reserved, random 30..69
    std::int16_t generalskill = 0;  // @69: 30..69
    std::int16_t reserved71 = 0;  // @71: reserved, 0
    std::int16_t reserved73 = 0;  // @73: reserved, random 30..69
    std::int16_t classjudgement = 0;  // @75: 30..69
    std::int16_t reserved77 = 0;  // @77: reserved, random 30..69
    std::int32_t prize = 0;  // @79: prize money of the trained horses this season
    std::int32_t careerprize = 0;  // @83: lifetime prize money
    std::int16_t races = 0;  // @87: starts this season
    std::int16_t careerraces = 0;  // @89: lifetime starts

    bool operator==(const TrainerRecord&) const = default;
};
void encode(const TrainerRecord& rec, char* out);
TrainerRecord decodeTrainerRecord(const char* in);

struct DriverRecord {
    static constexpr std::size_t length = 79;
    std::int16_t id = 0;  // @0: record number 1..400
    std::string name = std::string(25, ' ');  // @2: driver name
    std::int16_t wins = 0;  // @27: wins this season
    std::int16_t places = 0;  // @29: second places this season
    std::int16_t shows = 0;  // @31: third places this season
    std::int16_t races = 0;  // @33: starts this season
    std::int16_t careerraces = 0;  // @35: lifetime starts
    std::int16_t careerwins = 0;  // @37: lifetime wins
    std::int16_t careerplaces = 0;  // @39: lifetime second places
    std::int16_t careershows = 0;  // @41: lifetime third places
    std::int32_t prize = 0;  // @43: prize money driven this season
    std::int32_t careerprize = 0;  // @47: lifetime prize money
    std::int16_t reserved51 = 0;  // @51: reserved, 0
    std::int16_t reserved53 = 0;  // @53: reserved, 0
    std::int16_t reserved55 = 0;  // @55: reserved, random 20..49
    std::int16_t reserved57 = 0;  // @57: reserved, random 20..49
    std::int16_t control = 0;  // @59: driving control 20..49
    std::int16_t reserved61 = 0;  // @61: reserved, random 20..49
    std::int16_t reserved63 = 0;  // @63: reserved, random 20..49
    std::int16_t maneuvering = 0;  // @65: moving a horse through traffic 20..49
    std::int16_t reserved67 = 0;  // @67: reserved, random 20..49
    std::int16_t reserved69 = 0;  // @69: reserved, random 20..49
    std::int16_t reserved71 = 0;  // @71: reserved, random 20..49
    std::int16_t employer = 0;  // @73: stable the driver drives for; 0 freelance
    std::int16_t reserved75 = 0;  // @75: reserved, never written (0)
    std::int16_t reserved77 = 0;  // @77: reserved, 0

    bool operator==(const DriverRecord&) const = default;
};
void encode(const DriverRecord& rec, char* out);
DriverRecord decodeDriverRecord(const char* in);

struct PassRecord {
    static constexpr std::size_t length = 20;
    std::string name = std::string(20, ' ');  // @0: the 20-character name of the horse to show

    bool operator==(const PassRecord&) const = default;
};
void encode(const PassRecord& rec, char* out);
PassRecord decodePassRecord(const char* in);

struct YearRecord {
    static constexpr std::size_t length = 6;
    std::int16_t rank = 0;  // @0: the player's stable's final ranking among all stables that season (1 = best)
    std::int32_t profit = 0;  // @2: the player's stable's profit that season, dollars

    bool operator==(const YearRecord&) const = default;
};
void encode(const YearRecord& rec, char* out);
YearRecord decodeYearRecord(const char* in);

}  // namespace trevalon
