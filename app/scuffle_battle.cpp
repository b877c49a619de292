/*
 * Checks a scuffle request in two stages: the numbers against the fixed ranges, then the level
 * against the scene's progress in ScuffleData. That progress is either raised to fit or only read
 * to explain a refusal.
 */
#include "app/scuffle_battle.h"

#include "data/scuffle_data.h"

namespace {
constexpr int kScuffleMode = 5;
}  // namespace

std::string ScuffleOptionsFault(int mode, int scene, int level) {
  // Without scuffle mode a scene is the only fault; the level is not looked at.
  if (mode != kScuffleMode) return scene > 0 ? "--scene names a scuffle scene: use it with --mode scuffle" : "";
  if (scene < 1 || scene > ScuffleData::kScenes)
    return "a scuffle needs --scene 1 to " + std::to_string(ScuffleData::kScenes);
  if (level < 1 || level > ScuffleData::kLevels)
    return "scuffle level " + std::to_string(level) + " does not exist (levels 1 to " +
           std::to_string(ScuffleData::kLevels) + ")";
  return {};
}

void ReachScuffleLevel(int scene, int level) {
  ScuffleData& scuffle = ScuffleData::GetInstance();
  // Only ever raises: progress of 7 stays 7 when level 3 is asked for.
  if (scuffle.GetScuffleLevel(scene) < level) scuffle.SetScuffleLevel(scene, level);
}

std::string WhyScuffleLevelClosed(int scene, int level) {
  const int open = ScuffleData::GetInstance().GetScuffleLevel(scene);
  if (level <= open) return {};
  return "scuffle level " + std::to_string(level) + " of scene " + std::to_string(scene) +
         " is not open in this save (open up to " + std::to_string(open) + ")";
}
