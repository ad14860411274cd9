/*
 * Covers the text files a race leaves behind and the window that shows them. A race starts a chart
 * file and appends one line per starter as it crosses the line, and each horse has a history file
 * with its name on top and its races below, kept as last season's at the year end. A small
 * transfer file names the day and race to show, and postracecontent follows it to the chart and
 * turns the numbers into display text. One known race, from knownrace, runs through many of the
 * tests: written byte for byte, read back, then shown.
 */
#include "raceday/chartfiles.hpp"
#include "raceday/postrace.hpp"

#include "data/errors.hpp"
#include "data/text.hpp"
#include "data/textio.hpp"
#include "gamefolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace trevalon;
using trevalon::testing::GameFolder;

namespace {

// Race 4 of day 23, three starters, as the race leaves them when each crosses the line.
// The winner crossed in a tick with fifths 2; the runner-up a second later with fifths 0.
struct Starter {
    // Held without padding; the chart and history lines pad it to 20 characters.
    std::string name;
    RaceValues values;
};

// The values run in this order: post, five places, five margins, five times, four lanes. The
// finish has a place, a margin and a time but no lane. A finishing margin carries .22 for each
// fifth of a second: fifths 2 gives .44 and fifths 3 gives .66. The winner has 9999 in front of
// its fraction, as no margin is known when it crosses.
std::vector<Starter> knownrace() {
    std::vector<Starter> s(3);
    s[0].name = "Blue Thunder";
    s[0].values = {3, 2, 1, 1, 1, 1, 1.2, 0, 0, 0, 9999 + 0.44,
                   " 0: 29. 3", " 0: 58. 1", " 1: 25. 4", " 1: 40. 2", " 1: 55. 2", 2, 1, 1, 1};
    s[1].name = "Lady Marmalade";
    s[1].values = {1, 1, 2, 2, 2, 2, 0, 0.75, 1.5, 2.35, 5,
                   " 0: 29. 2", " 0: 58. 2", " 1: 25. 4", " 1: 40. 3", " 1: 56. 0", 1, 2, 2, 3};
    s[2].name = "Ox";
    s[2].values = {10, 3, 3, 3, 3, 3, 12.07, 10, 9.99, 0.22, 10 + 0.66,
                   " 0: 31. 0", " 1: 00. 4", " 1: 27. 1", " 1: 41. 0", " 1: 58. 3", 4, 4, 1, 1};
    return s;
}

// Numbers are written with a sign blank in front and a blank behind, and without a zero before the
// point, while the times are written as they stand. The sum 9999 + 0.44 has to come out as
// 9999.44, without binary rounding digits.
const std::string winnerchart =
    "Blue Thunder        , 3 , 2 , 1 , 1 , 1 , 1 , 1.2 , 0 , 0 , 0 , 9999.44 ,"
    " 0: 29. 3, 0: 58. 1, 1: 25. 4, 1: 40. 2, 1: 55. 2, 2 , 1 , 1 , 1 \r\n";
const std::string runnerupchart =
    "Lady Marmalade      , 1 , 1 , 2 , 2 , 2 , 2 , 0 , .75 , 1.5 , 2.35 , 5 ,"
    " 0: 29. 2, 0: 58. 2, 1: 25. 4, 1: 40. 3, 1: 56. 0, 1 , 2 , 2 , 3 \r\n";
const std::string thirdchart =
    "Ox                  , 10 , 3 , 3 , 3 , 3 , 3 , 12.07 , 10 , 9.99 , .22 , 10.66 ,"
    " 0: 31. 0, 1: 00. 4, 1: 27. 1, 1: 41. 0, 1: 58. 3, 4 , 4 , 1 , 1 \r\n";

// Starting the file must come before the appends, since it clears what an earlier race left under
// the same name. The lines then stand in order of finish.
void runknownrace(const GameFolder& f) {
    std::vector<Starter> s = knownrace();
    startchartfile(f.path(), 23, 4);
    for (const Starter& st : s) appendchartline(f.path(), 23, 4, st.name, st.values);
}

// The text needs at least one character that is not a blank. With blanks alone the search gives
// npos, and substr throws.
std::string stripped(const std::string& t) { return t.substr(t.find_first_not_of(' ')); }

}  // namespace

// The older chart is put there first so that a start which merely appended would leave its text at
// the top.
TEST(ChartFiles, ChartLinesOfAKnownRaceByteForByte) {
    GameFolder f;
    f.write("results 23 4.ddd", "an older season's chart of the same day and race\r\n");
    runknownrace(f);
    EXPECT_EQ(f.read("results 23 4.ddd"), winnerchart + runnerupchart + thirdchart);
}

// Unlike a chart line, a history line opens with the race title and ends with the day and race, so
// it can lead back to its chart. The winner's margin is 5 here and not 9999.44, because by then
// the runner-up has crossed.
TEST(ChartFiles, HistoryLinesCarryTheWinningMarginTitleDayAndRace) {
    GameFolder f;
    std::vector<Starter> s = knownrace();
    s[0].values.finmargin = 5;  // the runner-up's whole margin, set when it crossed
    for (const Starter& st : s) starthistoryfile(f.path(), st.name);
    for (const Starter& st : s) appendhistoryline(f.path(), st.name, "OPEN PACE", st.values, 23, 4);

    EXPECT_EQ(f.read("hseBlue Thunder        .ddd"),
              "Blue Thunder        \r\n"
              "OPEN PACE, 3 , 2 , 1 , 1 , 1 , 1 , 1.2 , 0 , 0 , 0 , 5 ,"
              " 0: 29. 3, 0: 58. 1, 1: 25. 4, 1: 40. 2, 1: 55. 2, 2 , 1 , 1 , 1 , 23 , 4 \r\n");
    EXPECT_EQ(f.read("hseOx                  .ddd"),
              "Ox                  \r\n"
              "OPEN PACE, 10 , 3 , 3 , 3 , 3 , 3 , 12.07 , 10 , 9.99 , .22 , 10.66 ,"
              " 0: 31. 0, 1: 00. 4, 1: 27. 1, 1: 41. 0, 1: 58. 3, 4 , 4 , 1 , 1 , 23 , 4 \r\n");

    // A second race goes below the first.
    appendhistoryline(f.path(), "Ox", "$5000 Claiming", s[2].values, 30, 12);
    // The short name "Ox" finds the file, since the name is padded before the file name is built.
    // The name line on top is not counted among the lines.
    HorseHistory h = readhistory(f.path(), "Ox");
    ASSERT_EQ(h.lines.size(), 2u);
    EXPECT_EQ(h.lines[1].racetitle, "$5000 Claiming");
    EXPECT_EQ(h.lines[1].day, 30);
    EXPECT_EQ(h.lines[1].race, 12);
}

// The blanks in "results 23 4.ddd" are the numbers' sign positions, not separators. A name that is
// already 20 characters long must not be padded again, so both spellings of Ox lead to one file.
TEST(ChartFiles, FileNamesKeepTheSignPositionAndThePaddedName) {
    EXPECT_EQ(chartfilename(23, 4), "results 23 4.ddd");
    EXPECT_EQ(chartfilename(5, 12), "results 5 12.ddd");
    EXPECT_EQ(historyfilename("Ox"), "hseOx                  .ddd");
    EXPECT_EQ(historyfilename("Ox                  "), "hseOx                  .ddd");
    EXPECT_EQ(previoushistoryfilename("Ox"), "preOx                  .ddd");
}

// The only change a round trip may make is to lose the blanks in front of the times: " 0: 29. 3"
// comes back as "0: 29. 3". The expected values are a copy, stripped in the same way before
// comparing.
TEST(ChartFiles, ReadersGiveBackWhatWasWritten) {
    GameFolder f;
    runknownrace(f);
    std::vector<ChartLine> chart = readchartfile(f.path(), 23, 4);
    std::vector<Starter> s = knownrace();
    ASSERT_EQ(chart.size(), s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        RaceValues expected = s[i].values;
        // Texts are read without their leading blanks.
        for (std::string* t : {&expected.fqtime, &expected.sqtime, &expected.tqtime, &expected.strtime, &expected.fintime})
            *t = stripped(*t);
        EXPECT_EQ(chart[i].name, padded(s[i].name, 20));
        EXPECT_EQ(chart[i].values, expected) << "line " << i + 1;
    }

    for (const Starter& st : s) {
        starthistoryfile(f.path(), st.name);
        appendhistoryline(f.path(), st.name, "OPEN PACE", st.values, 23, 4);
    }
    HorseHistory h = readhistory(f.path(), "Lady Marmalade");
    EXPECT_EQ(h.nameline, "Lady Marmalade      ");
    ASSERT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.lines[0].racetitle, "OPEN PACE");
    // The same race read from the history and from the chart must give equal values, though the
    // two lines differ in what surrounds them.
    EXPECT_EQ(h.lines[0].values, chart[1].values);
    EXPECT_EQ(h.lines[0].day, 23);
    EXPECT_EQ(h.lines[0].race, 4);
}

// Posts run from 10 down to 1 while places run from 1 up to 10, so a reader that mixed up the two
// columns would fail. The last margin is 5 * 9 + 0.88 = 45.88.
TEST(ChartFiles, ATenRunnerChartReadsItsPlacesDownTheFileAndAcceptsLfLines) {
    GameFolder f;
    startchartfile(f.path(), 5, 12);
    for (int k = 1; k <= 10; ++k) {
        RaceValues v;
        v.postpos = 11 - k;
        v.finpos = k;
        v.finmargin = k == 1 ? 9999 : 5 * (k - 1) + 0.88;
        appendchartline(f.path(), 5, 12, "Horse " + std::to_string(k), v);
    }
    std::string crlf = f.read("results 5 12.ddd");
    std::string lf;
    for (char c : crlf)
        if (c != '\r') lf += c;
    // The same chart goes back without its carriage returns, so the reader has to accept bare LF
    // line ends as well.
    f.write("results 5 12.ddd", lf);
    std::vector<ChartLine> chart = readchartfile(f.path(), 5, 12);
    ASSERT_EQ(chart.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(chart[k - 1].values.finpos, k);
        EXPECT_EQ(chart[k - 1].values.postpos, 11 - k);
    }
    EXPECT_DOUBLE_EQ(chart[9].values.finmargin, 45.88);
}

// A refusal must name the file, the line and the reason, so that a damaged chart can be found.
// Lines count from 1.
TEST(ChartFiles, MalformedLinesAreRefusedNamingTheFileAndLine) {
    GameFolder f;
    runknownrace(f);
    std::string good = f.read("results 23 4.ddd");
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::string noline = thirdchart.substr(0, thirdchart.rfind(','));
    std::string badpost = thirdchart;
    // The first " 10 " in the line is the post, ahead of the margin that is also 10, so this
    // changes the post alone.
    badpost.replace(badpost.find(" 10 "), 4, " 11 ");
    std::string badlength = runnerupchart;
    badlength.replace(badlength.find(" .75 "), 5, " x.75 ");
    Case cases[] = {
        {"short line", winnerchart + noline + "\r\n", "line 2: the line is short"},
        {"post beyond the field", badpost, "line 1: 11 is outside 0..10"},
        {"non-number length", badlength, "line 1: \" x.75 \" is not a number"},
    };
    for (const Case& c : cases) {
        f.write("results 23 4.ddd", c.bytes);
        try {
            readchartfile(f.path(), 23, 4);
            // Reached only if the reader accepts the damaged line. An exception of another type is
            // not caught here and fails the test too.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "results 23 4.ddd") << c.what;
            EXPECT_EQ(e.reason(), c.reason) << c.what;
        }
    }
    EXPECT_THROW(readchartfile(f.path(), 24, 4), FileError);  // no such chart

    // A history line whose day or race could not name a chart is refused.
    starthistoryfile(f.path(), "Ox");
    // The writer takes day 366 and race 13 without complaint; it is the reader that checks them.
    // Starting the file again between the two makes sure the second refusal is due to the race and
    // not to the earlier line.
    appendhistoryline(f.path(), "Ox", "OPEN PACE", knownrace()[2].values, 366, 4);
    EXPECT_THROW(readhistory(f.path(), "Ox"), FileError);
    starthistoryfile(f.path(), "Ox");
    appendhistoryline(f.path(), "Ox", "OPEN PACE", knownrace()[2].values, 23, 13);
    EXPECT_THROW(readhistory(f.path(), "Ox"), FileError);
}

// Starting a history makes no file for last season, so reading the previous one still fails for a
// new horse.
TEST(HistoryFiles, ANewHorseHasItsNameLineAloneAndAMissingFileIsAnError) {
    GameFolder f;
    starthistoryfile(f.path(), "Cinder Road");
    EXPECT_EQ(f.read("hseCinder Road         .ddd"), "Cinder Road         \r\n");
    HorseHistory h = readhistory(f.path(), "Cinder Road");
    EXPECT_EQ(h.nameline, "Cinder Road         ");
    EXPECT_TRUE(h.lines.empty());
    EXPECT_THROW(readprevioushistory(f.path(), "Cinder Road"), FileError);
}

// Three steps are checked together: the season's file becomes the previous one byte for byte, the
// older previous file is replaced and not added to, and the current file goes back to its name
// line.
TEST(HistoryFiles, TheYearEndKeepsTheSeasonAsLastSeasonsAndStartsAfresh) {
    GameFolder f;
    std::vector<Starter> s = knownrace();
    starthistoryfile(f.path(), "Ox");
    appendhistoryline(f.path(), "Ox", "OPEN PACE", s[2].values, 23, 4);
    appendhistoryline(f.path(), "Ox", "$5000 Claiming", s[2].values, 40, 3);
    const std::string season = f.read("hseOx                  .ddd");
    f.write("preOx                  .ddd", "two seasons ago\r\n");

    keepprevioushistory(f.path(), "Ox");
    EXPECT_EQ(f.read("preOx                  .ddd"), season);
    EXPECT_EQ(f.read("hseOx                  .ddd"), "Ox                  \r\n");
    EXPECT_EQ(readprevioushistory(f.path(), "Ox").lines.size(), 2u);

    // A slot without a history file leaves its previous season alone.
    f.write("preGone                .ddd", "kept\r\n");
    // The missing season must be noticed before last season's file is touched, or the horse would
    // lose the only history it has.
    EXPECT_THROW(keepprevioushistory(f.path(), "Gone"), FileError);
    EXPECT_EQ(f.read("preGone                .ddd"), "kept\r\n");
}

// A horse's name becomes part of a file name, so slashes, backslashes and control characters are
// refused by every function that builds one. The explicit length of 5 keeps the characters from
// the nul onwards; without it the string would end at "nul".
TEST(HistoryFiles, ANameThatCouldLeaveTheGameFolderNamesNoFile) {
    GameFolder f;
    const std::string names[] = {"../../etc/passwd", "a/b", "..\\..\\boot", "tab\there", std::string("nul\0x", 5)};
    const auto before = f.snapshot();
    for (const std::string& n : names) {
        EXPECT_THROW(historyfilename(n), FileError) << n;
        EXPECT_THROW(previoushistoryfilename(n), FileError) << n;
        EXPECT_THROW(starthistoryfile(f.path(), n), FileError) << n;
        EXPECT_THROW(appendhistoryline(f.path(), n, "OPEN PACE", RaceValues{}, 1, 1), FileError) << n;
        EXPECT_THROW(readhistory(f.path(), n), FileError) << n;
        EXPECT_THROW(keepprevioushistory(f.path(), n), FileError) << n;
    }
    // Comparing the whole folder shows that the refusals came before anything was written.
    EXPECT_EQ(f.snapshot(), before);
    // Blanks, apostrophes, hyphens and dots are a horse's name.
    EXPECT_EQ(historyfilename("O'Hara-Jr. ..."), "hseO'Hara-Jr. ...      .ddd");
}

// The file holds two lines, the day and then the race. Days run from 1 to 365 and races from 1 to
// 12, and the bad texts step just outside these or leave out a line or a number.
TEST(ChartSelector, RoundTripAndRefusals) {
    GameFolder f;
    writetransfer(f.path(), 5, 12);
    EXPECT_EQ(f.read("transfer.ddd"), " 5 \r\n 12 \r\n");
    EXPECT_EQ(readtransfer(f.path()), (ChartChoice{5, 12}));
    writetransfer(f.path(), 198, 1);
    EXPECT_EQ(readtransfer(f.path()), (ChartChoice{198, 1}));

    f.write("transfer.ddd", " 40 \n 3 \n");
    EXPECT_EQ(readtransfer(f.path()), (ChartChoice{40, 3}));
    for (const char* bad : {" 0 \r\n 3 \r\n", " 40 \r\n 13 \r\n", " 40 \r\n", "day\r\n 3 \r\n", " 366 \r\n 1 \r\n"}) {
        f.write("transfer.ddd", bad);
        EXPECT_THROW(readtransfer(f.path()), FileError) << bad;
    }
    std::filesystem::remove(f / "transfer.ddd");
    EXPECT_THROW(readtransfer(f.path()), FileError);
}

// Seven significant digits are kept, so 1234567.8 becomes 1234568, and the rounding noise of the
// float sum 5.0f + 0.22f disappears. Both minus zero and 1e-9 print as a plain zero. A blank holds
// the place of a missing minus sign.
TEST(Items, RealNumbersInTheirShortestFormWithASignPosition) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},         {0.44, " .44"},         {-0.5, "-.5"},         {9999 + 0.22, " 9999.22"},
        {5 + 0.22, " 5.22"}, {5.0f + 0.22f, " 5.22"}, {2001, " 2001"},     {-25, "-25"},
        {12.07, " 12.07"}, {-0.0, " 0"},            {1e-9, " 0"},          {0.99999999, " 1"},
        {1234567.8, " 1234568"},
    };
    for (const Case& c : cases) EXPECT_EQ(realnumber(c.value), c.text) << c.value;
    EXPECT_EQ(realitem(0.66), " .66 ");

    // Five items are read in turn from one line. The empty item between the two commas counts as 0
    // and still uses up its place, so 9999.22 is the fourth value.
    ItemReader r(" .44 ,-2.5 ,, 9999.22 , 7 \r\n", "x");
    EXPECT_DOUBLE_EQ(r.real(), 0.44);
    EXPECT_DOUBLE_EQ(r.real(), -2.5);
    EXPECT_DOUBLE_EQ(r.real(), 0);
    EXPECT_DOUBLE_EQ(r.real(), 9999.22);
    EXPECT_DOUBLE_EQ(r.real(), 7);
    // "nan" and "inf" are refused although common number parsers accept them, and so is a number
    // with text after it.
    for (const char* bad : {"abc", "nan", "inf", "1.5x"}) {
        ItemReader b(bad, "x");
        EXPECT_THROW(b.real(), FileError) << bad;
    }
}

// ---- The post-race chart window ----

TEST(PostRace, LengthsLadder) {
    struct Case {
        double x;
        const char* text;
    };
    // Below a quarter the text is "NS". Up to 10, lengths are cut down to the quarter and not
    // rounded: 5.44 gives "5 1/4" and 0.88 gives "3/4". From 10 on only the whole number remains,
    // with a blank in front. Exactly 9999 shows as a blank, while negative values and NaN give an
    // empty text.
    const Case cases[] = {
        {0, "NS"},       {0.22, "NS"},      {0.25, "1/4"},      {0.44, "1/4"},     {0.5, "1/2"},
        {0.66, "1/2"},   {0.75, "3/4"},     {0.88, "3/4"},      {1, "1"},          {1.24, "1"},
        {1.25, "1 1/4"}, {2.5, "2 1/2"},    {5.22, "5"},        {5.44, "5 1/4"},   {7.75, "7 3/4"},
        {9.99, "9 3/4"}, {10, " 10"},       {12.7, " 12"},      {45.88, " 45"},    {9999, " "},
        {9999.44, " 9999"}, {-0.01, ""},    {-3, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lengthstext(c.x), c.text) << c.x;
    // A huge value from a damaged file is still just a number, never undefined behaviour.
    EXPECT_EQ(lengthstext(1e300).substr(0, 2), " 1");
}

// Lanes 0 and 1 get no mark, lane 2 gets one "o", and from lane 3 outwards the mark stays at two.
TEST(PostRace, LaneMarks) {
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, ""}, {2, "o"}, {3, "oo"}, {4, "oo"}, {5, "oo"}, {9, "oo"}};
    for (const auto& [lane, mark] : cases) EXPECT_EQ(lanemark(lane), mark) << lane;
}

// Both files have to be in place: the selector gives day 23, race 4, and that names the chart.
// Each entry joins a place, the lengths text and the lane mark. Ox at the first call is place 3,
// 12.07 lengths, lane 4, which gives " 3 -  12oo".
TEST(PostRace, TheWindowShowsTheChartNamedByTheSelector) {
    GameFolder f;
    runknownrace(f);
    writetransfer(f.path(), 23, 4);
    PostRaceLoad load = postracecontent(f.path());
    ASSERT_TRUE(load.shown()) << load.message;
    const PostRaceContent& c = load.content;
    EXPECT_EQ(c.caption, "Post Race Information");
    EXPECT_EQ(c.Command1, "Exit");
    EXPECT_EQ(c.chartday, 23);
    EXPECT_EQ(c.chartrace, 4);
    using V = std::vector<std::string>;
    // Rows follow the chart's own line order, the order of finish, so row 1 of every list is Blue
    // Thunder even at the first call, where it was second.
    EXPECT_EQ(c.List1, (V{"Blue Thunder        ", "Lady Marmalade      ", "Ox                  "}));
    EXPECT_EQ(c.List2, (V{"3", "1", "10"}));
    // A call's leader shows its place and mark alone.
    EXPECT_EQ(c.List3, (V{" 2 - 1o", " 1 - ", " 3 -  12oo"}));
    EXPECT_EQ(c.List5, (V{" 1 - ", " 2 - 3/4o", " 3 -  10oo"}));
    EXPECT_EQ(c.List7, (V{" 1 - ", " 2 - 1 1/2o", " 3 - 9 3/4"}));
    EXPECT_EQ(c.List9, (V{" 1 - ", " 2 - 2 1/4oo", " 3 - NS"}));
    // The winner's 9999 and fraction shows as a single blank.
    EXPECT_EQ(c.List11, (V{" 1 -  ", " 2 - 5", " 3 -  10"}));
    // The times appear without their leading blank, as the chart reader returns them.
    EXPECT_EQ(c.List13, (V{"0: 29. 3", "0: 29. 2", "0: 31. 0"}));
    EXPECT_EQ(c.List14, (V{"0: 58. 1", "0: 58. 2", "1: 00. 4"}));
    EXPECT_EQ(c.List15, (V{"1: 25. 4", "1: 25. 4", "1: 27. 1"}));
    EXPECT_EQ(c.List16, (V{"1: 40. 2", "1: 40. 3", "1: 41. 0"}));
    EXPECT_EQ(c.List17, (V{"1: 55. 2", "1: 56. 0", "1: 58. 3"}));
}

// Each step supplies one more piece: no selector, then a selector without a chart, then a chart
// without lines. These are ordinary situations and get a message, although readtransfer and
// readchartfile by themselves throw for a missing file.
TEST(PostRace, NoChartToShowIsAMessageForThePlayer) {
    GameFolder f;
    PostRaceLoad none = postracecontent(f.path());
    EXPECT_FALSE(none.shown());
    EXPECT_EQ(none.message, "No race has been chosen to show.");

    writetransfer(f.path(), 23, 4);
    PostRaceLoad missing = postracecontent(f.path());
    EXPECT_EQ(missing.message, "There is no chart on file for Day 23, race 4.");
    // With a message the content stays empty, so no rows of another race are shown beside it.
    EXPECT_TRUE(missing.content.List1.empty());

    startchartfile(f.path(), 23, 4);
    EXPECT_EQ(postracecontent(f.path()).message, "The chart for Day 23, race 4 holds no runners.");

    // A chart that is there but damaged is a file error like any other.
    f.write("results 23 4.ddd", "Blue Thunder        , 3 , two\r\n");
    EXPECT_THROW(postracecontent(f.path()), FileError);
}
