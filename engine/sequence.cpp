#include "engine/sequence.h"

namespace engine {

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
  if (left <= kFrameTimeTolerance) h.resume();
}

}  // namespace engine
