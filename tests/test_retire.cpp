#include "stable/retire.hpp"

#include "data/text.hpp"
#include "stablefixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::StableFolder;

namespace {

YourStable picked(const StableFolder& f, int row) {
    YourStable ys;
    ys.folder = f.path();
    loadyourstable(ys);
    pickhorse(ys, row);
    showretire(ys);
    return ys;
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
    EXPECT_EQ(f.read(files::retired), retiredbefore + horse4);
    EXPECT_EQ(f.read(files::retiredcount), " 2 \r\n");
    // The slot: the name and the next day change, nothing else.
    std::string expected = horsesbefore;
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
    f.retired(std::vector<HorseRecord>(2000, trevalon::testing::horse(1, "Old", 2)));
    const auto before = f.snapshot();
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    EXPECT_FALSE(retirehorse(ys, d));
    EXPECT_EQ(d.messages, std::vector<std::string>{retiredfullmessage});
    EXPECT_EQ(f.snapshot(), before);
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
    pickhorse(ys, 1);
    EXPECT_FALSE(ys.Label25);
}

TEST(Retire, AShortRetiredFileIsAnErrorAndNothingIsWritten) {
    StableFolder f;
    f.retired({trevalon::testing::horse(1, "Old", 2), trevalon::testing::horse(2, "Older", 2)});
    f.write(files::retired, f.read(files::retired).substr(0, HorseRecord::length));
    const auto before = f.snapshot();
    YourStable ys = picked(f, 0);
    RecordingDialogs d;
    EXPECT_THROW(retirehorse(ys, d), FileError);
    EXPECT_EQ(f.snapshot(), before);
}
