#pragma once
// One battle as the balance run plays it: a player whose progress has just reached the
// level (in exams: the subject's exam progress), so the level is open and the opponents
// act as they do for that player.
#include <string>

#include "app/battle_pool.h"

struct CampaignBattleSettings {
  std::string bot = "greedy";  // "greedy", "expert" or "idle"
  double maxSeconds = 900;
  std::string dataDir;
  std::string recordDir;  // each battle's record goes here as level<L>-seed<S>.xrp when set
  int mode = 1;           // 1 campaign, 3 exam (of the task's subject), 5 scuffle (of scuffleScene)
  int scuffleScene = 0;
};

BattleOutcome PlayCampaignLevel(const BattleTask& task, const CampaignBattleSettings& settings);
