// The windows that look around the game: the stables view, the record book, the stable
// history and the newspaper.
#include "records/newspaper.hpp"
#include "records/recordbook.hpp"
#include "records/stablehistory.hpp"
#include "records/stablesview.hpp"

#include "data/errors.hpp"
#include "data/gamefiles.hpp"
#include "data/recordfile.hpp"
#include "data/statefiles.hpp"
#include "data/text.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>
#include <limits>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::SmallWorld;

namespace {

// The small world (horse i is owned by stable i % 4 + 1), with figures for stable 2's horses,
// a second driver for stable 2 and a vacated slot that still names stable 2.
void writelookworld(const GameFolder& f) {
    // Starts from the plain small world on disk, then loads, changes and saves one record file at
    // a time. The loaded vectors are indexed by record number, so hs[5] is horse 5 and element 0
    // stands for no record.
    SmallWorld w;
    w.horses = 9;
    w.writeto(f);
    auto hs = loadrecords<HorseRecord>(f / files::horses, 9);
    hs[1].age = 0;  // a foal of stable 2
    hs[5].races = 7;
    hs[5].wins = 3;
    hs[5].places = 2;
    hs[5].shows = 1;
    hs[5].prize = 12345;
    hs[9].name = padded("Retired", 20);
    // The slot is marked free through nextday while its owner stays as it was: 9 % 4 + 1 = 2, so
    // stable 2 still lists it.
    hs[9].nextday = freeslotday;
    saverecords(f / files::horses, hs, 9);
    auto ds = loadrecords<DriverRecord>(f / files::drivers, 5);
    // Drivers 2 and 4 both work for stable 2, which lets a test tell whether the first or the last
    // match ends up in the label.
    ds[2].employer = 2;
    ds[2].name = padded("First Driver", 25);
    ds[4].employer = 2;
    ds[4].name = padded("Last Driver", 25);
    saverecords(f / files::drivers, ds, 5);
    auto ss = loadrecords<StableRecord>(f / files::stables, 4);
    ss[3].cash = -2500;
    saverecords(f / files::stables, ss, 4);
}

// The number of seasons a history shows follows from the year in the state file (2001 is one
// season, 2003 three), so the year and the records are written together. Season k + 1 goes into
// record k + 1, and element 0 stays unused. `seasons` may hold at most maxseasons entries.
void writehistory(const GameFolder& f, int year, const std::vector<YearRecord>& seasons) {
    SeasonState s = readstatefile(f.path());
    s.theyear = year;
    writestatefile(f.path(), s);
    std::vector<YearRecord> recs(maxseasons + 1);
    for (std::size_t k = 0; k < seasons.size(); ++k) recs[k + 1] = seasons[k];
    saverecords(f / files::history, recs, maxseasons);
}

}  // namespace

TEST(StablesView, ListsEveryStableAndNothingChosenAtFirst) {
    GameFolder f;
    writelookworld(f);
    StablesView v = loadstablesview(f.path());
    ASSERT_EQ(v.List1.size(), 4u);
    EXPECT_EQ(v.List1[0], padded("Kestmoor", 25));
    EXPECT_EQ(v.List1[3], padded("Stable 4", 25));
    // chosen holds a stable number, counted from 1, so 0 can mean that no stable has been picked
    // yet.
    EXPECT_EQ(v.chosen, 0);
    EXPECT_TRUE(v.rows.empty());
    EXPECT_TRUE(v.Label8.empty() && v.Label10.empty() && v.Label14.empty());
}

TEST(StablesView, AStableShowsItsHorsesMoneyAndLastStaff) {
    GameFolder f;
    writelookworld(f);
    auto before = f.snapshot();
    StablesView v = loadstablesview(f.path());
    showstable(v, 1);  // stable 2: horses 1, 5 and the vacated slot 9
    EXPECT_EQ(v.chosen, 2);
    ASSERT_EQ(v.rows.size(), 3u);
    EXPECT_EQ(v.rows[0].record, 1);
    EXPECT_EQ(v.rows[0].name, padded("Horse 1", 20));
    EXPECT_EQ(v.rows[0].age, "0");
    EXPECT_EQ(v.rows[0].races, "0");
    EXPECT_EQ(v.rows[0].prize, "$0");
    const StableHorseRow& r = v.rows[1];
    EXPECT_EQ(r.record, 5);
    EXPECT_EQ(r.age + "," + r.races + "," + r.wins + "," + r.places + "," + r.shows + "," + r.prize,
              "4,7,3,2,1,$12,345");
    EXPECT_EQ(v.rows[2].name, padded("Retired", 20));
    EXPECT_EQ(v.rows[2].record, 9);
    EXPECT_EQ(v.Label8, "$100,000");
    // The label has room for one name, and the driver with the higher record number is the one
    // that stays: record 4, not record 2.
    EXPECT_EQ(v.Label10, padded("Last Driver", 25));
    EXPECT_TRUE(v.Label14.empty());

    // The next stable has no driver but a trainer, and no money: the labels follow it.
    showstable(v, 2);
    EXPECT_EQ(v.chosen, 3);
    EXPECT_EQ(v.Label8, "-$2,500");
    EXPECT_TRUE(v.Label10.empty());
    // The rows are replaced, not added to. Horses 2 and 6 belong here because 2 % 4 + 1 and 6 % 4
    // + 1 are both 3.
    ASSERT_EQ(v.rows.size(), 2u);
    EXPECT_EQ(v.rows[0].record, 2);
    EXPECT_EQ(v.rows[1].record, 6);

    showstable(v, 0);
    EXPECT_EQ(v.Label14, padded("Trainer 2", 25));
    ASSERT_NE(stablehorse(v, 1), nullptr);
    // stablehorse takes a row of the shown list, not a record number. Stable 1 owns horses 4 and
    // 8, so row 1 is horse 8, and rows 2 and -1 lie outside the list and give null.
    EXPECT_EQ(stablehorse(v, 1)->record, 8);
    EXPECT_EQ(stablehorse(v, 2), nullptr);
    EXPECT_EQ(stablehorse(v, -1), nullptr);

    // Lines that name no stable change nothing, and the view writes nothing.
    showstable(v, 4);
    showstable(v, -1);
    EXPECT_EQ(v.chosen, 1);
    EXPECT_EQ(f.snapshot(), before);
}

TEST(StablesView, AMissingOrShortRecordFileIsAnErrorNamingIt) {
    for (const char* file : {files::state, files::horses, files::trainers, files::stables, files::drivers}) {
        GameFolder f;
        writelookworld(f);
        // The stables file is cut to three of its four records instead of being removed, so this
        // round covers the short file and the other four cover the missing one.
        if (std::string(file) == files::stables)
            f.write(file, f.read(file).substr(0, 3 * StableRecord::length));
        else
            std::filesystem::remove(f / file);
        try {
            loadstablesview(f.path());
            // Reached only when nothing was thrown. Without it a load that quietly accepted the
            // damaged folder would pass.
            ADD_FAILURE() << file;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), file);
        }
    }
}

namespace {

// A time is whole seconds plus fifths of a second, and the digit after the dot in the text is the
// count of fifths: 115 and 2 read 1: 55.2.
struct BookCase {
    int time, fifths;
    const char* text;
};

}  // namespace

TEST(RecordBookView, TimesAreWrittenAsBestTimes) {
    // From 120 seconds up the text keeps 2 minutes and puts the rest in seconds, so 280 becomes 2:
    // 160.0 with no third minute. Below ten, the seconds get a leading zero after "2:" (121 gives
    // 01.0) but not after "1:" (60 gives 0.0).
    const BookCase cases[] = {
        {115, 2, "Time: 1: 55.2"}, {121, 0, "Time: 2: 01.0"}, {120, 4, "Time: 2: 00.4"},
        {129, 3, "Time: 2: 09.3"}, {130, 1, "Time: 2: 10.1"}, {280, 0, "Time: 2: 160.0"},
        {119, 4, "Time: 1: 59.4"}, {60, 0, "Time: 1: 0.0"},
    };
    for (const BookCase& c : cases) {
        GameFolder f;
        RecordBook b;
        b.pacer = {"Quick Silver", c.time, c.fifths, 23, 2002, "Kestmoor Classic"};
        b.trotter = {"None", 280, 0, 0, 0, "Race"};
        writerecordbook(f.path(), b);
        RecordBookView v = loadrecordbook(f.path());
        EXPECT_EQ(v.Label3, c.text) << c.time << "." << c.fifths;
    }
}

TEST(RecordBookView, BothColumnsFromTheFile) {
    GameFolder f;
    RecordBook b;
    b.pacer = {"Quick Silver", 115, 2, 23, 2002, "Kestmoor Classic"};
    b.trotter = {"Iron Duke", 121, 0, 5, 2003, "Trot Open"};
    writerecordbook(f.path(), b);
    auto before = f.snapshot();
    RecordBookView v = loadrecordbook(f.path());
    EXPECT_EQ(v.Label1, "FASTEST PACER");
    EXPECT_EQ(v.Label2, "Quick Silver");
    EXPECT_EQ(v.Label4, "Day 23 Year 2002");
    EXPECT_EQ(v.Label5, "Kestmoor Classic");
    EXPECT_EQ(v.Label10, "FASTEST TROTTER");
    // The label numbers do not run down the columns: the trotter's heading is Label10, while its
    // name, time, day and race are Label6 to Label9.
    EXPECT_EQ(v.Label6, "Iron Duke");
    EXPECT_EQ(v.Label7, "Time: 2: 01.0");
    EXPECT_EQ(v.Label8, "Day 5 Year 2003");
    EXPECT_EQ(v.Label9, "Trot Open");
    EXPECT_EQ(f.snapshot(), before);

    std::filesystem::remove(f / files::recordbook);
    EXPECT_THROW(loadrecordbook(f.path()), FileError);
}

TEST(StableHistory, BarWidthsInSixtyFourBits) {
    struct Case {
        std::int64_t profit, width;
    };
    // The width is (profit + 2,000,000) / 1000 with the fraction dropped, and exactly 1 from a
    // loss of two million downwards. That makes a loss of 1,999,001 thinner than a larger one: 999
    // / 1000 is 0. For the largest 32-bit profit the sum is 2,149,483,647, which no longer fits in
    // 32 bits.
    const Case cases[] = {
        {0, 2000},
        {-2'000'000, 1},                    // a loss of two million: the thinnest bar
        {-5'000'000, 1},                    // and any larger loss
        {-1'999'001, 0},                    // just under: 999 dollars left, no whole thousand
        {-1'999'000, 1},
        {-1'000, 1999},
        {999, 2000},
        {1'000, 2001},
        {250'000'000, 252'000},             // a large profit
        {std::numeric_limits<std::int32_t>::max(), 2'149'483},  // would overflow in 32 bits
        {std::numeric_limits<std::int32_t>::min(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(profitbarwidth(c.profit), c.width) << c.profit;
}

TEST(StableHistory, TheFirstSeasonShowsOneOpenRow) {
    GameFolder f;
    SmallWorld().writeto(f);
    writehistory(f, 2001, {});
    StableHistoryView v = loadstablehistory(f.path());
    EXPECT_EQ(v.Label1, "Stable History / Accomplishments");
    EXPECT_EQ(v.Label2, "Stable Profits Over Past 10 Years");
    EXPECT_EQ(v.seasons, 1);
    EXPECT_TRUE(v.rows[0].used);
    EXPECT_EQ(v.rows[0].lblProfit, "$0");
    EXPECT_EQ(v.rows[0].lblrank, "Ranked # 0");
    EXPECT_EQ(v.rows[0].shpProfit, 2000);
    // Rows beyond the seasons played keep empty labels and a bar of 1095, which differs from the
    // 2000 that a played season with no profit shows.
    for (std::size_t r = 1; r < 10; ++r) {
        EXPECT_FALSE(v.rows[r].used);
        EXPECT_TRUE(v.rows[r].lblProfit.empty() && v.rows[r].lblrank.empty());
        EXPECT_EQ(v.rows[r].shpProfit, 1095);
    }
}

TEST(StableHistory, ThreeSeasonsInOrderTheOpenOneLast) {
    GameFolder f;
    SmallWorld().writeto(f);
    writehistory(f, 2003, {{12, 45'000}, {3, -2'500'000}, {0, 0}});
    auto before = f.snapshot();
    StableHistoryView v = loadstablehistory(f.path());
    EXPECT_EQ(v.firstshown, 1);
    EXPECT_EQ(v.rows[0].lblProfit, "$45,000");
    EXPECT_EQ(v.rows[0].lblrank, "Ranked # 12");
    // (45,000 + 2,000,000) / 1000 = 2045.
    EXPECT_EQ(v.rows[0].shpProfit, 2045);
    EXPECT_EQ(v.rows[1].lblProfit, "-$2,500,000");
    EXPECT_EQ(v.rows[1].lblrank, "Ranked # 3");
    EXPECT_EQ(v.rows[1].shpProfit, 1);
    EXPECT_EQ(v.rows[2].season, 3);
    EXPECT_EQ(v.rows[2].lblrank, "Ranked # 0");
    EXPECT_FALSE(v.rows[3].used);
    EXPECT_EQ(f.snapshot(), before);
}

TEST(StableHistory, AtMostTheLastTenSeasons) {
    GameFolder f;
    SmallWorld().writeto(f);
    std::vector<YearRecord> seasons;
    for (int k = 1; k <= 12; ++k) seasons.push_back({static_cast<std::int16_t>(k), k * 1000});
    writehistory(f, 2012, seasons);
    StableHistoryView v = loadstablehistory(f.path());
    EXPECT_EQ(v.seasons, 12);
    // Twelve seasons and ten rows: the first one shown is 12 - 10 + 1 = 3, so row 0 is season 3
    // and row 9 is season 12.
    EXPECT_EQ(v.firstshown, 3);
    EXPECT_EQ(v.rows[0].season, 3);
    EXPECT_EQ(v.rows[0].lblProfit, "$3,000");
    EXPECT_EQ(v.rows[9].season, 12);
    EXPECT_EQ(v.rows[9].lblrank, "Ranked # 12");
    for (const HistoryRow& r : v.rows) EXPECT_TRUE(r.used);

    // Ten seasons exactly still start at the first.
    writehistory(f, 2010, seasons);
    // The file still holds twelve filled records; the year alone says that ten seasons count.
    EXPECT_EQ(loadstablehistory(f.path()).firstshown, 1);
}

TEST(StableHistory, AHistoryShorterThanTheSeasonsIsAnErrorNamingIt) {
    GameFolder f;
    SmallWorld().writeto(f);
    SeasonState s = readstatefile(f.path());
    s.theyear = 2004;
    writestatefile(f.path(), s);
    // The year 2004 asks for four seasons, but three records are written, since element 0 of the
    // vector is not saved.
    saverecords(f / files::history, std::vector<YearRecord>(4), 3);
    try {
        loadstablehistory(f.path());
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), files::history);
    }
}

TEST(NewspaperView, ReadsEveryLineAndDeleteNewsLeavesItsHeader) {
    GameFolder f;
    // The last line ends in a bare LF and the others in CR LF; both endings are stripped, and
    // blank lines between items are kept as lines.
    f.write(files::paper, "Trevalon Raceway News!\r\n\r\nDay # 5 Quick Silver wins\r\n\r\nDay # 6 A claim\n");
    std::vector<std::string> lines = loadnewspaper(f.path());
    EXPECT_EQ(lines, (std::vector<std::string>{"Trevalon Raceway News!", "", "Day # 5 Quick Silver wins", "",
                                               "Day # 6 A claim"}));
    lines = deletenews(f.path());
    // The header left after deleting has no exclamation mark, unlike the one a new paper starts
    // with.
    EXPECT_EQ(lines, std::vector<std::string>{"Trevalon Raceway News"});
    EXPECT_EQ(f.read(files::paper), "Trevalon Raceway News\r\n");
    // News written later follows the header.
    appendnews(f.path(), "Day # 7 Another item");
    EXPECT_EQ(loadnewspaper(f.path()),
              (std::vector<std::string>{"Trevalon Raceway News", "", "Day # 7 Another item"}));
}

TEST(NewspaperView, AnEmptyPaperIsEmptyAndAMissingOneAnError) {
    GameFolder f;
    f.write(files::paper, "");
    EXPECT_TRUE(loadnewspaper(f.path()).empty());
    f.write(files::paper, "Trevalon Raceway News!\r\n");
    // The closing CR LF ends the line and does not start another empty one.
    EXPECT_EQ(loadnewspaper(f.path()), std::vector<std::string>{"Trevalon Raceway News!"});
    std::filesystem::remove(f / files::paper);
    EXPECT_THROW(loadnewspaper(f.path()), FileError);
}
