#include "skills/list_entry.h"

#include <charconv>

#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_shortcuts.h"

void ListEntry::GetChoose(bool on_off) { SetShown(ischoosed, on_off); }

void ListEntry::GetSelect(bool on_off) { SetShown(isselect, on_off); }

int ListEntry::Number() const {
  const std::string& name = gameObject().name();
  int number = -1;
  const auto result = std::from_chars(name.data(), name.data() + name.size(), number);
  return result.ec == std::errc() && result.ptr == name.data() + name.size() ? number : -1;
}

namespace entry_list {

void Clear(engine::GameObject* list) {
  if (!list) return;
  for (engine::GameObject* entry : list->children()) list->scene().Destroy(*entry);
}

engine::GameObject* Create(const std::string& item, engine::GameObject* list, int number, engine::Vec2 at) {
  if (!list) return nullptr;
  engine::GameObject* entry = list->scene().Instantiate(item, list);
  if (!entry) return nullptr;
  entry->set_name(std::to_string(number));
  entry->SetLocalPosition({at.x, at.y, 0});
  // Interface rectangles are laid out with y downwards.
  if (auto* rect = entry->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {at.x, -at.y};
  return entry;
}

engine::GameObject* Find(engine::GameObject* list, int number) {
  if (!list) return nullptr;
  const std::string name = std::to_string(number);
  for (engine::GameObject* entry : list->children())
    if (!entry->destroying() && entry->name() == name) return entry;
  return nullptr;
}

}  // namespace entry_list
