#pragma once
// The pointing hand of the class items' guide swings on the object it sits on: tilted 0°
// to 40° in 8° steps, one every 0.05 s, held 0.3 s, then again from 0°; hidden after 100
// cycles.
#include "engine/component.h"
#include "engine/sequence.h"

class HandSwing : public engine::Component {
 public:
  static constexpr int kCycles = 100;
  static constexpr float kStepDegrees = 8;
  static constexpr int kSteps = 6;  // 0, 8, ... 40
  static constexpr double kStepSeconds = 0.05;
  static constexpr double kHoldSeconds = 0.3;
  void Start() override;

 private:
  engine::Sequence Swing();
};
