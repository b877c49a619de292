#pragma once
// 化学: raises the base growth of every main fort of the camp that holds the fort.
#include <string>

#include "skills/subject_skill.h"

class ChemistrySkill : public SubjectSkill {
 public:
  bool isstrat = false;  // the camp bonus has been applied
  std::string lasttag;   // camp whose forts were last refreshed
  ChemistrySkill() : SubjectSkill(4) {}

 protected:
  void RunningUpdate(float dt) override;
  void OnSetPara() override { lasttag = Tag(); }

 private:
  // Changes camp `camp`'s base growth by `amount` and lets its main forts pick it up.
  static void ShiftCamp(int camp, const std::string& tag, float amount);
};
