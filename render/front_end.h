#pragma once
// The game in a window: builds the scene, then runs the fixed 1/60 s frame loop and draws
// until the window closes. The store writes through, so closing loses nothing.
#include <functional>
#include <string>

#include "engine/scene.h"
#include "render/escape_key.h"

namespace render {

struct WindowOptions {
  std::function<void(engine::Scene&)> build;  // fills the fresh scene (start screen, board)
  EscapeHandler escape;                       // what Esc and the back button do
  std::string assetsDir;                      // pictures and sounds beside the binary
  int width = 540;
  int height = 960;
  float textScale = 1;  // board labels: 1 normal, more for large text
};

// Returns the process exit code: 0 after the window closed, 1 when no window or no
// Chinese font could be had (the reason goes to stderr).
int RunWindow(const WindowOptions& options);

}  // namespace render
