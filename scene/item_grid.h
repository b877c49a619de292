#pragma once
// A list holder that lays its items out: items are created at its origin and placed here
// in rows of `columns`, in the order they were created, every frame the list is shown.
#include "engine/component.h"
#include "engine/math.h"

class ItemGrid : public engine::Component {
 public:
  int columns = 1;
  engine::Vec2 step{0, 0};   // from one item to the next along a row, and from row to row
  engine::Vec2 first{0, 0};  // the first item's offset from the holder's centre, y downwards

  void Update(float dt) override;
  // Places the items now.
  void Relayout();
};
