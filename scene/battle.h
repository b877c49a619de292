#pragma once
// Everything one battle holds, owned by the board's scene: the game data of the level,
// the grids and path search, the trace, the registry of the scene's controllers, the
// choices of the mode being played, and the answers the board keeps within a frame.
#include "board/a_star.h"
#include "board/node_manager.h"
#include "board/pointer_pick.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/scuffle_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/singleton.h"
#include "services/vibration_util.h"
#include "units/battle_trace.h"

class Battle : public engine::SceneState {
 public:
  Battle() = default;
  ~Battle() override;
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  void Enter() override;
  void Leave() override;

  GameData gameData;
  NodeManager nodeManager;
  AStar aStar;
  BattleTrace trace;
  SpData registry;
  LocalData tables;
  SkillData skills;  // the camps' battle attributes and the subject tables; levels live in the store
  BossData boss;
  ScuffleData scuffle;
  PointerPick pointerPick;
  VibrationUtil vibration;  // the device pulse when the player takes a fort

 private:
  using Objects = engine::CurrentSet<GameData, NodeManager, AStar, BattleTrace, SpData, LocalData, SkillData,
                                     BossData, ScuffleData, PointerPick, VibrationUtil>;
  Objects current_;
};

// Makes a battle current on this thread for the scope's lifetime (for code outside a frame).
using BattleScope = engine::EnterScope<Battle>;
