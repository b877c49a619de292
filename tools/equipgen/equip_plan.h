#pragma once
// The shipped equipment level table, "equipattr.csv".
#include <string>

inline constexpr int kEquipPlanLevels = 40;

std::string EquipTableText();
