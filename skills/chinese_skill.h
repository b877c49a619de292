#pragma once
// 语文: the fort talks its region's ground tiles over to its camp once, then is done.
#include "skills/subject_skill.h"

class ChineseSkill : public SubjectSkill {
 public:
  bool isfirst = true;  // the first running frame is still to come
  ChineseSkill() : SubjectSkill(1) {}

 protected:
  void RunningUpdate(float dt) override;

 private:
  // Gives up to P0 of the fort's tiles to its camp; a neutral fort keeps the gift for
  // whoever takes it first. True when the gift was made.
  bool Gift();
};
