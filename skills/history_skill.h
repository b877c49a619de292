#pragma once
// 历史: growth that builds up over time, P1/10 every P0 seconds up to P2.
#include "skills/subject_skill.h"

class HistorySkill : public SubjectSkill {
 public:
  float addtime = 0;    // seconds since the last step
  float nowaddnum = 0;  // bonus accumulated so far
  HistorySkill() : SubjectSkill(6) {}

 protected:
  void RunningUpdate(float dt) override;

 private:
  // Adds `amount`, cut so that the bonus never exceeds the current maximum (a lower
  // maximum after a change of camp takes the excess back).
  void AddStep(float amount);
};
