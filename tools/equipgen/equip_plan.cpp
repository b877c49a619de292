#include "tools/equipgen/equip_plan.h"

#include <algorithm>

#include "data/equip_table.h"

// Level r pays from layer 10 + 5r on; every kind grows with the level.
std::string EquipTableText() {
  std::string text = "level,threshold,pencil,tape,fluid,sharpener,eraser,ruler,glue,stapler,folder,refill\n";
  for (int r = 1; r <= kEquipPlanLevels; ++r) {
    const int values[] = {
        PencilInterval(r),       // strike interval, hundredths of a second
        r,                       // limit per ground tile
        2 * r,                   // growth per ground tile, %
        r,                       // dispatch towards own main forts, %
        100 * ((r + 4) / 5),     // layers skipped, hundredths
        2 * r,                   // study points, %
        2 * r,                   // reward-gate energy, %
        std::min(25, 2 + r / 2),  // one more ground tile, % chance
        std::min(25, 2 + r / 2),  // a second piece, % chance
        8 * r,                   // favour
    };
    text += std::to_string(r) + "," + std::to_string(10 + 5 * r);
    for (int v : values) text += "," + std::to_string(v);
    text += "\n";
  }
  return text;
}
