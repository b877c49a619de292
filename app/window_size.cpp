#include "app/window_size.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kShareOfHeight = 2.0f / 3.0f;
constexpr float kMostOfHeight = 0.9f;  // room left for the window's frame and a panel
constexpr int kAspectWidth = 9, kAspectHeight = 16;

}  // namespace

WindowSize DefaultWindowSize(int displayWidth, int displayHeight) {
  const WindowSize fallback;
  if (displayWidth <= 0 || displayHeight <= 0) return fallback;
  const float most = kMostOfHeight * float(displayHeight);
  float height = std::max(kShareOfHeight * float(displayHeight), std::min(float(fallback.height), most));
  // A display wider than tall fits by height; a narrow one by width.
  height = std::min(height, float(displayWidth) * kAspectHeight / kAspectWidth);
  const int h = int(std::lround(height));
  return {int(std::lround(float(h) * kAspectWidth / kAspectHeight)), h};
}
