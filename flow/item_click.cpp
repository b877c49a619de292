/*
 * Turns presses on a list entry into calls on its list screen. Each handler climbs to the owner,
 * reads the entry's number from its object name and calls the owner's ChooseLevel. Without that
 * component, CheckThis and AdUnlockMaxLevel publish an event on the scene's hub instead, while
 * LockedPressed does nothing.
 */
#include "flow/item_click.h"

#include <charconv>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "flow/choose_level.h"
#include "flow/exam_events.h"
#include "flow/ui_helpers.h"

// Null when fewer than three parents exist; the handlers then return without effect.
engine::GameObject* ItemClick::Owner() const {
  engine::GameObject* owner = &gameObject();
  for (int up = 0; up < 3 && owner; ++up) owner = owner->parent();
  return owner;
}

// Only leading digits count: "12b" gives 12, and a name that starts with no digit leaves 0.
int ItemClick::Number() const {
  const std::string& name = gameObject().name();
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

void ItemClick::CheckThis() {
  engine::GameObject* owner = Owner();
  if (!owner) return;
  if (auto* levels = owner->GetComponent<ChooseLevel>())
    levels->ItemChoose(itemtype, Number());
  else
    scene().events().Publish(ExamEntryPressed{owner, itemtype, Number()});
}

void ItemClick::LockedPressed() {
  engine::GameObject* owner = Owner();
  if (!owner) return;
  if (auto* levels = owner->GetComponent<ChooseLevel>()) levels->LockedPressed(itemtype, Number());
}

void ItemClick::AdUnlockMaxLevel() {
  engine::GameObject* owner = Owner();
  if (!owner) return;
  if (auto* levels = owner->GetComponent<ChooseLevel>())
    levels->UnLockMaxLev(Number(), gameObject().Find("Ad"));
  else
    scene().events().Publish(ExamCoverPressed{owner, Number(), gameObject().Find("Ad")});
  SetInteractable(gameObject(), true);
  SetShown(gameObject().Find("Lock"), false);
}
