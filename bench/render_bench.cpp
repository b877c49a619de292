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

// An offscreen software display showing the full-load board; `ready` is false (and the
// benchmark skipped) without a display or a Chinese font.
struct LoadedDisplay {
  LoadedDisplay(benchmark::State& state, int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    display = render::Display::Open({width, height, true}, &error);
    auto font = render::FindChineseFont();
    if (!display || !font) {
      state.SkipWithError(display ? render::kMissingFontMessage : error.c_str());
      return;
    }
    scene.SetScreen(display->DrawableSize());
    camera = &render_bench::BuildLoadScene(scene, 300, 4000);
    renderer = std::make_unique<render::SceneRenderer>(display->renderer(), *font, "assets");
    ready = true;
  }
  void Draw() {
    renderer->Draw(scene);
    SDL_RenderPresent(display->renderer());
  }

  engine::FakeServices services;
  std::unique_ptr<render::Display> display;
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  std::unique_ptr<render::SceneRenderer> renderer;
  bool ready = false;
};

void DrawFullLoad(benchmark::State& state) {
  LoadedDisplay loaded(state, int(state.range(0)), int(state.range(1)));
  if (!loaded.ready) return;
  engine::Scene& scene = loaded.scene;
  render::SceneRenderer& renderer = *loaded.renderer;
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
    loaded.Draw();
  }
  state.counters["ground_redraws"] = double(renderer.groundRedraws());
}
BENCHMARK(DrawFullLoad)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// The closing camera move widens the view every frame: shapes, labels and the ground
// layer are made again at their new sizes. It lasts a third of a second.
void DrawWhileTheViewWidens(benchmark::State& state) {
  LoadedDisplay loaded(state, 1080, 1920);
  if (!loaded.ready) return;
  engine::Camera& camera = *loaded.camera;
  const float start = camera.orthographicSize;
  int frame = 0;
  for (auto _ : state) {
    // 5 units wider over 18 frames, as in a battle: every size is new to the caches.
    camera.orthographicSize = start + 5.0f * float(frame++) / 18.0f;
    loaded.Draw();
  }
}
BENCHMARK(DrawWhileTheViewWidens)->Iterations(18)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
