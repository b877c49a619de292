#pragma once
// 心理: soldiers sent against the fort by another camp fail to set off P0 percent of the
// time; dispatch asks when it creates them.
#include "skills/subject_skill.h"

class PsychologySkill : public SubjectSkill {
 public:
  PsychologySkill() : SubjectSkill(14) {}

 protected:
  void PlugIn() override;
};
