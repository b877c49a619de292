/*
 * Holds the generator to fixed sequences, to the bounds of its ranges and to an even spread. The
 * integer Range leaves out its upper end, while RangeInclusive and the float Range may reach it.
 * Seeds are fixed throughout, so the statistical checks repeat the same draws on each run and do
 * not fail by chance now and then.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

using engine::Random;

TEST(Random, SeedGivesTheSameNumbersEverywhere) {
  // Worked out independently from the published generator and seeding definitions.
  struct Case {
    uint64_t seed;
    uint64_t first[3];
  };
  for (auto c : {Case{1, {0xb3f2af6d0fc710c5ull, 0x853b559647364ceaull, 0x92f89756082a4514ull}},
                 Case{0, {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull}},
                 Case{20261223, {0xdb5e6ec9e632c7c1ull, 0x1018fdeaa6b3886eull, 0x989f69e7687b9c45ull}}}) {
    Random random(c.seed);
    for (uint64_t expected : c.first) EXPECT_EQ(random.NextU64(), expected) << c.seed;
  }
}

TEST(Random, IntegerDrawsAreReproducible) {
  Random random(7);
  std::vector<int> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(random.Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{70, 27, 83, 98, 99, 87, 6, 10, 40, 15}));

  // Seeding with 7 again restarts the sequence, so these draws do not depend on the ten above.
  random.Seed(7);
  draws.clear();
  for (int i = 0; i < 10; ++i) draws.push_back(random.RangeInclusive(-5, 5));
  EXPECT_EQ(draws, (std::vector<int>{2, -2, 4, 5, 5, 4, -5, -4, -1, -4}));
}

TEST(Random, ReseedingRestartsTheSequence) {
  Random a(42), b(43);
  const uint64_t first = a.NextU64();
  EXPECT_NE(first, b.NextU64());
  a.NextU64();
  a.Seed(42);
  EXPECT_EQ(a.NextU64(), first);
}

TEST(Random, EmptyOrReversedRangesGiveLo) {
  Random random(3);
  struct Case {
    int lo, hi, half_open, inclusive;
  };
  // In {4, 4} the half-open range is empty while the inclusive one holds just 4; both give 4. In
  // the last case hi - lo would overflow an int.
  for (auto c : {Case{4, 4, 4, 4}, Case{5, 2, 5, 5}, Case{INT_MAX, INT_MIN, INT_MAX, INT_MAX}}) {
    EXPECT_EQ(random.Range(c.lo, c.hi), c.half_open) << c.lo << " " << c.hi;
    EXPECT_EQ(random.RangeInclusive(c.lo, c.hi), c.inclusive) << c.lo << " " << c.hi;
  }
  EXPECT_EQ(random.Range(0, 1), 0);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.Range(3.0f, -1.0f), 3.0f);
}

TEST(Random, IntegerDrawsStayInsideAndReachBothEnds) {
  Random random(11);
  struct Case {
    int lo, hi;
  };
  for (auto c : {Case{0, 2}, Case{-3, 4}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 3, INT_MAX}}) {
    bool sawLo = false, sawTopHalfOpen = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
      const int half = random.Range(c.lo, c.hi);
      ASSERT_GE(half, c.lo);
      ASSERT_LT(half, c.hi);
      sawLo |= half == c.lo;
      // The top of the half-open range is hi - 1: for {0, 2} Range has to reach 1 and
      // RangeInclusive 2. The widest case has eight values, so 2000 draws are plenty to meet both
      // ends.
      sawTopHalfOpen |= half == c.hi - 1;
      const int both = random.RangeInclusive(c.lo, c.hi);
      ASSERT_GE(both, c.lo);
      ASSERT_LE(both, c.hi);
      sawHi |= both == c.hi;
    }
    EXPECT_TRUE(sawLo && sawTopHalfOpen && sawHi) << c.lo << " " << c.hi;
  }
  // The whole int range is one span of 2^32 values; no overflow, both signs appear.
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    const int v = random.RangeInclusive(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, WideSpansAreNotBiasedTowardsLowValues) {
  // A span of 3 * 2^30: reducing 32 random bits modulo it would land in its lowest
  // third half of the time instead of a third.
  Random random(5);
  const int lo = -1610612736, hi = 1610612736;
  // lo + 2^30 is -536870912, a third of the way up. Of the four blocks of 2^30 in 32 bits, a
  // modulo would fold the first and the last onto this third.
  const int lowThirdEnd = lo + (1 << 30);
  int low = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) low += random.Range(lo, hi) < lowThirdEnd;
  EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.02);
}

TEST(Random, SmallRangesAreEvenlyFilled) {
  Random random(9);
  int counts[6] = {};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 6)];
  // 10000 are expected for each value, and 500 either way are allowed.
  for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
}

TEST(Random, FloatDrawsStayInside) {
  Random random(13);
  struct Case {
    float lo, hi;
  };
  for (auto c : {Case{0.0f, 1.0f}, Case{-2.5f, 7.0f}, Case{1e-7f, 2e-7f}, Case{-3.4e38f, 3.4e38f}}) {
    float least = c.hi, most = c.lo;
    for (int i = 0; i < 5000; ++i) {
      const float v = random.Range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    // Spread over the range, not stuck at one end.
    const double width = static_cast<double>(c.hi) - c.lo;
    // Of 5000 even draws about 50 fall into the lowest hundredth.
    EXPECT_LT(least, c.lo + width * 0.01) << c.lo;
    EXPECT_GT(most, c.hi - width * 0.01) << c.hi;
  }
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(Random, AGeneratorRestoredToAnothersStateDrawsWhatThatOneDraws) {
  engine::Random first(42);
  for (int i = 0; i < 10; ++i) first.NextU64();
  // Taken after ten draws, so the restored generator must go on with the eleventh and not start
  // over, and its own seed 7 must no longer matter.
  const engine::Random::State at = first.state();
  engine::Random second(7);
  second.Restore(at);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(second.NextU64(), first.NextU64()) << i;
  const engine::Random::State before = second.state();
  second.Restore({});  // would draw only zeros
  // The all-zero state is refused and the present one kept.
  EXPECT_EQ(second.state(), before);
}
