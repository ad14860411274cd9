/*
 * Checks the career leader boards: loading the records, ranking them for a chosen board, and
 * opening a horse's card from a clicked line. The tests write horse, driver and trainer files into
 * a GameFolder, load them once into a CareerLeaders, then call showleaderboard and leaderclick on
 * that one object. Boards 0 to 2 rank horses, 3 to 5 drivers and 6 and 7 trainers. Showing a board
 * leaves its order behind for the next board of the same kind, so the order of calls matters in
 * these tests.
 */
#include "records/careerleaders.hpp"

#include "data/errors.hpp"
#include "listfixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::listhorse;
using trevalon::testing::writehorses;

namespace {

using Lines = std::vector<std::string>;

// The figures are narrowed to the record's 16-bit wins and races, so test values have to stay
// below 32768; prize money is passed on as an int.
HorseRecord career(const std::string& name, int wins, int races, int prize) {
    HorseRecord h = listhorse(name);
    h.careerwins = static_cast<std::int16_t>(wins);
    h.careerraces = static_cast<std::int16_t>(races);
    h.careerprize = prize;
    return h;
}

// Horses, and drivers and trainers written over the small world's.
void writeleaders(const GameFolder& f) {
    // Three horses share five wins, and Bolt and Cinder share 20 races, so ties can be checked.
    // The prize order differs from both the wins and the races order.
    writehorses(f, {career("Amber", 5, 30, 1000), career("Bolt", 9, 20, 1234567), career("Retired", 5, 40, 50),
                    career("Cinder", 5, 20, 999), career("Dusk", 0, 0, 0)});
    // Records are used from index 1, which is why dwins has an unused 0 in front. Prize money
    // rises with the record number while races fall (9 down to 5), so a board that ranked on the
    // wrong figure would come out reversed.
    std::vector<DriverRecord> ds = loadrecords<DriverRecord>(f / files::drivers, 5);
    const int dwins[] = {0, 4, 8, 4, 1, 0};
    for (int i = 1; i <= 5; ++i) {
        ds[static_cast<std::size_t>(i)].name = padded("Driver " + std::to_string(i), 25);
        ds[static_cast<std::size_t>(i)].careerwins = static_cast<std::int16_t>(dwins[i]);
        ds[static_cast<std::size_t>(i)].careerprize = 1000 * i;
        ds[static_cast<std::size_t>(i)].careerraces = static_cast<std::int16_t>(10 - i);
    }
    saverecords(f / files::drivers, ds);
    // Trainer 3 has wins but no prize set, and the other two the reverse, so the two trainer
    // boards must rank them differently.
    std::vector<TrainerRecord> ts = loadrecords<TrainerRecord>(f / files::trainers, 3);
    ts[1].careerprize = 1234567;
    ts[2].careerprize = 7000000;
    ts[3].careerwins = 3;
    saverecords(f / files::trainers, ts);
}

Lines trimmedlines(const Lines& l) {
    Lines out;
    for (const auto& s : l) out.push_back(trimmed(s));
    return out;
}

}  // namespace

TEST(CareerLeaders, OpensWithOnlyTheRanks) {
    GameFolder f;
    writeleaders(f);
    CareerLeaders l = loadcareerleaders(f.path());
    ASSERT_EQ(l.List2.size(), 31u);
    EXPECT_EQ(l.List2.front(), "#");
    EXPECT_EQ(l.List2[1], "1");
    EXPECT_EQ(l.List2.back(), "30");
    EXPECT_TRUE(l.lstTop30.empty());
    EXPECT_TRUE(l.List1.empty());
    EXPECT_EQ(l.lblCategory, "");
    EXPECT_FALSE(leaderclick(l, 1));
}

// The races board comes first on purpose: it puts Retired (40) ahead of Amber (30) and Cinder
// (20), and the wins board then keeps that order among the three with five wins. Drivers and
// trainers have orders of their own, untouched by the horse boards, so their first ties fall in
// record order.
TEST(CareerLeaders, EachBoardRanksItsKindAndTiesKeepTheLastBoardOfThatKind) {
    GameFolder f;
    writeleaders(f);
    CareerLeaders l = loadcareerleaders(f.path());
    showleaderboard(l, 1);  // Horses Career Races
    EXPECT_EQ(l.lblCategory, "Horses");
    EXPECT_EQ(trimmedlines(l.lstTop30), (Lines{"Horse Name", "Retired", "Amber", "Bolt", "Cinder", "Dusk"}));
    EXPECT_EQ(l.List1, (Lines{"Career Races", "40", "30", "20", "20", "0"}));
    showleaderboard(l, 0);  // Horses Career Wins: the fives in career-races order
    EXPECT_EQ(trimmedlines(l.lstTop30), (Lines{"Horse Name", "Bolt", "Retired", "Amber", "Cinder", "Dusk"}));
    EXPECT_EQ(l.List1, (Lines{"Career Wins", "9", "5", "5", "5", "0"}));
    EXPECT_EQ(l.lstTop30[1], "Bolt                ") << "a horse's name keeps its 20 characters";
    showleaderboard(l, 2);
    EXPECT_EQ(l.List1, (Lines{"Career Prize $", "$1,234,567", "$1,000", "$999", "$50", "$0"}));

    showleaderboard(l, 3);  // Jockey Career Wins: 8, then the fours in record order
    EXPECT_EQ(l.lblCategory, "Jockeys");
    EXPECT_EQ(trimmedlines(l.lstTop30), (Lines{"Jockey Name", "Driver 2", "Driver 1", "Driver 3", "Driver 4", "Driver 5"}));
    EXPECT_EQ(l.lstTop30[1], padded("Driver 2", 25));
    EXPECT_EQ(l.List1, (Lines{"Career Wins", "8", "4", "4", "1", "0"}));
    showleaderboard(l, 4);
    EXPECT_EQ(l.List1, (Lines{"Career Races", "9", "8", "7", "6", "5"}));
    showleaderboard(l, 5);
    EXPECT_EQ(l.List1, (Lines{"Career Prize $", "$5,000", "$4,000", "$3,000", "$2,000", "$1,000"}));

    showleaderboard(l, 6);
    EXPECT_EQ(l.lblCategory, "Trainers");
    EXPECT_EQ(trimmedlines(l.lstTop30), (Lines{"Trainer Name", "Trainer 3", "Trainer 1", "Trainer 2"}));
    showleaderboard(l, 7);  // the trainers' prize money in bare digits
    EXPECT_EQ(l.List1, (Lines{"Career Prize $", "7000000", "1234567", "0"}));
    EXPECT_EQ(trimmedlines(l.lstTop30), (Lines{"Trainer Name", "Trainer 2", "Trainer 1", "Trainer 3"}));
}

// 45 horses with 1 to 45 wins: the header and 30 names make 31 lines, from H45 down to 45 - 29 =
// H16.
TEST(CareerLeaders, ABoardShowsThirty) {
    GameFolder f;
    std::vector<HorseRecord> herd;
    for (int i = 1; i <= 45; ++i) herd.push_back(career(std::string("H").append(std::to_string(i)), i, 0, 0));
    writehorses(f, herd);
    CareerLeaders l = loadcareerleaders(f.path());
    showleaderboard(l, 0);
    ASSERT_EQ(l.lstTop30.size(), 31u);
    EXPECT_EQ(trimmed(l.lstTop30[1]), "H45");
    EXPECT_EQ(trimmed(l.lstTop30[30]), "H16");
}

TEST(CareerLeaders, OnlyAHorsesNameOpensACard) {
    GameFolder f;
    writeleaders(f);
    CareerLeaders l = loadcareerleaders(f.path());
    showleaderboard(l, 0);
    EXPECT_FALSE(leaderclick(l, 0)) << "the header";
    EXPECT_FALSE(leaderclick(l, 6)) << "past the last line";
    EXPECT_FALSE(f.exists(files::pass));
    // Bolt, then the fives in record order: Amber, Retired, Cinder.
    std::optional<HorseHandOver> h = leaderclick(l, 3);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->record, 3);
    EXPECT_EQ(h->name20, "Retired             ");
    EXPECT_EQ(f.read(files::pass), "Retired             ");
    showleaderboard(l, 3);
    EXPECT_FALSE(leaderclick(l, 1)) << "a driver has no horse card";
    showleaderboard(l, 7);
    EXPECT_FALSE(leaderclick(l, 1)) << "nor a trainer";
    EXPECT_EQ(f.read(files::pass), "Retired             ");
}

// Only the drivers' file is removed, so the horses and trainers being readable is not enough for a
// load.
TEST(CareerLeaders, AMissingRecordFileIsAFileError) {
    GameFolder f;
    writeleaders(f);
    std::filesystem::remove(f / files::drivers);
    EXPECT_THROW(loadcareerleaders(f.path()), FileError);
}
