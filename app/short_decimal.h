#pragma once
// Figures the commands print: at most two decimals, no trailing zeros (21.88, 90, 0.5).
#include <string>

std::string ShortDecimal(double value);
