#pragma once
// Colour helpers shared by the painters.
#include <SDL.h>

#include <algorithm>

#include "engine/math.h"

namespace render {

inline Uint8 ToByte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline SDL_Color ToSdl(engine::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// Darker (f < 1) or lighter (f > 1) with the same alpha.
inline engine::Color Shade(engine::Color c, float f) {
  auto s = [f](float v) { return f <= 1 ? v * f : v + (1 - v) * (f - 1); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}
inline engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Grey of the same brightness: the disabled look.
inline engine::Color Greyed(engine::Color c) {
  float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {0.5f * y + 0.3f, 0.5f * y + 0.3f, 0.5f * y + 0.3f, c.a};
}

}  // namespace render
