#pragma once
// A battle on a small fixture map, run frame by frame, with a player's drag made of
// real pointer input: press on the first source, rest on each further source, release
// on the target.
#include <memory>
#include <string>
#include <vector>

#include "app/battle_runner.h"
#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/kv_store.h"
#include "trace_reading.h"
#include "units/drag_arrows.h"
#include "units/enemy_ai.h"

class UnitsBattle {
 public:
  // Builds the fixture map `level` and runs frames until the battle starts. With `ai`
  // false the opponents are switched off once the board is ready.
  struct Setup {
    bool ai = false;
    uint64_t seed = 1;
    int progress = 0;  // campaign progress in the store
    bool scripted = false;
    int mode = 1;
  };
  explicit UnitsBattle(int level) : UnitsBattle(level, Setup{}) {}
  UnitsBattle(int level, Setup setup) {
    if (setup.progress > 0) store_.Set("levelInfo", setup.progress);
    bool ai = setup.ai;
    BattleOptions options;
    options.scripted = setup.scripted;
    options.mode = setup.mode;
    options.level = level;
    options.bot = "";
    options.seed = setup.seed;
    options.maxSeconds = 1e9;
    options.dataDir = std::string(XUEBA_FIXTURES_DIR) + "/units";
    options.trace = [this](const std::string& line) { trace.push_back(line); };
    runner_ = std::make_unique<BattleRunner>(options, &store_);
    begin = runner_->Begin();
    active_ = std::make_unique<BattleRunner::Active>(*runner_);  // the test reads the battle between frames
    for (int i = 0; i < 600 && !GameData::GetInstance().GetGameIsStart(); ++i) Step();
    Step();  // the forts of the last row take up their troops
    if (!ai) Ai().SetStartAI(false);
  }

  BattleRunner::Result Step() { return last = runner_->Step(); }
  void RunSeconds(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) Step();
  }
  // Runs until the battle ends or `seconds` pass.
  BattleRunner::Result RunUntilEnd(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n && last == BattleRunner::Result::Running; ++i) Step();
    return last;
  }

  engine::Scene& scene() { return runner_->scene(); }
  EnemyAI& Ai() { return *scene().root().GetComponentInChildren<EnemyAI>(); }
  DragArrows& Arrows() { return *scene().root().GetComponentInChildren<DragArrows>(); }
  engine::GameObject& At(int node) { return *NodeManager::GetInstance().GetCube(node / 100, node % 100); }
  NumChange& Fort(int node) { return *At(node).GetComponent<NumChange>(); }
  // Where a cell's centre shows on screen (a fort's, or empty board).
  engine::Vec2 Screen(int node) {
    engine::GameObject* o = NodeManager::GetInstance().GetCube(node / 100, node % 100);
    engine::Vec3 world = o ? o->position() : engine::Vec3{float(node / 100), 0, -float(node % 100)};
    world.y += 0.5f;  // the middle of the fort, as a player aims
    engine::Vec3 p = scene().mainCamera()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // The "sent" lines of the fort at `node`, one per wave.
  std::vector<std::string> SentFrom(int node) const { return TraceLines(trace, "sent", "from", node); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& line : trace) n += line.find("\"kind\":\"" + kind + "\"") != std::string::npos;
    return n;
  }

  void Press(int node) { Pointer(true, Screen(node)); }
  void Release(int node) { Pointer(false, Screen(node)); }
  void Drag(const std::vector<int>& sources, int target) {
    for (int node : sources) Pointer(true, Screen(node), 2);
    Pointer(true, Screen(target), 2);
    Pointer(false, Screen(target));
  }
  void Pointer(bool down, engine::Vec2 at, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scene().input().SetPointer(down, at);
      Step();
    }
  }

  engine::MemoryKvStore store_;
  std::vector<std::string> trace;
  std::unique_ptr<BattleRunner> runner_;
  std::unique_ptr<BattleRunner::Active> active_;
  BattleRunner::Result begin = BattleRunner::Result::Running;
  BattleRunner::Result last = BattleRunner::Result::Running;
};
