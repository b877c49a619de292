#pragma once
// 医学: soldiers from the fort heal the forts they capture (the fort's own heal
// attributes, raised once and kept by whoever holds the fort).
#include "skills/subject_skill.h"

class MedicalSkill : public SubjectSkill {
 public:
  bool isstrat = false;  // the heal attributes have been raised
  MedicalSkill() : SubjectSkill(13) {}

 protected:
  void RunningUpdate(float dt) override;
};
