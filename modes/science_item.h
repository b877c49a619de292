#pragma once
// One item of the science list: its marker, and the press that chooses it. Its object is
// named with the item's number; the science screen sits two levels above it.
#include "engine/component.h"
#include "engine/game_object.h"

class ScienceItem : public engine::Component {
 public:
  engine::GameObject* isselect = nullptr;  // the chosen marker
  engine::GameObject* level = nullptr;     // the level text

  void SelectThis();
  void GetSelect(bool on_off);
};
