/*
 * Gives access to the player's progress, with the store as the authority. Most values also have a
 * mirror field: getters reread the store and refresh it, setters write both. The ceiling maxlevel
 * is the exception to watch: getLevelInfo and GetUnlockLevel take it from the field, so
 * GetMaxUnlocklevel has to run first for the stored ceiling to count.
 */
#include "data/player_data.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/progress_store.h"
#include "data/skill_data.h"

namespace {

constexpr int kFirstBlock = 30;   // levels open from the start
constexpr int kBlock = 20;        // levels that open each time progress passes a block
constexpr int kFirstSubject = 1;  // subjects are numbered from 1, their keys from 0

// A store value and the field that mirrors it.
int Read(int& copy, const char* key) { return copy = ProgressStore().Get(key); }

void Write(int& copy, const char* key, int value) {
  copy = value;
  ProgressStore().Set(key, value);
}

// Numbered values kept as "<base><number - first>"; numbers off the array read 0 and
// are not written.
template <size_t N>
bool OnArray(int number, int first) {
  return number >= first && number - first < static_cast<int>(N);
}

// Subjects pass first = 1, so subject 3 uses array place 2 and key number 2; settings pass 0 and
// keep their own number.
template <size_t N>
int ReadNumbered(std::array<int, N>& copies, const char* base, int number, int first) {
  if (!OnArray<N>(number, first)) return 0;
  return copies[number - first] = ProgressStore().Get(IndexedKey(base, number - first));
}

// Tells the caller whether the number was on the array, which SetSubjectUnlock uses to decide
// whether to go on.
template <size_t N>
bool WriteNumbered(std::array<int, N>& copies, const char* base, int number, int first, int value) {
  if (!OnArray<N>(number, first)) return false;
  copies[number - first] = value;
  ProgressStore().Set(IndexedKey(base, number - first), value);
  return true;
}

}  // namespace

int PlayerData::GetMaxUnlocklevel() {
  Read(maxlevel, "maxlevel");
  // Progress can never pass the last level, so a corrupt huge value opens no more.
  const int progress = std::min(ProgressStore().Get("levelInfo"), configurelevel);
  // Up to 30 the target is 30. Beyond that the integer division counts full blocks: 31 and 50 both
  // give 0 * 20 + 50 = 50, and 51 gives 1 * 20 + 50 = 70. The -1 keeps the last level of a block
  // inside it.
  const int target =
      progress <= kFirstBlock
          ? kFirstBlock
          : std::min(configurelevel, (progress - kFirstBlock - 1) / kBlock * kBlock + kFirstBlock + kBlock);
  // A stored ceiling above the target stands, so this method only raises it, and the store is
  // written only when it grows.
  if (maxlevel >= target) return maxlevel;
  SetMaxUnlocklevel(target);
  return target;
}

void PlayerData::SetMaxUnlocklevel(int value) { Write(maxlevel, "maxlevel", value); }

int PlayerData::getLevelInfo() {
  // The lower bound is applied last, so the result is at least 1 even when maxlevel is 0.
  levelInfo = std::max(1, std::min(maxlevel, ProgressStore().Get("levelInfo")));
  return levelInfo;
}

void PlayerData::setLevelInfo(int value) {
  // Moving past the unlock mark takes the mark along; going back to an earlier level leaves it
  // where it is.
  if (GetUnlockLevel() < value) SetUnlockLevel(value);
  Write(levelInfo, "levelInfo", value);
}

int PlayerData::GetUnlockLevel() {
  // Find tells an absent key from a stored 0: only the absent one becomes 10. The cap applies to
  // both.
  unlocklevel = std::min(maxlevel, ProgressStore().Find("unlocklevel").value_or(10));
  return unlocklevel;
}

void PlayerData::SetUnlockLevel(int value) { Write(unlocklevel, "unlocklevel", value); }

int PlayerData::GetSubjectLevelNum(int subnum) {
  return ReadNumbered(subjectlevelnum, "subjectlevelnum", subnum, kFirstSubject);
}

void PlayerData::SetSubjectLevelNum(int subnum, int value) {
  WriteNumbered(subjectlevelnum, "subjectlevelnum", subnum, kFirstSubject, value);
}

int PlayerData::GetSubjectUnlock(int subnum) {
  return ReadNumbered(subjectunlock, "subjectunlock", subnum, kFirstSubject);
}

void PlayerData::SetSubjectUnlock(int subnum, int value) {
  // A subject number off the array stops here, before it could receive a skill level without an
  // unlock flag.
  if (!WriteNumbered(subjectunlock, "subjectunlock", subnum, kFirstSubject, value)) return;
  // A repeated unlock (a gift of a subject already owned) keeps the upgrades bought.
  SkillData& skills = SkillData::GetInstance();
  if (value == 1 && !skills.HasSkillLevel(subnum)) skills.SetSkillLevel(subnum, 1);
}

int PlayerData::GetSubSelect() { return Read(subselect, "subselect"); }

void PlayerData::SetSubSelect(int value) { Write(subselect, "subselect", value); }

int PlayerData::GetAanswerRight() { return Read(answerright, "answerright"); }

void PlayerData::SetAanswerRight(int value) { Write(answerright, "answerright", value); }

int PlayerData::GetDifSetting() {
  difsetting = ProgressStore().Get("difsetting");
  // A stored 0 reads as 1, but the 1 goes only into the field and is not written back.
  if (difsetting == 0) difsetting = 1;
  return difsetting;
}

void PlayerData::SetDifSetting(int value) { Write(difsetting, "difsetting", value); }

int PlayerData::GetSetting(int subnum) { return ReadNumbered(setting, "setting", subnum, 0); }

void PlayerData::SetSetting(int subnum, int value) { WriteNumbered(setting, "setting", subnum, 0, value); }

// The coins and the first-game flag have no mirror field, so each call goes straight to the store.
int PlayerData::GetCoinGold() { return ProgressStore().Get("CoinGold"); }

void PlayerData::SetCoinGold(int num) { ProgressStore().Set("CoinGold", num); }

void PlayerData::AddCoinGold(int num) { SetCoinGold(SaturatingAdd(GetCoinGold(), num)); }

int PlayerData::GetIsFirstGame() { return ProgressStore().Get("IsFirstGame"); }

void PlayerData::SetIsFirstGame(int num) { ProgressStore().Set("IsFirstGame", num); }
