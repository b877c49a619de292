#pragma once
// 逻辑: reinforcements arriving at the fort bring P1 more, P0 percent of the time.
#include "skills/subject_skill.h"

class LogicSkill : public SubjectSkill {
 public:
  bool isstrat = false;  // the first running frame has passed
  LogicSkill() : SubjectSkill(16) {}

  // What a reinforcement of `num` troops brings; unchanged before the battle runs.
  int ChangedNum(int num);

 protected:
  void RunningUpdate(float dt) override;
  void PlugIn() override;
};
