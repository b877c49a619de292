/*
 * Moves throwaway picture copies across the screen. LaunchCopy builds the copy and hands its path
 * to a UiFlight, whose Update places it each frame and destroys it on arrival. Points are in
 * reference coordinates and become offsets from the centre only when written to the RectTransform.
 */
#include "meta/ui_flight.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/sequence.h"
#include "engine/ui.h"

namespace {

constexpr float kHalfPi = 1.57079632679f;

// Reference point to the offset of a centred child of a full-screen parent.
engine::Vec2 CentredOffset(engine::Vec2 point) {
  return {point.x - engine::kReferenceWidth / 2, point.y - engine::kReferenceHeight / 2};
}

}  // namespace

void UiFlight::Update(float dt) {
  elapsed_ += dt;
  const float t = seconds > 0 ? static_cast<float>(std::min(1.0, elapsed_ / seconds)) : 1;
  // The sine starts fast and slows towards the end: at half the time, t = 0.5, about 0.71 of the
  // way is done.
  const float eased = std::sin(t * kHalfPi);
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
    rect->anchoredPosition = CentredOffset({from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased});
  // The tolerance keeps rounding in the summed frame times from costing an extra frame. With
  // seconds at 0 the copy lands and goes on its first update.
  if (elapsed_ + engine::kFrameTimeTolerance >= seconds) scene().Destroy(gameObject());
}

engine::Vec2 ReferenceCentre(const engine::GameObject& element) {
  const auto* rect = element.GetComponent<engine::RectTransform>();
  if (!rect) return {engine::kReferenceWidth / 2, engine::kReferenceHeight / 2};
  const engine::Rect r = rect->ReferenceRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

engine::GameObject& LaunchCopy(const engine::GameObject& element, engine::GameObject& parent, engine::Vec2 from,
                               engine::Vec2 to, double seconds) {
  engine::GameObject& copy = parent.CreateChild(element.name() + "(Clone)");
  auto& rect = copy.AddComponent<engine::RectTransform>();
  const auto* own = element.GetComponent<engine::RectTransform>();
  const engine::Rect size = own ? own->ReferenceRect() : engine::Rect{0, 0, 60, 60};
  rect.SetCentered(CentredOffset(from), {size.w, size.h});
  auto& image = copy.AddComponent<engine::Image>();
  if (const auto* picture = element.GetComponent<engine::Image>()) {
    image.color = picture->color;
    image.picture = picture->picture;
  }
  // Images can catch the pointer; the flying copy must not block buttons below it.
  image.raycastTarget = false;
  auto& flight = copy.AddComponent<UiFlight>();
  flight.from = from;
  flight.to = to;
  flight.seconds = seconds;
  return copy;
}
