#pragma once
// What the player did in one battle, for the victory panel: the running time, the forts
// and tiles taken, the troops sent and the troops the player's forts lost to attacks.
#include <string>

struct BattleTally {
  double seconds = 0;  // running time only: pauses do not count
  int taken = 0;
  int sent = 0;
  int lost = 0;
  int rewinds = 0;  // times the player took the battle back

  // A soldier reached a fort or tile: counts what the player won or lost by it.
  void Arrival(const std::string& soldierCamp, const std::string& campBefore, const std::string& campAfter,
               int troopsBefore, int troopsAfter) {
    if (campBefore != "Our" && campAfter == "Our" && soldierCamp == "Our") taken += 1;
    if (campBefore == "Our" && soldierCamp != "Our") lost += troopsBefore - (campAfter == "Our" ? troopsAfter : 0);
  }
};
