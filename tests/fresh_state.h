#pragma once
// A fresh game for one test: fake services (memory store, a data folder, seed 1) and a
// new battle and progress of its own, current until the test ends.
#include <cstdint>
#include <string>

#include "engine/services.h"
#include "scene/battle.h"
#include "scene/game_progress.h"

// A progress of its own, current while the object lives.
struct FreshProgress {
  GameProgress progress;
  ProgressScope active{progress};
};

// A battle and a progress of their own, for tests that need no game scene.
struct FreshGame {
  FreshProgress progress;
  Battle battle;
  BattleScope active{battle};
};

struct FreshState {
  explicit FreshState(std::string dataRoot = {}, uint64_t seed = 1) : services(std::move(dataRoot), seed) {}
  FreshState(const FreshState&) = delete;
  FreshState& operator=(const FreshState&) = delete;
  engine::FakeServices services;
  FreshGame game;
};
