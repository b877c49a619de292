#pragma once
// The campaign levels' difficulty marks (one to five bars), measured from the greedy bot:
// how many of its battles on a level it won and how long the median battle took.
// "difficulty.csv" holds one row per level, "level,marks"; a folder without it shows no marks.
#include <map>
#include <string>
#include <vector>

constexpr int kFewestMarks = 1;
constexpr int kMostMarks = 5;

// Marks from the bot's results on a level: a level lost more often gets more bars, and a
// long battle one bar more.
int DifficultyMarks(int wins, int battles, double medianSeconds);

struct DifficultyFault {
  int line = 0;  // line number in the file, from 1
  std::string reason;
};

struct DifficultyTable {
  std::map<int, int> marks;  // level -> marks
  std::vector<DifficultyFault> faults;
};

inline constexpr char kDifficultyFile[] = "difficulty.csv";
inline constexpr char kDifficultyHeader[] = "level,marks";

// Reads the table's lines as the table loader cuts them; a row that is not sound is a fault
// and gives no marks.
DifficultyTable ReadDifficultyTable(const std::vector<std::string>& lines);

// The table's text for levels and their marks, in level order.
std::string FormatDifficultyTable(const std::map<int, int>& marks);
