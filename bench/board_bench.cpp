#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/a_star.h"
#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/player_data.h"
#include "engine/frame_loop.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/battle.h"
#include "scene/game_scene.h"
#include "scene/game_progress.h"

namespace {

// The shipped campaign map with the most cells.
int LargestShippedLevel() {
  int best = 1;
  size_t bestCells = 0;
  const std::string folder = std::string(XUEBA_ASSETS_DATA_DIR) + "/maps";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("map", 0) != 0) continue;
    const auto lines = LocalData::CutLines(LocalData::GetInstance().LoadFile("maps/" + name));
    if (lines.size() < 4) continue;
    const size_t cells = (lines.size() - 3) * static_cast<size_t>(std::count(lines[3].begin(), lines[3].end(), ','));
    if (cells > bestCells) {
      bestCells = cells;
      best = std::stoi(name.substr(3));
    }
  }
  return best;
}

// The game scene over the shipped data, ready to build campaign boards.
struct ShippedBoard {
  ShippedBoard() : services(XUEBA_ASSETS_DATA_DIR), loop(scene) {
    PlayerData::GetInstance().SetMaxUnlocklevel(1001);
    level = LargestShippedLevel();
    auto battle = std::make_unique<Battle>();
    battle->gameData.nowlevel = level;
    scene.SetState(std::move(battle));
    BuildGameScene(scene);
    active = std::make_unique<engine::SceneActivation>(scene);
    map().SetRandName();
  }
  ~ShippedBoard() { active.reset(); }
  MapScripts& map() { return *scene.Find("Map")->GetComponent<MapScripts>(); }
  // Row by row as the game does, with frames long enough for one row each.
  void Build() {
    map().DelayInt();
    while (map().startup) loop.Step(0.2f);
  }
  void Clear() {
    for (engine::GameObject* object : scene.Find("Map/Grounds")->children()) scene.Destroy(*object);
    loop.Step(0.2f);
  }
  std::vector<int> FortNodes() {
    std::vector<int> nodes;
    const NodeManager& grid = NodeManager::GetInstance();
    for (int x = 0; x < grid.GetMaxX(); ++x)
      for (int y = 0; y < grid.GetMaxY(); ++y)
        if (engine::GameObject* cube = grid.GetCube(x, y); cube && cube->name() == "Fort") nodes.push_back(x * 100 + y);
    return nodes;
  }
  engine::FakeServices services;
  GameProgress progress;
  ProgressScope progressActive{progress};
  engine::Scene scene;
  engine::FrameLoop loop;
  std::unique_ptr<engine::SceneActivation> active;
  int level = 1;
};

// Routes between every pair of main forts, normal routes first and fallback routes
// where those find none, as commands and the AI ask for them.
void SearchAllPairs(benchmark::State& state, const std::vector<int>& forts) {
  AStar& search = AStar::GetInstance();
  std::vector<int> route;
  int64_t routes = 0;
  for (auto _ : state) {
    for (int start : forts)
      for (int goal : forts) {
        if (start == goal) continue;
        if (!search.FindPath(start, goal, 1, 1, route)) search.FindPath(start, goal, 1, 2, route);
        benchmark::DoNotOptimize(route.data());
        ++routes;
      }
  }
  state.SetItemsProcessed(routes);
  state.counters["routes_per_s"] = benchmark::Counter(static_cast<double>(routes), benchmark::Counter::kIsRate);
}

void BM_PathSearchLargestShippedMap(benchmark::State& state) {
  ShippedBoard board;
  board.Build();
  const std::vector<int> forts = board.FortNodes();
  state.SetLabel("map" + std::to_string(board.level) + " " + std::to_string(NodeManager::GetInstance().GetMaxX()) + "x" +
                 std::to_string(NodeManager::GetInstance().GetMaxY()) + ", " + std::to_string(forts.size()) + " forts");
  SearchAllPairs(state, forts);
}
BENCHMARK(BM_PathSearchLargestShippedMap);

// A 99 x 99 grid with a fifth of its cells walled and a main fort in every corner
// and the middle: long searches that visit most of the board.
void BM_PathSearchStressMap99(benchmark::State& state) {
  Battle battle;
  BattleScope active(battle);
  NodeManager& grid = NodeManager::GetInstance();
  grid.SetMap(100, 100);
  engine::Random random(7);
  for (int x = 0; x < 99; ++x)
    for (int y = 0; y < 99; ++y)
      if (random.Range(0, 100) < 20) {
        grid.SetObstacle(x, y);
        grid.SetObstacle2(x, y);
      }
  const std::vector<int> forts = {0, 98, 9800, 9898, 4949};
  for (int node : forts) {
    grid.ClearObstacles(node / 100, node % 100);
    grid.SetObstacle(node / 100, node % 100);
  }
  SearchAllPairs(state, forts);
}
BENCHMARK(BM_PathSearchStressMap99);

// The textbook breadth-first search's own load, search for search: a W x H grid walled
// at a quarter of its cells and the random pairs from the same seeded generator, each
// pair's two cells opened before its search, as many searches as it makes. Compare
// routes_per_s with its own figure, run beside it.
void BM_PathSearchTextbookLoad(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const int searches = static_cast<int>(state.range(2));
  std::vector<int> route;
  int64_t routes = 0, nodes = 0;
  std::optional<Battle> battle;  // a fresh one for every round
  std::optional<BattleScope> active;
  for (auto _ : state) {
    state.PauseTiming();
    active.reset();
    battle.emplace();
    active.emplace(*battle);
    NodeManager& grid = NodeManager::GetInstance();
    AStar& search = AStar::GetInstance();
    grid.SetMap(w + 1, h + 1);
    std::mt19937 rng(2);
    for (int c = 0; c < w * h; ++c)
      if (rng() % 100 < 25) {
        grid.SetObstacle(c % w, c / w);
        grid.SetObstacle2(c % w, c / w);
      }
    state.ResumeTiming();
    for (int s = 0; s < searches; ++s) {
      const int from = static_cast<int>(rng() % static_cast<unsigned>(w * h));
      const int to = static_cast<int>(rng() % static_cast<unsigned>(w * h));
      grid.ClearObstacles(from % w, from / w);
      grid.ClearObstacles(to % w, to / w);
      search.FindPath(from % w * 100 + from / w, to % w * 100 + to / w, 1, 1, route);
      nodes += static_cast<int64_t>(route.size());
    }
    routes += searches;
  }
  state.counters["routes_per_s"] = benchmark::Counter(static_cast<double>(routes), benchmark::Counter::kIsRate);
  state.counters["mean_len"] = static_cast<double>(nodes) / static_cast<double>(routes);
}
BENCHMARK(BM_PathSearchTextbookLoad)->Args({10, 15, 200000})->Args({99, 99, 20000})->Unit(benchmark::kMillisecond);

void BM_FullBoardBuild(benchmark::State& state) {
  ShippedBoard board;
  for (auto _ : state) {
    board.Build();
    state.PauseTiming();
    board.Clear();
    state.ResumeTiming();
  }
  state.SetLabel("map" + std::to_string(board.level));
}
BENCHMARK(BM_FullBoardBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
