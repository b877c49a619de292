// One drawn frame at full load (300 forts and tiles, 4000 soldiers), offscreen with the
// software renderer, at the default window size and at full-HD portrait.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/feedback_overlay.h"
#include "bench/render_load_scene.h"
#include "engine/services.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/scene_renderer.h"
#include "render/token_art.h"

namespace {

// An offscreen software display showing the full-load board, or another board drawn into
// the `shared` display of another; `ready` is false (and the benchmark skipped) without a
// display or a Chinese font.
struct LoadedDisplay {
  LoadedDisplay(benchmark::State& state, int width, int height, int playerSkin = -1,
                render::Display* shared = nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    if (!shared) owned = render::Display::Open({width, height, true}, &error);
    display = shared ? shared : owned.get();
    auto font = render::FindChineseFont();
    if (!display || !font) {
      state.SkipWithError(display ? render::kMissingFontMessage : error.c_str());
      return;
    }
    scene.SetScreen(display->DrawableSize());
    camera = &render_bench::BuildLoadScene(scene, 300, 4000, 15, playerSkin);
    renderer = std::make_unique<render::SceneRenderer>(display->renderer(), *font, "assets");
    ready = true;
  }
  void Draw() {
    renderer->Draw(scene);
    SDL_RenderPresent(display->renderer());
  }

  engine::FakeServices services;
  std::unique_ptr<render::Display> owned;
  render::Display* display = nullptr;
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  std::unique_ptr<render::SceneRenderer> renderer;
  bool ready = false;
};

// Soldiers move every frame, as in a battle; the ground stays.
void MoveSoldiers(const std::vector<engine::GameObject*>& objects, int tick) {
  for (engine::GameObject* o : objects)
    if (o->name() == "Soldier") {
      engine::Vec3 p = o->localPosition();
      o->SetLocalPosition({p.x + ((tick & 1) ? 0.01f : -0.01f), p.y, p.z});
    }
}

void DrawFullLoad(benchmark::State& state) {
  LoadedDisplay loaded(state, int(state.range(0)), int(state.range(1)));
  if (!loaded.ready) return;
  engine::Scene& scene = loaded.scene;
  render::SceneRenderer& renderer = *loaded.renderer;
  renderer.Draw(scene);  // the first frame fills the caches and the ground layer
  auto soldiers = scene.root().children();
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    MoveSoldiers(soldiers, tick);
    loaded.Draw();
  }
  state.counters["ground_redraws"] = double(renderer.groundRedraws());
}
BENCHMARK(DrawFullLoad)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// The full-HD full-load drawing with the game's canvas: 0 as a battle mostly shows it, 1
// with ten score pops rising and the fort information panel shown, 2 the panel alone.
struct FeedbackDrawing {
  FeedbackDrawing(benchmark::State& state, int shown, render::Display* shared = nullptr)
      : loaded(state, 1080, 1920, -1, shared) {
    if (!loaded.ready) return;
    pops = render_bench::AddFeedbackOverlay(loaded.scene, shown >= 1, shown == 2 ? 0 : 10);
    loaded.renderer->Draw(loaded.scene);
    soldiers = loaded.scene.root().children();
  }
  void Draw(int tick) {
    MoveSoldiers(soldiers, tick);
    for (engine::RectTransform* pop : pops) pop->anchoredPosition.y += (tick % 60) ? -6.0f : 354.0f;
    loaded.Draw();
  }

  LoadedDisplay loaded;
  std::vector<engine::RectTransform*> pops;
  std::vector<engine::GameObject*> soldiers;
};

void DrawFullLoadWithFeedback(benchmark::State& state) {
  FeedbackDrawing drawing(state, int(state.range(0)));
  if (!drawing.loaded.ready) return;
  int tick = 0;
  for (auto _ : state) drawing.Draw(++tick);
  state.counters["pops"] = double(drawing.pops.size());
  state.counters["panel_pictures"] = double(drawing.loaded.renderer->panelInsidesMade());
}
BENCHMARK(DrawFullLoadWithFeedback)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The three drawings above in turn, frame by frame, into one window: what the shared
// machine does meanwhile falls on all three alike. The counters are each one's ms per frame
// and what the pops and the panel add, in per cent of the plain drawing.
void DrawFullLoadWithFeedbackSideBySide(benchmark::State& state) {
  // Held aside, not drawn: the first board built in a process drew some 10 % slower than
  // the boards built after it, whichever drawing it was.
  FeedbackDrawing first(state, 0);
  if (!first.loaded.ready) return;
  std::unique_ptr<FeedbackDrawing> drawings[3];
  double seconds[3] = {};
  for (int shown = 0; shown < 3; ++shown) {
    drawings[shown] = std::make_unique<FeedbackDrawing>(state, shown, first.loaded.display);
    if (!drawings[shown]->loaded.ready) return;
  }
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    for (int k = 0; k < 3; ++k) {
      const int shown = (k + tick) % 3;  // each comes first in turn
      const auto start = std::chrono::steady_clock::now();
      drawings[shown]->Draw(tick);
      seconds[shown] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  const double frames = double(state.iterations());
  if (frames < 1) return;
  state.counters["plain_ms"] = 1000 * seconds[0] / frames;
  state.counters["pops_and_panel_ms"] = 1000 * seconds[1] / frames;
  state.counters["panel_ms"] = 1000 * seconds[2] / frames;
  state.counters["pops_and_panel_pct"] = 100 * (seconds[1] / seconds[0] - 1);
  state.counters["panel_pct"] = 100 * (seconds[2] / seconds[0] - 1);
}
BENCHMARK(DrawFullLoadWithFeedbackSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime();

// 4000 of the player's soldiers at full-HD portrait, wearing skin 0 (the ball with the
// camp's coat) or a skin drawn as its own picture: each skin is one cached texture.
void DrawPlayerSoldiersInSkin(benchmark::State& state) {
  LoadedDisplay loaded(state, 1080, 1920, int(state.range(0)));
  if (!loaded.ready) return;
  loaded.renderer->Draw(loaded.scene);
  auto soldiers = loaded.scene.root().children();
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    MoveSoldiers(soldiers, tick);
    loaded.Draw();
  }
}
BENCHMARK(DrawPlayerSoldiersInSkin)->ArgName("skin")->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The paper behind the start screen fills the window: painted before the first frame.
void RasteriseWindowPanel(benchmark::State& state) {
  render::Token paper;
  paper.shape = render::TokenShape::Panel;
  paper.width = int(state.range(0));
  paper.height = int(state.range(1));
  paper.fill = {0.99f, 0.97f, 0.91f, 1};
  for (auto _ : state) benchmark::DoNotOptimize(render::RasteriseToken(paper));
}
BENCHMARK(RasteriseWindowPanel)->Args({519, 922})->Unit(benchmark::kMillisecond);

// SDL's floor on equal terms, as the reference program draws it: an offscreen software
// window without an emulated window texture, cleared, 300 blended 96-pixel squares and
// `sprites` 16-pixel ones (seeded 1) moving a pixel a frame, then shown. A drawn frame of
// the game is held against this, both run in one process.
void SdlFloor(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1)), sprites = int(state.range(2));
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto display = render::Display::Open({w, h, true}, &error);
  if (!display) {
    state.SkipWithError(error.c_str());
    return;
  }
  SDL_Renderer* r = display->renderer();
  const auto square = [r](int side, Uint32 rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, rgba);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
  };
  SDL_Texture* sprite = square(16, 0xff3080ff);
  SDL_Texture* fort = square(96, 0xff20c040);
  std::mt19937 g(1);
  std::vector<SDL_FRect> pos(static_cast<size_t>(sprites));
  for (auto& p : pos) p = {float(g() % unsigned(w)), float(g() % unsigned(h)), 16, 16};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 240, 236, 220, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 300; ++i) {
      SDL_Rect d{(i * 97) % w, (i * 61) % h, 96, 96};
      SDL_RenderCopy(r, fort, nullptr, &d);
    }
    for (auto& p : pos) {
      p.x = std::fmod(p.x + 1, float(w));
      SDL_RenderCopyF(r, sprite, nullptr, &p);
    }
    SDL_RenderPresent(r);
  }
  SDL_DestroyTexture(sprite);
  SDL_DestroyTexture(fort);
}
BENCHMARK(SdlFloor)->Args({540, 960, 4000})->Args({1080, 1920, 4000})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
