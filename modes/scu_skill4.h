#pragma once
// 奇偶相生: every P0 seconds each main fort with an odd count doubles it (up to P1) and
// every other one halves it.
#include "modes/scu_sweep_skill.h"

class ScuSkill4 : public ScuSweepSkill {
 public:
  ScuSkill4() : ScuSweepSkill(4) {}

  // The count a fort of `troops` takes, at most `cap` when it doubles.
  static int ParityCount(int troops, int cap);

 protected:
  void Visit(engine::GameObject& cell) override;
  void Change(NumChange& fort) override;
};
