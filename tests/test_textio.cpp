/*
 * Checks the exact bytes of the text items the game files are made of, by writing them through
 * ItemWriter and reading literal strings back through ItemReader. A reader keeps its place between
 * calls, so the expectations in a reading test depend on the order they stand in. Bad input is
 * expected to end in a FileError that carries the name given to the reader.
 */
#include "data/textio.hpp"
#include "data/errors.hpp"

#include <gtest/gtest.h>

using namespace trevalon;

TEST(Items, NumbersCarryTheirSignPositionAndATrailingBlank) {
    EXPECT_EQ(numberitem(0), " 0 ");
    EXPECT_EQ(numberitem(2001), " 2001 ");
    EXPECT_EQ(numberitem(-25), "-25 ");
}

TEST(Items, EveryWriteStatementEndsInCrLf) {
    ItemWriter w;
    w.numberline(1).textline("Fixture Farms").numberline(-25).textline("");
    EXPECT_EQ(w.bytes(), " 1 \r\nFixture Farms\r\n-25 \r\n\r\n");
}

// Several items on one line run together, each number with its two blanks.
TEST(Items, ALineOfSeveralItems) {
    ItemWriter w;
    w.text("#").number(1).text(" in winnings (2yr olds) Yr ").number(2002).endline();
    // Two blanks follow the 1 because the number ends in one and the next text begins with one.
    EXPECT_EQ(w.bytes(), "# 1  in winnings (2yr olds) Yr  2002 \r\n");
}

TEST(Items, ReadingTakesItemsToACommaOrTheLineEnd) {
    ItemReader r(" 7 \r\n  Smith, Sons\r\n-25 \r\n", "test.ddd");
    EXPECT_EQ(r.number(), 7);
    EXPECT_EQ(r.text(), "Smith");  // a text loses its leading blanks and ends at the comma
    EXPECT_EQ(r.text(), "Sons");   // ... so a comma makes it two items
    EXPECT_EQ(r.number(), -25);
    EXPECT_TRUE(r.atend());
}

TEST(Items, LfOnlyLinesReadTheSameAsCrLf) {
    const std::string crlf = " 1 \r\n 2001 \r\nMy Stable\r\nwhole, line\r\n";
    const std::string lf = " 1 \n 2001 \nMy Stable\nwhole, line\n";
    for (const std::string& bytes : {crlf, lf}) {
        ItemReader r(bytes, "x");
        EXPECT_EQ(r.number(), 1);
        EXPECT_EQ(r.number(), 2001);
        EXPECT_EQ(r.text(), "My Stable");
        EXPECT_EQ(r.line(), "whole, line");  // a whole line keeps its comma
        EXPECT_TRUE(r.atend());
    }
    EXPECT_EQ(splitlines(crlf), splitlines(lf));
    // An empty line between two endings is kept, and a last line without an ending still counts.
    EXPECT_EQ(splitlines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Items, ANonNumberOrAShortFileIsAFileErrorNamingTheFile) {
    // A number must fill its line apart from blanks, so " 2001 9 " is refused as a whole, and
    // twenty nines are too large for a 64-bit integer.
    for (const char* bad : {"abc", "12x", "1.5", " 2001 9 ", "99999999999999999999"}) {
        ItemReader r(std::string(bad) + "\r\n", "trevalon.ddd");
        try {
            r.number();
            ADD_FAILURE() << "\"" << bad << "\" read as a number";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "trevalon.ddd");
        }
    }
    ItemReader shortfile(" 1 \r\n", "treva.ddd");
    shortfile.number();
    EXPECT_THROW(shortfile.number(), FileError);
    EXPECT_THROW(ItemReader("", "x").text(), FileError);
    EXPECT_THROW(ItemReader("", "x").line(), FileError);
    // Held to a range.
    EXPECT_THROW(ItemReader(" 2001 \r\n", "x").number(0, 2000), FileError);
    // The upper bound belongs to the range: 2000 passes where 2001 was refused.
    EXPECT_EQ(ItemReader(" 2000 \r\n", "x").number(0, 2000), 2000);
}

TEST(Items, NumberedFileNamesHaveTheSignPosition) {
    EXPECT_EQ(numberedname("day", 5, ".scd"), "day 5.scd");
    EXPECT_EQ(numberedname("sked", 190, ".scd"), "sked 190.scd");
    EXPECT_EQ(numberedname("results", -1, ".ddd"), "results-1.ddd");
    EXPECT_EQ(signednumber(0), " 0");
}
