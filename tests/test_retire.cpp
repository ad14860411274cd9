/*
 * Retires horses in a fixture folder and checks what the step leaves on disk. A stable window is
 * loaded from the folder, a row is picked and the retire label is shown, in that order, because
 * retirehorse does nothing without the label. It then copies the horse to the retired file,
 * vacates its slot, clears its race entries and lowers the stable's horse count. When the retired
 * file is full, a dead horse has to leave first, and without one the step is refused. The files
 * are read back as bytes or records and held against what they were before, so an unwanted write
 * shows up too.
 */
#include "stable/retire.hpp"

#include "data/errors.hpp"
#include "data/passfile.hpp"
#include "data/text.hpp"
#include "records/retiredcard.hpp"
#include "stablefixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace trevalon;
using trevalon::testing::StableFolder;

namespace {

// Brings a window to the point where retirehorse will act. showretire must come last, since
// picking a horse hides the label again. The row is a place in the window's list, not a record
// number: in the plain fixture row 0 is horse 4 and row 1 is horse 8.
YourStable picked(const StableFolder& f, int row) {
    YourStable ys;
    ys.folder = f.path();
    loadyourstable(ys);
    pickhorse(ys, row);
    showretire(ys);
    return ys;
}

// Retiring the stable window's first horse, which a full retired file of living horses
// refuses with its message and not a byte written.
void expectrefused(const StableFolder& f) {
    // The snapshot is taken before the window is opened, so loading, picking and showing the label
    // may not write either.
    const auto before = f.snapshot();
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    EXPECT_FALSE(retirehorse(ys, d));
    EXPECT_EQ(d.messages, std::vector<std::string>{retiredfullmessage});
    EXPECT_EQ(f.snapshot(), before);
}

}  // namespace

TEST(Retire, CopiesTheHorseVacatesItsSlotAndTakesItOutOfItsRace) {
    StableFolder f(5);
    f.edithorses([](std::vector<HorseRecord>& hs) {
        hs[4].nextday = 9;
        hs[4].careerwins = 12;
        hs[4].onproperty = 1;
    });
    f.editstable([](StableRecord& s) { s.horsecount = 2; });
    f.retired({trevalon::testing::horse(3, "Old Timer", 1)});
    // A race is a row of ten posts holding horse numbers, with 0 for an empty post. Horse 4 stands
    // in the second post of entry 2 and the first of entry 7.
    Entries e{};
    e[2] = {1, 4, 2, 3, 0, 0, 0, 0, 0, 0};
    e[7] = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // never twice on a day, but both are taken out
    f.raceday(9, std::vector<int>(12, 1), e);
    const std::string horsesbefore = f.read(files::horses);
    const std::string retiredbefore = f.read(files::retired);
    const std::string stablesbefore = f.read(files::stables);

    YourStable ys = picked(f, 0);
    ASSERT_TRUE(ys.Label25);
    // An unsaved treatment stays unsaved.
    choosetreatment(ys, 4);
    RecordingDialogs d;
    ASSERT_TRUE(retirehorse(ys, d));
    EXPECT_EQ(d.messages, std::vector<std::string>{"You have retired Horse 4             "});

    // The retired record is the horse record byte for byte.
    const std::string horse4 = horsesbefore.substr(3 * HorseRecord::length, HorseRecord::length);
    // The copy is made before the slot changes: the retired record keeps the name "Horse 4" and
    // the next day 9, while the slot below gets "Retired" and 500.
    EXPECT_EQ(f.read(files::retired), retiredbefore + horse4);
    EXPECT_EQ(f.read(files::retiredcount), " 2 \r\n");
    // The slot: the name and the next day change, nothing else.
    std::string expected = horsesbefore;
    // The expected slot starts from the old bytes and gets two new fields, so the comparison of
    // the whole file also covers the rest of record 4 and the other horses.
    HorseRecord slot = decodeHorseRecord(horse4.data());
    slot.name = padded("Retired", 20);
    slot.nextday = 500;
    encode(slot, expected.data() + 3 * HorseRecord::length);
    EXPECT_EQ(f.read(files::horses), expected);
    // The posts empty, the later posts keep their places.
    Entries after = readentries(f.path(), 9);
    EXPECT_EQ(after[2], (std::array<int, 10>{1, 0, 2, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(after[7], (std::array<int, 10>{}));
    // stable.dat: the horse count alone.
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    EXPECT_EQ(ss[1].horsecount, 1);
    // With the old count put back in memory, the records must encode to the old file. That shows
    // the count as the one change in stable.dat, and that the chosen treatment was not written
    // along with it.
    ss[1].horsecount = 2;
    EXPECT_EQ(encoderecords(ss, 4), stablesbefore);

    // Opened again, the lists show the change.
    YourStable again;
    again.folder = f.path();
    loadyourstable(again);
    ASSERT_EQ(again.List2.size(), 1u);
    EXPECT_EQ(again.List2[0].record, 8);
    ASSERT_EQ(again.List4.size(), 2u);
    EXPECT_EQ(again.List4[1].text, padded("Horse 4", 20));
}

TEST(Retire, TheFirstRetirementMakesTheRetiredFileAndTheCountNeverGoesBelowZero) {
    StableFolder f;
    // The stored count is 0 although the stable has horses to pick, so a plain subtraction would
    // give -1.
    f.editstable([](StableRecord& s) { s.horsecount = 0; });
    ASSERT_FALSE(f.exists(files::retired));
    YourStable ys = picked(f, 1);
    RecordingDialogs d;
    ASSERT_TRUE(retirehorse(ys, d));
    EXPECT_EQ(f.read(files::retired).size(), HorseRecord::length);
    EXPECT_EQ(decodeHorseRecord(f.read(files::retired).data()).id, 8);
    EXPECT_EQ(f.read(files::retiredcount), " 1 \r\n");
    EXPECT_EQ(loadrecords<StableRecord>(f / files::stables, 4)[1].horsecount, 0);
}

TEST(Retire, RetiresTheRecordOfThePickedRowWhenTwoHorsesShareAName) {
    StableFolder f;
    // Both rows now show the same text, so the name cannot tell which horse was picked; the row's
    // record number has to.
    f.edithorses([](std::vector<HorseRecord>& hs) {
        hs[4].name = padded("Twin", 20);
        hs[8].name = padded("Twin", 20);
    });
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    ASSERT_TRUE(retirehorse(ys, d));
    auto hs = loadrecords<HorseRecord>(f / files::horses, 8);
    EXPECT_EQ(hs[4].nextday, 500);
    EXPECT_EQ(hs[8].nextday, 0);
    EXPECT_EQ(trimmed(hs[8].name), "Twin");
}

TEST(Retire, AFullRetiredFileIsRefusedAndNothingIsWritten) {
    StableFolder f;
    // The retired horses are all alive, so none of them can make room.
    f.retired(std::vector<HorseRecord>(2000, trevalon::testing::horse(1, "Old", 2)));
    expectrefused(f);
}

TEST(Retire, NeedsTheLabelShownAfterAPick) {
    StableFolder f;
    YourStable ys;
    ys.folder = f.path();
    loadyourstable(ys);
    showretire(ys);
    EXPECT_FALSE(ys.Label25) << "no horse picked";
    pickhorse(ys, 0);
    EXPECT_FALSE(ys.Label25) << "a pick hides it";
    const auto before = f.snapshot();
    RecordingDialogs d;
    EXPECT_FALSE(retirehorse(ys, d));
    EXPECT_EQ(f.snapshot(), before);
    showretire(ys);
    EXPECT_TRUE(ys.Label25);
    // Picking another horse takes the label away again, so the retirement has to be asked for anew
    // for that horse.
    pickhorse(ys, 1);
    EXPECT_FALSE(ys.Label25);
}

TEST(Retire, AShortRetiredFileIsAnErrorAndNothingIsWritten) {
    StableFolder f;
    f.retired({trevalon::testing::horse(1, "Old", 2), trevalon::testing::horse(2, "Older", 2)});
    // The count file still says 2 while the file now holds one record. The mismatch must be found
    // before the first write, or the horse would be half retired.
    f.write(files::retired, f.read(files::retired).substr(0, HorseRecord::length));
    const auto before = f.snapshot();
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    EXPECT_THROW(retirehorse(ys, d), FileError);
    EXPECT_EQ(f.snapshot(), before);
}

namespace {

// A full retired.dat of living horses of stable 2 but for two dead ones: "Dead Three" (career
// prize 50) and "Dead Seven" (10), which leaves first. Records 5 and 1000 are the player's.
void fullretired(const StableFolder& f) {
    std::vector<HorseRecord> rs;
    for (int r = 1; r <= maxretired; ++r) {
        HorseRecord h = trevalon::testing::horse(r, "Old " + std::to_string(r), 2);
        h.careerprize = 1000;
        rs.push_back(h);
    }
    // Takes a record number counted from 1, while rs counts from 0. The owner becomes 0, so a dead
    // horse belongs to no stable.
    auto dead = [&](int r, const std::string& name, std::int32_t prize) {
        HorseRecord& h = rs[static_cast<std::size_t>(r - 1)];
        h.name = padded(name, 20);
        h.dead = 1;
        h.owner = 0;
        h.careerprize = prize;
    };
    dead(3, "Dead Three", 50);
    dead(7, "Dead Seven", 10);
    // Index 4 is record 5 and index 999 is record 1000. One lies before the leaving record 7 and
    // one after it, so the first keeps its number and the second moves to 999.
    rs[4].owner = 1;
    rs[999].owner = 1;
    f.retired(rs);
    // The file names carry the name at its full 20 characters, trailing blanks included, so a
    // trimmed name would not find them.
    for (const char* stem : {"hse", "pre"})
        for (const char* n : {"Dead Seven", "Dead Three"}) f.write(stem + padded(n, 20) + ".ddd", padded(n, 20) + "\r\n");
}

}  // namespace

TEST(Retire, AFullRetiredFileMakesRoomByItsLeastRememberedDeadHorse) {
    StableFolder f;
    fullretired(f);
    const std::string retiredbefore = f.read(files::retired);
    const std::string horsesbefore = f.read(files::horses);
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    ASSERT_TRUE(retirehorse(ys, d));
    EXPECT_EQ(d.messages, std::vector<std::string>{"You have retired Horse 4             "});

    // "Dead Seven" is gone, the records after it moved up one, the retiree is the last.
    const std::size_t L = HorseRecord::length;
    // Records 1 to 6, then 8 to 2000, then horse 4 from the fourth place in horse.dat: 6 + 1993 +
    // 1 is 2000 again, so the count file keeps its number.
    EXPECT_EQ(f.read(files::retired), retiredbefore.substr(0, 6 * L) + retiredbefore.substr(7 * L) +
                                          horsesbefore.substr(3 * L, L));
    EXPECT_EQ(f.read(files::retiredcount), " 2000 \r\n");
    EXPECT_FALSE(f.exists("hse" + padded("Dead Seven", 20) + ".ddd"));
    EXPECT_FALSE(f.exists("pre" + padded("Dead Seven", 20) + ".ddd"));
    EXPECT_TRUE(f.exists("hse" + padded("Dead Three", 20) + ".ddd"));
    EXPECT_EQ(loadrecords<HorseRecord>(f / files::horses, 8)[4].nextday, 500);

    // What reads retired horses afterwards finds them where they now stand: the stable
    // window's list and the owner's card it hands its rows to.
    writehonoursheader(f.path());
    YourStable again;
    again.folder = f.path();
    loadyourstable(again);
    ASSERT_EQ(again.List4.size(), 3u);
    EXPECT_EQ(again.List4[0].record, 5);
    EXPECT_EQ(again.List4[1].record, 999);
    EXPECT_EQ(again.List4[2].record, 2000);
    for (const HorseRow& row : again.List4) {
        passhorse(f.path(), row.text);
        const RetiredCard card = loadretiredcard(f.path(), row.record);
        // The name is handed over in the pass file and the row gives the record number; both have
        // to lead to the same horse after the records have moved.
        EXPECT_EQ(card.foundindex, row.record) << row.text;
        EXPECT_EQ(card.horses[static_cast<std::size_t>(card.foundindex)].name, row.text);
    }
    // A foal's parent that has left is the card of a name retired.dat does not hold.
    passhorse(f.path(), padded("Dead Seven", 20));
    const RetiredCard gone = loadretiredcard(f.path(), 0);
    EXPECT_EQ(gone.foundindex, 0);
    EXPECT_FALSE(gone.Label4);
    EXPECT_EQ(gone.labels.Label1, "Dead Seven");

    // The next retirement makes room by "Dead Three"; with no dead horse left the one after
    // is refused and nothing is written.
    YourStable third = picked(f, 0);
    // Horse 4 has already left, so row 0 is now another horse. "Dead Three" kept its record number
    // 3, as the first removal was behind it.
    ASSERT_TRUE(retirehorse(third, d));
    EXPECT_FALSE(f.exists("hse" + padded("Dead Three", 20) + ".ddd"));
    EXPECT_EQ(f.read(files::retiredcount), " 2000 \r\n");
    // Slot 4 was vacated by the first retirement; a living horse is put back so that the refusal
    // has a row to pick.
    f.edithorses([](std::vector<HorseRecord>& hs) { hs[4] = trevalon::testing::horse(4, "Fresh Four", 1); });
    expectrefused(f);
}

TEST(Retire, AFullRetiredFileWhoseLeavingHistoryIsNoFileIsAnErrorAndNothingIsWritten) {
    StableFolder f;
    fullretired(f);
    const std::string file = "hse" + padded("Dead Seven", 20) + ".ddd";
    fs::remove(f / file);
    // A folder takes the place of the history file, so there is something under that name which is
    // no file to remove. The error has to come before retired.dat is rewritten, or the snapshot
    // below would differ.
    fs::create_directory(f / file);
    const auto before = f.snapshot();
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    try {
        retirehorse(ys, d);
        ADD_FAILURE() << "the horse retired";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), file);
    }
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_TRUE(fs::is_directory(f / file));
    EXPECT_TRUE(d.messages.empty());
}

TEST(Retire, ADamagedFullRetiredFileRemovesNothingButTheLeavingHorsesOwn) {
    const std::string seven = padded("Dead Seven", 20), three = padded("Dead Three", 20);
    // A damaged folder and what should come of it. With error set, the step throws; with it null,
    // retires tells a retirement from a refusal by message. The files in gone are named in full,
    // and a file missing from that list has to survive.
    struct Case {
        const char* what;
        std::function<void(const StableFolder&)> spoil;
        const char* error;  // the file named, or nullptr for a retirement that goes through or is refused
        bool retires;
        std::vector<std::string> gone;  // the files the retirement removes
    };
    const std::string preseven = "pre" + seven + ".ddd";
    const std::vector<Case> cases = {
        {"treva.ddd counts more than retired.dat holds",
         [](const StableFolder& f) {
             // Cuts the last record off, leaving 1999 where the count says 2000.
             const std::string bytes = f.read(files::retired);
             f.write(files::retired, bytes.substr(0, bytes.size() - HorseRecord::length));
         },
         files::retired, false, {}},
        {"dead flags neither 0 nor 1 are no deaths",
         [](const StableFolder& f) {
             // Vectors from loadrecords count from 1, so 3 and 7 are the two dead horses
             // themselves. With 7 and -1 as flags neither counts as dead, no room can be made and
             // the retirement is refused.
             auto rs = loadrecords<HorseRecord>(f / files::retired, maxretired);
             rs[3].dead = 7;
             rs[7].dead = -1;
             saverecords(f / files::retired, rs, maxretired);
         },
         nullptr, false, {}},
        {"the leaving horse's history is missing",
         [&](const StableFolder& f) { fs::remove(f / ("hse" + seven + ".ddd")); }, nullptr, true, {preseven}},
        {"a leaving horse's name that would reach out of the folder names no file of it",
         [](const StableFolder& f) {
             // Record 7 is still the one to leave, and its record goes, but its new name leads to
             // no file that may be removed. The two files of "Dead Seven" belong to no leaving
             // name any more and stay, so gone is empty.
             auto rs = loadrecords<HorseRecord>(f / files::retired, maxretired);
             rs[7].name = padded("/../" + trimmed(rs[1].name), 20);
             saverecords(f / files::retired, rs, maxretired);
         },
         nullptr, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StableFolder f;
        fullretired(f);
        // A history whose horse is in no record here. It has to come through untouched, which
        // rules out clearing away files merely because their horse is unknown.
        f.write("hse" + padded("Stranger", 20) + ".ddd", padded("Stranger", 20) + "\r\n");
        c.spoil(f);
        const auto before = f.snapshot();
        YourStable ys = picked(f, 0);
        RecordingDialogs d;
        bool retired = false;
        try {
            retired = retirehorse(ys, d);
            EXPECT_EQ(c.error, nullptr) << "no error";
        } catch (const FileError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(e.file(), c.error);
        }
        EXPECT_EQ(retired, c.retires);
        if (!retired) {
            // An error and a refusal are alike in this: the folder is as it was. The message
            // belongs to the refusal alone.
            EXPECT_EQ(f.snapshot(), before);
            if (!c.error) {
                EXPECT_EQ(d.messages, std::vector<std::string>{retiredfullmessage});
            }
            continue;
        }
        // Only the step's own files changed, and of the others only the leaving horse's went.
        auto after = f.snapshot();
        // The retired and horse files must have changed; stable.dat is merely left out of the
        // comparison. The count file is not on the list, because one horse leaves as one joins and
        // its text stays the same.
        for (const char* changed : {files::retired, files::horses}) EXPECT_NE(after[changed], before.at(changed)) << changed;
        for (const char* changed : {files::retired, files::horses, files::stables}) after.erase(changed);
        auto expected = before;
        for (const char* changed : {files::retired, files::horses, files::stables}) expected.erase(changed);
        // What remains of both snapshots must be equal once the expected losses are taken out, so
        // a file removed too many or too few shows up, and so does a new one.
        for (const std::string& file : c.gone) expected.erase(file);
        EXPECT_EQ(after, expected);
        EXPECT_TRUE(f.exists("hse" + three + ".ddd"));
    }
}
