/*
 * Keeps the growth tables and the main forts behind range checks: a camp or region number off the
 * table is ignored on writing and reads as 0 or a null pointer. The ground tile tables are derived
 * from the main fort ones in SetRise, which refills them whole, so single entries set through
 * SetOneGroundRise last only until its next call.
 */
#include "data/game_data.h"

#include <cmath>

#include "engine/game_object.h"

namespace {

bool InCampTable(int num) { return num >= 0 && num < static_cast<int>(CampTable{}.size()); }

}  // namespace

int GameData::GetTagNum(std::string_view nowtag) {
  if (nowtag == "Our") return 1;
  if (nowtag == "Enemy1") return 2;
  if (nowtag == "Enemy2") return 3;
  if (nowtag == "Enemy3") return 4;
  return 0;
}

// Mode and level must be set before this call, since the share depends on them. A neutral limit of
// 50 gives tiles 12 in campaign level 5 (12.5 truncated) and 25 from level 11 on.
void GameData::SetRise(const CampTable& rise, const CampTable& limit) {
  riseSpeed = rise;
  numLimit = limit;
  // Ground tiles follow the neutral fort's figures whatever their owner; in the first
  // campaign levels they hold only a quarter of it so early tiles fall quickly.
  const float share = (gamemode == 1 && nowlevel <= 10) ? 0.25f : 0.5f;
  groundriseSpeed.fill(rise[0] * 0.5f);
  groundnumLimit.fill(std::trunc(limit[0] * share));
}

void GameData::SetOneRise(float settype, int setnum, float value) {
  if (!InCampTable(setnum)) return;
  (settype == 1.0f ? riseSpeed : numLimit)[setnum] = value;
}

void GameData::SetOneGroundRise(float settype, int setnum, float value) {
  if (!InCampTable(setnum)) return;
  (settype == 1.0f ? groundriseSpeed : groundnumLimit)[setnum] = value;
}

float GameData::GetGroundRiseMessage(int gettype, int num) const {
  if (!InCampTable(num)) return 0;
  return (gettype == 1 ? groundriseSpeed : groundnumLimit)[num];
}

float GameData::GetRiseSpeed(int num) const { return InCampTable(num) ? riseSpeed[num] : 0; }

float GameData::GetNumLimit(int num) const { return InCampTable(num) ? numLimit[num] : 0; }

void GameData::SetFatherCity(int num, engine::GameObject* fort) {
  if (num < 0 || num >= kRegionSlots) return;
  // A null fort stores an empty handle, which clears the region.
  fathercity[num] = fort ? fort->handle() : engine::Handle<engine::GameObject>();
}

engine::GameObject* GameData::GetFatherCity(int num) const {
  if (num < 0 || num >= kRegionSlots) return nullptr;
  return fathercity[num].get();
}
