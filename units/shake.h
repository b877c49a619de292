#pragma once
// A main fort under attack shakes: each hostile soldier that reaches it keeps it shaking
// for another half second; a change of camp stops it, and the moving part goes back to
// where it rests.
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/sequence.h"

class Shake : public engine::Component {
 public:
  static constexpr float kStopAfter = 0.5f;

  engine::Vec3 shakeRate{0.1f, 0.1f, 0.1f};  // largest offset along x and z
  float shakeDertaTime = 0.1f;               // between two offsets
  engine::GameObject* shakegame = nullptr;   // the part of the fort that moves
  bool on_off = false;                       // the fort is being attacked
  bool isshake = false;                      // the shaking routine runs
  float stopTime = kStopAfter;               // left before the shaking stops
  engine::Vec3 oriPosition{};                // where shakegame rests, in its parent's space

  void Awake() override;
  void Start() override;
  void Update(float dt) override { Step(dt); }
  // The shake goes on while the battle's time stands still.
  void PausedUpdate() override;
  void Shaking();
  // Wakes the shake; it rests again, off the frame, once its routine has put the part back.
  void SetShaking(bool sign) {
    on_off = sign;
    if (sign) set_enabled(true);
  }
  void SetVibrate(bool on_off_) { vibrate_ = on_off_; }

 private:
  void Step(float dt);
  engine::Sequence Routine();
  void PlaceAt(float dx, float dz);
  bool vibrate_ = false;  // kept as set; nothing reads it
  engine::Random random_{7};  // the look of a shake never touches the battle's draws
  engine::Subscription hit_;
  engine::Subscription captured_;
};
