/*
 * Turns list positions into grid coordinates and keeps the single cursor of the pick screens,
 * where the handle nowgo and the number nownum change together.
 */
#include "skills/list_screen.h"

#include "engine/ui_shortcuts.h"
#include "skills/list_entry.h"

engine::Vec2 ListScreen::Place(int i) const {
  // A grid without columns would divide by zero: it is one row.
  const int row = rownum > 0 ? i / rownum : 0;
  const int column = rownum > 0 ? i % rownum : i;
  // With the defaults, entry 7 falls in row 1, column 2: x = -300 + 150 * 2 = 0 and y = 30 - 200 *
  // 1 = -170.
  return {startXcoor + intervalXcoor * static_cast<float>(column), startYcoor - intervalYcoor * static_cast<float>(row)};
}

engine::GameObject* ListScreen::CreateEntry(const std::string& item, engine::GameObject* list, int number, engine::Vec2 at) {
  return list ? CreateListEntry(item, *list, number, at.x, at.y) : nullptr;
}

void ChoiceScreen::MoveCursor(int num, engine::GameObject& go) {
  // The old highlight goes off before nowgo is overwritten. Picking the same entry twice switches
  // it off and on again.
  if (ListEntry* previous = EntryOf(nowgo)) previous->GetSelect(false);
  nowgo = go.handle();
  nownum = num;
  if (ListEntry* entry = EntryOf(nowgo)) entry->GetSelect(true);
}

void ChoiceScreen::ForgetCursor() {
  nowgo.reset();
  nownum = -1;
}
