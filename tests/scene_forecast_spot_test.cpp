// The forecast's spot beside its arrow: below the middle while that is free, else the
// nearest free spot on the screen, never over a label.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/forecast_spot.h"

namespace {

constexpr engine::Vec2 kHalf{30, 30};
constexpr engine::Vec2 kScreenHalf{540, 960};

TEST(ForecastSpot, BelowTheMiddleWhileThatIsFree) {
  const engine::Vec2 spot = ForecastSpot({-200, 0}, {200, 0}, kHalf, {}, kScreenHalf);
  EXPECT_EQ(spot, (engine::Vec2{0, 56}));
}

TEST(ForecastSpot, TheNearestFreeSpotWhenLabelsStandBesideTheMiddle) {
  struct Case {
    std::vector<SpotBox> taken;
  };
  for (const Case& c : {Case{{{{0, 56}, {40, 40}}}},                              // one label below the middle
                        Case{{{{0, 0}, {200, 120}}}},                              // a block of labels round it
                        Case{{{{-100, 60}, {60, 60}}, {{100, 60}, {60, 60}}, {{0, 56}, {40, 30}}}}}) {
    const engine::Vec2 spot = ForecastSpot({-200, 0}, {200, 0}, kHalf, c.taken, kScreenHalf);
    for (const SpotBox& label : c.taken) EXPECT_FALSE((SpotBox{spot, kHalf}.Overlaps(label))) << spot.x << "," << spot.y;
    EXPECT_LT(std::hypot(spot.x, spot.y), 300) << "close to the arrow";
  }
}

TEST(ForecastSpot, StaysOnTheScreenAndFallsBackBelowTheMiddleWhenNothingIsFree) {
  // The middle near the bottom edge: the spot below it would leave the screen.
  const engine::Vec2 low = ForecastSpot({-100, 930}, {100, 930}, kHalf, {}, kScreenHalf);
  EXPECT_LE(low.y + kHalf.y, kScreenHalf.y);
  const std::vector<SpotBox> everything{{{0, 0}, kScreenHalf}};
  EXPECT_EQ(ForecastSpot({-200, 0}, {200, 0}, kHalf, everything, kScreenHalf), (engine::Vec2{0, 56}));
}

}  // namespace
