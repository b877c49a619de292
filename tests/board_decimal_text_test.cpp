/*
 * Checks the conversion between text and float in both directions, with tables of accepted,
 * refused and written forms.
 */
#include "board/decimal_text.h"

#include <gtest/gtest.h>

namespace {

// A sign and a dot with digits on just one side are accepted; exponents, spaces, commas and a
// 16-digit number are refused.
TEST(DecimalText, ParsesPlainDecimalsOnly) {
  struct Case { const char* text; bool ok; float value; };
  for (auto c : {Case{"12", true, 12}, {"-0.5", true, -0.5f}, {"+3.", true, 3}, {"2.35", true, 2.35f}, {".5", true, 0.5f},
                 {"0", true, 0}, {"", false, 0}, {".", false, 0}, {"-", false, 0}, {"1e3", false, 0}, {"inf", false, 0},
                 {"nan", false, 0}, {"1,5", false, 0}, {" 1", false, 0}, {"1.2.3", false, 0}, {"1234567890123456", false, 0}}) {
    const auto parsed = ParseDecimal(c.text);
    EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
    // Refused rows carry a filler 0 that is not compared.
    if (parsed) {
      EXPECT_FLOAT_EQ(*parsed, c.value) << c.text;
    }
  }
}

// Negative zero loses its sign, 1e7 is written without an exponent, and 2.35f / 6 needs eight
// digits.
TEST(DecimalText, WritesTheShortestTextThatReadsBack) {
  struct Case { float value; const char* text; };
  for (auto c : {Case{2.5f, "2.5"}, {0.7f, "0.7"}, {-0.5f, "-0.5"}, {60, "60"}, {0, "0"}, {2.6f, "2.6"}, {0.05f, "0.05"},
                 {-0.0f, "0"}, {1e7f, "10000000"}, {2.35f / 6, "0.39166665"}})
    EXPECT_EQ(ShortestDecimal(c.value), c.text) << c.value;
}

}  // namespace
