#pragma once
// The primary pointer (mouse button or first touch), fed by whoever drives the game.
#include "engine/math.h"

namespace engine {

class Input {
 public:
  // Feeding: the window, a test or the bot says where the pointer is and whether it is down.
  void SetPointer(bool down, Vec2 screenPosition);
  void PointerDown(Vec2 p) { SetPointer(true, p); }
  void PointerMove(Vec2 p) { SetPointer(down_now_, p); }
  void PointerUp(Vec2 p) { SetPointer(false, p); }
  // A scroll or pinch: positive steps zoom in, negative out.
  void Zoom(float steps) { fed_zoom_ += steps; }

  // Called once at the start of every frame: turns what was fed into this frame's state.
  // A press and release fed between two frames still give one pressed and one released frame.
  void Sample();

  bool GetMouseButtonDown() const { return pressed_; }  // went down this frame
  bool GetMouseButton() const { return held_; }         // down this frame
  bool GetMouseButtonUp() const { return released_; }   // went up this frame
  Vec2 mousePosition() const { return position_; }
  float zoomSteps() const { return zoom_; }  // zoomed this frame

 private:
  bool down_now_ = false;
  bool went_down_ = false;  // since the last Sample
  bool went_up_ = false;
  Vec2 fed_position_{};
  bool pressed_ = false, held_ = false, released_ = false;
  bool release_pending_ = false;
  Vec2 position_{};
  float fed_zoom_ = 0, zoom_ = 0;
};

}  // namespace engine
