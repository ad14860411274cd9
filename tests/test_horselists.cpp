/*
 * Checks the sortable, paged lists of active and retired horses by writing small game files,
 * loading a list from them and reading back the cells it shows. A test fills a GameFolder with a
 * herd, calls loadactivelist or loadretiredlist, then drives the HorseList through horselistorder,
 * horselistnext and horselistclick. Those calls change the list in place, so the expected rows
 * depend on the calls made before them as well as on the data. Columns hold the rows of the
 * current page, counted from 0, while record numbers and page bounds count from 1. The list is
 * read from disk at load time, so a herd must be written before it is loaded.
 */
#include "records/horselists.hpp"

#include "data/errors.hpp"
#include "listfixture.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace trevalon;
using trevalon::testing::GameFolder;
using trevalon::testing::listhorse;
using trevalon::testing::numberedhorses;
using trevalon::testing::writehorses;
using trevalon::testing::writeretired;

namespace {

using Names = std::vector<std::string>;

// The trimmed names the page shows, top to bottom.
Names names(const HorseList& l) {
    // Column 0 covers the current page, so for a herd larger than a page this returns that page's
    // names and not the whole order. Trimming drops the padding blanks; tests that care about the
    // padding read the column directly.
    Names out;
    for (const std::string& n : l.columns[0]) out.push_back(trimmed(n));
    return out;
}

// Takes its horse by value and returns the changed copy, so it can wrap a listhorse call inside an
// initializer list. The casts are there because the record keeps these counts in 16 bits.
HorseRecord withcareer(HorseRecord h, int wins, int races = 0) {
    h.careerwins = static_cast<std::int16_t>(wins);
    h.careerraces = static_cast<std::int16_t>(races);
    return h;
}

// Five horses whose keys tie in ways that show which order the ties keep.
std::vector<HorseRecord> tiedherd() {
    // The arguments after the name are owner, age and gait, and the outer number is career wins.
    // Wins are 7 for Alpha and Charlie and 3 for the rest; ages are 6 for Bravo, 5 for Charlie and
    // Echo, 4 for Alpha and Delta. Each sort therefore leaves ties that the order before it must
    // settle.
    return {
        withcareer(listhorse("Echo", 2, 5, 1), 3),    // 1
        withcareer(listhorse("Alpha", 3, 4, 2), 7),   // 2
        withcareer(listhorse("Delta", 2, 4, 2), 3),   // 3
        withcareer(listhorse("Charlie", 4, 5, 1), 7), // 4
        withcareer(listhorse("Bravo", 1, 6, 2), 3),   // 5
    };
}

}  // namespace

// The expectations form one chain: each order sorts the rows as the last one left them, so moving
// or dropping a horselistorder call changes the later results. The sort has to be stable. Name
// order puts Alpha before Bravo, and career wins then gives Alpha, Charlie (7), Bravo, Delta, Echo
// (3).
TEST(ActiveHorseList, OpensInNameOrderAndEveryOrderKeepsTheTiesThePreviousOrderLeft) {
    GameFolder f;
    writehorses(f, tiedherd());
    HorseList l = loadactivelist(f.path());
    EXPECT_EQ(l.sortstate, 1);
    EXPECT_EQ(names(l), (Names{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    horselistorder(l, 10);  // career wins
    EXPECT_EQ(names(l), (Names{"Alpha", "Charlie", "Bravo", "Delta", "Echo"}));
    horselistorder(l, 10);  // again: nothing moves
    EXPECT_EQ(names(l), (Names{"Alpha", "Charlie", "Bravo", "Delta", "Echo"}));
    horselistorder(l, 2);   // age, descending: equal ages in career-wins order
    EXPECT_EQ(names(l), (Names{"Bravo", "Charlie", "Echo", "Alpha", "Delta"}));
    // Gait descending lists the pacers first, each gait in the order the age sort left:
    // not the reverse of an ascending sort.
    horselistorder(l, 14);
    // The age sort left Bravo, Charlie, Echo, Alpha, Delta. Taking the pacers in that order gives
    // Bravo, Alpha, Delta, then the trotters Charlie, Echo. Reversing an ascending stable sort
    // would give Delta, Alpha, Bravo, Echo, Charlie instead.
    EXPECT_EQ(names(l), (Names{"Bravo", "Alpha", "Delta", "Charlie", "Echo"}));
    EXPECT_EQ(l.columns[13], (Names{"Pacer", "Pacer", "Pacer", "Trotter", "Trotter"}));
}

TEST(ActiveHorseList, EachOrderHasItsKeyAndDirection) {
    // Horse i holds the value 10 * i in the key under test, so a descending order reads 4 3 2 1,
    // an ascending one 1 2 3 4.
    struct Case {
        int code;
        // A lambda without captures converts to this plain function pointer, which lets each table
        // row name the field it fills.
        void (*set)(HorseRecord&, int);
        bool descending;
    };
    // Codes 1 and 14, name and gait, are exercised by the tie test above. The owner row divides by
    // 10 so that the owners are 1 to 4, and the prize rows multiply by 100000 so that the keys go
    // past the 16-bit range.
    const Case cases[] = {
        {2, [](HorseRecord& h, int v) { h.age = static_cast<std::int16_t>(v); }, true},
        {3, [](HorseRecord& h, int v) { h.owner = static_cast<std::int16_t>(v / 10); }, false},
        {4, [](HorseRecord& h, int v) { h.races = static_cast<std::int16_t>(v); }, true},
        {5, [](HorseRecord& h, int v) { h.wins = static_cast<std::int16_t>(v); }, true},
        {6, [](HorseRecord& h, int v) { h.places = static_cast<std::int16_t>(v); }, true},
        {7, [](HorseRecord& h, int v) { h.shows = static_cast<std::int16_t>(v); }, true},
        {8, [](HorseRecord& h, int v) { h.prize = v * 100000; }, true},
        {9, [](HorseRecord& h, int v) { h.careerraces = static_cast<std::int16_t>(v); }, true},
        {10, [](HorseRecord& h, int v) { h.careerwins = static_cast<std::int16_t>(v); }, true},
        {11, [](HorseRecord& h, int v) { h.careerplaces = static_cast<std::int16_t>(v); }, true},
        {12, [](HorseRecord& h, int v) { h.careershows = static_cast<std::int16_t>(v); }, true},
        {13, [](HorseRecord& h, int v) { h.careerprize = v * 100000; }, true},
    };
    for (const Case& c : cases) {
        GameFolder f;
        // Record order 3 1 4 2 of the values, names in another order still.
        std::vector<HorseRecord> herd{listhorse("Dd"), listhorse("Bb"), listhorse("Aa"), listhorse("Cc")};
        // Dd gets 30, Bb 10, Aa 40 and Cc 20. Descending reads Aa, Dd, Cc, Bb and ascending Bb,
        // Cc, Dd, Aa. The opening name order Aa, Bb, Cc, Dd matches neither, so a code that sorted
        // nothing would fail.
        const int values[] = {30, 10, 40, 20};
        for (int i = 0; i < 4; ++i) c.set(herd[static_cast<std::size_t>(i)], values[i]);
        writehorses(f, herd);
        HorseList l = loadactivelist(f.path());
        horselistorder(l, c.code);
        EXPECT_EQ(names(l), c.descending ? (Names{"Aa", "Dd", "Cc", "Bb"}) : (Names{"Bb", "Cc", "Dd", "Aa"}))
            << "order " << c.code;
    }
}

// Comparison is by character code, so capitals come before small letters and "bay Lady" lands
// after "Zed". Bob precedes Bobby because its fourth character is a padding blank, which is lower
// than any letter.
TEST(ActiveHorseList, NamesSortByCharacterCodeWithTheirPaddingBlanks) {
    GameFolder f;
    writehorses(f, {listhorse("bay Lady"), listhorse("Bobby"), listhorse("Retired", 0), listhorse("Bob"),
                    listhorse("Zed"), listhorse("Rover"), listhorse("Red Wine")});
    HorseList l = loadactivelist(f.path());
    EXPECT_EQ(names(l), (Names{"Bob", "Bobby", "Red Wine", "Retired", "Rover", "Zed", "bay Lady"}));
    EXPECT_EQ(l.columns[0][0], "Bob                 ") << "the name keeps its 20 characters";
}

// Two of the stables are renamed so that number order and name order disagree: owner 2 becomes
// Zebra Farms and owner 3 Alpha Farms. Sorting by the shown name would put Aa before Ee. The
// unknown owners still sort by their raw number, so -3 comes first and 7 last.
TEST(ActiveHorseList, TheOwnerOrderIsByStableNumberAndAnUnknownOwnerShowsNoStable) {
    GameFolder f;
    // Owner 7 and -3 name no stable of four.
    writehorses(f, {listhorse("Aa", 3), listhorse("Bb", 7), listhorse("Cc", 0), listhorse("Dd", 1),
                    listhorse("Ee", 2), listhorse("Ff", -3)});
    std::vector<StableRecord> stables = loadrecords<StableRecord>(f / files::stables, 4);
    // The index equals the owner number here: stables[2] is the name shown for the horse with
    // owner 2.
    stables[2].name = padded("Zebra Farms", 25);
    stables[3].name = padded("Alpha Farms", 25);
    saverecords(f / files::stables, stables);
    HorseList l = loadactivelist(f.path());
    horselistorder(l, 3);
    EXPECT_EQ(names(l), (Names{"Ff", "Cc", "Dd", "Ee", "Aa", "Bb"}));
    EXPECT_EQ(l.columns[2], (Names{"", "", padded("Kestmoor", 25), padded("Zebra Farms", 25),
                                   padded("Alpha Farms", 25), ""}));
}

TEST(ActiveHorseList, ARowShowsItsHorseAndAnUnexpectedValueLeavesAnEmptyCell) {
    GameFolder f;
    HorseRecord h = listhorse("Copper Kettle", 1, 5, 2);
    h.races = 12;
    h.wins = 4;
    h.places = 3;
    h.shows = 2;
    h.prize = 1234567;
    h.careerraces = 40;
    h.careerwins = 11;
    h.careerplaces = 9;
    h.careershows = -1;
    h.careerprize = 2500;
    HorseRecord odd = listhorse("Ghost", 2, 3, 7);  // a gait that is neither trotter nor pacer
    writehorses(f, {h, odd, listhorse("Trot On", 3, 2, 1)});
    HorseList l = loadactivelist(f.path());
    ASSERT_EQ(l.columns.size(), 14u);
    // Collects the first cell of each column, which is Copper Kettle's row because the list opens
    // in name order. The size check matters for the gait column: Ghost's unknown gait must leave
    // an empty string and not a missing line, or the rows below it would shift up.
    std::vector<std::string> row;
    for (const auto& c : l.columns) {
        EXPECT_EQ(c.size(), 3u) << "every column holds a line for every row";
        row.push_back(c[0]);
    }
    EXPECT_EQ(row, (Names{"Copper Kettle       ", "5", padded("Kestmoor", 25), "12", "4", "3", "2", "$1,234,567", "40",
                          "11", "9", "-1", "$2,500", "Pacer"}));
    EXPECT_EQ(l.columns[13], (Names{"Pacer", "", "Trotter"}));
}

TEST(ActiveHorseList, PagesOfFortyRunToTheLastFortyThenBackToTheFirst) {
    struct Case {
        int horses;
        std::vector<int> pageends;
    };
    std::vector<int> to840;
    for (int e = 40; e <= 840; e += 40) to840.push_back(e);
    std::vector<int> ends860 = to840;
    // The last page always shows the final forty, so with 860 horses it runs from 821 to 860 and
    // repeats twenty rows of the page ending at 840. With 880 the final forty follow on without
    // overlap. The closing 40 is the wrap to the first page.
    ends860.insert(ends860.end(), {860, 40});
    std::vector<int> ends880 = to840;
    ends880.insert(ends880.end(), {880, 40});
    for (const Case& c : {Case{860, ends860}, Case{880, ends880}}) {
        GameFolder f;
        writehorses(f, numberedhorses(c.horses));
        HorseList l = loadactivelist(f.path());
        for (std::size_t i = 0; i < c.pageends.size(); ++i) {
            if (i > 0) horselistnext(l);
            const int end = c.pageends[i];
            ASSERT_EQ(l.columns[0].size(), 40u);
            // The page ending at position end starts at end - 39, which is index end - 40 in a
            // vector counted from 0. For end 860 that is index 820, the 821st horse.
            EXPECT_EQ(l.columns[0].front(), numberedhorses(end)[static_cast<std::size_t>(end - 40)].name)
                << c.horses << " horses, page " << i;
            // The horses sequence is indexed by the 1-based position from pages, unlike the
            // columns. Name order equals record order in this herd, so position and record number
            // agree.
            EXPECT_EQ(l.horses[static_cast<std::size_t>(l.pages.last())].record, end);
        }
    }
}

TEST(ActiveHorseList, TheShownOrdersButtonRedrawsItsPageAndAnotherOrderStartsAtTheFirst) {
    GameFolder f;
    writehorses(f, numberedhorses(100));
    HorseList l = loadactivelist(f.path());
    horselistnext(l);
    // Order 1 is already in force, so the second page stays and still begins with horse 41. Order
    // 2 is a real change and goes back to rows 1 to 40.
    horselistorder(l, 1);
    EXPECT_EQ(trimmed(l.columns[0].front()), "Horse 0041");
    horselistorder(l, 2);
    EXPECT_EQ(l.pages.first(), 1);
    EXPECT_EQ(l.pages.last(), 40);
}

TEST(ActiveHorseList, ANameClickHandsOnThatRowsOwnRecord) {
    GameFolder f;
    // Two horses of one name: the click must carry the record of the row clicked.
    std::vector<HorseRecord> herd = numberedhorses(50);
    herd[44] = listhorse("Horse 0046");  // record 45 takes the name of record 46
    herd[44].careerwins = 1;
    writehorses(f, herd);
    HorseList l = loadactivelist(f.path());
    horselistnext(l);  // the last forty: rows 11..50
    // Row 34 of a page starting at position 11 is position 45. The 44 names before it are
    // unchanged, so the two equal names fill positions 45 and 46.
    ASSERT_EQ(trimmed(l.columns[0][34]), "Horse 0046");
    std::optional<HorseHandOver> h = horselistclick(l, 34);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->name20, "Horse 0046          ");
    EXPECT_EQ(f.read(files::pass), "Horse 0046          ");
    const int first = h->record;
    h = horselistclick(l, 35);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->name20, "Horse 0046          ");
    // The test accepts the two records in either order and requires only that the two rows hand
    // over different ones. A lookup by name would return the same record twice.
    EXPECT_EQ(std::set<int>({first, h->record}), std::set<int>({45, 46}));
    horselistorder(l, 10);  // record 45 leads on career wins
    EXPECT_EQ(horselistclick(l, 0)->record, 45);
    // A full page has rows 0 to 39, so 40 and -1 are the nearest rows outside it, and each must
    // yield an empty result.
    EXPECT_FALSE(horselistclick(l, 40));
    EXPECT_FALSE(horselistclick(l, -1));
}

TEST(ActiveHorseList, OpeningSortingAndClosingWritesNothing) {
    GameFolder f;
    writehorses(f, tiedherd());
    // Taken before the load, so that a write made while opening the list would show up as well as
    // one made while sorting or paging.
    auto before = f.snapshot();
    HorseList l = loadactivelist(f.path());
    for (int code = 1; code <= 14; ++code) horselistorder(l, code);
    horselistnext(l);
    EXPECT_EQ(f.snapshot(), before);
}

TEST(ActiveHorseList, AMissingOrShortFileIsAFileError) {
    {
        GameFolder f;
        writehorses(f, tiedherd());
        // The file written for five horses is cut to its first 728 bytes, which is too short for
        // them. Loading must throw and not show a shorter list.
        f.write(files::horses, f.read(files::horses).substr(0, 182 * 4));
        EXPECT_THROW(loadactivelist(f.path()), FileError);
    }
    {
        GameFolder f;
        writehorses(f, tiedherd());
        std::filesystem::remove(f / files::stables);
        EXPECT_THROW(loadactivelist(f.path()), FileError);
    }
}

TEST(RetiredHorseList, ShowsCareerFiguresAndWhetherEachHorseLives) {
    GameFolder f;
    writehorses(f, tiedherd());
    // Old Timer and Grey Mare tie on 20 career wins, Grey Mare and Ash on 60 career races. Sorting
    // by races and then by wins therefore shows whether the second sort keeps what the first one
    // left.
    HorseRecord a = withcareer(listhorse("Old Timer", 1, 14), 20, 90);
    a.dead = 1;
    a.careerplaces = 15;
    a.careershows = 10;
    a.careerprize = 987654;
    a.prize = 5;  // this year's figures show nowhere
    HorseRecord b = withcareer(listhorse("Grey Mare", 0, 9), 20, 60);
    HorseRecord c = withcareer(listhorse("Ash", 3, 11), 5, 60);
    c.dead = 4;  // neither dead nor alive
    writeretired(f, {a, b, c});
    HorseList l = loadretiredlist(f.path());
    ASSERT_EQ(l.columns.size(), 9u);
    EXPECT_EQ(names(l), (Names{"Ash", "Grey Mare", "Old Timer"}));
    std::vector<std::string> row;
    // Old Timer is third in name order, hence index 2.
    for (const auto& col : l.columns) row.push_back(col[2]);
    EXPECT_EQ(row, (Names{"Old Timer           ", "14", padded("Kestmoor", 25), "90", "20", "15", "10", "$987,654", "Dead"}));
    EXPECT_EQ(l.columns[8], (Names{"", "Alive", "Dead"}));
    EXPECT_EQ(l.columns[2][1], "") << "owner 0 shows no stable";
    horselistorder(l, 4);  // career races: the tie keeps name order
    EXPECT_EQ(names(l), (Names{"Old Timer", "Ash", "Grey Mare"}));
    horselistorder(l, 5);  // career wins: the tie keeps career-races order
    // The races order was Old Timer, Ash, Grey Mare. Ash drops to the end with 5 wins and the
    // other two keep their places; falling back on name order would have put Grey Mare first.
    EXPECT_EQ(names(l), (Names{"Old Timer", "Grey Mare", "Ash"}));
    EXPECT_EQ(l.columns[8], (Names{"Dead", "Alive", ""}));
    horselistorder(l, 3);
    EXPECT_EQ(names(l), (Names{"Grey Mare", "Old Timer", "Ash"}));
    // The ninth column has no sort code, so the request is ignored and the owner order, state 3,
    // remains.
    horselistorder(l, 9);  // there is no order by death
    EXPECT_EQ(l.sortstate, 3);
}

TEST(RetiredHorseList, EachOrderHasItsCareerKeyAndDirection) {
    // Horse i holds 10 * i in the key under test and the reverse in this season's figure of
    // the same name, so an order on the wrong one of the two reads backwards.
    struct Case {
        int code;
        void (*set)(HorseRecord&, int value, int thisseason);
        bool descending;
    };
    const Case cases[] = {
        {2, [](HorseRecord& h, int v, int) { h.age = static_cast<std::int16_t>(v); }, true},
        {3, [](HorseRecord& h, int v, int) { h.owner = static_cast<std::int16_t>(v / 10); }, false},
        {4, [](HorseRecord& h, int v, int y) { h.careerraces = static_cast<std::int16_t>(v), h.races = static_cast<std::int16_t>(y); }, true},
        {5, [](HorseRecord& h, int v, int y) { h.careerwins = static_cast<std::int16_t>(v), h.wins = static_cast<std::int16_t>(y); }, true},
        {6, [](HorseRecord& h, int v, int y) { h.careerplaces = static_cast<std::int16_t>(v), h.places = static_cast<std::int16_t>(y); }, true},
        {7, [](HorseRecord& h, int v, int y) { h.careershows = static_cast<std::int16_t>(v), h.shows = static_cast<std::int16_t>(y); }, true},
        {8, [](HorseRecord& h, int v, int y) { h.careerprize = v * 100000, h.prize = y * 100000; }, true},
    };
    for (const Case& c : cases) {
        GameFolder f;
        writehorses(f, tiedherd());
        // Record order 3 1 4 2 of the values, names in another order still.
        std::vector<HorseRecord> herd{listhorse("Dd"), listhorse("Bb"), listhorse("Aa"), listhorse("Cc")};
        const int values[] = {30, 10, 40, 20};
        // The season figure is 50 minus the career figure, so 30, 10, 40, 20 become 20, 40, 10,
        // 30. A descending sort on the season field would read Bb, Cc, Dd, Aa, the exact reverse
        // of what is expected. The age and owner setters ignore this third value.
        for (int i = 0; i < 4; ++i) c.set(herd[static_cast<std::size_t>(i)], values[i], 50 - values[i]);
        writeretired(f, herd);
        HorseList l = loadretiredlist(f.path());
        horselistorder(l, c.code);
        EXPECT_EQ(l.sortstate, c.code);
        EXPECT_EQ(names(l), c.descending ? (Names{"Aa", "Dd", "Cc", "Bb"}) : (Names{"Bb", "Cc", "Dd", "Aa"}))
            << "order " << c.code;
    }
}

TEST(RetiredHorseList, PagesOfFewerThanFortyAndMore) {
    struct Case {
        int horses;
        std::vector<std::pair<int, int>> pages;
    };
    // The first pair is the page on opening and each later pair follows one horselistnext. Lists
    // of 40 or fewer stay on their single page. With 95 horses the third page starts at 56,
    // because 95 - 39 = 56, and overlaps the second.
    for (const Case& c : {Case{25, {{1, 25}, {1, 25}, {1, 25}}}, Case{40, {{1, 40}, {1, 40}}},
                          Case{95, {{1, 40}, {41, 80}, {56, 95}, {1, 40}}}}) {
        GameFolder f;
        writehorses(f, tiedherd());
        writeretired(f, numberedhorses(c.horses));
        HorseList l = loadretiredlist(f.path());
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            if (i > 0) horselistnext(l);
            EXPECT_EQ(std::make_pair(l.pages.first(), l.pages.last()), c.pages[i]) << c.horses << " page " << i;
            EXPECT_EQ(l.columns[8].size(), static_cast<std::size_t>(c.pages[i].second - c.pages[i].first + 1));
        }
    }
}

TEST(RetiredHorseList, ANameClickHandsOnItsRetiredRecord) {
    GameFolder f;
    writehorses(f, tiedherd());
    writeretired(f, {listhorse("Zulu"), listhorse("Mike"), listhorse("Kilo")});
    HorseList l = loadretiredlist(f.path());
    std::optional<HorseHandOver> h = horselistclick(l, 1);
    ASSERT_TRUE(h);
    // Name order is Kilo, Mike, Zulu, so row 1 is Mike, who was written second. The record handed
    // over is the place in the retired file, not the row.
    EXPECT_EQ(h->record, 2);
    EXPECT_EQ(f.read(files::pass), "Mike                ");
}

TEST(RetiredHorseList, NoRetiredHorseIsAnEmptyListAndTheHubSaysSo) {
    GameFolder f;
    writehorses(f, tiedherd());
    RecordingDialogs d;
    // Refusing to open adds one message to d, while loading the list directly gives an empty list
    // without one. Paging and clicking on that empty list must do nothing, so the click leaves no
    // pass file behind.
    EXPECT_FALSE(retiredlistopens(f.path(), d));
    EXPECT_EQ(d.messages, (std::vector<std::string>{"No retired horses yet!"}));
    HorseList l = loadretiredlist(f.path());
    EXPECT_TRUE(l.columns[0].empty());
    horselistnext(l);
    EXPECT_TRUE(l.columns[0].empty());
    EXPECT_FALSE(horselistclick(l, 0));
    EXPECT_FALSE(f.exists(files::pass));

    // A count with no retired.dat yet, or no count at all: the files are made by the first
    // retirement.
    writeretiredcount(f.path(), 3);
    EXPECT_FALSE(retiredlistopens(f.path(), d));
    EXPECT_TRUE(loadretiredlist(f.path()).columns[0].empty());
    writeretired(f, {listhorse("Zulu")});
    std::filesystem::remove(f / files::retiredcount);
    EXPECT_FALSE(retiredlistopens(f.path(), d));
    EXPECT_TRUE(loadretiredlist(f.path()).columns[0].empty());
    // One message from each of the three refused openings above; the loads between them added
    // none.
    EXPECT_EQ(d.messages.size(), 3u);
    // A retired.dat shorter than its count is damaged.
    writeretired(f, {listhorse("Zulu")});
    writeretiredcount(f.path(), 3);
    // A missing file counts as no retired horses, but a file holding one horse against a count of
    // 3 must throw.
    EXPECT_THROW(loadretiredlist(f.path()), FileError);
}
