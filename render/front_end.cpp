#include "render/front_end.h"

#include <cstdio>

#include "engine/frame_loop.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/frame_clock.h"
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
  renderer.SetTextScale(options.textScale);
  WindowSession session(*display, scene, renderer);
  session.SetEscapeHandler(options.escape);
  session.SyncScreen();
  if (options.build) options.build(scene);
  engine::FrameLoop loop(scene);
  FrameClock clock(engine::kFrameStep);
  const double frequency = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (session.HandleEvents()) {
    session.SyncScreen();
    Uint64 now = SDL_GetPerformanceCounter();
    for (int steps = clock.Due(double(now - last) / frequency); steps > 0; --steps) loop.Step(engine::kFrameStep);
    last = now;
    session.DrawFrame();
    // Without vsync (the software fallback) do not spin a core while waiting.
    SDL_Delay(Uint32(clock.UntilNext() * 1000 * 0.5));
  }
  return 0;
}

}  // namespace render
