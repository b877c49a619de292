#pragma once
// The player's text size for the board's labels: normal or large. The settings panel sets
// it, a window's renderer reads it every frame, so a change shows at once.
namespace engine {

struct TextSize {
  static constexpr float kLargeScale = 1.25f;
  bool large = false;
  float scale() const { return large ? kLargeScale : 1.0f; }
};

}  // namespace engine
