// The game's small text files, as the game writes them and as it reads them back.
#include "data/errors.hpp"
#include "data/fileio.hpp"
#include "data/gamefiles.hpp"
#include "data/namelists.hpp"
#include "data/statefiles.hpp"
#include "data/textio.hpp"
#include "worldfixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace trevalon;
using fixture::TempFolder;

namespace {

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next read. Binary mode keeps the line ends as given, and an existing file is
// replaced. Tests use this to put down contents the game's own writers would not produce.
void writebytes(const fs::path& p, const std::string& b) { std::ofstream(p, std::ios::binary) << b; }

// The last line gets its CR LF too, so the result compares equal to a whole file and not just to
// its joined lines.
std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const auto& l : ls) out += l + "\r\n";
    return out;
}

SeasonState newgamestate() { return SeasonState{1, 2001, "Fixture Farms", 860, 200, 100, 400, 98, 180, 212}; }

// Passes when the call throws a FileError that names the given file. A call that returns normally
// is recorded as a failure without stopping the test, so a loop over bad values reports each of
// them; `what` tells which one it was. An exception of another type is not caught here and fails
// the test.
template <class F>
void expectfileerror(F&& f, const std::string& file, const std::string& what) {
    try {
        f();
        ADD_FAILURE() << what << ": no error";
    } catch (const FileError& e) {
        // The name compared is the bare file name, without the folder, since the temporary
        // folder's path differs from run to run.
        EXPECT_EQ(e.file(), file) << what;
    }
}

}  // namespace

// Numbers are written with a blank on either side and the name with none, so the comparison is
// made on the raw bytes before the file is read back.
TEST(StateFile, ANewGameWritesItsTenLines) {
    TempFolder dir;
    writestatefile(dir.path(), newgamestate());
    EXPECT_EQ(readwholefile(dir.path() / "trevalon.ddd"),
              lines({" 1 ", " 2001 ", "Fixture Farms", " 860 ", " 200 ", " 100 ", " 400 ", " 98 ", " 180 ", " 212 "}));
    EXPECT_EQ(readstatefile(dir.path()), newgamestate());
    // The folder's listing would also show a temporary file left over from the write.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"trevalon.ddd"});
}

// Numbers without blanks around them and lines ending in a bare LF are accepted as well. The name
// is longer than the 25 bytes used for a stable name elsewhere in the tests, and comes back uncut.
// Checking the drivers, four lines further on, shows that the lines after it still fall into their
// own fields.
TEST(StateFile, ReadsLfOnlyAndKeepsALongNameWhole) {
    TempFolder dir;
    writebytes(dir.path() / "trevalon.ddd",
               "1\n2001\nThe Longest Stable Name Ever Typed\n860\n200\n100\n400\n0\n0\n0\n");
    SeasonState s = readstatefile(dir.path());
    EXPECT_EQ(s.stablename, "The Longest Stable Name Ever Typed");
    EXPECT_EQ(s.numdrivers, 400);
}

// Every count sizes a record load and the day picks the day's files: a damaged value is
// refused at the read, before anything is indexed by it.
TEST(StateFile, ValuesOutsideWhatTheGameHoldsAreFileErrors) {
    TempFolder dir;
    struct Case {
        const char* what;
        int line;  // 1-based line to replace
        const char* value;
    };
    const std::vector<Case> cases = {
        {"day 0", 1, " 0 "},          {"day 200", 1, " 200 "},     {"2001 horses", 4, " 2001 "},
        {"negative horses", 4, "-1 "}, {"201 trainers", 5, " 201 "}, {"101 stables", 6, " 101 "},
        {"401 drivers", 7, " 401 "},  {"negative counter", 10, "-3 "}, {"not a number", 2, "MMI"},
        {"year 2000", 2, " 2000 "},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh set of good lines, so the replaced line is the one thing
        // wrong with the file.
        std::vector<std::string> ls = {" 1 ", " 2001 ", "Fixture Farms", " 860 ", " 200 ",
                                       " 100 ", " 400 ", " 0 ",    " 0 ",           " 0 "};
        ls[static_cast<std::size_t>(c.line - 1)] = c.value;
        std::string b;
        for (const auto& l : ls) b += l + "\r\n";
        writebytes(dir.path() / "trevalon.ddd", b);
        expectfileerror([&] { readstatefile(dir.path()); }, "trevalon.ddd", c.what);
    }
    // The limits themselves are fine.
    writebytes(dir.path() / "trevalon.ddd",
               lines({" 199 ", " 2001 ", "X", " 2000 ", " 200 ", " 100 ", " 400 ", " 0 ", " 0 ", " 0 "}));
    EXPECT_EQ(readstatefile(dir.path()).numhorses, 2000);
    // A missing file and one that stops after four of its ten lines end in the same kind of error
    // as a bad value, so a caller has one exception to handle.
    fs::remove(dir.path() / "trevalon.ddd");
    expectfileerror([&] { readstatefile(dir.path()); }, "trevalon.ddd", "missing");
    writebytes(dir.path() / "trevalon.ddd", lines({" 1 ", " 2001 ", "X", " 860 "}));
    expectfileerror([&] { readstatefile(dir.path()); }, "trevalon.ddd", "short");
}

TEST(StateFile, AReadOnLoadKeepsTheLinesBeforeAFailure) {
    TempFolder dir;
    writebytes(dir.path() / "trevalon.ddd", lines({" 5 ", " 2003 ", "Fixture Farms", " 860 ", " 200 "}));
    // This form of the read fills the caller's own state line by line. The file has five lines, so
    // the read fails at the sixth, the stables, with the first five fields already set; code that
    // catches the error must expect such a half-filled state.
    SeasonState s;
    s.numstables = 77;  // what a failed step would have set keeps its value
    EXPECT_THROW(readstatefile(dir.path(), s), FileError);
    EXPECT_EQ(s.theday, 5);
    EXPECT_EQ(s.theyear, 2003);
    EXPECT_EQ(s.stablename, "Fixture Farms");
    EXPECT_EQ(s.numtrainers, 200);
    EXPECT_EQ(s.numstables, 77);

    writebytes(dir.path() / "sked 7.scd", lines({" 12 ", " 13 ", "oops"}));
    Entries e{};
    EXPECT_THROW(readentries(dir.path(), 7, e), FileError);
    EXPECT_EQ(e[0][0], 12);
    EXPECT_EQ(e[0][1], 13);
    EXPECT_EQ(e[0][2], 0);

    // One code of twelve is there, so the first slot is set and the second keeps the 0 it had
    // before the call.
    writebytes(dir.path() / "day 7.scd", lines({" 999 "}));
    RaceCard card{};
    EXPECT_THROW(readracecard(dir.path(), 7, card), FileError);
    EXPECT_EQ(card[0], 999);
    EXPECT_EQ(card[1], 0);
}

// A comma in line 3 would be read as two items and shift every later line; the file would
// then never read again. Such a name is refused before the old file is touched, and a file
// that has one anyway is an error, not a game with its counts one line off.
TEST(StateFile, AStableNameWithACommaNeverReachesTheFile) {
    TempFolder dir;
    writestatefile(dir.path(), newgamestate());
    for (const char* name : {"Smith, Sons", "Two\r\nLines", "Line\nFeed"}) {
        SeasonState s = newgamestate();
        s.stablename = name;
        // The error names the state file even though the name was refused before anything was
        // written to it.
        expectfileerror([&] { writestatefile(dir.path(), s); }, "trevalon.ddd", name);
    }
    EXPECT_EQ(readstatefile(dir.path()), newgamestate());
    EXPECT_EQ(dir.files(), std::vector<std::string>{"trevalon.ddd"});

    // The writer refuses such a name, so the file has to be put down as raw bytes to try the
    // reader's side.
    writebytes(dir.path() / "trevalon.ddd",
               lines({" 1 ", " 2001 ", "Smith, Sons", " 860 ", " 200 ", " 100 ", " 400 ", " 0 ", " 0 ", " 0 "}));
    expectfileerror([&] { readstatefile(dir.path()); }, "trevalon.ddd", "comma in the file");
}

// Both limits are tried from the outside, 2001 and -1. Those files are written raw, so it is the
// read that is seen to refuse them.
TEST(RetiredCount, OneNumberHeldToTheCapacity) {
    TempFolder dir;
    writeretiredcount(dir.path(), 0);
    EXPECT_EQ(readwholefile(dir.path() / "treva.ddd"), " 0 \r\n");
    writeretiredcount(dir.path(), 37);
    EXPECT_EQ(readretiredcount(dir.path()), 37);
    writebytes(dir.path() / "treva.ddd", " 2001 \r\n");
    expectfileerror([&] { readretiredcount(dir.path()); }, "treva.ddd", "2001 retired");
    writebytes(dir.path() / "treva.ddd", "-1\r\n");
    expectfileerror([&] { readretiredcount(dir.path()); }, "treva.ddd", "negative");
}

// The day goes into the name without leading zeros, after one blank. The name is made from the
// number alone: 365 is past 199, the last day a state file may hold, and still gets one.
TEST(DayFiles, NamesOfTheDaysFiles) {
    EXPECT_EQ(racecardname(5), "day 5.scd");
    EXPECT_EQ(entryname(5), "sked 5.scd");
    EXPECT_EQ(entryname(190), "sked 190.scd");
    EXPECT_EQ(racecardname(365), "day 365.scd");
    EXPECT_EQ(invitelistname(38), "invite 38.ddd");
    EXPECT_EQ(serieslistname(191), "series 191.ddd");
}

TEST(DayFiles, ADarkDaysCardHas24LinesAndReadsAsTwelve999) {
    TempFolder dir;
    std::vector<int> dark(12, 999);
    // Twelve more codes follow the twelve 999s, which makes the 24 lines. The reader takes the
    // first twelve, so none of these codes shows up in the card it returns.
    for (int c : {1, 2, 3, 101, 102, 103, 4, 5, 6, 104, 105, 106}) dark.push_back(c);
    writeracecard(dir.path(), 6, dark);
    std::string b = readwholefile(dir.path() / "day 6.scd");
    EXPECT_EQ(splitlines(b).size(), 24u);
    // Twelve characters cover the first line with its CR LF, 7 in all, and the 5 of the second
    // without it.
    EXPECT_EQ(b.substr(0, 12), " 999 \r\n 999 ");
    RaceCard card = readracecard(dir.path(), 6);
    for (int code : card) EXPECT_EQ(code, 999);
}

TEST(DayFiles, ARaceCardOfTwelveCodesReadsBackInSlotOrder) {
    TempFolder dir;
    // All twelve codes differ, so two slots swapped on the way out or back would show.
    std::vector<int> codes = {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106};
    writeracecard(dir.path(), 5, codes);
    RaceCard card = readracecard(dir.path(), 5);
    EXPECT_EQ(std::vector<int>(card.begin(), card.end()), codes);
    // A card of any other length would read wrong later: refused, nothing written.
    expectfileerror([&] { writeracecard(dir.path(), 8, std::vector<int>(11, 1)); }, "day 8.scd", "11 codes");
    // The refusal comes before the file is created; otherwise a later read of day 8 would find a
    // damaged card instead of none.
    EXPECT_FALSE(fileexists(dir.path() / "day 8.scd"));
    expectfileerror([&] { readracecard(dir.path(), 9); }, "day 9.scd", "missing card");
}

TEST(DayFiles, AFreshEntryFileHolds120Zeros) {
    TempFolder dir;
    writeentries(dir.path(), 190, Entries{});
    std::string expected;
    // Twelve slots of ten posts make the 120 lines, and 0 stands in an empty post.
    for (int i = 0; i < 120; ++i) expected += " 0 \r\n";
    EXPECT_EQ(readwholefile(dir.path() / "sked 190.scd"), expected);
    EXPECT_EQ(readentries(dir.path(), 190), Entries{});
}

TEST(DayFiles, EntriesRunSlotBySlotPostByPost) {
    TempFolder dir;
    Entries e{};
    e[0][0] = 17;   // slot 1, post 1: line 1
    e[0][9] = 860;  // slot 1, post 10: line 10
    e[1][0] = 3;    // slot 2, post 1: line 11
    e[11][9] = 2000;
    writeentries(dir.path(), 2, e);
    auto ls = splitlines(readwholefile(dir.path() / "sked 2.scd"));
    // A shorter file must stop the test here, since the checks below index up to 119.
    ASSERT_EQ(ls.size(), 120u);
    EXPECT_EQ(ls[0], " 17 ");
    EXPECT_EQ(ls[9], " 860 ");
    EXPECT_EQ(ls[10], " 3 ");
    EXPECT_EQ(ls[119], " 2000 ");
    EXPECT_EQ(readentries(dir.path(), 2), e);
    // Held to the horses the caller has loaded, and never past the capacity.
    expectfileerror([&] { readentries(dir.path(), 2, 860); }, "sked 2.scd", "past numhorses");
    e[5][5] = -1;
    writeentries(dir.path(), 3, e);
    expectfileerror([&] { readentries(dir.path(), 3); }, "sked 3.scd", "negative horse");
    writebytes(dir.path() / "sked 4.scd", lines({" 1 ", " 2 "}));
    expectfileerror([&] { readentries(dir.path(), 4); }, "sked 4.scd", "short");
}

TEST(DayFiles, InvitationAndSeriesLists) {
    TempFolder dir;
    std::vector<int> invite = {5, 9, 12, 0, 0, 0, 0, 0, 0, 0};
    // Places not filled are written as 0, and the list reads back with them, at its full length of
    // ten.
    writenumberlist(dir.path() / invitelistname(38), invite);
    EXPECT_EQ(readnumberlist(dir.path() / invitelistname(38), 10), invite);
    std::vector<int> series(50);
    // The values run from 800 to 849, so each place holds a different number and a shifted read
    // would show.
    for (int i = 0; i < 50; ++i) series[static_cast<std::size_t>(i)] = 800 + i;
    writenumberlist(dir.path() / serieslistname(191), series);
    // The caller says how many numbers it wants, and a longer file is no error: 20 of the 50 lines
    // give 800 to 819. Asking for 51 is refused as a short file.
    EXPECT_EQ(readnumberlist(dir.path() / serieslistname(191), 20), std::vector<int>(series.begin(), series.begin() + 20));
    EXPECT_EQ(readnumberlist(dir.path() / serieslistname(191), 50), series);
    expectfileerror([&] { readnumberlist(dir.path() / serieslistname(191), 51); }, "series 191.ddd", "short");
    // With 820 as the highest horse allowed, the list breaks the limit at its 22nd line, which
    // holds 821.
    expectfileerror([&] { readnumberlist(dir.path() / serieslistname(191), 50, 820); }, "series 191.ddd", "past numhorses");
}

TEST(RecordBook, ANewGamesTwelveLines) {
    TempFolder dir;
    // A RecordBook made with no values already holds what a new game starts from, so these twelve
    // lines, six for each gait, come straight from the type's defaults.
    writerecordbook(dir.path(), RecordBook{});
    EXPECT_EQ(readwholefile(dir.path() / "records.out"),
              lines({"None", " 280 ", " 0 ", " 0 ", " 0 ", "Race", "None", " 280 ", " 0 ", " 0 ", " 0 ", "Race"}));
    EXPECT_EQ(readrecordbook(dir.path()), RecordBook{});
}

TEST(RecordBook, ARecordReadsBackAndACommaIsRefused) {
    TempFolder dir;
    RecordBook b;
    // The blanks that pad this name must survive the way to the file and back, since the books are
    // compared whole below.
    b.pacer = {"Silver Streak       ", 115, 2, 38, 2003, "Classic Series Final"};
    b.trotter = {"Iron Trot", 121, 0, 5, 2002, "$20000 Claiming Trot"};
    writerecordbook(dir.path(), b);
    RecordBook back = readrecordbook(dir.path());
    EXPECT_EQ(back, b);
    // The bad title is put into a copy, so `b` remains the book the file is expected to hold after
    // the refusal.
    RecordBook bad = b;
    bad.trotter.race = "Open, Trot";
    expectfileerror([&] { writerecordbook(dir.path(), bad); }, "records.out", "comma in a title");
    EXPECT_EQ(readrecordbook(dir.path()), b);
}

TEST(Honours, HeaderThenPairsOfLinesReadBackPerHorse) {
    TempFolder dir;
    writehonoursheader(dir.path());
    EXPECT_EQ(readwholefile(dir.path() / "horseinfo.hif"), "HIF\r\n");

    // ItemWriter puts a blank on either side of a number. The text after the 1 starts with a blank
    // of its own, which is why the expected line has two in "# 1  in winnings" and again before
    // 2002.
    ItemWriter line;
    line.text("#").number(1).text(" in winnings (2yr olds) Yr ").number(2002);
    appendhonour(dir.path(), "Silver Streak       ", line.bytes());
    // The name is passed unpadded but stands in the file filled to 20 characters, so both ways of
    // passing a name give the same name line.
    appendhonour(dir.path(), "Iron Trot", "Qualified for pacing series- 2002");
    appendhonour(dir.path(), "Silver Streak       ", "Won the Final, by a nose");
    EXPECT_EQ(readwholefile(dir.path() / "horseinfo.hif"),
              lines({"HIF", "Silver Streak       ", "# 1  in winnings (2yr olds) Yr  2002 ", "Iron Trot           ",
                     "Qualified for pacing series- 2002", "Silver Streak       ", "Won the Final, by a nose"}));

    // Found by the trimmed name; the honour line is read whole, comma and all.
    EXPECT_EQ(readhonours(dir.path(), "Silver Streak"),
              (std::vector<std::string>{"# 1  in winnings (2yr olds) Yr  2002 ", "Won the Final, by a nose"}));
    EXPECT_EQ(readhonours(dir.path(), "Iron Trot           "),
              std::vector<std::string>{"Qualified for pacing series- 2002"});
    // A horse without honours gets an empty list, not an error; a missing file is an error, so the
    // two cases can be told apart.
    EXPECT_TRUE(readhonours(dir.path(), "Nobody").empty());
    fs::remove(dir.path() / "horseinfo.hif");
    expectfileerror([&] { readhonours(dir.path(), "Iron Trot"); }, "horseinfo.hif", "missing");
}

TEST(Newspaper, HeaderItemsAndDeletion) {
    TempFolder dir;
    // Writing the header starts the paper afresh: the title, then a blank line, then whatever is
    // appended.
    writepaperheader(dir.path(), newgamepaperheader);
    appendnews(dir.path(), "Day # 5  Silver Streak won, paying $4.20");
    // Trailing blanks of a padded name stay in the line, both in the file and when it is read
    // back.
    appendpaperline(dir.path(), "The foal was named Little Streak       ");
    EXPECT_EQ(readwholefile(dir.path() / "paper.out"),
              lines({"Trevalon Raceway News!", "", "Day # 5  Silver Streak won, paying $4.20",
                     "The foal was named Little Streak       "}));
    EXPECT_EQ(readpaperlines(dir.path()),
              (std::vector<std::string>{"Trevalon Raceway News!", "", "Day # 5  Silver Streak won, paying $4.20",
                                        "The foal was named Little Streak       "}));
    // Writing a header over a full paper is how its news is deleted. Nothing of the earlier items
    // is left, and the next item follows the new header's blank line.
    writepaperheader(dir.path(), deletednewsheader);
    appendnews(dir.path(), "Later news");
    EXPECT_EQ(readpaperlines(dir.path()), (std::vector<std::string>{"Trevalon Raceway News", "", "Later news"}));
}

// A switch is a one-line file holding a number, and the same pair of functions serves both of
// them, told apart by path. A missing switch file is an error and doesn't count as 0.
TEST(SwitchFiles, AutoAdvanceAuctionFlagAndMoney) {
    TempFolder dir;
    writeswitch(dir.path() / files::autoadvance, 0);
    writeswitch(dir.path() / files::auctionover, 1);
    EXPECT_EQ(readwholefile(dir.path() / "autoadvance.out"), " 0 \r\n");
    EXPECT_EQ(readswitch(dir.path() / files::autoadvance), 0);
    EXPECT_EQ(readswitch(dir.path() / files::auctionover), 1);
    expectfileerror([&] { readswitch(dir.path() / "nothing.out"); }, "nothing.out", "missing");

    writemoneyfile(dir.path());
    std::string expected;
    // The money file is the same line a hundred times over, so its contents depend on nothing but
    // the folder it is written to.
    for (int i = 0; i < 100; ++i) expected += " 10000000 \r\n";
    EXPECT_EQ(readwholefile(dir.path() / "mon.dat"), expected);
    EXPECT_EQ(readmoneyfile(dir.path()), std::vector<std::int64_t>(100, 10000000));
}

TEST(NameLists, TheFirstNamesOneALine) {
    TempFolder dir;
    // LF and CR LF are mixed on purpose: "Bo Baker" must come back without a stray CR. Three of
    // the four names are asked for, and the fourth is left unread.
    writebytes(dir.path() / "tname.txt", "Ann Archer\nBo Baker\r\nCy Cole\nDi Dunn\n");
    EXPECT_EQ(readnamelist(dir.path() / "tname.txt", 3), (std::vector<std::string>{"Ann Archer", "Bo Baker", "Cy Cole"}));
    expectfileerror([&] { readnamelist(dir.path() / "tname.txt", 5); }, "tname.txt", "short list");
    expectfileerror([&] { readnamelist(dir.path() / "sname.txt", 1); }, "sname.txt", "missing list");
}

// The new game asks this before it overwrites anything: every list there, and each of the
// names the game will take from it a real name.
TEST(NameLists, CheckedTheWayTheyAreRead) {
    TempFolder dir;
    // Writes `count` numbered names, with the one at `blankat` left as an empty line. Counting
    // starts at 1, so 0 leaves no name blank.
    auto writelist = [&](const NameListInfo& info, int count, int blankat) {
        std::string b;
        for (int i = 1; i <= count; ++i) b += (i == blankat ? std::string() : "Name " + std::to_string(i)) + "\n";
        writebytes(dir.path() / info.file, b);
    };
    // Exactly as many names as needed, not one more, must be enough for each list.
    for (const auto& info : namelistinfo()) writelist(info, info.needed, 0);
    // An empty answer means the lists will do; otherwise the text names the list and what is wrong
    // with it.
    EXPECT_EQ(checknamelists(dir.path()), "");

    const NameListInfo& fh = namelistinfo()[1];
    writelist(fh, fh.needed + 5, 300);  // long enough by lines, but one of the names taken is blank
    EXPECT_EQ(checknamelists(dir.path()), "fhname.txt: name 300 is empty.");
    // One name too few. Just the file's name is looked for in the answer, so the wording around it
    // may change without breaking the test.
    writelist(fh, fh.needed - 1, 0);
    EXPECT_NE(checknamelists(dir.path()).find("fhname.txt"), std::string::npos);
    // The list is made whole again first, so that the missing driver.txt is the one thing left to
    // report.
    writelist(fh, fh.needed, 0);
    fs::remove(dir.path() / "driver.txt");
    EXPECT_EQ(checknamelists(dir.path()), "driver.txt: the name list is missing.");
}

TEST(TextFiles, EveryRewriteLeavesOnlyTheFileItself) {
    TempFolder dir;
    writestatefile(dir.path(), newgamestate());
    // The second write goes over an existing file, which the other writes here don't do.
    writestatefile(dir.path(), newgamestate());
    writeretiredcount(dir.path(), 0);
    writeracecard(dir.path(), 1, std::vector<int>(12, 1));
    writeentries(dir.path(), 1, Entries{});
    writerecordbook(dir.path(), RecordBook{});
    writehonoursheader(dir.path());
    writepaperheader(dir.path(), newgamepaperheader);
    writeswitch(dir.path() / files::autoadvance, 0);
    writemoneyfile(dir.path());
    // Nine files for ten writes, as the state file was written twice. The whole listing is
    // compared, so a new file written above needs its name added here.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"autoadvance.out", "day 1.scd", "horseinfo.hif", "mon.dat",
                                                     "paper.out", "records.out", "sked 1.scd", "treva.ddd",
                                                     "trevalon.ddd"}));
}
