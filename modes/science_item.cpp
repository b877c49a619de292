/*
 * Passes a press on a list item to the science screen above it, using the number in the item's
 * name, and marks the item as chosen.
 */
#include "modes/science_item.h"

#include <charconv>
#include <string>

#include "flow/ui_helpers.h"
#include "modes/endless_science.h"

namespace {
constexpr int kLevelsUpToScreen = 2;  // item, list, screen
}

void ScienceItem::SelectThis() {
  engine::GameObject* screen = &gameObject();
  for (int up = 0; up < kLevelsUpToScreen && screen; ++up) screen = screen->parent();
  auto* science = screen ? screen->GetComponent<EndlessScience>() : nullptr;
  const std::string& name = gameObject().name();
  int number = 0;
  // Without a screen, or with a name that does not begin with a number, the press does nothing.
  if (!science || std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) return;
  science->ChooseOne(number);
  // Must follow ChooseOne, which clears the markers of the whole list.
  GetSelect(true);
}

void ScienceItem::GetSelect(bool on_off) { SetShown(isselect, on_off); }
