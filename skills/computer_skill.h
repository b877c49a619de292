#pragma once
// 计算机: every P0/10 seconds the fort takes on the growth of the fastest main fort on
// the board; the fort component uses `nowspeed` in place of its own growth.
#include "engine/handle.h"
#include "engine/sequence.h"
#include "skills/subject_skill.h"

class ComputerSkill : public SubjectSkill {
 public:
  bool isstrat = false;  // the first share has been made
  float addtime = 0.3f;  // seconds to the next share
  float nowspeed = 0;    // the shared growth the fort uses
  ComputerSkill() : SubjectSkill(12) {}

  float GetSpeed() const { return nowspeed; }

 protected:
  void RunningUpdate(float dt) override;
  void PlugIn() override;

 private:
  float Interval() const { return Tenth(skilpar[0]); }
  void Share();
  // The share effect stays 0.3 s; if the fort or the board went first, nothing is left to remove.
  engine::Sequence RemoveEffect(engine::Handle<engine::GameObject> effect);
};
