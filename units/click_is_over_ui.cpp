/*
 * Answers what interface element lies under a screen point by asking the scene's interface;
 * without a scene each query reports no hit.
 */
#include "units/click_is_over_ui.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"

bool ClickIsOverUI::IsPointerOverUIObject(int /*fingerID*/) const {
  return scene && scene->ui().IsPointerOverUI(scene->input().mousePosition());
}

engine::GameObject* ClickIsOverUI::IsPointerOverUIObject(engine::Vec2 screenPosition) const {
  return scene ? scene->ui().ElementAt(screenPosition) : nullptr;
}

engine::GameObject* ClickIsOverUI::IsPointerOverUIObject(const engine::GameObject& canvas,
                                                         engine::Vec2 screenPosition) const {
  // Only the element found at the point is tested against the canvas; none behind it is tried.
  engine::GameObject* hit = IsPointerOverUIObject(screenPosition);
  return hit && hit->IsChildOf(canvas) ? hit : nullptr;
}
