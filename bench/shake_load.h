#pragma once
// Main forts without their shake, or each with its shake and every third one shaking the
// whole time, for the battle benches that weigh what the shakes cost.
#include <vector>

#include "engine/game_object.h"
#include "units/shake.h"

class ShakeLoad {
 public:
  // `carried` false takes the shake off every fort.
  ShakeLoad(const std::vector<engine::GameObject*>& forts, bool carried) {
    int n = 0;
    for (engine::GameObject* fort : forts) {
      Shake* shake = fort->GetComponent<Shake>();
      if (!shake) continue;
      if (!carried) {
        fort->RemoveComponent(*shake);
        continue;
      }
      carried_.push_back(shake);
      if (++n % 3 == 0) shaking_.push_back(shake);
    }
    Keep();
  }
  // Hits and camp changes end a shake; the third that shakes is set going again each frame.
  void Keep() {
    for (Shake* shake : shaking_) {
      shake->stopTime = 1e9f;
      if (!shake->on_off) shake->SetShaking(true);
    }
  }
  int carrying() const { return static_cast<int>(carried_.size()); }
  int kept() const { return static_cast<int>(shaking_.size()); }
  // Those shaking now: the kept third and any that hostile soldiers set going.
  int shakingNow() const {
    int n = 0;
    for (const Shake* shake : carried_) n += shake->isshake;
    return n;
  }

 private:
  std::vector<Shake*> carried_;
  std::vector<Shake*> shaking_;
};
