/*
 * Plays one battle for a task under the given settings and returns its outcome. The runner must
 * begin first, and a refusal ends the call there with its reason. Otherwise a recorder may be
 * attached, the battle runs to its result, and the record is written to disk.
 */
#include "app/campaign_battle.h"

#include <memory>

#include "app/battle_recorder.h"
#include "app/battle_runner.h"

BattleOutcome PlayCampaignLevel(const BattleTask& task, const CampaignBattleSettings& settings) {
  BattleOptions options;
  options.level = task.level;
  options.mode = settings.mode;
  options.subject = task.subject;
  options.scuffleScene = settings.scuffleScene;
  options.bot = settings.bot;
  options.seed = task.seed;
  options.maxSeconds = settings.maxSeconds;
  options.dataDir = settings.dataDir;
  // Kept in memory, the progress is that of a player who has just reached the level.
  BattleRunner runner(options);
  BattleRunner::Result result = runner.Begin();
  if (result == BattleRunner::Result::Refused)
    return {ResultName(result), runner.battleSeconds(), runner.frames(), runner.refusal()};
  std::unique_ptr<BattleRecorder> recorder;
  // Made after Begin and before Run, so a refused battle leaves no record file.
  if (!settings.recordDir.empty()) recorder = std::make_unique<BattleRecorder>(runner, options);
  result = runner.Run();
  std::string fault;
  if (recorder) {
    recorder->Finish(result, runner.ResultLine(result));
    // A subject wins over a scene: subject 2, level 7, seed 5 give "sub2-level7-seed5.xrp".
    const std::string group = task.subject > 0 ? "sub" + std::to_string(task.subject) + "-"
                              : settings.scuffleScene > 0 ? "scene" + std::to_string(settings.scuffleScene) + "-"
                                                          : "";
    const std::string path = settings.recordDir + "/" + group + "level" + std::to_string(task.level) + "-seed" +
                             std::to_string(task.seed) + ".xrp";
    const std::string why = WriteRecordFile(recorder->record(), path);
    if (!why.empty()) fault = "cannot write record " + path + ": " + why;
  }
  // A failed write only fills the fault text; the result and times stay as played.
  return {ResultName(result), runner.battleSeconds(), runner.frames(), fault};
}
