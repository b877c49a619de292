#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/node_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "items/cheat_script.h"
#include "scene/battle.h"

namespace {

// The 99 x 99 stress board with a fort or tile on every cell: a fifth are main forts of
// any camp, the rest ground tiles, as a full board gives item 1 the most to look through.
void BM_CheatCandidatesStressMap99(benchmark::State& state) {
  Battle battle;
  BattleScope active(battle);
  engine::Scene scene;
  engine::SceneActivation activation(scene);
  NodeManager& grid = NodeManager::GetInstance();
  grid.SetMap(100, 100);
  engine::Random random(7);
  const char* const camps[] = {"Fort", "Our", "Enemy1", "Enemy2"};
  for (int x = 0; x < 99; ++x)
    for (int y = 0; y < 99; ++y) {
      const bool main = random.Range(0, 100) < 20;
      engine::GameObject& cell = scene.CreateObject(main ? "Fort" : "Ground1");
      cell.set_tag(camps[random.Range(0, 4)]);
      grid.SetRegion(x, y, 1, &cell);
    }
  size_t found = 0;
  for (auto _ : state) {
    const std::vector<engine::GameObject*> candidates = CheatScript::Candidates(grid, "Fort", grid.GetMaxY(), grid.GetMaxX());
    found = candidates.size();
    benchmark::DoNotOptimize(candidates.data());
  }
  state.SetLabel(std::to_string(grid.GetMaxX()) + "x" + std::to_string(grid.GetMaxY()) + ", " + std::to_string(found) +
                 " neutral forts");
}
BENCHMARK(BM_CheatCandidatesStressMap99)->Unit(benchmark::kMicrosecond);

}  // namespace
