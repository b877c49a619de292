/*
 * Checks where a drag arrow ends when it is aimed at a fort.
 */
#include <gtest/gtest.h>

#include "units/drag_arrows.h"

namespace {

TEST(DragArrows, AnArrowAimedAtAFortStopsHalfACellShortOfItsMiddle) {
  struct Case {
    engine::Vec3 start, fort, end;
  };
  // From the origin to (3, 4) is 5 cells, so 4.5 remain: (2.7, 3.6). The last drag is about 0.42
  // long, under half a cell.
  for (const Case& c : {Case{{0, 0, 0}, {3, 0.5f, 4}, {2.7f, 0.5f, 3.6f}},  // along the drag, at the fort's height
                        Case{{2, 0, 2}, {2, 0, 7}, {2, 0, 6.5f}},
                        Case{{5, 0, 1}, {1, 0, 1}, {1.5f, 0, 1}},
                        Case{{0, 0, 0}, {0.3f, 0, 0.3f}, {0.3f, 0, 0.3f}}}) {  // too close to shorten
    const engine::Vec3 end = DragArrows::AimPoint(c.start, c.fort);
    EXPECT_NEAR(end.x, c.end.x, 1e-5f);
    EXPECT_NEAR(end.y, c.end.y, 1e-5f);
    EXPECT_NEAR(end.z, c.end.z, 1e-5f);
  }
}

}  // namespace
