/*
 * Condenses the battles of a level into one row and prints rows as a Markdown table and a summary.
 * SummariseLevel makes the rows, FormatTable lists them, and FormatSummary adds them up and sorts
 * them into chapters through ChapterOf. A chapter's median is taken over the medians of its rows,
 * not over single battles.
 */
#include "app/balance_table.h"

#include <algorithm>
#include <map>

#include "app/short_decimal.h"

namespace {

struct ChapterSpan {
  int first, last;
};
// Both ends belong to the chapter. ChapterOf counts through exactly three entries, so a fourth
// needs its loop changed too.
constexpr ChapterSpan kChapters[] = {{1, 30}, {31, 50}, {51, 70}};

std::string LevelList(const std::vector<int>& levels) {
  if (levels.empty()) return "none";
  std::string text;
  for (int level : levels) text += (text.empty() ? "" : " ") + std::to_string(level);
  return text;
}

}  // namespace

// Sorts its own copy, so the caller's order survives. For 1, 2, 3 and 10 the middle index is 2 and
// the result is (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

LevelRow SummariseLevel(int level, const std::vector<BattleOutcome>& outcomes) {
  LevelRow row;
  row.level = level;
  row.battles = static_cast<int>(outcomes.size());
  std::vector<double> seconds, frames;
  // The map sorts the endings by name, so the text does not depend on the order of the battles.
  std::map<std::string, int> ends;
  for (const BattleOutcome& outcome : outcomes) {
    // Battles that were not won count in the medians too.
    seconds.push_back(outcome.seconds);
    frames.push_back(static_cast<double>(outcome.frames));
    if (outcome.won())
      ++row.wins;
    else
      ++ends[outcome.result];
  }
  row.medianSeconds = Median(seconds);
  row.medianFrames = Median(frames);
  for (const auto& [result, count] : ends)
    row.otherEnds += (row.otherEnds.empty() ? "" : ", ") + std::to_string(count) + " " + result;
  return row;
}

int ChapterOf(int level) {
  for (int c = 0; c < 3; ++c)
    if (level >= kChapters[c].first && level <= kChapters[c].last) return c + 1;
  return 0;
}

std::string RowFigures(const LevelRow& row) {
  return std::to_string(row.wins) + "/" + std::to_string(row.battles) + " | " + ShortDecimal(row.medianSeconds) +
         " | " + ShortDecimal(row.medianFrames) + " | " + row.otherEnds + " |\n";
}

std::string FormatTable(const std::vector<LevelRow>& rows) {
  std::string text = "| level | wins | median battle s | median frames | other ends |\n|---:|---:|---:|---:|---|\n";
  for (const LevelRow& row : rows) text += "| " + std::to_string(row.level) + " | " + RowFigures(row);
  return text;
}

std::string FormatSummary(const std::vector<LevelRow>& rows) {
  int wins = 0, battles = 0;
  std::vector<int> alwaysWon, neverWon;
  struct Chapter {
    int wins = 0, battles = 0;
    std::vector<double> seconds;
  };
  std::map<int, Chapter> chapters;
  for (const LevelRow& row : rows) {
    wins += row.wins;
    battles += row.battles;
    // The test for battles keeps 0 wins out of 0 from passing as a full score.
    if (row.battles > 0 && row.wins == row.battles) alwaysWon.push_back(row.level);
    if (row.wins == 0) neverWon.push_back(row.level);
    // Levels beyond 70 give 0 and stay out of the chapter figures, while the totals above still
    // count them.
    if (int number = ChapterOf(row.level)) {
      Chapter& chapter = chapters[number];
      chapter.wins += row.wins;
      chapter.battles += row.battles;
      chapter.seconds.push_back(row.medianSeconds);
    }
  }
  std::string text = "battles won: " + std::to_string(wins) + "/" + std::to_string(battles) + "\n";
  text += "levels won in every battle: " + std::to_string(alwaysWon.size()) + "/" + std::to_string(rows.size()) + "\n";
  text += "levels never won: " + LevelList(neverWon) + "\n";
  for (const auto& [number, chapter] : chapters)
    text += "chapter " + std::to_string(number) + " (" + std::to_string(chapter.seconds.size()) +
            " levels): battles won " + std::to_string(chapter.wins) + "/" + std::to_string(chapter.battles) +
            ", median battle s " + ShortDecimal(Median(chapter.seconds)) + "\n";
  return text;
}
