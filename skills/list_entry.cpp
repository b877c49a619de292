/*
 * Switches an entry's marks and converts between entry names and numbers, in both directions.
 */
#include "skills/list_entry.h"

#include <charconv>

#include "engine/ui_shortcuts.h"

void ListEntry::GetChoose(bool on_off) { SetShown(ischoosed, on_off); }

void ListEntry::GetSelect(bool on_off) { SetShown(isselect, on_off); }

int ListEntry::Number() const {
  const std::string& name = gameObject().name();
  int number = -1;
  const auto result = std::from_chars(name.data(), name.data() + name.size(), number);
  // from_chars stops at the first character that is no digit, so the end is compared as well: "12"
  // gives 12, while "12a" gives -1.
  return result.ec == std::errc() && result.ptr == name.data() + name.size() ? number : -1;
}

engine::GameObject* FindListEntry(engine::GameObject* list, int number) {
  if (!list) return nullptr;
  const std::string name = std::to_string(number);
  // An entry being destroyed can still hang in the list under the same name as its replacement, so
  // it is passed over.
  for (engine::GameObject* entry : list->children())
    if (!entry->destroying() && entry->name() == name) return entry;
  return nullptr;
}
