/*
 * Checks the profit and loss sheet, which profitsheet builds from a stable record and a year and
 * loadprofitsheet builds from the files of a game folder. The sheet holds finished texts, so the
 * expectations compare strings with dollar sign, thousands commas and two decimals, not numbers.
 * The last test covers the help texts, which are looked up by caption.
 */
#include "stable/profitsheet.hpp"

#include "data/text.hpp"
#include "stablefixture.hpp"

#include <gtest/gtest.h>
#include <limits>

using namespace trevalon;
using trevalon::testing::StableFolder;

TEST(ProfitSheet, SumsTheLedgerWithTwoDecimals) {
    StableFolder f(50, 2004);
    f.editstable([](StableRecord& s) {
        s.name = padded("  Kestmoor Farms", 25);
        s.winnings = 6000;
        s.sales = 2500;
        s.breeding = 1000;
        s.stud = 500;
        s.stablefees = 3000;
        s.maintenance = 1500;
        s.salaries = 2000;
        s.extraexpenses = 1000;
        s.horsepurchases = 2500;
        s.equipmentcost = 500;
        s.rentals = 400;
        s.feedcost = 1100;
        s.transport = 500;
    });
    const ProfitSheet p = loadprofitsheet(f.path());
    // The blanks in front of the stored name must not reach the title.
    EXPECT_EQ(p.lblstable, "Kestmoor Farms Stables Profit/Loss Sheet");
    EXPECT_EQ(p.Label19, "2004");
    // Extra income is not set above, yet its line stays in third place as $0.00, so positions in
    // the array never depend on the amounts.
    EXPECT_EQ(p.income, (std::array<std::string, 5>{"$6,000.00", "$2,500.00", "$0.00", "$1,000.00", "$500.00"}));
    EXPECT_EQ(p.expenses, (std::array<std::string, 10>{"$3,000.00", "$1,500.00", "$0.00", "$2,000.00", "$1,000.00",
                                                       "$2,500.00", "$500.00", "$400.00", "$1,100.00", "$500.00"}));
    EXPECT_EQ(p.lbltotal, "$10,000.00");
    EXPECT_EQ(p.lbltotals, "$12,500.00");
    // 10,000 - 12,500 = -2,500, with the minus sign in front of the dollar sign.
    EXPECT_EQ(p.lblprofit, "-$2,500.00");
}

TEST(ProfitSheet, SumsDoNotOverflowAndANewSeasonShowsZero) {
    StableRecord s;
    s.winnings = s.sales = s.extraincome = s.breeding = s.stud = std::numeric_limits<std::int32_t>::max();
    ProfitSheet p = profitsheet(s, 2001);
    // Five times 2,147,483,647 is beyond 32 bits, so the total has to be added up in a wider type.
    EXPECT_EQ(p.lbltotal, "$10,737,418,235.00");
    EXPECT_EQ(p.lblprofit, "$10,737,418,235.00");
    s = StableRecord{};
    // Two expenses of -2,147,483,648 sum to -4,294,967,296; taken from an income of zero, that
    // becomes a profit.
    s.transport = s.rentals = std::numeric_limits<std::int32_t>::min();
    p = profitsheet(s, 2001);
    EXPECT_EQ(p.lblprofit, "$4,294,967,296.00");

    p = profitsheet(StableRecord{}, 2001);
    for (const auto& v : p.income) EXPECT_EQ(v, "$0.00");
    for (const auto& v : p.expenses) EXPECT_EQ(v, "$0.00");
    EXPECT_EQ(p.lbltotal, "$0.00");
    EXPECT_EQ(p.lbltotals, "$0.00");
    EXPECT_EQ(p.lblprofit, "$0.00");
}

TEST(ProfitSheet, ReadsOnPastMissingFiles) {
    trevalon::testing::GameFolder empty;
    const ProfitSheet p = loadprofitsheet(empty.path());
    EXPECT_EQ(p.lblprofit, "$0.00");
    EXPECT_EQ(p.Label19, "0");
    // Loading only reads: it must not leave new files behind in the empty folder.
    EXPECT_TRUE(empty.snapshot().empty());
}

TEST(ProfitSheet, EveryLineCaptionHasItsHelpAndTheTotalsNone) {
    EXPECT_EQ(sheethelp("Winnings"), "All your horses prize winnings go here (minus trainer and jockey fee's of course!)");
    EXPECT_EQ(sheethelp("Maintenance"), "Maintanence paid for property and buildings show here.");
    EXPECT_EQ(sheethelp("Transportation Costs"),
              "If you don't own a trailer your expenses for transportation will be higher.");
    // Walking the caption tables themselves makes a new or renamed line fail here until its help
    // text follows.
    for (const SheetLine& l : incomelines) EXPECT_FALSE(sheethelp(l.text).empty()) << l.text;
    for (const SheetLine& l : expenselines) EXPECT_FALSE(sheethelp(l.text).empty()) << l.text;
    EXPECT_EQ(sheethelp("Total"), "");
    EXPECT_EQ(sheethelp("PROFIT/LOSS"), "");
}
