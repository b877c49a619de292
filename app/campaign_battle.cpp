#include "app/campaign_battle.h"

#include "app/battle_runner.h"

BattleOutcome PlayCampaignLevel(const BattleTask& task, const CampaignBattleSettings& settings) {
  BattleOptions options;
  options.level = task.level;
  options.mode = 1;
  options.bot = settings.bot;
  options.seed = task.seed;
  options.maxSeconds = settings.maxSeconds;
  options.dataDir = settings.dataDir;
  // Kept in memory, the progress is that of a player who has just reached the level.
  BattleRunner runner(options);
  BattleRunner::Result result = runner.Begin();
  if (result != BattleRunner::Result::Refused) result = runner.Run();
  return {ResultName(result), runner.battleSeconds(), runner.frames(), runner.refusal()};
}
