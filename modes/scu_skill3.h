#pragma once
// 横冲直撞: soldiers walk straight through walls. The soldiers do it themselves (they read
// the scene of the scuffle); the effect object only marks the scene on the board.
#include "modes/scu_skill.h"

class ScuSkill3 : public ScuSkill {
 public:
  ScuSkill3() : ScuSkill(3) {}
};
