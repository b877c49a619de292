#pragma once
// Cutting a table line into its comma-separated fields and reading whole numbers.
#include <optional>
#include <string_view>
#include <vector>

// Every field, empty ones included ("a,,b" has three).
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ',');
// The field as a decimal whole number ("-" sign allowed), or nothing when any other
// character is in it or it does not fit in an int.
std::optional<int> ParseWhole(std::string_view field);
