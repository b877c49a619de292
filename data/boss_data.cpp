#include "data/boss_data.h"

#include "data/progress_store.h"

int BossData::GetReshBossNum(int bossnum) const { return ProgressStore().Get(IndexedKey("ReshBossNum", bossnum)); }

void BossData::SetReshBossNum(int bossnum, int value) {
  ProgressStore().Set(IndexedKey("ReshBossNum", bossnum), value);
}

int BossData::GetReshBossTime() const { return ProgressStore().Get("ReshBossTime"); }

void BossData::SetReshBossTime(int value) { ProgressStore().Set("ReshBossTime", value); }

int BossData::GetBossDamageHP(int bossnum) const { return ProgressStore().Get(IndexedKey("damagebossmaxhp", bossnum)); }

void BossData::SetBossDamageHP(int bossnum, int value) {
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

void BossData::SetBossMessage(const NameList& name, KnowledgeLists randname) {
  bossname = name;
  bossrandname = std::move(randname);
}
