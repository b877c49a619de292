#include "app/laser_watch.h"

#include <algorithm>

#include "board/map_scripts.h"
#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "modes/scu_skill5.h"

namespace {
constexpr float kSpare = 0.6f;  // cells either side of the way: soldiers walk in lanes
}  // namespace

void LaserWatch::Look(engine::Scene&, float seconds) {
  // A laser sweeps only a scuffle board, under the holder of its scene's effect.
  const MapScripts* map = GameData::GetInstance().gamemode == 5 ? SpData::GetInstance().GetMapScripts() : nullptr;
  const auto* laser = map && map->scuskill ? map->scuskill->GetComponentInChildren<ScuSkill5>() : nullptr;
  if (!laser) {
    seen_ = false;
    return;
  }
  const float x = laser->gameObject().position().x;
  speed_ = seen_ && seconds > 0 ? (x - x_) / seconds : 0;
  x_ = x;
  seen_ = true;
}

bool LaserWatch::InTheWay(float fromX, float toX, float seconds) const {
  if (!seen_) return false;
  const float low = std::min(fromX, toX) - kSpare, high = std::max(fromX, toX) + kSpare;
  const float later = x_ + speed_ * seconds;
  return std::max(x_, later) >= low && std::min(x_, later) <= high;
}
