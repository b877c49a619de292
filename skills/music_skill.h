#pragma once
// 音乐: every P0 seconds, P1 troops off every foreign object within P2 cells.
#include "skills/subject_skill.h"

class MusicSkill : public SubjectSkill {
 public:
  float addtime = 0;  // seconds since the last pulse
  MusicSkill() : SubjectSkill(8) {}

 protected:
  void RunningUpdate(float dt) override;

 private:
  void Pulse();
};
