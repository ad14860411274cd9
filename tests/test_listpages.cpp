/*
 * Pins down how a list is paged forty rows at a time and how repeated sorts combine, with no
 * window or game folder needed.
 */
#include "records/listpages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace trevalon;

TEST(ListPages, NextFortyRunsThroughThePagesThenTheLastFortyThenTheFirst) {
    struct Case {
        int count;
        std::vector<std::pair<int, int>> pages;  // first page, then one a "Next 40"
    };
    // With 95 rows a third full page would run to 120, so it backs up to 56..95, and the next call
    // wraps to row 1. No rows give 1..0, an empty range.
    const Case cases[] = {
        {200, {{1, 40}, {41, 80}, {81, 120}, {121, 160}, {161, 200}, {1, 40}}},
        {95, {{1, 40}, {41, 80}, {56, 95}, {1, 40}}},
        {40, {{1, 40}, {1, 40}}},
        {25, {{1, 25}, {1, 25}, {1, 25}}},
        {0, {{1, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        ListPages p;
        p.count = c.count;
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            if (i > 0) p.next();
            EXPECT_EQ(std::make_pair(p.first(), p.last()), c.pages[i]) << c.count << " rows, page " << i;
        }
    }
}

TEST(ListPages, EqualKeysKeepTheOrderThePreviousSortLeft) {
    struct Row {
        int id;
        int wins;
        std::string name;
    };
    // Row 0 is a placeholder: with 0 wins it would sort last if it took part. By name the ids run
    // 2, 3, 4, 1.
    std::vector<Row> rows{{0, 0, ""}, {1, 2, "Cc"}, {2, 5, "Aa"}, {3, 2, "Aa"}, {4, 5, "Bb"}};
    exchangesort(rows, [](const Row& a, const Row& b) { return a.name < b.name; });
    exchangesort(rows, [](const Row& a, const Row& b) { return a.wins > b.wins; });
    std::vector<int> ids;
    for (std::size_t i = 1; i < rows.size(); ++i) ids.push_back(rows[i].id);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(rows[0].id, 0);
}
