#include "render/window_vibration.h"

#include <algorithm>

namespace render {

WindowVibration::WindowVibration(bool useHaptic) {
  if (!useHaptic || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  hapticStarted_ = true;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (device && SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      haptic_ = device;
    } else if (device) {
      SDL_HapticClose(device);
    }
  }
}

WindowVibration::~WindowVibration() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (hapticStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void WindowVibration::Vibrate() {
  // A rumble that fails (the pad was unplugged) is felt as a shake instead.
  if (haptic_ && SDL_HapticRumblePlay(haptic_, kRumbleStrength, kRumbleMs) == 0) return;
  left_ = kShakeSeconds;
  drawn_ = 0;
}

SDL_Point WindowVibration::NextOffset(double elapsed) {
  if (left_ <= 0) return {0, 0};
  // The first picture after the pulse always moves; later ones until the tenth is over.
  if (drawn_ > 0) left_ -= std::max(0.0, elapsed);
  if (left_ <= 0) return {0, 0};
  const int side = drawn_++ % 2 == 0 ? 1 : -1;
  // Smaller as the shake dies away, never less than a pixel.
  const int pixels = std::max(1, int(kShakePixels * left_ / kShakeSeconds + 0.5));
  return {side * pixels, -side * (pixels / 2)};
}

ShakenPicture::ShakenPicture(SDL_Renderer* renderer, WindowVibration* vibration, double elapsed) : renderer_(renderer) {
  if (!vibration) return;
  const SDL_Point offset = vibration->NextOffset(elapsed);
  if (offset.x == 0 && offset.y == 0) return;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Whatever is drawn now lands moved; a ground layer drawn meanwhile into a texture of
  // its own gets this viewport back when the drawing returns to the window.
  const SDL_Rect moved{offset.x, offset.y, width, height};
  SDL_RenderSetViewport(renderer_, &moved);
  moved_ = true;
}

ShakenPicture::~ShakenPicture() {
  if (moved_) SDL_RenderSetViewport(renderer_, nullptr);
}

}  // namespace render
