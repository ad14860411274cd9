// Money, names the player types, Windows-1252 and the saturating stores.
#include "data/text.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace trevalon;

// Table rows fix the sign ahead of the dollar sign and commas from four digits up: -999 gives
// "-$999" and -2500 gives "-$2,500". Both ends of the 64-bit range are in it because the smallest
// value has no positive counterpart in 64 bits, so a formatter that just flips the sign would
// overflow.
TEST(Money, WholeDollarsAndTwoDecimals) {
    struct Case {
        std::int64_t dollars;
        const char* plain;
        const char* decimals;
    };
    const Case cases[] = {
        {0, "$0", "$0.00"},
        {7, "$7", "$7.00"},
        {999, "$999", "$999.00"},
        {1000, "$1,000", "$1,000.00"},
        {1234, "$1,234", "$1,234.00"},
        {-2500, "-$2,500", "-$2,500.00"},
        {-999, "-$999", "-$999.00"},
        {1000000, "$1,000,000", "$1,000,000.00"},
        {-2147483648LL, "-$2,147,483,648", "-$2,147,483,648.00"},
        {std::numeric_limits<std::int64_t>::max(), "$9,223,372,036,854,775,807", "$9,223,372,036,854,775,807.00"},
        {std::numeric_limits<std::int64_t>::min(), "-$9,223,372,036,854,775,808", "-$9,223,372,036,854,775,808.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatmoney(c.dollars), c.plain) << c.dollars;
        EXPECT_EQ(formatmoney2(c.dollars), c.decimals) << c.dollars;
    }
}

TEST(Money, StoresSaturateIntoTheirFields) {
    // The addition is done in 64 bits, so clamp32 gets 2147483648, one past the field; done in 32
    // bits it would overflow before the call.
    EXPECT_EQ(clamp32(std::int64_t{2147483647} + 1), 2147483647);
    EXPECT_EQ(clamp32(std::int64_t{-2147483648LL} - 5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(clamp32(-25000), -25000);
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
    EXPECT_EQ(clamp16(-1), -1);
    // The low 16 bits of this value are all zero, so a plain narrowing would store 0 where the
    // clamp gives -32768.
    EXPECT_EQ(clamp16(std::numeric_limits<std::int64_t>::min()), -32768);
}

TEST(PlayerNames, RefusedCharacters) {
    const char* refused[] = {
        "Smith, Sons",        // would split a comma-separated item
        "The \"Best\" Stable",  // double quote
        "AC/DC Farms",        // would escape the folder in a per-horse file name
        "Back\\Slash",
        "Tab\tStable",        // control characters
        "Line\nBreak",
        "Bell\x07",
        "Del\x7F",
        "C1 \xC2\x85 control",           // U+0085
        "Kanji \xE6\x97\xA5",            // U+65E5: no Windows-1252 form
        "Emoji \xF0\x9F\x90\x8E",        // U+1F40E
        "Bad \xFF utf-8",                // malformed
        "Overlong \xC0\xAC comma",       // a comma in disguise
        "Surrogate \xED\xA0\x80",        // U+D800
    };
    // A refusal has two halves: no name comes back, and the text saying why is not empty, so the
    // caller has something to show.
    for (const char* name : refused) {
        NameCheck c = checkplayername(name);
        EXPECT_FALSE(c.name.has_value()) << name;
        EXPECT_FALSE(c.refusal.empty()) << name;
    }
}

TEST(PlayerNames, AcceptedNamesComeBackAsWindows1252) {
    // The literal is split before "curie" because a hex escape takes in every hex digit after it,
    // and the c would become part of it.
    NameCheck c = checkplayername("Caf\xC3\xA9 \xC3\x89" "curie \xE2\x82\xAC");  // "Café Écurie €"
    ASSERT_TRUE(c.name.has_value()) << c.refusal;
    EXPECT_EQ(*c.name, "Caf\xE9 \xC9" "curie \x80");
    EXPECT_TRUE(c.refusal.empty());
    // Uncut: the caller cuts to the field's width after conversion.
    NameCheck longname = checkplayername("O'Brien-Smythe Racing Stables Inc.");
    ASSERT_TRUE(longname.name.has_value());
    EXPECT_EQ(longname.name->size(), 34u);
    EXPECT_EQ(padded(*longname.name, 25), "O'Brien-Smythe Racing Sta");
}

TEST(Windows1252, EveryDefinedByteSurvivesTheWayToTheScreenAndBack) {
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        std::string shown = todisplay(one);
        // Windows-1252 gives these five bytes no character. They show as U+FFFD, which doesn't
        // tell them apart, so the way back is not tried for them.
        bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (undefined) {
            EXPECT_EQ(shown, "\xEF\xBF\xBD") << b;
            continue;
        }
        auto back = fromdisplay(shown);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, one) << b;
    }
    // One byte may grow to three in UTF-8: 0x80, the euro sign, becomes E2 82 AC.
    EXPECT_EQ(todisplay("\x80 \xE9"), "\xE2\x82\xAC \xC3\xA9");
    EXPECT_FALSE(fromdisplay("\xE6\x97\xA5").has_value());
}

// Filling and cutting are one operation, so the result has the asked width whatever comes in.
// Names from padded fields are compared trimmed, as the last line does.
TEST(FixedWidth, PaddedAndTrimmed) {
    EXPECT_EQ(padded("Silver Streak", 20), "Silver Streak       ");
    EXPECT_EQ(padded("Much Too Long For The Field", 20), "Much Too Long For Th");
    EXPECT_EQ(padded("", 3), "   ");
    EXPECT_EQ(trimmed("  Silver Streak       "), "Silver Streak");
    EXPECT_EQ(trimmed("     "), "");
    EXPECT_EQ(trimmed(padded("Iron Trot", 20)), trimmed("Iron Trot"));
}
