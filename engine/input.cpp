#include "engine/input.h"

namespace engine {

void Input::SetPointer(bool down, Vec2 screenPosition) {
  fed_position_ = screenPosition;
  if (down && !down_now_) went_down_ = true;
  if (!down && down_now_) went_up_ = true;
  down_now_ = down;
}

// Each press and each release that was fed shows for exactly one frame, in the order
// fed, even when both came between two frames; what is left over shows next frame.
void Input::Sample() {
  position_ = fed_position_;
  zoom_ = fed_zoom_;
  fed_zoom_ = 0;
  pressed_ = released_ = false;
  if (release_pending_) {
    release_pending_ = false;
    released_ = true;
    held_ = false;
    return;
  }
  if (held_) {
    if (!went_up_) return;
    released_ = true;
    held_ = false;
    went_up_ = false;
    went_down_ = down_now_;  // pressed again after the release: that press shows next frame
    return;
  }
  if (went_down_) {
    pressed_ = true;
    held_ = true;
    release_pending_ = !down_now_;
  }
  went_down_ = went_up_ = false;
}

}  // namespace engine
