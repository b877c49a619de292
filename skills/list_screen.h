#pragma once
// What the subject screens with a list share: the grid their entries are laid out on,
// and, for the screens where the player picks an entry, the cursor.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

class ListScreen : public engine::Component {
 public:
  // Defaults; the scene may set others. Entry i (from 0) sits at x = startXcoor +
  // intervalXcoor * (i mod rownum), y = startYcoor - intervalYcoor * (i div rownum).
  int rownum = 5;
  float startXcoor = -300, startYcoor = 30, intervalXcoor = 150, intervalYcoor = 200;

 protected:
  engine::Vec2 Place(int i) const;
  // An entry from template `item` under `list` (which may be unset), named `number`, at `at`.
  static engine::GameObject* CreateEntry(const std::string& item, engine::GameObject* list, int number, engine::Vec2 at);
};

class ChoiceScreen : public ListScreen {
 public:
  // The entry under the cursor, of the current list only: a rebuild leaves none.
  engine::Handle<engine::GameObject> nowgo;
  int nownum = -1;  // number under the cursor, -1 before the first pick

 protected:
  // The highlight goes from the previous entry (if any) to `go`.
  void MoveCursor(int num, engine::GameObject& go);
  // A fresh list: nothing under the cursor.
  void ForgetCursor();
};
