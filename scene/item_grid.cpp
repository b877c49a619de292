/*
 * Works out each item's place from its order alone, so the gap of a removed item closes by itself.
 */
#include "scene/item_grid.h"

#include "engine/game_object.h"
#include "engine/ui.h"

void ItemGrid::Update(float) { Relayout(); }

void ItemGrid::Relayout() {
  int index = 0;
  for (engine::GameObject* item : gameObject().children()) {
    if (item->destroying()) continue;
    auto* rect = item->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // With 3 columns, index 4 lands in column 1, row 1; with none, all items stack in one column.
    const int column = columns > 0 ? index % columns : 0, row = columns > 0 ? index / columns : index;
    rect->anchoredPosition = {first.x + step.x * static_cast<float>(column), first.y + step.y * static_cast<float>(row)};
    ++index;
  }
}
