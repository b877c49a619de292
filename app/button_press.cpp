#include "app/button_press.h"

#include "engine/input.h"
#include "engine/ui.h"

std::string PressButton(engine::Scene& scene, engine::FrameLoop& loop, engine::GameObject* object,
                        const std::string& what) {
  if (!object) return "button '" + what + "' is missing";
  if (!object->activeInHierarchy()) return "button '" + what + "' is hidden";
  auto* button = object->GetComponent<engine::Button>();
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!button || !rect) return "'" + what + "' is no button";
  if (!button->interactable) return "button '" + what + "' is not interactive";
  const engine::Rect r = rect->ScreenRect();
  const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
  engine::GameObject* top = scene.ui().ElementAt(middle);
  if (!top || !top->IsChildOf(*object))
    return "button '" + what + "' is covered by '" + (top ? top->name() : std::string("nothing")) + "'";
  // A finger still down (the end of a drag) is lifted first, or the press would not count.
  if (scene.input().GetMouseButton()) {
    scene.input().PointerUp(scene.input().mousePosition());
    loop.Step();
  }
  scene.input().PointerDown(middle);
  loop.Step();
  scene.input().PointerUp(middle);
  loop.Step();
  return {};
}
