#pragma once
// The boss mode's store: the boss catalogue, the chosen boss and line-up, the boss name
// lists, the last fight's damage, and the daily attempts and damage totals in the store.
#include <string>
#include <vector>

#include "data/name_lists.h"
#include "engine/singleton.h"

class BossData : public engine::Singleton<BossData> {
 public:
  int nowchosseboss = 1;                   // boss of the current or last fight
  std::vector<int> nowchoosenum{0, 0, 0};  // the line-up: subject ids, 0 for an empty place
  NameList bossname;                       // boss rows of the name table, in file order
  KnowledgeLists bossrandname;             // knowledge names by boss id - kBossIdBase
  int nowleveldamage = 0;                  // damage dealt in the last fight

  void SetNowBoss(int value) { nowchosseboss = value; }
  int GetNowBoss() const { return nowchosseboss; }
  void SetNowChooseNum(std::vector<int> value) { nowchoosenum = std::move(value); }
  const std::vector<int>& GetNowChooseNum() const { return nowchoosenum; }
  void SetNowLevelDamage(int value) { nowleveldamage = value; }
  int GetNowLevelDamage() const { return nowleveldamage; }

  // Attempts left today for a boss, and the day of the month they were refilled.
  int GetReshBossNum(int bossnum) const;
  void SetReshBossNum(int bossnum, int value);
  int GetReshBossTime() const;
  void SetReshBossTime(int value);
  // Total damage ever dealt to a boss; the set adds to it.
  int GetBossDamageHP(int bossnum) const;
  void SetBossDamageHP(int bossnum, int value);

  // Catalogue: line-up size and name of a boss; 0 and "" for an unknown one.
  static int GetCanChoosenum(int num);
  static std::string GetBossName(int num);
  // Stage texts: stage 1 to 4 of a boss, or with 0 or below the whole list of its stages.
  static std::string GetBossSkill(int num, int getsmallnum);

  void SetBossMessage(const NameList& name, KnowledgeLists randname);
  NameList GetBossNameList() const { return bossname; }
  KnowledgeLists GetKnowledgeNameList() const { return bossrandname; }
};
