#pragma once
// 地理: support between the camp's main forts arrives at once and leaves P0 percent
// faster; dispatch reads the numbers when it sends.
#include "skills/subject_skill.h"

class GeographySkill : public SubjectSkill {
 public:
  GeographySkill() : SubjectSkill(7) {}
};
