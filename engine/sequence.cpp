#include "engine/sequence.h"

namespace engine {

namespace {
// Frame times summed in floating point miss an exact total by a hair; a microsecond
// of slack keeps Wait(0.2) at 1/60 s at exactly 12 frames.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

void Sequence::Begin() {
  if (done()) return;
  // Through a copy of the handle: the body may move this Sequence while it runs.
  auto h = handle_;
  h.resume();
}

void Sequence::Advance(double dt) {
  if (done()) return;
  auto h = handle_;
  double& left = h.promise().wait_left;
  left -= dt;
  if (left <= kWaitTolerance) h.resume();
}

}  // namespace engine
