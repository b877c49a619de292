#include "app/battle_access.h"

#include <algorithm>
#include <string>

#include "app/scuffle_battle.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "engine/services.h"
#include "flow/game_mode.h"

namespace {

// The level list offers every level up to the unlock level, and the start-up raises that
// to the progress; the builder would quietly play a lower level than any beyond.
std::string WhyCampaignLevelClosed(int level, bool onSave) {
  PlayerData& player = PlayerData::GetInstance();
  if (level > player.configurelevel)
    return "level " + std::to_string(level) + " is past the last campaign level (" +
           std::to_string(player.configurelevel) + ")";
  if (!onSave) return {};
  player.GetMaxUnlocklevel();  // the playable range, refreshed as at start-up
  const int open = std::max(player.GetUnlockLevel(), player.getLevelInfo());
  if (level <= open) return {};
  return "level " + std::to_string(level) + " is not open in this save (open up to " + std::to_string(open) + ")";
}

// The mode menu opens the other modes by campaign progress; an exam level opens when the
// subject's exam progress reaches it.
std::string WhyModeClosed(engine::Scene& scene, const GameData& data) {
  GameMode* menu = scene.root().GetComponentInChildren<GameMode>();
  if (!menu) return "the scene has no mode menu";
  menu->StartJudge();
  struct Mode {
    const char* name;
    bool open;
  };
  const Mode modes[] = {{"endless", menu->endlessisopen}, {"exam", menu->mode3isopen},
                        {"boss", menu->mode4isopen}, {"scuffle", menu->mode5isopen}};
  if (data.gamemode < 2 || data.gamemode > 5) return {};
  const Mode& mode = modes[data.gamemode - 2];
  if (!mode.open) return std::string(mode.name) + " mode is not open in this save";
  if (data.gamemode == 5) return WhyScuffleLevelClosed(ScuffleData::GetInstance().GetScuffleNum(), data.nowlevel);
  if (data.gamemode != 3) return {};
  const int reached = PlayerData::GetInstance().GetSubjectLevelNum(data.mainsubnum);
  if (data.nowlevel <= reached) return {};
  return "exam level " + std::to_string(data.nowlevel) + " of subject " + std::to_string(data.mainsubnum) +
         " is not open in this save (open up to " + std::to_string(reached) + ")";
}

}  // namespace

std::string WhyBattleNotPlayable(engine::Scene& scene, bool onSave) {
  const GameData& data = GameData::GetInstance();
  const std::string path = LocalData::TablePath("map", data.nowlevel);
  if (!engine::Services::Get().data->ReadText(path)) return "map refused: " + path + ": no such map file";
  if (data.gamemode == 1) return WhyCampaignLevelClosed(data.nowlevel, onSave);
  return onSave ? WhyModeClosed(scene, data) : std::string();
}
