#include "units/battle_feedback_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

void ScoreEffect::Start() {
  gameObject().SetActive(true);
  from_ = gameObject().position();
}

void ScoreEffect::Update(float dt) {
  elapsed_ += dt;
  const float t = static_cast<float>(std::min(1.0, elapsed_ / kSeconds));
  const float eased = std::sin(t * 3.14159265f / 2);  // out-sine
  gameObject().SetPosition({from_.x, from_.y + kRise * eased, from_.z});
  if (t >= 1) scene().Destroy(gameObject());
}

engine::Sequence DestoryEffect::RemoveLater() {
  co_await engine::Wait(kSeconds);
  scene().Destroy(gameObject());
}
