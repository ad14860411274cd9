/*
 * Converts each kind of game record between its struct and its fixed run of bytes in a record
 * file. An encoder puts every field at a fixed offset from `out`, and the decoder of the same type
 * reads it from the same offset, so the two must change together, along with the type's `length`,
 * or saved files will be misread. Encoders are overloads chosen by the record's type; decoders
 * have names of their own because C++ cannot overload on a return type, and decoderecord picks
 * among them. Neither side checks the buffer, which the record-file templates size beforehand.
 */
#include "data/records.hpp"

#include "data/bytes.hpp"

namespace trevalon {

// Fills bytes 0 to 181 without a gap: 16-bit values take 2 bytes, the prize totals 4 and the three
// names 20 each. Offsets are written out rather than taken from the struct in memory, where the
// compiler may put padding before a 32-bit member.
void encode(const HorseRecord& r, char* out) {
    put16(out + 0, r.id);
    // passhorse and the qualifier lists pad names to the same 20 characters, so widening the field
    // here alone would make them disagree.
    puttext(out + 2, 20, r.name);
    put16(out + 22, r.age);
    put16(out + 24, r.namegender);
    put16(out + 26, r.extraroll);
    put16(out + 28, r.owner);
    put16(out + 30, r.gait);
    put16(out + 32, r.nextday);
    put16(out + 34, r.raceclass);
    put16(out + 36, r.speed);
    put16(out + 38, r.acceleration);
    put16(out + 40, r.stamina);
    put16(out + 42, r.reserverating);
    put16(out + 44, r.control);
    put16(out + 46, r.legwork);
    // Reserved fields are written and read like the others, so what a file holds in them lives
    // through a load and a save.
    put16(out + 48, r.reserved48);
    put16(out + 50, r.health);
    put16(out + 52, r.reserved52);
    put16(out + 54, r.reserved54);
    put16(out + 56, r.reserved56);
    // Two like groups start here: races, wins, places, shows and prize at 58 to 69, then their
    // career counterparts 16 bytes later, at 74 to 85, with points and form in between.
    put16(out + 58, r.races);
    put16(out + 60, r.wins);
    put16(out + 62, r.places);
    put16(out + 64, r.shows);
    put32(out + 66, r.prize);
    put16(out + 70, r.points);
    put16(out + 72, r.form);
    put16(out + 74, r.careerraces);
    put16(out + 76, r.careerwins);
    put16(out + 78, r.careerplaces);
    put16(out + 80, r.careershows);
    put32(out + 82, r.careerprize);
    put16(out + 86, r.reserved86);
    put16(out + 88, r.auctionattwo);
    putraw(out + 90, r.reserved90);
    put16(out + 94, r.alwayswatch);
    put16(out + 96, r.autoschedule);
    put16(out + 98, r.doubletraining);
    // The training fields do not follow the order of the ratings at 36 to 46: acceleration is
    // second there but fourth here, after stamina and control. Offsets cannot be derived from one
    // group for the other.
    put16(out + 100, r.speedtraining);
    put16(out + 102, r.staminatraining);
    put16(out + 104, r.controltraining);
    put16(out + 106, r.accelerationtraining);
    put16(out + 108, r.legworktraining);
    put16(out + 110, r.driverorders);
    put16(out + 112, r.sex);
    put16(out + 114, r.seriesentry);
    put16(out + 116, r.reserved116);
    put16(out + 118, r.reserved118);
    put16(out + 120, r.onproperty);
    puttext(out + 122, 20, r.father);
    puttext(out + 142, 20, r.mother);
    put16(out + 162, r.dead);
    put16(out + 164, r.reserved164);
    put16(out + 166, r.lasix);
    put16(out + 168, r.ketoprofin);
    put16(out + 170, r.reserved170);
    put16(out + 172, r.besttime);
    put16(out + 174, r.besttimefifths);
    put16(out + 176, r.reserved176);
    put16(out + 178, r.dayssincerace);
    // The last field ends at byte 181, so a record needs 182 bytes. Making it longer moves every
    // later record in the file.
    put16(out + 180, r.gelded);
}

// Reads 182 bytes from `in`, so the caller must have that many left; loadrecords and readrecord
// compare the file's size with `length` before they call. Values are passed on as the file holds
// them, with no range check, so code that uses one as an index has to check it first.
HorseRecord decodeHorseRecord(const char* in) {
    HorseRecord r;
    r.id = get16(in + 0);
    r.name = gettext(in + 2, 20);
    r.age = get16(in + 22);
    r.namegender = get16(in + 24);
    r.extraroll = get16(in + 26);
    r.owner = get16(in + 28);
    r.gait = get16(in + 30);
    r.nextday = get16(in + 32);
    r.raceclass = get16(in + 34);
    r.speed = get16(in + 36);
    r.acceleration = get16(in + 38);
    r.stamina = get16(in + 40);
    r.reserverating = get16(in + 42);
    r.control = get16(in + 44);
    r.legwork = get16(in + 46);
    r.reserved48 = get16(in + 48);
    r.health = get16(in + 50);
    r.reserved52 = get16(in + 52);
    r.reserved54 = get16(in + 54);
    r.reserved56 = get16(in + 56);
    r.races = get16(in + 58);
    r.wins = get16(in + 60);
    r.places = get16(in + 62);
    r.shows = get16(in + 64);
    r.prize = get32(in + 66);
    r.points = get16(in + 70);
    r.form = get16(in + 72);
    r.careerraces = get16(in + 74);
    r.careerwins = get16(in + 76);
    r.careerplaces = get16(in + 78);
    r.careershows = get16(in + 80);
    r.careerprize = get32(in + 82);
    r.reserved86 = get16(in + 86);
    r.auctionattwo = get16(in + 88);
    r.reserved90 = getraw(in + 90);
    r.alwayswatch = get16(in + 94);
    r.autoschedule = get16(in + 96);
    r.doubletraining = get16(in + 98);
    r.speedtraining = get16(in + 100);
    r.staminatraining = get16(in + 102);
    r.controltraining = get16(in + 104);
    r.accelerationtraining = get16(in + 106);
    r.legworktraining = get16(in + 108);
    r.driverorders = get16(in + 110);
    r.sex = get16(in + 112);
    r.seriesentry = get16(in + 114);
    r.reserved116 = get16(in + 116);
    r.reserved118 = get16(in + 118);
    r.onproperty = get16(in + 120);
    r.father = gettext(in + 122, 20);
    r.mother = gettext(in + 142, 20);
    r.dead = get16(in + 162);
    r.reserved164 = get16(in + 164);
    r.lasix = get16(in + 166);
    r.ketoprofin = get16(in + 168);
    r.reserved170 = get16(in + 170);
    r.besttime = get16(in + 172);
    r.besttimefifths = get16(in + 174);
    r.reserved176 = get16(in + 176);
    r.dayssincerace = get16(in + 178);
    r.gelded = get16(in + 180);
    return r;
}

// The name is 25 wide and ends at byte 26, so every later field starts at an odd offset. The
// record takes 165 bytes, the last four of them for transport at 161.
void encode(const StableRecord& r, char* out) {
    put16(out + 0, r.id);
    puttext(out + 2, 25, r.name);
    put16(out + 27, r.wins);
    put16(out + 29, r.places);
    put16(out + 31, r.reserved31);
    put16(out + 33, r.starts);
    put32(out + 35, r.prize);
    put16(out + 39, r.reserved39);
    put16(out + 41, r.reserved41);
    put16(out + 43, r.reserved43);
    put32(out + 45, r.cash);
    put16(out + 49, r.horsecount);
    put16(out + 51, r.reserved51);
    put16(out + 53, r.stables);
    put16(out + 55, r.reserved55);
    put16(out + 57, r.feed);
    put16(out + 59, r.reserved59);
    put16(out + 61, r.practicetrack);
    put16(out + 63, r.reserved63);
    put16(out + 65, r.treatment);
    // Fifteen 32-bit fields in a row begin here, 4 bytes apart, so the last of them, hands, lies
    // at 67 + 14 x 4 = 123.
    put32(out + 67, r.stablefees);
    put32(out + 71, r.rentals);
    put32(out + 75, r.feedcost);
    put32(out + 79, r.maintenance);
    put32(out + 83, r.entryfees);
    put32(out + 87, r.salaries);
    put32(out + 91, r.extraexpenses);
    put32(out + 95, r.horsepurchases);
    put32(out + 99, r.equipmentcost);
    put32(out + 103, r.winnings);
    put32(out + 107, r.sales);
    put32(out + 111, r.extraincome);
    put32(out + 115, r.breeding);
    put32(out + 119, r.stud);
    put32(out + 123, r.hands);
    // Back to 16-bit fields, 2 bytes apart up to trailers at 159; a put32 among them would run
    // into the field after it.
    put16(out + 127, r.vitamins);
    put16(out + 129, r.supplies);
    put16(out + 131, r.freestalls);
    put16(out + 133, r.feedroom);
    put16(out + 135, r.equipmentroom);
    put16(out + 137, r.storagebarns);
    put16(out + 139, r.equipmentbarns);
    put16(out + 141, r.largesheds);
    put16(out + 143, r.smallsheds);
    put16(out + 145, r.sliders);
    put16(out + 147, r.aerogliders);
    put16(out + 149, r.stealthriders);
    put16(out + 151, r.trainingbuggies);
    put16(out + 153, r.sulkyparts);
    put16(out + 155, r.reserved155);
    put16(out + 157, r.stalls);
    put16(out + 159, r.trailers);
    put32(out + 161, r.transport);
}

// Widths have to agree with the encoder as well as offsets: a get16 where it has put32 would lose
// half of an amount.
StableRecord decodeStableRecord(const char* in) {
    StableRecord r;
    r.id = get16(in + 0);
    r.name = gettext(in + 2, 25);
    r.wins = get16(in + 27);
    r.places = get16(in + 29);
    r.reserved31 = get16(in + 31);
    r.starts = get16(in + 33);
    r.prize = get32(in + 35);
    r.reserved39 = get16(in + 39);
    r.reserved41 = get16(in + 41);
    r.reserved43 = get16(in + 43);
    r.cash = get32(in + 45);
    r.horsecount = get16(in + 49);
    r.reserved51 = get16(in + 51);
    r.stables = get16(in + 53);
    r.reserved55 = get16(in + 55);
    r.feed = get16(in + 57);
    r.reserved59 = get16(in + 59);
    r.practicetrack = get16(in + 61);
    r.reserved63 = get16(in + 63);
    r.treatment = get16(in + 65);
    r.stablefees = get32(in + 67);
    r.rentals = get32(in + 71);
    r.feedcost = get32(in + 75);
    r.maintenance = get32(in + 79);
    r.entryfees = get32(in + 83);
    r.salaries = get32(in + 87);
    r.extraexpenses = get32(in + 91);
    r.horsepurchases = get32(in + 95);
    r.equipmentcost = get32(in + 99);
    r.winnings = get32(in + 103);
    r.sales = get32(in + 107);
    r.extraincome = get32(in + 111);
    r.breeding = get32(in + 115);
    r.stud = get32(in + 119);
    r.hands = get32(in + 123);
    r.vitamins = get16(in + 127);
    r.supplies = get16(in + 129);
    r.freestalls = get16(in + 131);
    r.feedroom = get16(in + 133);
    r.equipmentroom = get16(in + 135);
    r.storagebarns = get16(in + 137);
    r.equipmentbarns = get16(in + 139);
    r.largesheds = get16(in + 141);
    r.smallsheds = get16(in + 143);
    r.sliders = get16(in + 145);
    r.aerogliders = get16(in + 147);
    r.stealthriders = get16(in + 149);
    r.trainingbuggies = get16(in + 151);
    r.sulkyparts = get16(in + 153);
    r.reserved155 = get16(in + 155);
    r.stalls = get16(in + 157);
    r.trailers = get16(in + 159);
    r.transport = get32(in + 161);
    return r;
}

// Starts like the stable and driver records, with an id at 0 and a 25-character name at 2, but the
// fields after that are laid out differently: wins is at 37 here and at 27 in both of those. It
// fills 91 bytes.
void encode(const TrainerRecord& r, char* out) {
    put16(out + 0, r.id);
    puttext(out + 2, 25, r.name);
    put16(out + 27, r.reserved27);
    put16(out + 29, r.speedskill);
    put16(out + 31, r.accelskill);
    put16(out + 33, r.reserved33);
    put16(out + 35, r.reserved35);
    // Career wins, places and shows lie 8 bytes after these, at 45 to 50, but both race counts
    // stand at the end, at 87 and 89.
    put16(out + 37, r.wins);
    put16(out + 39, r.places);
    put16(out + 41, r.shows);
    put16(out + 43, r.reserved43);
    put16(out + 45, r.careerwins);
    put16(out + 47, r.careerplaces);
    put16(out + 49, r.careershows);
    put16(out + 51, r.reserved51);
    put16(out + 53, r.employer);
    put16(out + 55, r.reserved55);
    putraw(out + 57, r.reserved57);
    put16(out + 61, r.speedbias);
    put16(out + 63, r.accelbias);
    put16(out + 65, r.staminabias);
    put16(out + 67, r.reserved67);
    put16(out + 69, r.generalskill);
    put16(out + 71, r.reserved71);
    put16(out + 73, r.reserved73);
    put16(out + 75, r.classjudgement);
    put16(out + 77, r.reserved77);
    put32(out + 79, r.prize);
    put32(out + 83, r.careerprize);
    put16(out + 87, r.races);
    put16(out + 89, r.careerraces);
}

TrainerRecord decodeTrainerRecord(const char* in) {
    TrainerRecord r;
    r.id = get16(in + 0);
    r.name = gettext(in + 2, 25);
    r.reserved27 = get16(in + 27);
    r.speedskill = get16(in + 29);
    r.accelskill = get16(in + 31);
    r.reserved33 = get16(in + 33);
    r.reserved35 = get16(in + 35);
    r.wins = get16(in + 37);
    r.places = get16(in + 39);
    r.shows = get16(in + 41);
    r.reserved43 = get16(in + 43);
    r.careerwins = get16(in + 45);
    r.careerplaces = get16(in + 47);
    r.careershows = get16(in + 49);
    r.reserved51 = get16(in + 51);
    r.employer = get16(in + 53);
    r.reserved55 = get16(in + 55);
    r.reserved57 = getraw(in + 57);
    r.speedbias = get16(in + 61);
    r.accelbias = get16(in + 63);
    r.staminabias = get16(in + 65);
    r.reserved67 = get16(in + 67);
    r.generalskill = get16(in + 69);
    r.reserved71 = get16(in + 71);
    r.reserved73 = get16(in + 73);
    r.classjudgement = get16(in + 75);
    r.reserved77 = get16(in + 77);
    r.prize = get32(in + 79);
    r.careerprize = get32(in + 83);
    r.races = get16(in + 87);
    r.careerraces = get16(in + 89);
    return r;
}

// Fills 79 bytes. The season group ends with races while the career group begins with them, so
// wins and careerwins are 10 bytes apart but races and careerraces only 2.
void encode(const DriverRecord& r, char* out) {
    put16(out + 0, r.id);
    puttext(out + 2, 25, r.name);
    put16(out + 27, r.wins);
    put16(out + 29, r.places);
    put16(out + 31, r.shows);
    put16(out + 33, r.races);
    put16(out + 35, r.careerraces);
    put16(out + 37, r.careerwins);
    put16(out + 39, r.careerplaces);
    put16(out + 41, r.careershows);
    put32(out + 43, r.prize);
    put32(out + 47, r.careerprize);
    put16(out + 51, r.reserved51);
    put16(out + 53, r.reserved53);
    put16(out + 55, r.reserved55);
    put16(out + 57, r.reserved57);
    put16(out + 59, r.control);
    put16(out + 61, r.reserved61);
    put16(out + 63, r.reserved63);
    put16(out + 65, r.maneuvering);
    put16(out + 67, r.reserved67);
    put16(out + 69, r.reserved69);
    put16(out + 71, r.reserved71);
    put16(out + 73, r.employer);
    put16(out + 75, r.reserved75);
    put16(out + 77, r.reserved77);
}

// Neighbours such as races at 33 and careerraces at 35 have the same width, so mixing them up
// would compile and decode without an error.
DriverRecord decodeDriverRecord(const char* in) {
    DriverRecord r;
    r.id = get16(in + 0);
    r.name = gettext(in + 2, 25);
    r.wins = get16(in + 27);
    r.places = get16(in + 29);
    r.shows = get16(in + 31);
    r.races = get16(in + 33);
    r.careerraces = get16(in + 35);
    r.careerwins = get16(in + 37);
    r.careerplaces = get16(in + 39);
    r.careershows = get16(in + 41);
    r.prize = get32(in + 43);
    r.careerprize = get32(in + 47);
    r.reserved51 = get16(in + 51);
    r.reserved53 = get16(in + 53);
    r.reserved55 = get16(in + 55);
    r.reserved57 = get16(in + 57);
    r.control = get16(in + 59);
    r.reserved61 = get16(in + 61);
    r.reserved63 = get16(in + 63);
    r.maneuvering = get16(in + 65);
    r.reserved67 = get16(in + 67);
    r.reserved69 = get16(in + 69);
    r.reserved71 = get16(in + 71);
    r.employer = get16(in + 73);
    r.reserved75 = get16(in + 75);
    r.reserved77 = get16(in + 77);
    return r;
}

// The name is the whole record and starts at 0, with no id before it as in the horse record.
void encode(const PassRecord& r, char* out) {
    puttext(out + 0, 20, r.name);
}

// readpasshorse returns the name decoded here as it is, without further trimming or padding.
PassRecord decodePassRecord(const char* in) {
    PassRecord r;
    r.name = gettext(in + 0, 20);
    return r;
}

// Six bytes: a 16-bit rank, then a 32-bit profit at 2. At a `length` of 6, record 3 starts at (3 -
// 1) x 6 = 12 and its profit at 14.
void encode(const YearRecord& r, char* out) {
    put16(out + 0, r.rank);
    put32(out + 2, r.profit);
}

// The record carries no id, so only its place in the file tells which one it is.
YearRecord decodeYearRecord(const char* in) {
    YearRecord r;
    r.rank = get16(in + 0);
    r.profit = get32(in + 2);
    return r;
}

}  // namespace trevalon
