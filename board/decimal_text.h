#pragma once
// Decimal numbers in data files and on labels, independent of the C locale.
#include <optional>
#include <string>
#include <string_view>

// "12", "-0.5", "2.35", "+3." ; nothing for anything else (no exponents, no spaces,
// at most 15 digits so the value is exact before it is rounded to a float).
std::optional<float> ParseDecimal(std::string_view text);
// The shortest decimal text that reads back as the same float: 2.5, 0.7, -0.5, 60.
std::string ShortestDecimal(float value);
