#pragma once
// The catalogue of the seventeen school subjects: ids and names, the player's skill
// levels, the numbers and texts of each skill, the name lists from the name table, the
// skill-trial counter, and the per-camp attribute table that tunes a battle.
#include <array>
#include <string>
#include <string_view>

#include "data/name_lists.h"
#include "engine/singleton.h"

using SkillTriple = std::array<int, 3>;  // P0, P1, P2

class SkillData : public engine::Singleton<SkillData> {
 public:
  static constexpr int maxskilllevel = 4;
  static constexpr int kSubjects = 17;
  static constexpr int kAttributes = 8;
  static constexpr int kCamps = 4;  // camp index = camp number - 1: "Our" 0 to "Enemy3" 3

  // Subject display order of the start-subject screen and the exam chapter list;
  // 0 stands for the random choice. Subjects 3 and 15 have no skill and are absent.
  static constexpr std::array<int, 16> kSubjectOrder = {0, 8, 9, 17, 1, 5, 14, 2, 10, 13, 6, 16, 4, 11, 7, 12};
  std::array<int, 16> subnum = kSubjectOrder;
  NameList subname;            // subject rows of the name table, in file order
  KnowledgeLists subrandname;  // knowledge-point names by subject id
  int subretry = 0;            // trial subject the player's region gets next battle, 0 none
  std::array<std::array<int, kCamps>, kAttributes> campattribute = InitialCampAttributes();

  static int GetSubId(std::string_view str);
  // "随机" for 0, the subject's name for 1 to 17, empty otherwise.
  static std::string GetSubName(int num);
  const std::array<int, 16>& GetNowSubOrder() const { return subnum; }

  void SetSubMessage(const NameList& name, KnowledgeLists randname);
  NameList GetSubNameList() const { return subname; }
  KnowledgeLists GetKnowledgeNameList() const { return subrandname; }
  // A copy of one subject's list; empty for an id without one.
  KnowledgeList GetOneKnowledgeList(int num) const;

  // 1 to 4; a subject never upgraded (or outside 1 to 17) is at level 1.
  int GetSkillLevel(int num) const;
  // Stores at most maxskilllevel; subjects outside 1 to 17 are not written.
  void SetSkillLevel(int num, int value);
  // Whether the store holds a level for the subject (an unlocked subject has one).
  bool HasSkillLevel(int num) const;

  // The skill numbers of subject `num` for camp number `nowtagnum`: neutral forts use
  // level 1, the player's own level, the computer opponents level 3; `showtype` adds
  // levels on top (1 shows the next level). Subjects without a skill give zeros.
  SkillTriple GetSkillParameter(int num, int showtype, int nowtagnum) const;
  // The level those numbers are read at for camp number `nowtagnum`.
  int GetCampSkillLevel(int num, int nowtagnum) const;
  // The skill's one-line description at the player's level plus `showtype`.
  std::string GetSkillMessage(int num, int showtype) const;

  int GetSkillTrialNum() const;
  void SetSkillTrialNum(int value);
  int GetSubRetry() const { return subretry; }
  void SetSubRetry(int value) { subretry = value; }

  // Attribute 0 to 7, camp index 0 to 3. Outside the table a get gives 0 and a set
  // or add does nothing (a neutral fort's camp index is -1).
  int GetCampAttribute(int attribute, int camp) const;
  void SetCampAttribute(int attribute, int camp, int value);
  void AddCampAttribute(int attribute, int camp, int amount);
  // Every battle starts from the initial table.
  void RetCampAttribute() { campattribute = InitialCampAttributes(); }

 private:
  static std::array<std::array<int, kCamps>, kAttributes> InitialCampAttributes();
};
