#pragma once
// 数学: growth rises with the square of the number of main forts the camp holds.
#include "skills/subject_skill.h"

class MathSkill : public SubjectSkill {
 public:
  float addtime = 0.3f;     // seconds to the next recount
  float lastchangnum = 0;   // the bonus currently added to the fort
  MathSkill() : SubjectSkill(2) {}

 protected:
  void RunningUpdate(float dt) override;

 private:
  void Recount();
};
