#include "app/window_size.h"

#include <gtest/gtest.h>

TEST(WindowSize, PortraitAboutTwoThirdsOfTheDisplayAndNeverSmallerThanTheBoardNeedsWhereItFits) {
  struct Case {
    int displayWidth, displayHeight, width, height;
  };
  for (const Case& c : {Case{3840, 2160, 810, 1440},  // two thirds of a tall display
                        Case{2560, 1440, 540, 960},   // exactly two thirds
                        Case{1920, 1080, 540, 960},   // two thirds would be 720: 960 still fits
                        Case{1366, 768, 389, 691},    // a small display: most of it
                        Case{720, 1280, 540, 960},    // a phone-shaped display
                        Case{400, 2000, 400, 711},    // a narrow one fits by its width
                        Case{0, 0, 540, 960}}) {      // no display known
    const WindowSize size = DefaultWindowSize(c.displayWidth, c.displayHeight);
    EXPECT_EQ(size.width, c.width) << c.displayWidth << "x" << c.displayHeight;
    EXPECT_EQ(size.height, c.height) << c.displayWidth << "x" << c.displayHeight;
  }
}
