// One frame at full load: 300 forts, about 4000 soldiers walking their routes, contacts
// and the enemy AI deciding.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/built_board.h"
#include "bench/region_map.h"
#include "bench/shake_load.h"
#include "board/a_star.h"
#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/singleton.h"
#include "scene/game_scene.h"
#include "scene/game_progress.h"
#include "units/camp_controller.h"
#include "units/enemy_ai.h"
#include "units/soldier.h"
#include "units/squad_dispatch.h"

namespace {
using region_map::kBlocksX, region_map::kBlockW, region_map::kBlockH;
constexpr int kExtraForts = 28;  // 17 main forts + 255 tiles + these = 300

struct LoadedBoard : BuiltBoard {
  std::vector<engine::GameObject*> forts;
  engine::Random picks{7};
  int soldiers;  // kept walking by TopUp

  explicit LoadedBoard(const std::string& data, int soldiers = 4000) : BuiltBoard(data), soldiers(soldiers) {
    auto* ai = scene.root().GetComponentInChildren<EnemyAI>();
    AddExtraForts(*scene.root().GetComponentInChildren<MapScripts>());
    for (const auto& h : ai->houseVector)
      if (h) forts.push_back(h.get());
  }

  // More neutral main forts on free cells, registered like the builder's own.
  void AddExtraForts(MapScripts& map) {
    auto& grid = NodeManager::GetInstance();
    auto* ai = scene.root().GetComponentInChildren<EnemyAI>();
    int added = 0;
    for (int x = 1; x < grid.GetMaxX() && added < kExtraForts; x += 3)
      for (int y = 0; y < grid.GetMaxY() && added < kExtraForts; y += kBlockH)
        if (!grid.GetCube(x, y)) {
          engine::GameObject* fort = scene.Instantiate("Prefabs/Fort/fort", map.grounds);
          fort->set_name("Fort");
          fort->SetLocalPosition({static_cast<float>(x), 0, -static_cast<float>(y)});
          grid.SetObstacle(x, y);
          grid.SetRegion(x, y, 0, fort);
          ai->AddHouse(*fort);
          ++added;
        }
    loop.Step();
  }

  int CountSoldiers() const {
    int n = 0;
    for (auto* fort : forts)
      for (auto* child : fort->children()) n += child->GetComponent<Soldier>() != nullptr;
    return n;
  }

  // Soldiers between random distant forts, spread along their routes by start delays.
  void TopUp() {
    int missing = soldiers - CountSoldiers();
    auto& search = AStar::GetInstance();
    engine::Vec3 lanes[3];
    while (missing > 0) {
      engine::GameObject* from = forts[picks.Range(0, static_cast<int>(forts.size()))];
      engine::GameObject* to = forts[picks.Range(0, static_cast<int>(forts.size()))];
      std::vector<int> route = search.FindPath(NodeOfFort(*from), NodeOfFort(*to), 1, 2);
      if (route.size() < 8) continue;
      ChooseLanes(route, lanes[0], lanes[1], lanes[2]);
      for (int i = 0; i < 20 && missing > 0; ++i, --missing)
        SpawnSoldier(*from, 0, lanes[i % 3], route, true, 0.2f * static_cast<float>(i / 3), 1);
    }
  }
  static int NodeOfFort(const engine::GameObject& f) {
    engine::Vec3 p = f.position();
    return static_cast<int>(p.x + 0.5f) * 100 + static_cast<int>(-p.z + 0.5f);
  }
};

// One fort of each camp that cannot fall: topped up before it runs low, so no camp is
// ever beaten and the battle stays live for every timed frame.
struct HeldForts {
  std::vector<NumChange*> forts;
  explicit HeldForts(const std::vector<engine::GameObject*>& all) {
    std::vector<std::string> camps;
    for (auto* fort : all)
      if (std::find(camps.begin(), camps.end(), fort->tag()) == camps.end())
        if (auto* count = fort->GetComponent<NumChange>()) {
          camps.push_back(fort->tag());
          forts.push_back(count);
        }
  }
  void Hold() {
    for (NumChange* fort : forts)
      if (fort->GetNum() < 200) fort->AddNum(1000, true);
  }
};

// The second argument 1 adds the scuffle laser (scene 5) sweeping the board; 2 takes every
// main fort's shake off, 3 keeps a third of them shaking.
void BM_FullLoadFrame(benchmark::State& state) {
  static const std::string data = region_map::Write("xueba_units_bench", "load map", "rise,1,0,1");
  LoadedBoard board(data, static_cast<int>(state.range(0)));
  if (state.range(1) == 1) board.scene.Instantiate("Prefabs/scuskill/scuskill5", board.scene.Find("Map/scuskill"));
  ShakeLoad shakes(state.range(1) >= 2 ? board.forts : std::vector<engine::GameObject*>{}, state.range(1) == 3);
  HeldForts held(board.forts);
  held.Hold();
  board.TopUp();
  board.loop.RunFrames(30);  // soldiers leave their forts, contacts settle
  const engine::Triggers& triggers = board.scene.triggers();
  int frames = 0, counts = 0;
  long long soldierFrames = 0, walking = 0, contacts = 0, begins = 0, shaking = 0;
  for (auto _ : state) {
    if (frames++ % 60 == 0) {
      state.PauseTiming();
      walking += board.CountSoldiers();  // before the top-up: those still on their way
      shaking += shakes.shakingNow();
      ++counts;
      board.TopUp();
      state.ResumeTiming();
    }
    held.Hold();
    shakes.Keep();
    board.loop.Step();
    contacts += static_cast<long long>(triggers.contactCount());
    begins += static_cast<long long>(triggers.beginCount());
    soldierFrames += board.soldiers;
  }
  state.counters["forts"] = static_cast<double>(board.forts.size() + 255);
  state.counters["walking_per_step"] = static_cast<double>(walking) / counts;
  state.counters["contacts_per_step"] = static_cast<double>(contacts) / frames;
  state.counters["begins_per_step"] = static_cast<double>(begins) / frames;
  state.counters["battle_live"] = GameData::GetInstance().GetGameIsStart();
  if (state.range(1) >= 2) state.counters["shaking_per_step"] = static_cast<double>(shaking) / counts;
  int running = 0;
  for (int n : board.scene.root().GetComponentInChildren<EnemyAI>()->actionNum) running += n;
  state.counters["ai_orders_running"] = running;
  state.counters["ns_per_soldier"] = benchmark::Counter(static_cast<double>(soldierFrames),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Ten battle seconds, the same frames each run.
BENCHMARK(BM_FullLoadFrame)
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Args({4000, 2})
    ->Args({4000, 3})
    ->Args({16000, 0})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// A frame while the player holds the pointer on a board where every fort is the player's:
// what the drag handling of 300 own forts costs.
void BM_HeldPointerFrame(benchmark::State& state) {
  static const std::string data = region_map::Write("xueba_units_bench", "load map", "rise,1,0,1");
  LoadedBoard board(data);
  for (auto* fort : board.forts) {
    fort->set_tag("Our");
    SwapCampController(*fort);
  }
  board.loop.Step();
  engine::Input& input = board.scene.input();
  const engine::ScreenSize screen = board.scene.screen();
  input.SetPointer(true, {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2});
  board.loop.Step();
  for (auto _ : state) board.loop.Step();
  state.counters["own_forts"] = static_cast<double>(board.forts.size());
}
BENCHMARK(BM_HeldPointerFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
