// The six record layouts byte for byte, and the record-file layer.
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/random.hpp"
#include "data/recordfile.hpp"
#include "data/records.hpp"
#include "worldfixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace trevalon;
using fixture::TempFolder;

namespace {

// Every field of a golden record gets a value made from its offset, so a field written at
// the wrong place shows up as the wrong value at that place. Every fourth 16-bit value is
// negative, and every 32-bit value fills all four bytes.
std::int16_t I(int off) { return static_cast<std::int16_t>(off % 4 == 0 ? -(1000 + off) : 1000 + off); }
// The added 0x01000000 is what fills the top byte at odd offsets, where the product alone stays
// below 2^24: 161 * 100003 is 16100483. L(35) is 20277321, stored as 49 68 35 01. Even offsets get
// there by their sign: L(66) is -6600198, stored as FA 49 9B FF.
std::int32_t L(int off) { return off % 2 == 0 ? -(off * 100003) : off * 100003 + 0x01000000; }
// The offset and its complement stand at the two ends, so a field that is shifted or reversed as a
// whole no longer matches. R4(57) is 39 A5 5A C6.
std::array<std::uint8_t, 4> R4(int off) {
    return {static_cast<std::uint8_t>(off), 0xA5, 0x5A, static_cast<std::uint8_t>(255 - off)};
}

// Builds the expected bytes by shifts, low byte first, so the check depends neither on the codec
// nor on the machine's byte order. The cast to unsigned comes first so that shifting a negative
// value brings in no sign bits: I(0) is -1000, or 0xFC18, and gives 18 FC. The braces make a
// string of two characters, not a count and a fill.
std::string le16(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
// Does the same for four bytes, from bits 0 to 7 up to bits 24 to 31. -2500 is 0xFFFFF63C and
// gives 3C F6 FF FF.
std::string le32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}
std::string raw(const std::array<std::uint8_t, 4>& a) { return std::string(a.begin(), a.end()); }

// Encodes a record into a buffer of exactly its length, filled beforehand with a known byte. A
// byte the codec skips keeps the fill, which is how expectlayout finds gaps by encoding twice with
// different fills.
template <class R>
std::string bytesof(const R& r, char fill = '\x55') {
    std::string b(R::length, fill);
    encode(r, b.data());
    return b;
}

struct TextField {
    int offset;
    std::string stored;  // the exact bytes expected, width included
};
// The offsets a record type is expected to use, sorted by the width of the field: 2 bytes for
// ints, 4 for longs and raws, and the length of the stored text for texts. The lists together have
// to account for the whole record, reserved fields included.
struct Layout {
    std::vector<int> ints;
    std::vector<int> longs;
    std::vector<int> raws;
    std::vector<TextField> texts;
};

// Checks a golden record against its table in both directions. The golden record puts I(o), L(o)
// or R4(o) into the field that belongs at offset o, so the table needs offsets alone and the
// expected value follows from them. The widths are added up on the way to show that no field was
// left out of the table.
template <class R>
void expectlayout(const R& golden, const Layout& layout) {
    std::string b = bytesof(golden);
    // Every byte is written by the codec, whatever the buffer held before.
    EXPECT_EQ(b, bytesof(golden, '\xAA')) << "the codec leaves bytes unwritten";
    ASSERT_EQ(b.size(), R::length);
    std::size_t covered = 0;
    for (int o : layout.ints) {
        EXPECT_EQ(b.substr(static_cast<std::size_t>(o), 2), le16(I(o))) << "16-bit field at " << o;
        covered += 2;
    }
    for (int o : layout.longs) {
        EXPECT_EQ(b.substr(static_cast<std::size_t>(o), 4), le32(L(o))) << "32-bit field at " << o;
        covered += 4;
    }
    for (int o : layout.raws) {
        EXPECT_EQ(b.substr(static_cast<std::size_t>(o), 4), raw(R4(o))) << "4-byte field at " << o;
        covered += 4;
    }
    for (const auto& t : layout.texts) {
        EXPECT_EQ(b.substr(static_cast<std::size_t>(t.offset), t.stored.size()), t.stored) << "text at " << t.offset;
        covered += t.stored.size();
    }
    EXPECT_EQ(covered, R::length) << "the layout table does not cover the record";
    // And back: the decoded record is the golden one (texts come back at their width).
    R back = decoderecord<R>(b.data());
    // Bytes are compared here, not records, because the texts differ in memory: the golden "Silver
    // Streak" has 13 characters and comes back with 20. Encoded again, both give the same bytes.
    EXPECT_EQ(bytesof(back), b);
}

// Both ends are included, so range(22, 64) gives 22 offsets. The default step is the width of a
// 16-bit field; a run of 32-bit fields needs a step of 4, as in range(67, 123, 4), which gives 15.
std::vector<int> range(int from, int to, int step = 2) {
    std::vector<int> v;
    for (int o = from; o <= to; o += step) v.push_back(o);
    return v;
}
// Lets single offsets and runs stand in one list. Their order has no effect on the checks, but an
// offset given twice would be counted twice in the covered total.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The number passed to I, L or R4 must be the offset of the field it is assigned to. It moves on
// by 2 after a 16-bit field and by 4 after prize, careerprize and reserved90, and it jumps over
// the texts at 2 to 21 and 122 to 161. The three texts try a value shorter than the field, one
// that fits exactly and one that is too long.
HorseRecord goldenhorse() {
    HorseRecord r;
    r.id = I(0); r.name = "Silver Streak"; r.age = I(22); r.namegender = I(24); r.extraroll = I(26);
    r.owner = I(28); r.gait = I(30); r.nextday = I(32); r.raceclass = I(34); r.speed = I(36);
    r.acceleration = I(38); r.stamina = I(40); r.reserverating = I(42); r.control = I(44);
    r.legwork = I(46); r.reserved48 = I(48); r.health = I(50); r.reserved52 = I(52);
    r.reserved54 = I(54); r.reserved56 = I(56); r.races = I(58); r.wins = I(60); r.places = I(62);
    r.shows = I(64); r.prize = L(66); r.points = I(70); r.form = I(72); r.careerraces = I(74);
    r.careerwins = I(76); r.careerplaces = I(78); r.careershows = I(80); r.careerprize = L(82);
    r.reserved86 = I(86); r.auctionattwo = I(88); r.reserved90 = R4(90); r.alwayswatch = I(94);
    r.autoschedule = I(96); r.doubletraining = I(98); r.speedtraining = I(100);
    r.staminatraining = I(102); r.controltraining = I(104); r.accelerationtraining = I(106);
    r.legworktraining = I(108); r.driverorders = I(110); r.sex = I(112); r.seriesentry = I(114);
    r.reserved116 = I(116); r.reserved118 = I(118); r.onproperty = I(120);
    r.father = "Twenty Characters Ab";            // exactly the width
    r.mother = "Much Too Long For The Field";    // cut to 20
    r.dead = I(162); r.reserved164 = I(164); r.lasix = I(166);
    r.ketoprofin = I(168); r.reserved170 = I(170); r.besttime = I(172); r.besttimefifths = I(174);
    r.reserved176 = I(176); r.dayssincerace = I(178); r.gelded = I(180);
    return r;
}

// The name takes 25 bytes from offset 2, so the numbers after it sit at odd offsets from 27 on,
// not aligned to their size.
StableRecord goldenstable() {
    StableRecord r;
    // The literal is split after \xC9 because a hex escape takes in all the hex digits that
    // follow, and the c of "curie" is one. The byte above 0x7F has to be stored unchanged and
    // count as one character: 15 characters, then 10 blanks.
    r.id = I(0); r.name = "Kestmoor \xC9" "curie"; r.wins = I(27); r.places = I(29); r.reserved31 = I(31);
    r.starts = I(33); r.prize = L(35); r.reserved39 = I(39); r.reserved41 = I(41); r.reserved43 = I(43);
    r.cash = L(45); r.horsecount = I(49); r.reserved51 = I(51); r.stables = I(53); r.reserved55 = I(55);
    r.feed = I(57); r.reserved59 = I(59); r.practicetrack = I(61); r.reserved63 = I(63);
    r.treatment = I(65); r.stablefees = L(67); r.rentals = L(71); r.feedcost = L(75);
    r.maintenance = L(79); r.entryfees = L(83); r.salaries = L(87); r.extraexpenses = L(91);
    r.horsepurchases = L(95); r.equipmentcost = L(99); r.winnings = L(103); r.sales = L(107);
    r.extraincome = L(111); r.breeding = L(115); r.stud = L(119); r.hands = L(123); r.vitamins = I(127);
    r.supplies = I(129); r.freestalls = I(131); r.feedroom = I(133); r.equipmentroom = I(135);
    r.storagebarns = I(137); r.equipmentbarns = I(139); r.largesheds = I(141); r.smallsheds = I(143);
    r.sliders = I(145); r.aerogliders = I(147); r.stealthriders = I(149); r.trainingbuggies = I(151);
    r.sulkyparts = I(153); r.reserved155 = I(155); r.stalls = I(157); r.trailers = I(159);
    r.transport = L(161);
    return r;
}

// The name is longer than its 25 bytes and has to be cut after "Runs". Written in full it would
// run over reserved27 and the skills behind it.
TrainerRecord goldentrainer() {
    TrainerRecord r;
    r.id = I(0); r.name = "A Trainer Whose Name Runs Past Its Field"; r.reserved27 = I(27);
    r.speedskill = I(29); r.accelskill = I(31);
    r.reserved33 = I(33); r.reserved35 = I(35); r.wins = I(37); r.places = I(39); r.shows = I(41);
    r.reserved43 = I(43); r.careerwins = I(45); r.careerplaces = I(47); r.careershows = I(49);
    r.reserved51 = I(51); r.employer = I(53); r.reserved55 = I(55); r.reserved57 = R4(57);
    r.speedbias = I(61); r.accelbias = I(63); r.staminabias = I(65); r.reserved67 = I(67);
    r.generalskill = I(69); r.reserved71 = I(71); r.reserved73 = I(73); r.classjudgement = I(75);
    r.reserved77 = I(77); r.prize = L(79); r.careerprize = L(83); r.races = I(87);
    r.careerraces = I(89);
    return r;
}

// The two 32-bit prizes at 43 and 47 stand between runs of 16-bit fields, so a prize written at
// the wrong width would shift what follows from 51 on.
DriverRecord goldendriver() {
    DriverRecord r;
    r.id = I(0); r.name = "Dee Driver"; r.wins = I(27); r.places = I(29); r.shows = I(31); r.races = I(33);
    r.careerraces = I(35); r.careerwins = I(37); r.careerplaces = I(39); r.careershows = I(41);
    r.prize = L(43); r.careerprize = L(47); r.reserved51 = I(51); r.reserved53 = I(53);
    r.reserved55 = I(55); r.reserved57 = I(57); r.control = I(59); r.reserved61 = I(61);
    r.reserved63 = I(63); r.maneuvering = I(65); r.reserved67 = I(67); r.reserved69 = I(69);
    r.reserved71 = I(71); r.employer = I(73); r.reserved75 = I(75); r.reserved77 = I(77);
    return r;
}

}  // namespace

TEST(RecordLayout, HorseRecordFieldsSitAtTheirOffsets) {
    EXPECT_EQ(HorseRecord::length, 182u);
    // The table adds up to the record: 55 fields of 2 bytes are 110, two of 4 are 8, the raw field
    // is 4 and the three texts are 60, together 182. A new field needs its entry here and its
    // value in goldenhorse.
    expectlayout(goldenhorse(), Layout{join({{0}, range(22, 64), range(70, 80), {86, 88}, range(94, 120), range(162, 180)}),
                                       {66, 82},
                                       {90},
                                       {{2, "Silver Streak       "},
                                        {122, "Twenty Characters Ab"},
                                        {142, "Much Too Long For Th"}}});
}

TEST(RecordLayout, StableRecordFieldsSitAtTheirOffsets) {
    EXPECT_EQ(StableRecord::length, 165u);
    // Here 34 fields of 2 bytes, 18 of 4 and the 25 bytes of the name make 68 + 72 + 25 = 165.
    expectlayout(goldenstable(),
                 Layout{join({{0, 27, 29, 31, 33, 39, 41, 43}, range(49, 65), range(127, 159)}),
                        join({{35, 45}, range(67, 123, 4), {161}}),
                        {},
                        {{2, "Kestmoor \xC9" "curie          "}}});
}

TEST(RecordLayout, TrainerRecordFieldsSitAtTheirOffsets) {
    EXPECT_EQ(TrainerRecord::length, 91u);
    // The raw field at 57 splits the 16-bit fields into two runs, 27 to 55 and 61 to 77. The sum
    // is 27 * 2 + 2 * 4 + 4 + 25 = 91.
    expectlayout(goldentrainer(), Layout{join({{0}, range(27, 55), range(61, 77), {87, 89}}),
                                         {79, 83},
                                         {57},
                                         {{2, "A Trainer Whose Name Runs"}}});
}

TEST(RecordLayout, DriverRecordFieldsSitAtTheirOffsets) {
    EXPECT_EQ(DriverRecord::length, 79u);
    expectlayout(goldendriver(), Layout{join({{0}, range(27, 41), range(51, 77)}), {43, 47}, {}, {{2, "Dee Driver               "}}});
}

TEST(RecordLayout, PassAndYearRecords) {
    PassRecord p;
    p.name = "Silver Streak";
    EXPECT_EQ(bytesof(p), "Silver Streak       ");
    p.name = "A Name Longer Than Twenty";
    EXPECT_EQ(bytesof(p), "A Name Longer Than T");

    YearRecord y;
    y.rank = 7;
    y.profit = -2500;
    // The length 6 is given because the second byte is zero, and a string made from the bare
    // literal would end there. The rank takes 2 bytes and the profit 4, with -2500 sign-extended
    // to FF FF at the top.
    EXPECT_EQ(bytesof(y), std::string("\x07\x00\x3C\xF6\xFF\xFF", 6));
    EXPECT_EQ(decodeYearRecord(bytesof(y).data()), y);
}

// A horse as a game writes it, checked against literal bytes where a slip would hurt most:
// the key fields, money, the parents and the last field.
TEST(RecordLayout, HorseRecordGoldenBytes) {
    HorseRecord h;
    h.id = 771;
    h.name = "Retired";
    h.owner = 1;
    h.nextday = 500;
    h.prize = 123456;
    h.careerprize = -1;
    h.father = "Unknown";
    h.besttime = 117;
    h.besttimefifths = 3;
    h.gelded = 1;
    std::string b = bytesof(h);
    // 771 is 0x0303, the same in either byte order; the order shows in the next day below, where
    // 500 is 0x01F4 and is stored as F4 01.
    EXPECT_EQ(b.substr(0, 2), std::string("\x03\x03", 2));
    EXPECT_EQ(b.substr(2, 20), "Retired             ");
    EXPECT_EQ(b.substr(28, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(b.substr(32, 2), std::string("\xF4\x01", 2));
    EXPECT_EQ(b.substr(66, 4), std::string("\x40\xE2\x01\x00", 4));
    EXPECT_EQ(b.substr(82, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(b.substr(122, 20), "Unknown             ");
    // The mother was never set above, and an unset text is still written as 20 blanks, not as zero
    // bytes.
    EXPECT_EQ(b.substr(142, 20), std::string(20, ' '));
    // One comparison spans two neighbouring 16-bit fields, besttime at 172 and besttimefifths at
    // 174: 117 is 75 00 and 3 is 03 00.
    EXPECT_EQ(b.substr(172, 4), std::string("\x75\x00\x03\x00", 4));
    EXPECT_EQ(b.substr(180, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(b.size(), 182u);
}

TEST(RecordLayout, StableRecordGoldenBytes) {
    StableRecord s;
    s.id = 1;
    s.name = "Fixture Farms";
    s.cash = -25001;
    s.horsecount = 12;
    s.transport = 70000;
    std::string b = bytesof(s);
    EXPECT_EQ(b.substr(0, 27), std::string("\x01\x00", 2) + "Fixture Farms            ");
    // Cash and the horse count lie side by side at 45 and 49. -25001 is 0xFFFF9E57, stored as 57
    // 9E FF FF, and 12 follows as 0C 00.
    EXPECT_EQ(b.substr(45, 6), std::string("\x57\x9E\xFF\xFF\x0C\x00", 6));
    // 70000 is 0x00011170 and needs a third byte, so a transport value cut to 16 bits would fail
    // here. The field ends at 165, the end of the record.
    EXPECT_EQ(b.substr(161, 4), std::string("\x70\x11\x01\x00", 4));
    EXPECT_EQ(b.size(), 165u);
}

namespace {
// Decoding then encoding any bytes gives them back: reserved fields and all. Zero bytes are
// left out of the noise because a never-assigned text reads as blanks (see below).
template <class R>
void expectroundtrip(std::uint64_t seed) {
    // The seed is fixed for each record type, so a record that fails comes up again on the next
    // run.
    Rng rng(seed);
    for (int n = 0; n < 20; ++n) {
        std::string b(R::length, '\0');
        for (char& c : b) c = static_cast<char>(rng.uniform(1, 255));
        EXPECT_EQ(bytesof(decoderecord<R>(b.data())), b) << "record length " << R::length;
    }
}
}  // namespace

TEST(RecordLayout, AnyBytesSurviveAReadWriteRoundTrip) {
    expectroundtrip<HorseRecord>(1);
    expectroundtrip<StableRecord>(2);
    expectroundtrip<TrainerRecord>(3);
    expectroundtrip<DriverRecord>(4);
    expectroundtrip<PassRecord>(5);
    expectroundtrip<YearRecord>(6);
}

TEST(RecordLayout, ANeverAssignedTextReadsAsBlanks) {
    std::string zeros(HorseRecord::length, '\0');
    HorseRecord h = decodeHorseRecord(zeros.data());
    EXPECT_EQ(h.name, std::string(20, ' '));
    EXPECT_EQ(h.father, std::string(20, ' '));
    // Written back, only the three text fields change (to blanks); every number stays 0.
    std::string back = bytesof(h);
    for (std::size_t i = 0; i < back.size(); ++i) {
        // The name is bytes 2 to 21; father and mother touch each other and are taken as one
        // stretch, 122 to 161.
        bool intext = (i >= 2 && i < 22) || (i >= 122 && i < 162);
        EXPECT_EQ(back[i], intext ? ' ' : '\0') << "byte " << i;
    }
    // The buffer is as long as a horse record, more than the 20 bytes a pass record reads.
    EXPECT_EQ(decodePassRecord(zeros.data()).name, std::string(20, ' '));
}

// --- Record files --------------------------------------------------------------------

namespace {
// Horses 1 to 3 stand at their own index, which is why the vector has four elements. The names are
// padded to 20 because loaded texts come back at full width, and an unpadded name would make the
// record comparisons fail.
std::vector<HorseRecord> threehorses() {
    std::vector<HorseRecord> v(4);
    v[0].name = "Element Zero";  // never written
    for (int i = 1; i <= 3; ++i) {
        v[static_cast<std::size_t>(i)].id = static_cast<std::int16_t>(i);
        v[static_cast<std::size_t>(i)].name = padded("Horse " + std::to_string(i), 20);
        v[static_cast<std::size_t>(i)].prize = i * 1000;
    }
    return v;
}
// Replaces the whole file. Binary mode keeps the bytes as given, and the unnamed stream closes at
// the end of the statement, so the next line can already read the file.
void writebytes(const fs::path& p, const std::string& b) {
    std::ofstream(p, std::ios::binary) << b;
}
}  // namespace

TEST(RecordFiles, RecordOneIsFirstInTheFileAndElementZeroIsNeverWritten) {
    TempFolder dir;
    fs::path file = dir.path() / files::horses;
    auto horses = threehorses();
    saverecords(file, horses, 3);
    std::string b = readwholefile(file);
    ASSERT_EQ(b.size(), 3 * HorseRecord::length);
    EXPECT_EQ(b.substr(2, 20), "Horse 1             ");
    // Record n starts at (n - 1) * length, so the name of horse 3 is at 2 * 182 + 2 = 366.
    EXPECT_EQ(b.substr(2 * HorseRecord::length + 2, 20), "Horse 3             ");
    EXPECT_EQ(b.find("Element Zero"), std::string::npos);

    auto back = loadrecords<HorseRecord>(file, 3);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0], HorseRecord{});
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back[static_cast<std::size_t>(i)], horses[static_cast<std::size_t>(i)]);
    // A count below what the file holds reads only the counted records.
    EXPECT_EQ(loadrecords<HorseRecord>(file, 2).size(), 3u);
}

TEST(RecordFiles, ACountOfZeroNeedsNoFile) {
    TempFolder dir;
    auto none = loadrecords<HorseRecord>(dir.path() / files::retired, 0);
    // Even with no records there is element 0, so the vector's size is the count plus one.
    EXPECT_EQ(none.size(), 1u);
    // An empty file has no records, and saving none makes one.
    saverecords(dir.path() / files::retired, none, 0);
    EXPECT_EQ(fs::file_size(dir.path() / files::retired), 0u);
}

TEST(RecordFiles, AMissingShortOrMiscountedFileIsAFileErrorNamingIt) {
    TempFolder dir;
    fs::path file = dir.path() / files::stables;
    // The bytes the file holds and the count asked of it. Three stable records need 495 bytes; the
    // short cases offer 330 and 494. The wild count would need 330 billion bytes and has to end in
    // a FileError too, since another exception would not be caught below.
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file at all
        int count;
    };
    const std::vector<Case> cases = {
        {"missing", "", 1},
        {"one record short", std::string(2 * StableRecord::length, '\0'), 3},
        {"one byte short", std::string(3 * StableRecord::length - 1, '\0'), 3},
        {"negative count", std::string(StableRecord::length, '\0'), -1},
        {"wild count", std::string(StableRecord::length, '\0'), 2000000000},
    };
    for (const auto& c : cases) {
        // Clears what the case before left behind, so that "missing" really has no file wherever
        // it stands in the list. Removing a file that is not there is no error.
        fs::remove(file);
        if (!c.bytes.empty()) writebytes(file, c.bytes);
        try {
            loadrecords<StableRecord>(file, c.count);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "stable.dat") << c.what;
        }
    }
}

// The hub and the horse cards read on past a short file: what the file holds is kept, the
// rest stays empty, and every index up to the count is there to read.
TEST(RecordFiles, AReadOnLoadKeepsWhatAShortFileHolds) {
    TempFolder dir;
    fs::path file = dir.path() / files::horses;
    auto horses = threehorses();
    saverecords(file, horses, 3);
    std::string b = readwholefile(file);
    // That is 464 bytes: records 1 and 2 whole and the first 100 bytes of record 3.
    writebytes(file, b.substr(0, 2 * HorseRecord::length + 100));  // two and a half records

    std::vector<HorseRecord> into;
    EXPECT_THROW(loadrecords(file, 5, into), FileError);
    // This form fills the caller's vector before it throws, so the size is the count of 5 plus
    // element 0, although the file holds far less.
    ASSERT_EQ(into.size(), 6u);
    EXPECT_EQ(into[1], horses[1]);
    EXPECT_EQ(into[2], horses[2]);
    // A record that is there in part stays empty; its first 100 bytes are not decoded.
    EXPECT_EQ(into[3], HorseRecord{});
    EXPECT_EQ(into[5], HorseRecord{});

    fs::remove(file);
    EXPECT_THROW(loadrecords(file, 4, into), FileError);
    // With no file at all the vector is still sized for the 4 records asked for, and the horses of
    // the load before are gone from it.
    EXPECT_EQ(into.size(), 5u);
    EXPECT_THROW(loadrecords(file, 40000, into), FileError);
    // A count of 40000 is not treated like the 4 above: the vector is left with element 0 alone,
    // not with 40001 empty records.
    EXPECT_EQ(into.size(), 1u);
    loadrecords(file, 0, into);  // nothing to read, no file needed
    EXPECT_EQ(into.size(), 1u);
}

TEST(RecordFiles, SavingMoreRecordsThanTheArrayHoldsIsRefusedAndKeepsTheOldFile) {
    TempFolder dir;
    fs::path file = dir.path() / files::horses;
    auto horses = threehorses();
    saverecords(file, horses, 3);
    try {
        // The vector has four elements and element 0 is no record, so it holds three; a fourth
        // would be read past its end.
        saverecords(file, horses, 4);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "horse.dat");
    }
    EXPECT_THROW(saverecords(file, horses, -1), FileError);
    // Both refusals come before the old file is touched, and the folder listing shows that no
    // half-written file stays beside it.
    EXPECT_EQ(fs::file_size(file), 3 * HorseRecord::length);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"horse.dat"});
}

TEST(RecordFiles, RewriteIsAtomicSyncedAndLeavesNoTemporaryFile) {
    TempFolder dir;
    fs::path file = dir.path() / files::horses;
    auto horses = threehorses();
    saverecords(file, horses, 3);
    horses[2].name = padded("Renamed", 20);
    // The count is taken after the first save, so the difference belongs to the rewrite alone.
    std::uint64_t before = syncedfilecount();
    // Called without a count, it has to write all the records behind element 0; the load of 3
    // below fails if one is missing.
    saverecords(file, horses);
    EXPECT_EQ(syncedfilecount(), before + 1);
    EXPECT_EQ(loadrecords<HorseRecord>(file, 3)[2].name, padded("Renamed", 20));
    EXPECT_EQ(dir.files(), std::vector<std::string>{"horse.dat"});
}

TEST(RecordFiles, AFailedRewriteLeavesNoTemporaryFile) {
    TempFolder dir;
    // A folder stands where the file should go, so the final rename must fail.
    fs::create_directories(dir.path() / "horse.dat" / "inside");
    EXPECT_THROW(saverecords(dir.path() / files::horses, threehorses(), 3), FileError);
    // The one entry is the folder made above, so the file written for the rename has been removed
    // again.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"horse.dat"});
    EXPECT_TRUE(fs::is_directory(dir.path() / "horse.dat"));
    // And a missing folder is an error too, naming the file.
    try {
        saverecords(dir.path() / "nofolder" / files::horses, threehorses(), 3);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "horse.dat");
    }
}

TEST(RecordFiles, WriteRecordPutsRecordNAtItsPlaceAndAppends) {
    TempFolder dir;
    fs::path file = dir.path() / files::horses;
    auto horses = threehorses();
    saverecords(file, horses, 3);
    HorseRecord changed = horses[2];
    changed.prize = 99;
    // Changes one record in place. Records 1 and 3 are compared below to show that the neighbours
    // keep their bytes.
    writerecord(file, 2, changed);
    HorseRecord foal;
    foal.id = 4;
    foal.name = padded("Foal", 20);
    writerecord(file, 4, foal);  // an append at count + 1
    auto back = loadrecords<HorseRecord>(file, 4);
    EXPECT_EQ(back[1], horses[1]);
    EXPECT_EQ(back[2], changed);
    EXPECT_EQ(back[3], horses[3]);
    EXPECT_EQ(back[4], foal);
    EXPECT_EQ(readrecord<HorseRecord>(file, 4), foal);
    // The file now holds 4 records, so 5 is past its end. Numbers start at 1, and 0 is refused for
    // reading and writing alike, as it would lie before the start of the file.
    EXPECT_THROW(readrecord<HorseRecord>(file, 5), FileError);
    EXPECT_THROW(readrecord<HorseRecord>(file, 0), FileError);
    EXPECT_THROW(writerecord(file, 0, foal), FileError);
}

TEST(RecordFiles, PassFileHandsOneNameOver) {
    TempFolder dir;
    fs::path file = dir.path() / files::pass;
    EXPECT_THROW(readrecord<PassRecord>(file, 1), FileError);  // created at first use
    PassRecord p;
    p.name = "Silver Streak";
    // Writing record 1 creates the file; the failed read before it did not.
    writerecord(file, 1, p);
    EXPECT_EQ(fs::file_size(file), 20u);
    EXPECT_EQ(readrecord<PassRecord>(file, 1).name, "Silver Streak       ");
}

TEST(RecordFiles, TheFixtureWorldReadsBackWhole) {
    TempFolder dir;
    auto w = fixture::buildworld(dir.path(), fixture::fullworld);
    EXPECT_EQ(fs::file_size(dir.path() / files::horses), 860u * 182);
    EXPECT_EQ(fs::file_size(dir.path() / files::stables), 100u * 165);
    EXPECT_EQ(fs::file_size(dir.path() / files::trainers), 200u * 91);
    EXPECT_EQ(fs::file_size(dir.path() / files::drivers), 400u * 79);
    EXPECT_EQ(fs::file_size(dir.path() / files::history), 1000u * 6);
    // The counts used for loading come from the state file, as in a game, so a wrong count there
    // shows up as a vector of another size.
    SeasonState s = readstatefile(dir.path());
    EXPECT_EQ(s, w.state);
    EXPECT_EQ(loadrecords<HorseRecord>(dir.path() / files::horses, s.numhorses), w.horses);
    EXPECT_EQ(loadrecords<StableRecord>(dir.path() / files::stables, s.numstables), w.stables);
    EXPECT_EQ(loadrecords<TrainerRecord>(dir.path() / files::trainers, s.numtrainers), w.trainers);
    EXPECT_EQ(loadrecords<DriverRecord>(dir.path() / files::drivers, s.numdrivers), w.drivers);
    EXPECT_EQ(w.horses[771].nextday, 500);
    EXPECT_EQ(w.horses[770].nextday, 0);
    EXPECT_EQ(readretiredcount(dir.path()), 0);
}
