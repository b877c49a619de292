/*
 * Keeps each boss's attempts and damage total, and the refill day, in the progress store, and
 * answers the catalogue questions from texts held in the code. Stored values are read on every
 * call and have no copy in the object. The name lists live in memory only, so SetBossMessage has
 * to fill them before they are asked for.
 */
#include "data/boss_data.h"

#include <array>

#include "data/progress_store.h"

int BossData::GetReshBossNum(int bossnum) const { return ProgressStore().Get(IndexedKey("ReshBossNum", bossnum)); }

void BossData::SetReshBossNum(int bossnum, int value) {
  ProgressStore().Set(IndexedKey("ReshBossNum", bossnum), value);
}

int BossData::GetReshBossTime() const { return ProgressStore().Get("ReshBossTime"); }

void BossData::SetReshBossTime(int value) { ProgressStore().Set("ReshBossTime", value); }

int BossData::GetBossDamageHP(int bossnum) const { return ProgressStore().Get(IndexedKey("damagebossmaxhp", bossnum)); }

void BossData::SetBossDamageHP(int bossnum, int value) {
  // `value` is the new damage, not the total: 50 on a stored 300 writes 350. Saturation keeps a
  // huge total from wrapping round.
  ProgressStore().Set(IndexedKey("damagebossmaxhp", bossnum), SaturatingAdd(GetBossDamageHP(bossnum), value));
}

int BossData::GetCanChoosenum(int num) {
  switch (num) {
    case 1: return 2;
    case 2: return 3;
    default: return 0;
  }
}

std::string BossData::GetBossName(int num) {
  switch (num) {
    case 1: return "电子游戏";
    case 2: return "恋爱";
    case 3: return "音乐音符";
    default: return {};
  }
}

std::string BossData::GetBossSkill(int num, int getsmallnum) {
  static constexpr std::array<std::array<const char*, 4>, 2> kStages{{
      {"玩家士兵的移动速度减慢1/4。", "出兵速度加倍。", "小据点上限变为999。", "BOSS子弹伤害+2。"},
      {"子弹伤害+1。", "子弹伤害+2。", "周围3格内据点无法成长。", "出兵速度加倍。"},
  }};
  // Boss 3 has a single text, returned whatever the stage number.
  if (num == 3) return "音乐音符";
  if (num != 1 && num != 2) return {};
  if (getsmallnum <= 0)
    return num == 1 ? "技能1：游戏开始30秒后\n玩家士兵的移动速度减慢1/4。\n\n技能2：\t90秒后\n出兵速度加倍。\n\n"
                      "技能3：\t150秒后    \n小据点上限变为999。\n\n技能4：\t240秒后   \nBOSS子弹伤害+2。"
                    : "技能1：游戏开始30秒后\n子弹伤害+1。\n\n技能2：\t100秒后\n子弹伤害+2。\n\n"
                      "技能3：\t180秒后    \n周围3格内据点无法成长。\n\n技能4：\t240秒后   \n出兵速度加倍。\n\n";
  if (getsmallnum > 4) return {};
  // Both numbers count from 1: boss 2 at stage 3 reads kStages[1][2].
  return kStages[static_cast<size_t>(num - 1)][static_cast<size_t>(getsmallnum - 1)];
}

void BossData::SetBossMessage(const NameList& name, KnowledgeLists randname) {
  bossname = name;
  bossrandname = std::move(randname);
}
