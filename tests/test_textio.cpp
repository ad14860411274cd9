#include "data/textio.hpp"
#include "data/errors.hpp"

#include <gtest/gtest.h>

using namespace trevalon;

TEST(Items, NumbersCarryTheirSignPositionAndATrailingBlank) {
    EXPECT_EQ(numberitem(0), " 0 ");
    EXPECT_EQ(numberitem(2001), " 2001 ");
    EXPECT_EQ(numberitem(-25), "-25 ");
}
