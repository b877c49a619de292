#pragma once
// 地理: support between the camp's main forts arrives at once and leaves P0 percent
// faster; dispatch asks when it sends.
#include "skills/subject_skill.h"

class GeographySkill : public SubjectSkill {
 public:
  GeographySkill() : SubjectSkill(7) {}

 protected:
  void PlugIn() override;

 private:
  // Support: `target` is a main fort of this fort's camp.
  bool Supports(const engine::GameObject* target) const;
};
