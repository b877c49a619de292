#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "data/difficulty_table.h"
#include "data/local_data.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DifficultyMarks, LossesAndLongBattlesAddBars) {
  struct Case {
    int wins, battles;
    double seconds;
    int marks;
  };
  const Case cases[] = {
      {5, 5, 30, 1}, {5, 5, 100, 1}, {4, 5, 60, 2}, {3, 5, 60, 2}, {2, 5, 60, 3}, {0, 5, 60, 4},
      {5, 5, 150, 2}, {0, 5, 400, 5}, {0, 0, 0, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DifficultyMarks(c.wins, c.battles, c.seconds), c.marks) << c.wins << "/" << c.battles << " " << c.seconds;
}

TEST(DifficultyTable, ReadsSoundRowsAndNamesEachBadLine) {
  const DifficultyTable table = ReadDifficultyTable(
      {"level,marks", "1,1", "2,6", "x,3", "3", "1,2", "4,0", "05,2", "7,5", ""});
  EXPECT_EQ(table.marks, (std::map<int, int>{{1, 1}, {7, 5}}));
  std::map<int, std::string> faults;
  for (const DifficultyFault& fault : table.faults) faults[fault.line] = fault.reason;
  EXPECT_EQ(faults, (std::map<int, std::string>{{3, "marks must be 1 to 5"},
                                                 {4, "level is not a level number"},
                                                 {5, "expected level,marks"},
                                                 {6, "level 1 is listed twice"},
                                                 {7, "marks must be 1 to 5"},
                                                 {8, "level is not a level number"}}));
  EXPECT_EQ(ReadDifficultyTable({"level;marks"}).faults.front().line, 1);
}

TEST(DifficultyTable, FormatReadsBack) {
  const std::map<int, int> marks{{1, 1}, {2, 3}, {70, 5}};
  EXPECT_EQ(ReadDifficultyTable(LocalData::CutLines(FormatDifficultyTable(marks))).marks, marks);
}

// The shipped table is the marks of the greedy bot's figures in docs/balance.md (seeds 1 to
// 5, every campaign level). Playing all 350 battles again takes seconds on many processors
// and minutes on two, so this compares the rule on the recorded figures, which come from
// the same run: a changed rule or a regenerated balance record without a new table fails.
TEST(DifficultyTable, ShippedTableFollowsTheBalanceRecord) {
  const std::string balance = ReadFile(XUEBA_SOURCE_DIR "/docs/balance.md");
  const size_t greedy = balance.find("## Greedy bot, levels 1-70");
  ASSERT_NE(greedy, std::string::npos);
  const std::string section = balance.substr(greedy, balance.find("\n## ", greedy + 1) - greedy);
  const std::regex row(R"(\| (\d+) \| (\d+)/(\d+) \| ([0-9.]+) \|)");
  std::map<int, int> expected;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it)
    expected[std::stoi((*it)[1])] = DifficultyMarks(std::stoi((*it)[2]), std::stoi((*it)[3]), std::stod((*it)[4]));
  ASSERT_EQ(expected.size(), 70u);
  const std::string shipped = ReadFile(XUEBA_SOURCE_DIR "/assets/data/difficulty.csv");
  EXPECT_EQ(shipped, FormatDifficultyTable(expected));
  EXPECT_TRUE(ReadDifficultyTable(LocalData::CutLines(shipped)).faults.empty());
}

}  // namespace
