#pragma once
// The player's lasting state over the store: levels, subjects and settings, the new
// player's funnel, the analytics session, the ad requests, the class items' stocks and the equipment.
// Owned by whoever runs the program (the window, a headless battle, a test) and current
// while it is entered.
#include "data/endless_data.h"
#include "data/equip_data.h"
#include "data/player_data.h"
#include "data/skin_data.h"
#include "engine/singleton.h"
#include "items/cheat_data.h"
#include "meta/gift_data.h"
#include "services/ad_function_script.h"
#include "services/analytics_help.h"
#include "services/point_data.h"

class GameProgress {
 public:
  GameProgress() = default;
  ~GameProgress() { current_.Forget(player, skins, funnel, analytics, ads, gifts, cheats, endless, equip); }
  GameProgress(const GameProgress&) = delete;
  GameProgress& operator=(const GameProgress&) = delete;

  void Enter() { current_.Enter(player, skins, funnel, analytics, ads, gifts, cheats, endless, equip); }
  void Leave() { current_.Leave(); }

  PlayerData player;
  SkinData skins;
  PointData funnel;
  AnalyticsHelp analytics;
  AdFunctionScript ads;
  GiftData gifts;
  CheatData cheats;
  EndlessData endless;
  EquipData equip;

 private:
  engine::CurrentSet<PlayerData, SkinData, PointData, AnalyticsHelp, AdFunctionScript, GiftData, CheatData, EndlessData, EquipData> current_;
};

// Makes a progress current on this thread for the scope's lifetime.
using ProgressScope = engine::EnterScope<GameProgress>;
