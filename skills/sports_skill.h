#pragma once
// 体育: the camp's soldiers walk and leave P0 percent faster, through the camp attribute table.
#include "skills/subject_skill.h"

class SportsSkill : public SubjectSkill {
 public:
  bool isstrat = false;  // the first running frame has passed
  SportsSkill() : SubjectSkill(10) {}

 protected:
  void RunningUpdate(float dt) override;

 private:
  // Multiplies (or, withdrawing, divides) camp `camp`'s move speed and dispatch rate by
  // P0/100 + 1. Neither ever drops below 1: a rate of 0 would stall dispatch for good.
  static void Boost(int camp, const SkillTriple& numbers, bool apply);
};
