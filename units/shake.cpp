/*
 * A hostile arrival sets on_off, refills stopTime and enables the component. Step counts that time
 * down and starts Routine, with isshake preventing a second one. Routine moves shakegame until
 * on_off falls, then puts it back and disables the component.
 */
#include "units/shake.h"

#include "board/board_events.h"
#include "board/num_change.h"
#include "board/shake_events.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"

void Shake::Awake() {
  if (auto* troops = gameObject().GetComponent<NumChange>())
    hit_ = troops->hooks.Subscribe<HostileSoldierArrives>([this](HostileSoldierArrives&) {
      SetShaking(true);
      stopTime = kStopAfter;
    });
  set_enabled(false);  // a fort at peace costs its frames nothing
  captured_ = scene().events().Subscribe<FortCaptured>([this](FortCaptured& e) {
    if (e.fort == &gameObject()) SetShaking(false);
  });
}

void Shake::Start() {
  if (shakegame) oriPosition = shakegame->localPosition();
}

void Shake::PausedUpdate() { Step(engine::kFrameStep); }

void Shake::Step(float dt) {
  stopTime -= dt;
  if (stopTime < 0) {
    on_off = false;
  } else if (on_off && !isshake) {
    Shaking();
  }
}

void Shake::Shaking() { StartSequence(Routine()); }

void Shake::PlaceAt(float dx, float dz) {
  if (!shakegame) return;
  const engine::Vec3 now = shakegame->localPosition();
  // Offsets are taken from oriPosition, so they do not add up over time; y keeps its current
  // value.
  shakegame->SetLocalPosition({oriPosition.x + dx, now.y, oriPosition.z + dz});
}

engine::Sequence Shake::Routine() {
  isshake = true;
  // An arrival during the last wait sets on_off again, and the same routine simply carries on.
  while (on_off) {
    PlaceAt(random_.Range(-shakeRate.x, shakeRate.x), random_.Range(-shakeRate.z, shakeRate.z));
    co_await engine::Wait(shakeDertaTime);
  }
  PlaceAt(0, 0);
  isshake = false;
  set_enabled(false);
}
