// Cost of endless mode: the between-layer panel's refresh and the science screen's
// opening on a real save file, and twenty layers played through the endless screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/device_services.h"
#include "app/endless_run.h"
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "modes/endless_mode.h"
#include "modes/endless_science.h"
#include "scene/game_progress.h"
#include "scene/game_scene.h"
#include "tests/temp_folder.h"

namespace {

// The game's scene over a SQLite save holding a run at layer 12.
struct EndlessOnASave {
  EndlessOnASave() {
    engine::Services withStore = engine::Services::Get();
    withStore.store = store.get();
    engine::Services::Install(withStore);
    for (auto [key, value] : {std::pair{"levelInfo", 10}, {"endlesslevel", 12}, {"endlessenergy", 340},
                              {"ScienceLevel1", 4}, {"ScienceLevel4", 9}, {"StudyPoint", 900}})
      store->Set(key, value);
    BuildGameScene(scene);
  }
  engine::FakeServices services{XUEBA_ASSETS_DATA_DIR};
  TempFolder temp;
  engine::StreamLog log;
  std::unique_ptr<engine::SqliteKvStore> store = engine::SqliteKvStore::Open(temp / "progress.db", log);
  GameProgress progress;
  ProgressScope progressActive{progress};
  engine::Scene scene;
  engine::FrameLoop loop{scene};
};

void BM_EndlessPanelRefresh(benchmark::State& state) {
  EndlessOnASave game;
  engine::SceneActivation battle(game.scene);
  EndlessMode& endless = *SpData::GetInstance().GetEndlessMode();
  for (auto _ : state) endless.UpdateInterfaceMessag();
}
BENCHMARK(BM_EndlessPanelRefresh)->Unit(benchmark::kMicrosecond);

void BM_ScienceScreenOpening(benchmark::State& state) {
  EndlessOnASave game;
  engine::SceneActivation battle(game.scene);
  EndlessScience& science = *game.scene.FindDeep("sciencepanel")->GetComponent<EndlessScience>();
  for (auto _ : state) {
    science.ComeScienve();
    state.PauseTiming();
    game.loop.Step();  // the old items go at the frame's end
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScienceScreenOpening)->Unit(benchmark::kMicrosecond);

void BM_TwentyEndlessLayers(benchmark::State& state) {
  AnalyticsEnabled() = false;
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(RunEndless({20, false, "greedy", 1, XUEBA_ASSETS_DATA_DIR, 1200}, nullptr, out));
  }
}
BENCHMARK(BM_TwentyEndlessLayers)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
