/*
 * Turns a battle tally into two lines of text, with a third only when rewinds were counted.
 */
#include "flow/battle_stats.h"

#include <cmath>

std::string BattleStatsText(const BattleTally& tally) {
  // Rounds before splitting, so 119.6 seconds reads 2分0秒.
  const long total = std::lround(tally.seconds);
  return "用时 " + std::to_string(total / 60) + "分" + std::to_string(total % 60) + "秒　占领 " +
         std::to_string(tally.taken) + " 个据点\n派出 " + std::to_string(tally.sent) + " 名士兵　损失 " +
         std::to_string(tally.lost) + " 名" + (tally.rewinds > 0 ? "\n退回 " + std::to_string(tally.rewinds) + " 次" : "");
}
