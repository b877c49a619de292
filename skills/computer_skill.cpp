/*
 * Copies the highest growth among the main forts into nowspeed and shows a brief glow. Sharing is
 * tried on the first running frame, after a change of camp and whenever the countdown drops below
 * zero. The plugged hook hands out nowspeed, so Share sets it before it refreshes the fort's
 * message.
 */
#include "skills/computer_skill.h"

#include <algorithm>

#include "board/fort_hooks.h"
#include "board/node_manager.h"
#include "board/num_change.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace {
constexpr double kEffectSeconds = 0.3;
}

void ComputerSkill::RunningUpdate(float dt) {
  if (!isstrat) {
    isstrat = true;
    Share();
  }
  if (TrackCamp()) {
    // Restarting the countdown keeps an almost expired timer from sharing again straight after
    // this share.
    addtime = Interval();
    Share();
  }
  addtime -= dt;
  if (addtime < 0) {
    addtime = Interval();
    Share();
  }
}

void ComputerSkill::PlugIn() {
  Plug<SharedGrowth>([this](SharedGrowth& e) {
    e.shared = true;
    e.speed = GetSpeed();
  });
}

void ComputerSkill::Share() {
  // A neutral fort returns here, leaving nowspeed as it was.
  if (Tag() == "Fort") return;
  float fastest = 0;
  for (const NumChange* fort : MainForts()) fastest = std::max(fastest, fort->riseSpeed);
  nowspeed = fastest;
  if (engine::GameObject* self = NodeManager::GetInstance().GetCube(mycol, myrow))
    if (auto* fort = self->GetComponent<NumChange>()) fort->UpdataRiseMessage();
  engine::GameObject* effect = scene().Instantiate("Prefabs/Effect/cheateffect1", &gameObject());
  if (!effect) return;
  effect->SetLocalPosition({0, 0, 0});
  StartSequence(RemoveEffect(effect->handle()));
}

engine::Sequence ComputerSkill::RemoveEffect(engine::Handle<engine::GameObject> effect) {
  co_await engine::Wait(kEffectSeconds);
  if (engine::GameObject* shown = effect.get()) scene().Destroy(*shown);
}
