/*
 * Lifts a score pop by kRise from the place Start stored, then destroys its object; the other
 * effect waits in a coroutine and destroys its own object.
 */
#include "units/battle_feedback_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"

void ScoreEffect::Start() {
  gameObject().SetActive(true);
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    from_ = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
  } else {
    from_ = gameObject().position();
  }
}

void ScoreEffect::Update(float dt) {
  elapsed_ += dt;
  const float t = static_cast<float>(std::min(1.0, elapsed_ / kSeconds));
  // Fast at first, slowing towards the top: at t = 0.5 the sine is 0.707, so about 247 of the 350
  // are already covered.
  const float rise = kRise * std::sin(t * 3.14159265f / 2);  // out-sine
  // A pop on the interface rises up the screen, whose y runs downward.
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = {from_.x, from_.y - rise};
  } else {
    gameObject().SetPosition({from_.x, from_.y + rise, from_.z});
  }
  if (t >= 1) scene().Destroy(gameObject());
}

engine::Sequence DestoryEffect::RemoveLater() {
  co_await engine::Wait(kSeconds);
  scene().Destroy(gameObject());
}
