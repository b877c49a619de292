// Cost of the menus: rebuilding the level list of a chapter (thirty entries from the
// template, the old ones removed at the frame's end), and a whole campaign battle
// played through the menus by the bot, in wall time per battle.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/campaign_run.h"
#include "app/device_services.h"
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "flow/choose_level.h"
#include "flow/game_manage.h"
#include "scene/game_scene.h"
#include "scene/game_progress.h"

namespace {

void BM_LevelListRebuild(benchmark::State& state) {
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR);
  GameProgress progress;
  ProgressScope progressActive(progress);
  engine::Scene scene;
  engine::FrameLoop loop(scene);
  BuildGameScene(scene);
  engine::SceneActivation battle(scene);
  ChooseLevel& levels = *SpData::GetInstance().GetGameManage()->chooselist->GetComponent<ChooseLevel>();
  for (auto _ : state) {
    levels.ChooseChapter(1);
    loop.Step();
  }
}
BENCHMARK(BM_LevelListRebuild)->Unit(benchmark::kMicrosecond);

void BM_CampaignBattleThroughTheMenus(benchmark::State& state) {
  AnalyticsEnabled() = false;
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(RunCampaign({1, 1, XUEBA_ASSETS_DATA_DIR}, nullptr, out));
  }
}
BENCHMARK(BM_CampaignBattleThroughTheMenus)->Unit(benchmark::kMillisecond);

}  // namespace
