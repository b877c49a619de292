#pragma once
// The vibration of the game in a window: a short rumble where a haptic device (a phone's
// motor, a game pad) exists; without one the drawn picture shakes by a few pixels for a
// tenth of a second, so the player still feels a fort being taken.
#include <SDL.h>

#include "engine/services.h"

namespace render {

class WindowVibration : public engine::Vibration {
 public:
  static constexpr double kShakeSeconds = 0.1;
  static constexpr int kShakePixels = 6;  // the largest offset of the picture
  static constexpr Uint32 kRumbleMs = 100;
  static constexpr float kRumbleStrength = 0.5f;

  // Opens the first haptic device that can rumble; `useHaptic` false keeps to the shake.
  explicit WindowVibration(bool useHaptic = true);
  ~WindowVibration() override;
  WindowVibration(const WindowVibration&) = delete;
  WindowVibration& operator=(const WindowVibration&) = delete;

  void Vibrate() override;
  bool rumbles() const { return haptic_ != nullptr; }
  // Where the picture drawn `elapsed` seconds after the previous one sits: {0, 0} at rest,
  // a few pixels this way and that while a shake lasts.
  SDL_Point NextOffset(double elapsed);

 private:
  SDL_Haptic* haptic_ = nullptr;
  bool hapticStarted_ = false;
  double left_ = 0;  // seconds of shake still to draw
  int drawn_ = 0;    // pictures of this shake drawn so far
};

// Draws the pictures of its lifetime at the vibration's offset: a frame of the window is
// shaken as a whole, board and interface alike; the strip it uncovers shows the clear colour.
class ShakenPicture {
 public:
  ShakenPicture(SDL_Renderer* renderer, WindowVibration* vibration, double elapsed);
  ~ShakenPicture();
  ShakenPicture(const ShakenPicture&) = delete;
  ShakenPicture& operator=(const ShakenPicture&) = delete;

 private:
  SDL_Renderer* renderer_;
  bool moved_ = false;
};

}  // namespace render
