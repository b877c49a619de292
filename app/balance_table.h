#pragma once
// The balance report: one row per level from its battles, and a summary by chapter.
#include <string>
#include <vector>

#include "app/battle_pool.h"

struct LevelRow {
  int level = 0;
  int subject = 0;  // in exams
  int wins = 0;
  int battles = 0;
  double medianSeconds = 0;
  double medianFrames = 0;
  std::string otherEnds;  // how the battles that were not won ended: "3 defeat, 1 timeout"
};

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);

LevelRow SummariseLevel(int level, const std::vector<BattleOutcome>& outcomes);

// The campaign chapter of a level (1 to 3), 0 for levels outside the chapters.
int ChapterOf(int level);

// The figures of a row as the tables end it: "4/5 | 31.2 | 1872 | 1 defeat |" and a line break.
std::string RowFigures(const LevelRow& row);

// A Markdown table, one row per level.
std::string FormatTable(const std::vector<LevelRow>& rows);

// Battles won, levels always won or never won, and per chapter the battles won and the
// median of the levels' median battle times.
std::string FormatSummary(const std::vector<LevelRow>& rows);
