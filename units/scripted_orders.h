#pragma once
// The fixed opponent orders of the levels that have them, per table camp, in order.
#include <vector>

#include "units/enemy_ai.h"

// Empty for a level without a table.
std::vector<std::vector<EnemyAI::ScriptOrder>> ScriptedOrders(int level);
