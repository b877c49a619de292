#pragma once
// The exam balance report: one row per subject and level, and per subject the battles
// won and how the median battle time runs from its first level to its last.
#include <string>
#include <vector>

#include "app/balance_table.h"

// A Markdown table, one row per subject and level, the subjects in the order of the rows.
std::string FormatExamTable(const std::vector<LevelRow>& rows);

// Battles won in all, then per subject: "音乐 (8): battles won 48/50, median battle s 25.3 (level 1) to 190.5 (level 10)".
std::string FormatExamSummary(const std::vector<LevelRow>& rows);
