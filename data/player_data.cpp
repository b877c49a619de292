#include "data/player_data.h"

#include <algorithm>

#include "data/progress_store.h"
#include "skills/skill_data.h"

namespace {

constexpr int kFirstBlock = 30;  // levels open from the start
constexpr int kBlock = 20;       // levels that open each time progress passes a block

bool IsSubject(int subnum) { return subnum >= 1 && subnum <= PlayerData::kSubjects; }

}  // namespace

int PlayerData::GetMaxUnlocklevel() {
  maxlevel = ProgressStore().Get("maxlevel");
  // Progress can never pass the last level, so a corrupt huge value opens no more.
  const int progress = std::min(ProgressStore().Get("levelInfo"), configurelevel);
  const int target =
      progress <= kFirstBlock
          ? kFirstBlock
          : std::min(configurelevel, (progress - kFirstBlock - 1) / kBlock * kBlock + kFirstBlock + kBlock);
  if (maxlevel >= target) return maxlevel;
  SetMaxUnlocklevel(target);
  return target;
}

void PlayerData::SetMaxUnlocklevel(int value) {
  maxlevel = value;
  ProgressStore().Set("maxlevel", value);
}

int PlayerData::getLevelInfo() {
  levelInfo = std::max(1, std::min(maxlevel, ProgressStore().Get("levelInfo")));
  return levelInfo;
}

void PlayerData::setLevelInfo(int value) {
  levelInfo = value;
  if (GetUnlockLevel() < value) SetUnlockLevel(value);
  ProgressStore().Set("levelInfo", value);
}

int PlayerData::GetUnlockLevel() {
  unlocklevel = std::min(maxlevel, ProgressStore().Find("unlocklevel").value_or(10));
  return unlocklevel;
}

void PlayerData::SetUnlockLevel(int value) {
  unlocklevel = value;
  ProgressStore().Set("unlocklevel", value);
}

int PlayerData::GetSubjectLevelNum(int subnum) {
  if (!IsSubject(subnum)) return 0;
  return subjectlevelnum[subnum - 1] = ProgressStore().Get(IndexedKey("subjectlevelnum", subnum - 1));
}

void PlayerData::SetSubjectLevelNum(int subnum, int value) {
  if (!IsSubject(subnum)) return;
  subjectlevelnum[subnum - 1] = value;
  ProgressStore().Set(IndexedKey("subjectlevelnum", subnum - 1), value);
}

int PlayerData::GetSubjectUnlock(int subnum) {
  if (!IsSubject(subnum)) return 0;
  return subjectunlock[subnum - 1] = ProgressStore().Get(IndexedKey("subjectunlock", subnum - 1));
}

void PlayerData::SetSubjectUnlock(int subnum, int value) {
  if (!IsSubject(subnum)) return;
  subjectunlock[subnum - 1] = value;
  ProgressStore().Set(IndexedKey("subjectunlock", subnum - 1), value);
  // A repeated unlock (a gift of a subject already owned) keeps the upgrades bought.
  SkillData& skills = SkillData::GetInstance();
  if (value == 1 && !skills.HasSkillLevel(subnum)) skills.SetSkillLevel(subnum, 1);
}

int PlayerData::GetSubSelect() { return subselect = ProgressStore().Get("subselect"); }

void PlayerData::SetSubSelect(int value) {
  subselect = value;
  ProgressStore().Set("subselect", value);
}

int PlayerData::GetAanswerRight() { return answerright = ProgressStore().Get("answerright"); }

void PlayerData::SetAanswerRight(int value) {
  answerright = value;
  ProgressStore().Set("answerright", value);
}

int PlayerData::GetDifSetting() {
  difsetting = ProgressStore().Get("difsetting");
  if (difsetting == 0) difsetting = 1;
  return difsetting;
}

void PlayerData::SetDifSetting(int value) {
  difsetting = value;
  ProgressStore().Set("difsetting", value);
}

int PlayerData::GetSetting(int subnum) {
  if (subnum < 0 || subnum >= kSettings) return 0;
  return setting[subnum] = ProgressStore().Get(IndexedKey("setting", subnum));
}

void PlayerData::SetSetting(int subnum, int value) {
  if (subnum < 0 || subnum >= kSettings) return;
  setting[subnum] = value;
  ProgressStore().Set(IndexedKey("setting", subnum), value);
}

int PlayerData::GetCoinGold() { return ProgressStore().Get("CoinGold"); }

void PlayerData::SetCoinGold(int num) { ProgressStore().Set("CoinGold", num); }

void PlayerData::AddCoinGold(int num) { SetCoinGold(SaturatingAdd(GetCoinGold(), num)); }

int PlayerData::GetIsFirstGame() { return ProgressStore().Get("IsFirstGame"); }

void PlayerData::SetIsFirstGame(int num) { ProgressStore().Set("IsFirstGame", num); }
