/*
 * Works out what a science level is worth to a run as a reward, a price or a step, and writes
 * hundredths as text.
 */
#include "modes/endless_numbers.h"

#include "board/decimal_text.h"

int RewardPerLayer(int s1) {
  // Level 5 gives 1.5 * 100 = 150.
  return static_cast<int>((static_cast<float>(s1 * 1000) / 10000.0f + 1.0f) * 100.0f);
}

int PurchasePrice(int s4) {
  // Cut twice: at level 1, 10000 / 1.1 becomes 9090, and 0.909 * 100 becomes a price of 90.
  const int share = static_cast<int>(10000.0f / (static_cast<float>(s4) * 0.1f + 1.0f));
  return static_cast<int>(static_cast<float>(share) / 10000.0f * 100.0f);
}

int UpgradeStep(int level) {
  // Level 0 gives 5, level 5 gives 10.
  return static_cast<int>((static_cast<float>(level * 2000) / 10000.0f + 1.0f) * 5.0f);
}

std::string Hundredths(int value) { return ShortestDecimal(static_cast<float>(value) / 100.0f); }
