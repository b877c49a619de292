#include "app/campaign_battle.h"

#include "app/battle_runner.h"
#include "engine/kv_store.h"

BattleOutcome PlayCampaignLevel(const BattleTask& task, const CampaignBattleSettings& settings) {
  BattleOptions options;
  options.level = task.level;
  options.mode = 1;
  options.bot = settings.bot;
  options.seed = task.seed;
  options.maxSeconds = settings.maxSeconds;
  options.dataDir = settings.dataDir;
  engine::MemoryKvStore store;
  store.Set("levelInfo", task.level);
  BattleRunner runner(options, &store);
  BattleRunner::Result result = runner.Begin();
  if (result != BattleRunner::Result::Refused) result = runner.Run();
  return {ResultName(result), runner.battleSeconds(), runner.frames()};
}
