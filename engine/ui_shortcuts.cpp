/*
 * Sets text, tint and interactability on an object's interface components, doing nothing when the
 * component is absent.
 */
#include "engine/ui_shortcuts.h"

#include "engine/ui.h"

void SetText(engine::GameObject* object, const std::string& text) {
  if (!object) return;
  if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

void SetChildText(engine::GameObject& object, std::string_view child, const std::string& text) {
  // A null result from Find is harmless here, since SetText returns early on a null object.
  SetText(object.Find(child), text);
}

void SetInteractable(engine::GameObject& object, bool interactable) {
  if (auto* button = object.GetComponent<engine::Button>()) button->interactable = interactable;
}

void SetTint(engine::GameObject* object, float r, float g, float b, float a) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->color = {r, g, b, a};
}
