#pragma once
// Short-lived effects that take care of themselves: a score pop rises and is removed, an
// effect copy removes itself after two seconds. Each is timed by its own object, so
// clearing the board takes the timing with it.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"

// On the interface the rise is in reference pixels up the screen, elsewhere in world units.
class ScoreEffect : public engine::Component {
 public:
  static constexpr float kRise = 350;
  static constexpr float kSeconds = 1;

  void Start() override;
  void Update(float dt) override;

 private:
  engine::Vec3 from_{};
  double elapsed_ = 0;
};

class DestoryEffect : public engine::Component {
 public:
  static constexpr float kSeconds = 2;

  // Counted from the frame the copy is made in.
  void Awake() override { StartSequence(RemoveLater()); }

 private:
  engine::Sequence RemoveLater();
};
