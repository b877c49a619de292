// One drawn frame at full load (300 forts and tiles, 4000 soldiers), offscreen with the
// software renderer, at the default window size and at full-HD portrait.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/render_load_scene.h"
#include "engine/services.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/scene_renderer.h"

namespace {

void DrawFullLoad(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const int width = int(state.range(0)), height = int(state.range(1));
  engine::FakeServices services;
  std::string error;
  auto display = render::Display::Open({width, height, true}, &error);
  auto font = render::FindChineseFont();
  if (!display || !font) {
    state.SkipWithError(display ? render::kMissingFontMessage : error.c_str());
    return;
  }
  engine::Scene scene;
  scene.SetScreen(display->DrawableSize());
  render_bench::BuildLoadScene(scene, 300, 4000);
  render::SceneRenderer renderer(display->renderer(), *font, "assets");
  renderer.Draw(scene);  // the first frame fills the caches and the ground layer
  auto soldiers = scene.root().children();
  int tick = 0;
  for (auto _ : state) {
    // Soldiers move every frame, as in a battle; the ground stays.
    ++tick;
    for (engine::GameObject* o : soldiers)
      if (o->name() == "Soldier") {
        engine::Vec3 p = o->localPosition();
        o->SetLocalPosition({p.x + ((tick & 1) ? 0.01f : -0.01f), p.y, p.z});
      }
    renderer.Draw(scene);
    SDL_RenderPresent(display->renderer());
  }
  state.counters["ground_redraws"] = double(renderer.groundRedraws());
}
BENCHMARK(DrawFullLoad)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// The closing camera move widens the view every frame: shapes, labels and the ground
// layer are made again at their new sizes. It lasts a third of a second.
void DrawWhileTheViewWidens(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::FakeServices services;
  std::string error;
  auto display = render::Display::Open({1080, 1920, true}, &error);
  auto font = render::FindChineseFont();
  if (!display || !font) {
    state.SkipWithError(display ? render::kMissingFontMessage : error.c_str());
    return;
  }
  engine::Scene scene;
  scene.SetScreen(display->DrawableSize());
  engine::Camera& camera = render_bench::BuildLoadScene(scene, 300, 4000);
  render::SceneRenderer renderer(display->renderer(), *font, "assets");
  const float start = camera.orthographicSize;
  int frame = 0;
  for (auto _ : state) {
    // 5 units wider over 18 frames, as in a battle: every size is new to the caches.
    camera.orthographicSize = start + 5.0f * float(frame++) / 18.0f;
    renderer.Draw(scene);
    SDL_RenderPresent(display->renderer());
  }
}
BENCHMARK(DrawWhileTheViewWidens)->Iterations(18)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
