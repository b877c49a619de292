#pragma once
// What every scuffle scene effect shares: it acts in running frames only and reads its
// scene's numbers in the first of them.
#include "data/skill_data.h"
#include "engine/component.h"

class ScuSkill : public engine::Component {
 public:
  bool isstart = true;  // the first running frame is still to come
  SkillTriple skilpar{};

  int sceneNumber() const { return scene_; }
  void Update(float dt) final;

 protected:
  explicit ScuSkill(int scene) : scene_(scene) {}
  // The first running frame, after the numbers are read.
  virtual void Begin() {}
  // Every running frame, the first included (after Begin).
  virtual void RunningUpdate(float) {}

 private:
  int scene_;
};
