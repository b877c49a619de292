#pragma once
// The button of every chapter and level entry; the entry is named with its number and
// its list screen sits three levels above it.
#include "engine/component.h"

class ItemClick : public engine::Component {
 public:
  int itemtype = 0;  // 1 a level entry, anything else a chapter entry

  void CheckThis();
  void AdUnlockMaxLevel();
  // The entry's lock cover pressed: the list says what opens the entry.
  void LockedPressed();

 private:
  engine::GameObject* Owner() const;
  int Number() const;
};
