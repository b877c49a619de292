/*
 * Keeps the latest frames in a ring and works out their averages and worst case only when asked.
 */
#include "web/frame_times.h"

#include <algorithm>

namespace web {

// count_ keeps growing, so the 121st frame overwrites slot 0, the oldest.
void FrameTimes::Add(const Frame& frame) { frames_[count_++ % kWindow] = frame; }

FrameTimes::Frame FrameTimes::Average() const {
  const size_t n = count();
  Frame sum;
  double steps = 0;
  for (size_t i = 0; i < n; ++i) {
    sum.stepsMs += frames_[i].stepsMs;
    sum.drawMs += frames_[i].drawMs;
    sum.intervalMs += frames_[i].intervalMs;
    steps += frames_[i].steps;
  }
  if (n == 0) return sum;
  // Adding 0.5 rounds steps to the nearest whole: 150 over 120 frames is 1.25, hence 1.
  return {sum.stepsMs / double(n), sum.drawMs / double(n), sum.intervalMs / double(n), int(steps / double(n) + 0.5)};
}

double FrameTimes::worstWorkMs() const {
  double worst = 0;
  for (size_t i = 0; i < count(); ++i) worst = std::max(worst, frames_[i].stepsMs + frames_[i].drawMs);
  return worst;
}

}  // namespace web
