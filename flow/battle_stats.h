#pragma once
// The victory panel's lines: how long the battle ran, what the player took, sent and lost.
#include <string>

#include "data/battle_tally.h"

std::string BattleStatsText(const BattleTally& tally);
