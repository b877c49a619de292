#pragma once
// 美术: the player's fort grows P1/10 faster after P0 seconds without sending soldiers.
#include "skills/subject_skill.h"

class ArtSkil : public SubjectSkill {
 public:
  float noactiontime = 0;  // seconds since the fort last sent soldiers
  bool isadd = false;      // the idle bonus is currently added
  ArtSkil() : SubjectSkill(9) {}

 protected:
  void RunningUpdate(float dt) override;

 private:
  // Takes back exactly what was added, whatever the numbers are by now.
  void TakeBack();
  float added_ = 0;
};
