#pragma once
// Campaign progress, subjects, settings and coins in the persistent store. Every get
// reads the store afresh and every set writes through; fields are copies of the last value.
#include <array>
#include <cstdint>

#include "data/skill_data.h"
#include "engine/singleton.h"

class PlayerData : public engine::Singleton<PlayerData> {
 public:
  static constexpr int kSubjects = SkillData::kSubjects;  // a store slot per subject
  static constexpr int kSettings = 5;

  int levelInfo = 1;
  int maxlevel = 30;
  const int configurelevel = 1001;  // the highest campaign level that can ever open
  int unlocklevel = 1;
  std::array<int, kSubjects> subjectlevelnum{};
  std::array<int, kSubjects> subjectunlock{};
  int subselect = 0;
  int answerright = 0;
  int difsetting = 1;
  std::array<int, kSettings> setting{};

  // The playable campaign range: 30 at first, then opening in blocks of 20 as
  // progress passes each block, never beyond configurelevel and never shrinking.
  int GetMaxUnlocklevel();
  void SetMaxUnlocklevel(int value);
  int getLevelInfo();
  void setLevelInfo(int value);
  int GetUnlockLevel();
  void SetUnlockLevel(int value);

  // Subject numbers are 1 to 17; others read 0 and are not written.
  int GetSubjectLevelNum(int subnum);
  void SetSubjectLevelNum(int subnum, int value);
  int GetSubjectUnlock(int subnum);
  // Unlocking a subject gives it skill level 1 unless it already has a level.
  void SetSubjectUnlock(int subnum, int value);

  int GetSubSelect();
  void SetSubSelect(int value);
  int GetAanswerRight();
  void SetAanswerRight(int value);
  int GetDifSetting();
  void SetDifSetting(int value);
  // Switch 0: 1 means sound off; switch 1: 1 means vibration off. Switches are 0 to 4.
  int GetSetting(int subnum);
  void SetSetting(int subnum, int value);
  int GetCoinGold();
  void SetCoinGold(int num);
  // num may be negative (spending); callers check the balance first.
  void AddCoinGold(int num);
  int GetIsFirstGame();
  void SetIsFirstGame(int num);
};
