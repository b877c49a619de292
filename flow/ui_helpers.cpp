/*
 * Helpers the screens use to change labels, buttons, images and list entries; where the wanted
 * component is absent, they leave the object as it is.
 */
#include "flow/ui_helpers.h"

#include "engine/scene.h"
#include "engine/ui.h"

void SetText(engine::GameObject* object, const std::string& text) {
  if (!object) return;
  if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

void SetChildText(engine::GameObject& object, std::string_view child, const std::string& text) {
  SetText(object.Find(child), text);
}

void SetInteractable(engine::GameObject& object, bool interactable) {
  if (auto* button = object.GetComponent<engine::Button>()) button->interactable = interactable;
}

engine::GameObject* CreateListEntry(const std::string& item, engine::GameObject& list, int number, float x, float y) {
  engine::GameObject* entry = list.scene().Instantiate(item, &list);
  if (!entry) return nullptr;
  entry->set_name(std::to_string(number));
  // Set for every entry; one with a RectTransform also gets an anchored position with y negated,
  // so y = -120 upwards becomes 120 downwards.
  entry->SetLocalPosition({x, y, 0});
  // Interface rectangles are laid out with y downwards.
  if (auto* rect = entry->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {x, -y};
  return entry;
}

void ClearListEntries(engine::GameObject* list) {
  if (!list) return;
  // Removal waits for the end of the frame, so entries created right after this call share the
  // list with the old ones until then.
  for (engine::GameObject* entry : list->children()) list->scene().Destroy(*entry);
}

void SetTint(engine::GameObject* object, float r, float g, float b, float a) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->color = {r, g, b, a};
}
