#pragma once
// What the entries of the subject screens' lists share: an entry is named with its number
// and its screen sits two levels above it (entry, list, screen); the chosen and the
// highlighted entry wear a mark each.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

class ListEntry : public engine::Component {
 public:
  engine::GameObject* ischoosed = nullptr;  // mark of the chosen entry; set by the template
  engine::GameObject* isselect = nullptr;   // highlight of the entry under the cursor

  void GetChoose(bool on_off);
  void GetSelect(bool on_off);

 protected:
  // The number in the entry's name; -1 for a name that is not one.
  int Number() const;
  // The component T of the screen two levels up, nullptr when there is none.
  template <class T>
  T* Screen() const {
    engine::GameObject* list = gameObject().parent();
    engine::GameObject* screen = list ? list->parent() : nullptr;
    return screen ? screen->GetComponent<T>() : nullptr;
  }
};

// The entry behind a handle a screen keeps; nullptr once the entry is gone.
inline ListEntry* EntryOf(const engine::Handle<engine::GameObject>& entry) {
  return entry ? entry->GetComponent<ListEntry>() : nullptr;
}

// The entry named `number` of a list that is not on its way out, nullptr when there is none.
engine::GameObject* FindListEntry(engine::GameObject* list, int number);
