/*
 * Checks that ShortDecimal rounds to two places and drops trailing zeros: 21.875 gives 21.88,
 * 12.504 gives 12.5.
 */
#include <gtest/gtest.h>

#include "app/short_decimal.h"

TEST(ShortDecimal, TwoPlacesAtMostAndNoTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  };
  for (auto c : {Case{21.875, "21.88"}, {90, "90"}, {0.5, "0.5"}, {0.02, "0.02"}, {12.504, "12.5"}, {0, "0"},
                 {1844.0, "1844"}, {-0.5, "-0.5"}, {29.333333, "29.33"}})
    EXPECT_EQ(ShortDecimal(c.value), c.text) << c.value;
}
