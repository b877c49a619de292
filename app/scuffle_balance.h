#pragma once
// The balance run of scuffle mode: every level asked for of each scene, as a player whose
// scene progress has reached the level, and a table with the scene beside the level.
#include <string>
#include <vector>

#include "app/balance_table.h"
#include "app/campaign_battle.h"

struct SceneRows {
  int scene = 0;
  std::vector<LevelRow> rows;
};

// Plays the scenes one after the other, each scene's levels and seeds `jobs` at once;
// every outcome is added to `outcomes`.
std::vector<SceneRows> PlayScuffleBalance(const std::vector<int>& scenes, const std::vector<int>& levels, int seeds,
                                          int jobs, CampaignBattleSettings settings,
                                          std::vector<BattleOutcome>& outcomes);

// "| scene | level | wins | …" with a row per scene and level, then per scene its battles
// won, its first level's wins and the median battle seconds level by level.
std::string FormatScuffleReport(const std::vector<SceneRows>& scenes);
