// The page's canvas: the page's shape at the screen's density, at most two pixels a point
// on a graphics card and at most kProcessorDrawnPixels where the browser draws on the
// processor.
#include <gtest/gtest.h>

#include "web/canvas_size.h"

TEST(CanvasPixels, TheDensityIsCappedAndAProcessorDrawnCanvasKeepsToItsBudget) {
  struct Case {
    double width, height, ratio;
    bool processor;
    int pixelsWide, pixelsHigh;
  };
  for (const Case& c : {Case{390, 844, 3, true, 543, 1176},     // a phone, no graphics card: the budget
                        Case{390, 844, 3, false, 780, 1688},    // a phone's graphics card: two pixels a point
                        Case{390, 844, 1.5, false, 585, 1266},  // below the cap: the screen's own density
                        Case{390, 844, 1, true, 390, 844},      // within the budget: as the page
                        Case{360, 640, 2, true, 600, 1066},
                        Case{1920, 1080, 1, true, 1066, 600},   // a large desktop page shrinks to the budget
                        Case{1920, 1080, 1, false, 1920, 1080},
                        Case{0, 0, 0, true, 1, 1}}) {            // a page not laid out yet
    const engine::ScreenSize size = web::CanvasPixels(c.width, c.height, c.ratio, c.processor);
    EXPECT_EQ(size.width, c.pixelsWide) << c.width << "x" << c.height << " at " << c.ratio;
    EXPECT_EQ(size.height, c.pixelsHigh) << c.width << "x" << c.height << " at " << c.ratio;
    if (c.processor) {
      EXPECT_LE(double(size.width) * size.height, web::kProcessorDrawnPixels);
    }
  }
}
