#include "render/frame_clock.h"

#include <algorithm>

namespace render {

int FrameClock::Due(double elapsedSeconds) {
  owed_ = std::min(owed_ + std::max(elapsedSeconds, 0.0), kMaxCatchUpSteps * step_);
  // A hair of slack so 1/60 s measured as 0.0166666 still counts as a whole step.
  int steps = int((owed_ + 1e-9) / step_);
  owed_ = std::max(0.0, owed_ - steps * step_);
  return steps;
}

}  // namespace render
