#pragma once
// 闪电战: once, every camp's soldiers walk P0 percent faster.
#include "modes/scu_skill.h"

class ScuSkill2 : public ScuSkill {
 public:
  ScuSkill2() : ScuSkill(2) {}

 protected:
  void Begin() override;
};
