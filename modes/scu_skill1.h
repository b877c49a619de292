#pragma once
// 天降正义: every P0 seconds each held ground tile falls back to neutral with P1 percent chance.
#include "modes/scu_sweep_skill.h"

class ScuSkill1 : public ScuSweepSkill {
 public:
  ScuSkill1() : ScuSweepSkill(1) {}

 protected:
  void Visit(engine::GameObject& cell) override;
  void Change(NumChange& tile) override;
};
