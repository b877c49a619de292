#pragma once
// A ground tile's looks: the pop when it changes camp, the highlight under a dragging finger.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/sequence.h"

class GroundScript : public engine::Component {
 public:
  engine::GameObject* modelground = nullptr;  // the tile's model, whose scale pops
  bool ischoose = false;
  bool light = false;

  void Awake() override;
  void Update(float dt) override;
  void SetGroudState();
  void GetChoose();

 private:
  engine::Sequence Pop();
  void Unchoose();
};
