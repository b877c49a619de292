#include "render/front_end.h"

#include <cstdio>

#include "engine/frame_loop.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/scene_renderer.h"
#include "render/window_session.h"

namespace render {

int RunWindow(const WindowOptions& options) {
  std::optional<FontFile> font = FindChineseFont();
  if (!font) {
    std::fprintf(stderr, "%s\n", kMissingFontMessage);
    return 1;
  }
  std::string error;
  std::unique_ptr<Display> display = Display::Open({options.width, options.height}, &error);
  if (!display) {
    std::fprintf(stderr, "xueba: %s\n", error.c_str());
    return 1;
  }
  engine::Scene scene;
  SceneRenderer renderer(display->renderer(), *font, options.assetsDir);
  WindowSession session(*display, scene, renderer);
  session.SyncScreen();
  if (options.build) options.build(scene);
  engine::FrameLoop loop(scene);
  // The game always steps 1/60 s; the wall clock only decides how many steps are due.
  const double frequency = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double due = 0;
  while (session.HandleEvents()) {
    session.SyncScreen();
    Uint64 now = SDL_GetPerformanceCounter();
    due += double(now - last) / frequency;
    last = now;
    // After a stall (a dragged window, a breakpoint) catch up a little, not all of it.
    if (due > 5 * engine::kFrameStep) due = 5 * engine::kFrameStep;
    while (due >= engine::kFrameStep) {
      loop.Step(engine::kFrameStep);
      due -= engine::kFrameStep;
    }
    session.DrawFrame();
    // Without vsync (software fallback) do not spin a core.
    if (due < engine::kFrameStep) SDL_Delay(Uint32((engine::kFrameStep - due) * 1000 * 0.5));
  }
  return 0;
}

}  // namespace render
