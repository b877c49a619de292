/*
 * Presses interface buttons through the scene's pointer input. A press is first checked against
 * the button's state and what lies on top of it, then played as pointer changes with a frame of
 * the loop after each. A refused press moves no pointer and runs no frame.
 */
#include "app/button_press.h"

#include "engine/input.h"
#include "engine/ui.h"

namespace {

// The object must have a RectTransform; the callers here reach this only after checking that.
engine::Vec2 Middle(const engine::GameObject& object) {
  const engine::Rect r = object.GetComponent<engine::RectTransform>()->ScreenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

std::string WhyNotPressable(engine::Scene& scene, engine::GameObject* object, const std::string& what) {
  if (!object) return "button '" + what + "' is missing";
  if (!object->activeInHierarchy()) return "button '" + what + "' is hidden";
  auto* button = object->GetComponent<engine::Button>();
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!button || !rect) return "'" + what + "' is no button";
  if (!button->interactable) return "button '" + what + "' is not interactive";
  // The hit test uses the same point the press will use. A hit on something inside the button
  // counts as the button.
  engine::GameObject* top = scene.ui().ElementAt(Middle(*object));
  if (!top || !top->IsChildOf(*object))
    return "button '" + what + "' is covered by '" + (top ? top->name() : std::string("nothing")) + "'";
  return {};
}

void PressAt(engine::Scene& scene, engine::FrameLoop& loop, engine::Vec2 point) {
  // A finger still down (the end of a drag) is lifted first, or the press would not count.
  if (scene.input().GetMouseButton()) {
    scene.input().PointerUp(scene.input().mousePosition());
    loop.Step();
  }
  // The frame between down and up lets the scene see both changes; without it the release would
  // replace the press unseen.
  scene.input().PointerDown(point);
  loop.Step();
  scene.input().PointerUp(point);
  loop.Step();
}

std::string PressButton(engine::Scene& scene, engine::FrameLoop& loop, engine::GameObject* object,
                        const std::string& what) {
  const std::string why = WhyNotPressable(scene, object, what);
  if (!why.empty()) return why;
  PressAt(scene, loop, Middle(*object));
  return {};
}
