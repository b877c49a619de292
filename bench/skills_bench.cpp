// One battle frame on a board of 17 regions (17 main forts, 255 ground tiles) whose main
// forts carry every subject behaviour at once, against the same board without them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/singleton.h"
#include "scene/game_scene.h"
#include "skills/subject_skills.h"
#include "units/enemy_ai.h"

namespace {
constexpr int kBlocksX = 5, kBlocksY = 4, kBlockW = 8, kBlockH = 7;

// Region r's main fort in the middle of its 8 x 7 block with its 15 tiles around it;
// regions 1 to 4 start with the four camps, the rest neutral.
std::string WriteSkillsMap() {
  const int w = kBlocksX * kBlockW, h = kBlocksY * kBlockH;
  std::vector<std::vector<std::string>> cells(h, std::vector<std::string>(w, "0"));
  static const int tileOffsets[15][2] = {{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0},  {-2, 2}, {0, 2}, {2, 2},
                                         {-3, -1}, {3, -1}, {-3, 1}, {3, 1},  {-1, -3}, {1, -3}, {-1, 3}};
  for (int region = 1; region <= 17; ++region) {
    const int cx = (region - 1) % kBlocksX * kBlockW + 4, cy = (region - 1) / kBlocksX * kBlockH + 3;
    char code[8];
    std::snprintf(code, sizeof code, "%d:%02d", region <= 4 ? region + 1 : 6, region);
    cells[cy][cx] = code;
    std::snprintf(code, sizeof code, "1:%02d", region);
    for (const auto& o : tileOffsets) cells[cy + o[1]][cx + o[0]] = code;
  }
  const std::string dir = (std::filesystem::temp_directory_path() / "xueba_skills_bench").string();
  std::filesystem::create_directories(dir + "/maps");
  std::ofstream out(dir + "/maps/map1.csv", std::ios::trunc);
  out << "skills map\nrise,1,0.5,1\nlimit,60,30,60";
  for (int y = 0; y < h; ++y) {
    out << "\nr" << y;
    for (int x = 0; x < w; ++x) out << ',' << cells[y][x];
  }
  return dir;
}

void BM_BattleFrame(benchmark::State& state) {
  static const std::string data = WriteSkillsMap();
  engine::FakeServices services(data, 3);
  engine::ResetSingletons();
  {
    engine::Scene scene;
    engine::FrameLoop loop(scene);
    BuildGameScene(scene);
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
  engine::ResetSingletons();
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
