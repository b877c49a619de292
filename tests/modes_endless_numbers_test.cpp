/*
 * Checks the arithmetic of endless mode against small tables of inputs and exact results.
 */
#include <gtest/gtest.h>

#include "modes/endless_numbers.h"

TEST(EndlessNumbers, RewardPerLayerInSinglePrecision) {
  struct Case { int s1, reward; };
  // Ten percent a step would make 210 at 11; the expected 209 pins a single-precision product that
  // falls just short and is cut.
  for (auto c : {Case{0, 100}, {1, 110}, {11, 209}, {50, 600}}) EXPECT_EQ(RewardPerLayer(c.s1), c.reward) << c.s1;
}

TEST(EndlessNumbers, PurchasePriceFallsWithScienceFour) {
  struct Case { int s4, price; };
  // The prices fit 100 / (1 + s4 / 10) cut to a whole number: 3 gives 76.9, so 76.
  for (auto c : {Case{0, 100}, {1, 90}, {2, 83}, {3, 76}, {4, 71}, {5, 66}, {10, 50}, {50, 16}})
    EXPECT_EQ(PurchasePrice(c.s4), c.price) << c.s4;
}

TEST(EndlessNumbers, EachLevelAddsOneToAStep) {
  for (int level = 0; level <= 50; ++level) EXPECT_EQ(UpgradeStep(level), 5 + level) << level;
}

TEST(EndlessNumbers, HundredthsReadInTheirShortestForm) {
  struct Case { int value; const char* text; };
  for (auto c : {Case{250, "2.5"}, {300, "3"}, {9090, "90.9"}, {100000, "1000"}, {0, "0"}, {255, "2.55"}})
    EXPECT_EQ(Hundredths(c.value), c.text) << c.value;
}
