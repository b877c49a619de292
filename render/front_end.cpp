#include "render/front_end.h"

#include <cstdio>

#include "engine/frame_loop.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/frame_clock.h"
#include "render/scene_renderer.h"
#include "render/window_session.h"

namespace render {

void RunDueFrames(engine::FrameLoop& loop, const engine::PlaySpeed& pace, int due, const std::function<void()>& step) {
  if (due > 0 && pace.standsStill() && !step) loop.StepPaused();  // the player may still aim and give orders
  for (int steps = pace.StepsFor(due); steps > 0; --steps)
    if (step)
      step();
    else
      loop.Step(engine::kFrameStep);
}

int RunWindow(const WindowOptions& options) {
  // Answered within the first frames.
  GlProbe* probe = options.renderer == RendererChoice::kAuto ? options.probe : nullptr;
  std::optional<FontFile> font = FindChineseFont();
  if (!font) {
    std::fprintf(stderr, "%s\n", kMissingFontMessage);
    return 1;
  }
  std::string error;
  std::unique_ptr<Display> display =
      Display::Open({options.width, options.height, false, "学霸争夺战", options.renderer}, &error);
  if (!display) {
    std::fprintf(stderr, "xueba: %s\n", error.c_str());
    return 1;
  }
  engine::Scene own;
  engine::Scene& scene = options.scene ? *options.scene : own;
  auto renderer = std::make_unique<SceneRenderer>(display->renderer(), *font, options.assetsDir);
  WindowSession session(*display, scene, *renderer);
  session.SetEscapeHandler(options.escape);
  session.SyncScreen();
  scene.playSpeed().offered = true;  // the battle's pause and speed controls step this loop
  if (options.build) options.build(scene);
  engine::FrameLoop loop(scene);
  loop.SetAfterStep(options.afterStep);
  FrameClock clock(engine::kFrameStep);
  const double frequency = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (session.HandleEvents()) {
    if (probe && probe->Ready()) {
      // Real OpenGL draws this window better than the processor does.
      if (probe->answer() && !IsSoftwareRasteriser(*probe->answer())) {
        renderer.reset();  // its textures belong to the renderer that goes
        display->UseAccelerated();
        renderer = std::make_unique<SceneRenderer>(display->renderer(), *font, options.assetsDir);
              session.UseRenderer(*renderer);
      }
      probe = nullptr;
    }
    session.SyncScreen();
    Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = double(now - last) / frequency;
    const int due = clock.Due(elapsed);
    RunDueFrames(loop, scene.playSpeed(), due, options.step);
    last = now;
    {
      ShakenPicture shaken(display->renderer(), options.vibration, elapsed);
      session.DrawFrame();
    }
    // Without vsync (the software renderer) do not spin a core while waiting.
    SDL_Delay(Uint32(clock.UntilNext() * 1000 * 0.5));
  }
  if (options.closing) options.closing();
  return 0;
}

}  // namespace render
