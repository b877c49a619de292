#pragma once
// 地质: higher limits for the whole battle: P0 for the main fort, P1 for each of its
// ground tiles, whoever holds them.
#include "skills/subject_skill.h"

class GeologySkill : public SubjectSkill {
 public:
  int addnum = 0;       // limit bonus of this object
  bool isfirst = true;  // the bonus is still to be applied
  GeologySkill() : SubjectSkill(17) {}

 protected:
  void RunningUpdate(float dt) override;
  void OnSetPara() override { addnum = IsGround() ? skilpar[1] : skilpar[0]; }
};
