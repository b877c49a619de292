/*
 * Flashes the forts, then resets their counts by parity.
 */
#include "modes/scu_skill4.h"

#include <algorithm>
#include <cstdint>

#include "board/num_change.h"
#include "units/battle_rules.h"

int ScuSkill4::ParityCount(int troops, int cap) {
  // With cap 10, 3 becomes 6 and 7 becomes 10; 64 bits keep the doubling from overflowing.
  if (troops % 2 == 1) return static_cast<int>(std::min<int64_t>(int64_t{2} * troops, cap));
  return troops - troops / 2;
}

void ScuSkill4::Visit(engine::GameObject& cell) {
  if (NameHas(cell, "Fort")) StartFlash(cell);
}

void ScuSkill4::Change(NumChange& fort) {
  fort.nums = ParityCount(fort.nums, skilpar[1]);
  fort.ReshShowNum();
}
