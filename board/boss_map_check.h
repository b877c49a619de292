#pragma once
// What a boss map needs beyond any map: the boss, exactly one main fort of camp "Enemy1",
// in the boss's region 12, and a main fort of the player in each of the regions the
// boss's line-up is dealt to (01 up to its line-up size).
#include <string>
#include <vector>

#include "board/map_check.h"

inline constexpr int kBossRegion = 12;

// The faults of boss `boss`'s map, in file order; empty when it is a sound boss map.
std::vector<MapFault> CheckBossMap(const std::vector<std::string>& lines, int boss);
