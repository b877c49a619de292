#pragma once
// 舞蹈: soldiers from the fort fly straight over terrain (the soldier checks for this
// hook of its fort), at a growth cost of P0/10.
#include "skills/subject_skill.h"

class DanceSkill : public SubjectSkill {
 public:
  bool isfirst = true;  // the first running frame is still to come
  DanceSkill() : SubjectSkill(11) {}

 protected:
  void RunningUpdate(float dt) override;
  void PlugIn() override;
};
