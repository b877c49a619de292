/*
 * Runs one sequence that tilts the object step by step, holds, repeats and finally deactivates it;
 * 100 cycles of 0.6 s last about a minute.
 */
#include "items/hand_swing.h"

#include "engine/game_object.h"

void HandSwing::Start() { StartSequence(Swing()); }

engine::Sequence HandSwing::Swing() {
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    for (int step = 0; step < kSteps; ++step) {
      gameObject().SetLocalEulerAngles({0, 0, kStepDegrees * static_cast<float>(step)});
      co_await engine::Wait(kStepSeconds);
    }
    co_await engine::Wait(kHoldSeconds);
  }
  gameObject().SetActive(false);
}
