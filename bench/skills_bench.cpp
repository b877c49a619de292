// One battle frame on a board of 17 regions (17 main forts, 255 ground tiles) whose main
// forts carry every subject behaviour at once, against the same board without them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/region_map.h"
#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/game_scene.h"
#include "scene/game_progress.h"
#include "skills/subject_skills.h"
#include "units/enemy_ai.h"

namespace {
using region_map::kBlocksX, region_map::kBlockW, region_map::kBlockH;

void BM_BattleFrame(benchmark::State& state) {
  static const std::string data = region_map::Write("xueba_skills_bench", "skills map", "rise,1,0.5,1");
  engine::FakeServices services(data, 3);
  GameProgress progress;
  ProgressScope progressActive(progress);
  {
    engine::Scene scene;
    engine::FrameLoop loop(scene);
    BuildGameScene(scene);
    engine::SceneActivation battle(scene);
    GameData& game = GameData::GetInstance();
    game.SetGameMode(1);
    game.SetNowLevel(1);
    scene.root().GetComponentInChildren<EnemyAI>()->clear();
    scene.root().GetComponentInChildren<MapScripts>()->initGrounds();
    for (int i = 0; i < 2000 && !game.GetGameIsStart(); ++i) loop.Step();
    scene.root().GetComponentInChildren<EnemyAI>()->SetStartAI(false);
    int skills = 0;
    if (state.range(0) != 0) {
      const NodeManager& grid = NodeManager::GetInstance();
      for (int region = 1; region <= 17; ++region) {
        const int col = (region - 1) % kBlocksX * kBlockW + 4, row = (region - 1) / kBlocksX * kBlockH + 3;
        skills += AttachSubjectSkill(*grid.GetCube(col, row), region, row, col) != nullptr;
      }
    }
    loop.RunFrames(2);  // first running frames: gifts, camp bonuses, tile copies
    for (auto _ : state) loop.Step();
    state.counters["skills"] = skills;
  }
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
