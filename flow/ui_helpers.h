#pragma once
// Small conveniences for the screens: showing a scene reference that may be unset,
// setting the text of a named child, making a button (not) pressable.
#include <string>
#include <string_view>

#include "engine/game_object.h"

// A reference the scene left empty is simply skipped.
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Sets the engine::Text on the object itself.
void SetText(engine::GameObject* object, const std::string& text);
// Sets the engine::Text of the direct child of that name.
void SetChildText(engine::GameObject& object, std::string_view child, const std::string& text);
// The engine::Button on the object, made (non-)interactive.
void SetInteractable(engine::GameObject& object, bool interactable);
// A list entry made from the template `item` under `list`, named with its number, at
// (x, y) of the list (y upwards); nullptr when the template is not there.
engine::GameObject* CreateListEntry(const std::string& item, engine::GameObject& list, int number, float x, float y);
// Removes every entry of a list (at the end of the frame, as removals go).
void ClearListEntries(engine::GameObject* list);
// Tints the object's engine::Image.
void SetTint(engine::GameObject* object, float r, float g, float b, float a);
