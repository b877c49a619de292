/*
 * Rates levels from battle results and converts the marks to and from the text of a table. Reading
 * collects faults with their line numbers instead of stopping at the first bad row, so sound rows
 * still count; only a wrong header rejects the whole table.
 */
#include "data/difficulty_table.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A battle this long or longer reads as a hard level even when it is won.
constexpr double kLongBattleSeconds = 120;

// A decimal number without leading zeros, at most six digits; 0 when the text is not one.
int NumberOf(std::string_view text) {
  // Six digits at most keep std::stoi within int. A lone "0" is refused too, so 0 can stand for
  // failure.
  if (text.empty() || text.size() > 6 || text[0] == '0' ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(std::string(text));
}

}  // namespace

int DifficultyMarks(int wins, int battles, double medianSeconds) {
  // Without battles there is no share to measure, and the level gets the most marks.
  if (battles <= 0) return kMostMarks;
  const double lostShare = 1.0 - static_cast<double>(std::clamp(wins, 0, battles)) / battles;
  // With 4 wins in 10 and a median of 130 seconds, the lost share 0.6 gives 1.8, rounded to 2, so
  // the marks are 1 + 2 + 1 = 4.
  const int marks = kFewestMarks + static_cast<int>(std::lround(3 * lostShare)) + (medianSeconds >= kLongBattleSeconds ? 1 : 0);
  return std::min(marks, kMostMarks);
}

DifficultyTable ReadDifficultyTable(const std::vector<std::string>& lines) {
  DifficultyTable table;
  if (lines.empty() || lines[0] != kDifficultyHeader) {
    table.faults.push_back({1, std::string("expected the header \"") + kDifficultyHeader + "\""});
    return table;
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    const int line = static_cast<int>(i + 1);
    const std::string_view row = lines[i];
    if (row.empty()) continue;
    const size_t comma = row.find(',');
    if (comma == std::string_view::npos) {
      table.faults.push_back({line, "expected level,marks"});
      continue;
    }
    const int level = NumberOf(row.substr(0, comma));
    // Everything after the first comma must be the number, so "5,3,1" fails on its marks.
    const int marks = NumberOf(row.substr(comma + 1));
    // A row earns one fault at most. The insertion comes last, so a repeated level keeps the marks
    // of its first sound row.
    if (level == 0)
      table.faults.push_back({line, "level is not a level number"});
    else if (marks < kFewestMarks || marks > kMostMarks)
      table.faults.push_back({line, "marks must be 1 to 5"});
    else if (!table.marks.emplace(level, marks).second)
      table.faults.push_back({line, "level " + std::to_string(level) + " is listed twice"});
  }
  return table;
}

std::string FormatDifficultyTable(const std::map<int, int>& marks) {
  // The header has to match the reader's exactly, or ReadDifficultyTable refuses the text.
  std::string text = std::string(kDifficultyHeader) + "\n";
  for (const auto& [level, count] : marks) text += std::to_string(level) + "," + std::to_string(count) + "\n";
  return text;
}
