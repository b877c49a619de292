#pragma once
// 生物: soldiers from the fort sometimes hit harder; dispatch reads the numbers when it
// creates them (P1 percent chance of P0 more).
#include "skills/subject_skill.h"

class BiologySkill : public SubjectSkill {
 public:
  BiologySkill() : SubjectSkill(5) {}

 protected:
  void PlugIn() override;
};
