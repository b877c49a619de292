/*
 * Turns a page size into whole canvas pixels, using one scale for both sides to keep the page's
 * shape.
 */
#include "web/canvas_size.h"

#include <algorithm>
#include <cmath>

namespace web {

engine::ScreenSize CanvasPixels(double pageWidth, double pageHeight, double pixelRatio, bool drawnOnProcessor) {
  pageWidth = std::max(1.0, pageWidth);
  pageHeight = std::max(1.0, pageHeight);
  double scale = std::min(pixelRatio > 0 ? pixelRatio : 1.0, kMaxPixelsPerPoint);
  // For 1600 x 1600 points the limit is sqrt(640000 / 2560000) = 0.5, giving 800 x 800 pixels.
  if (drawnOnProcessor) scale = std::min(scale, std::sqrt(kProcessorDrawnPixels / (pageWidth * pageHeight)));
  return {std::max(1, int(std::floor(pageWidth * scale))), std::max(1, int(std::floor(pageHeight * scale)))};
}

}  // namespace web
