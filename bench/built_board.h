#pragma once
// The game scene over fake services with map 1 of a data folder built through its frames,
// as the battle benches start from.
#include <memory>
#include <string>

#include "board/map_scripts.h"
#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/game_progress.h"
#include "scene/game_scene.h"
#include "units/enemy_ai.h"

struct BuiltBoard {
  engine::FakeServices services;
  GameProgress progress;
  ProgressScope progressActive{progress};
  engine::Scene scene;
  engine::FrameLoop loop{scene};
  std::unique_ptr<engine::SceneActivation> active;

  explicit BuiltBoard(const std::string& data) : services(data, 3) {
    BuildGameScene(scene);
    active = std::make_unique<engine::SceneActivation>(scene);
    auto& game = GameData::GetInstance();
    game.SetGameMode(1);
    game.SetNowLevel(1);
    scene.root().GetComponentInChildren<EnemyAI>()->clear();
    scene.root().GetComponentInChildren<MapScripts>()->initGrounds();
    for (int i = 0; i < 5000 && !game.GetGameIsStart(); ++i) loop.Step();
  }
};
