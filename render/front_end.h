#pragma once
// The game in a window: builds the scene, then runs the fixed 1/60 s frame loop and draws
// until the window closes. Each frame's store sets are committed when its update ends, so
// closing loses nothing.
#include <functional>
#include <string>

#include "engine/frame_loop.h"
#include "engine/play_speed.h"
#include "engine/scene.h"
#include "render/display.h"
#include "render/escape_key.h"
#include "render/gl_probe.h"
#include "render/window_vibration.h"

namespace render {

struct WindowOptions {
  std::function<void(engine::Scene&)> build;  // fills the fresh scene (start screen, board)
  EscapeHandler escape;                       // what Esc and the back button do
  std::string assetsDir;                      // pictures and sounds beside the binary
  int width = 540;
  int height = 960;
  RendererChoice renderer = RendererChoice::kAuto;
  // kAuto: the OpenGL probe under way; without one the window stays software-drawn.
  GlProbe* probe = nullptr;
  // A scene someone else owns and steps (a replayed battle): drawn and fed the pointer
  // here, stepped by `step` once per due frame instead of this window's own loop.
  engine::Scene* scene = nullptr;
  std::function<void()> step;
  std::function<void()> afterStep;  // at the end of every frame the loop steps (not paused ones)
  std::function<void()> closing;    // once the window has closed, while the scene still stands
  WindowVibration* vibration = nullptr;  // its shakes move the drawn picture
};

// Runs the frames due now at the battle's pace: `step` once each, or else the loop's own
// step; a battle that stands still is still aimed at and given orders.
void RunDueFrames(engine::FrameLoop& loop, const engine::PlaySpeed& pace, int due, const std::function<void()>& step);

// Returns the process exit code: 0 after the window closed, 1 when no window or no
// Chinese font could be had (the reason goes to stderr).
int RunWindow(const WindowOptions& options);

}  // namespace render
