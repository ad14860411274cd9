/*
 * Checks the series points standings against one made-up season written to a temporary game
 * folder. Each standings test saves that season, loads the standings from the folder, then
 * switches gait or clicks a line and compares the lists, labels and files. A horse's record number
 * is its position in the season counted from 1, so the expected numbers and the order of ties
 * depend on the order in which the herd is built. The last test stands apart and checks only the
 * fixed series text.
 */
#include "records/seriesstandings.hpp"

#include "data/errors.hpp"
#include "listfixture.hpp"

#include <gtest/gtest.h>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::listhorse;
using trevalon::testing::writehorses;

namespace {

using Lines = std::vector<std::string>;
constexpr int trotter = 1;
constexpr int pacer = 2;

HorseRecord pointed(const std::string& name, int owner, int age, int gait, int points) {
    HorseRecord h = listhorse(name, owner, age, gait);
    h.points = static_cast<std::int16_t>(points);
    return h;
}

// A season with every case of the tables in it.
std::vector<HorseRecord> season() {
    // Insert nothing before existing entries: Dandy at index 3 must stay record 4, and Last Chance
    // at index 78 must stay record 79.
    std::vector<HorseRecord> herd{
        // Two-year-old pacers: the player's Dandy ties Cobalt on 12 and comes after it, 4th.
        pointed("Ajax", 2, 2, pacer, 15),
        pointed("Cobalt", 3, 2, pacer, 12),
        pointed("Bramble", 4, 2, pacer, 20),
        pointed("Dandy", 1, 2, pacer, 12),
        // The player's young ones are in no series.
        pointed("Foal Tom", 1, 0, pacer, 9),
        pointed("Yearling Sue", 1, 1, pacer, 9),
        // A free slot holds no place, whatever its figures say.
        [] {
            // Were this slot counted, its 999 points would lead the older pacers and push Last
            // Chance from 50th to 51st, off the table.
            HorseRecord h = pointed("Retired", 0, 5, pacer, 999);
            h.nextday = 500;
            return h;
        }(),
        // The player's two-year-old trotter.
        pointed("Trotty", 1, 2, trotter, 7),
    };
    // Twenty three-year-old pacers with 30..11 points and the player's with 1: 21st.
    for (int i = 0; i < 20; ++i) herd.push_back(pointed("Three " + std::to_string(i + 1), 2, 3, pacer, 30 - i));
    // One place below the 20-line table, so this horse shows among the player's own horses but
    // gets no place in Label1.
    herd.push_back(pointed("Late Bloom", 1, 3, pacer, 1));
    // Forty-nine older pacers with 100..52 points, the player's with 1 (50th), one more with 0.
    for (int i = 0; i < 49; ++i) herd.push_back(pointed("Old " + std::to_string(i + 1), 3, 4 + i % 5, pacer, 100 - i));
    // Nine years old, yet listed under "4 Yr": that group takes in every older age too.
    herd.push_back(pointed("Last Chance", 1, 9, pacer, 1));
    herd.push_back(pointed("Also Ran", 4, 6, pacer, 0));
    // Fourteen more two-year-old trotters: fifteen in all.
    for (int i = 0; i < 14; ++i) herd.push_back(pointed("Trot " + std::to_string(i + 1), 2, 2, trotter, i));
    // Trot 1 to Trot 14 carry 0 to 13 points, so Trot 8 ties Trotty on 7.
    return herd;
}

Lines trimmedlines(const Lines& l) {
    Lines out;
    for (const auto& s : l) out.push_back(trimmed(s));
    return out;
}

}  // namespace

TEST(SeriesStandings, OpensOnThePacersWithThePlayersHorsesAndPlaces) {
    GameFolder f;
    writehorses(f, season());
    SeriesStandings s = loadseriesstandings(f.path());
    EXPECT_EQ(s.showtrotters, 0);
    EXPECT_EQ(s.Label13, "Switch to Trotters");
    EXPECT_EQ(s.Label2, "Baby Pacing Series");
    EXPECT_EQ(s.Label3, "KMR Championship Series");
    EXPECT_EQ(s.Label4, "KMR Pacer Series");

    ASSERT_EQ(s.lst2yearolds.size(), 20u);
    // Four horses qualify, so the fifth line is a bare empty string, not 20 blanks, and its points
    // line still reads "0".
    EXPECT_EQ(Lines(s.lst2yearolds.begin(), s.lst2yearolds.begin() + 5),
              (Lines{padded("Bramble", 20), padded("Ajax", 20), padded("Cobalt", 20), padded("Dandy", 20), ""}));
    EXPECT_EQ(Lines(s.List4.begin(), s.List4.begin() + 5), (Lines{"20", "15", "12", "12", "0"}));
    EXPECT_EQ(s.List4.back(), "0");
    // Runs parallel to the name list: index 3 is the fourth line, Dandy, whose record number is 4.
    EXPECT_EQ(s.records2[3], 4);

    ASSERT_EQ(s.lst3yearolds.size(), 20u);
    EXPECT_EQ(trimmed(s.lst3yearolds.back()), "Three 20");
    EXPECT_EQ(s.List6.back(), "11");

    ASSERT_EQ(s.lst4yearolds.size(), 50u);
    EXPECT_EQ(trimmed(s.lst4yearolds.front()), "Old 1");
    EXPECT_EQ(trimmed(s.lst4yearolds.back()), "Last Chance");
    EXPECT_EQ(s.List5.back(), "1");

    // In record order, unranked; the free slot and the young ones nowhere.
    EXPECT_EQ(s.List7, (Lines{"2 Yr - Dandy ......PTS- 12", "3 Yr - Late Bloom ......PTS- 1",
                              "4 Yr - Last Chance ......PTS- 1"}));
    // Late Bloom is missing because only horses within the table's length get a line, and each
    // line ends in a carriage return.
    EXPECT_EQ(s.Label1, "*Dandy # 4 in the baby series\r*Last Chance # 50 in pacing series\r");
}

TEST(SeriesStandings, TheSwitchShowsTheTrottersAndBackRereadingTheHorses) {
    GameFolder f;
    std::vector<HorseRecord> herd = season();
    writehorses(f, herd);
    SeriesStandings s = loadseriesstandings(f.path());
    seriesswitch(s);
    EXPECT_EQ(s.showtrotters, 1);
    EXPECT_EQ(s.Label13, "Switch to Pacers");
    EXPECT_EQ(s.Label2, "Baby Trot Series");
    EXPECT_EQ(s.Label3, "Trot Championship");
    EXPECT_EQ(s.Label4, "Trot Series");
    // Fifteen two-year-old trotters: the last five lines empty with 0 points.
    EXPECT_EQ(trimmedlines(Lines(s.lst2yearolds.begin(), s.lst2yearolds.begin() + 3)),
              (Lines{"Trot 14", "Trot 13", "Trot 12"}));
    // Trot 14 down to Trot 9 hold 13 to 8 points and fill indices 0 to 5.
    EXPECT_EQ(trimmed(s.lst2yearolds[6]), "Trotty") << "7 points, before Trot 8's 7: it comes first in record order";
    EXPECT_EQ(trimmed(s.lst2yearolds[7]), "Trot 8");
    EXPECT_EQ(Lines(s.lst2yearolds.begin() + 15, s.lst2yearolds.end()), Lines(5, ""));
    EXPECT_EQ(Lines(s.List4.begin() + 15, s.List4.end()), Lines(5, "0"));
    // With no three-year-old trotters the table keeps its 20 lines, all empty.
    EXPECT_EQ(s.lst3yearolds, Lines(20, ""));
    EXPECT_EQ(s.List7, (Lines{"2 Yr - Trotty ......PTS- 7"}));
    EXPECT_EQ(s.Label1, "*Trotty # 7 in the baby series\r");

    // Dandy wins a race meanwhile: switching back reads horse.dat again.
    herd[3].points = 30;
    // The file must be rewritten before the switch, since the changed herd reaches the standings
    // only through it. Dandy's 30 beats Bramble's 20, moving it from 4th to 1st.
    writehorses(f, herd);
    seriesswitch(s);
    EXPECT_EQ(s.showtrotters, 0);
    EXPECT_EQ(s.Label13, "Switch to Trotters");
    EXPECT_EQ(s.Label2, "Baby Pacing Series");
    EXPECT_EQ(s.Label3, "KMR Championship Series");
    // This caption differs from the "KMR Pacer Series" shown on loading, so the two states cannot
    // share one expected text.
    EXPECT_EQ(s.Label4, "KMR Pacing Series");
    EXPECT_EQ(trimmed(s.lst2yearolds[0]), "Dandy");
    EXPECT_EQ(s.Label1, "*Dandy # 1 in the baby series\r*Last Chance # 50 in pacing series\r");
}

TEST(SeriesStandings, ANameOpensItsCardAndAnEmptyLineNothing) {
    GameFolder f;
    writehorses(f, season());
    SeriesStandings s = loadseriesstandings(f.path());
    // The first number picks the table by age group (2, 3 or 4) and the second is a line counted
    // from 0, so this is Dandy in 4th.
    std::optional<HorseHandOver> h = seriesclick(s, 2, 3);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->record, 4);
    EXPECT_EQ(f.read(files::pass), padded("Dandy", 20));
    h = seriesclick(s, 4, 49);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->name20, padded("Last Chance", 20));
    EXPECT_EQ(h->record, 79);
    EXPECT_FALSE(seriesclick(s, 2, 4)) << "an empty line";
    // Index 20 is one past the last line of a 20-line table, and 5 below names no table; both give
    // an empty result instead of an error.
    EXPECT_FALSE(seriesclick(s, 3, 20));
    EXPECT_FALSE(seriesclick(s, 5, 0));
    // The three failed clicks leave the name from the last successful one in place.
    EXPECT_EQ(f.read(files::pass), padded("Last Chance", 20));
}

TEST(SeriesStandings, WritesNothingAndAShortHorseFileIsAFileError) {
    GameFolder f;
    writehorses(f, season());
    auto before = f.snapshot();
    SeriesStandings s = loadseriesstandings(f.path());
    seriesswitch(s);
    // The second switch covers the way back to the pacers, so neither direction may touch the
    // folder.
    seriesswitch(s);
    EXPECT_EQ(f.snapshot(), before);
    // The standings are already loaded, so the error can only come from the switch reading the
    // shortened file again.
    f.write(files::horses, f.read(files::horses).substr(0, 182 * 10));
    EXPECT_THROW(seriesswitch(s), FileError);
}

TEST(SeriesStandings, TheSeriesInfoKeepsItsLinesAndSpacing) {
    const std::string info = seriesinfo();
    EXPECT_EQ(info.substr(0, 14), "BABY SERIES -\r");
    EXPECT_NE(info.find("\r\rKMR SERIES-\r"), std::string::npos);
    EXPECT_NE(info.find("OPEN PACES.  The top 50 point earners qualify for the Pacer Series\r\r"), std::string::npos);
    EXPECT_NE(info.find("\r1st Place    10 pts\r2nd Place     7 pts\r3rd Place      5 pts\r4th Place      3 pts\r"
                        "5th Place      1 pt\r\rAll Invitationals will give double the points listed above."),
              std::string::npos);
    EXPECT_EQ(info.back(), '.');
    // Lines are separated by carriage returns alone, and the text ends on its full stop without
    // one.
    EXPECT_EQ(info.find('\n'), std::string::npos);
}
