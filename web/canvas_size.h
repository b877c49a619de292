#pragma once
// How many pixels the page's canvas draws. The page's size in CSS points times the
// screen's density would be 1170x2532 on a phone at density 3: nine times the pixels of
// its page, drawn and composed every frame. A graphics card gets at most two pixels a
// point, finer than a phone's screen shows at arm's length; a browser that draws on the
// processor gets at most kProcessorDrawnPixels, as many as 540x1185, whatever its size.
#include "engine/scene.h"

namespace web {

constexpr double kMaxPixelsPerPoint = 2;
constexpr double kProcessorDrawnPixels = 640000;

// pageWidth x pageHeight in CSS points, pixelRatio device pixels a point.
engine::ScreenSize CanvasPixels(double pageWidth, double pageHeight, double pixelRatio, bool drawnOnProcessor);

}  // namespace web
