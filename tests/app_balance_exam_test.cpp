// The exam balance run: a row per subject and level, a summary per subject, the
// command's choice of subjects and levels, and the shipped table's rows played again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/balance_exam_table.h"
#include "app/battle_runner.h"
#include "app/campaign_battle.h"
#include "app/commands.h"
#include "data/player_data.h"
#include "tests/command_parse.h"

namespace {

ParsedCommand RunBalance(std::vector<std::string> args) { return ParseCommand(AddBalanceCommand, std::move(args)); }

// Each row stands for two battles at 60 frames a second: 45.5 s gives 2730 frames. Battles not won
// are written as defeats, so one win gives "1 defeat" and two wins leave the field empty.
LevelRow Row(int subject, int level, int wins, double seconds) {
  LevelRow row;
  row.subject = subject;
  row.level = level;
  row.wins = wins;
  row.battles = 2;
  row.medianSeconds = seconds;
  row.medianFrames = seconds * 60;
  if (wins < 2) row.otherEnds = std::to_string(2 - wins) + " defeat";
  return row;
}

TEST(ExamBalance, RowsNameTheSubjectAndTheSummaryRunsFromFirstToLastLevel) {
  // Subject 8 comes before 4 on purpose of the check: the expected text keeps the order of the
  // rows given and does not sort by number.
  const std::vector<LevelRow> rows = {Row(8, 1, 2, 30), Row(8, 2, 1, 45.5), Row(4, 1, 2, 20), Row(4, 2, 0, 80)};
  EXPECT_EQ(FormatExamTable(rows),
            "| subject | level | wins | median battle s | median frames | other ends |\n"
            "|---|---:|---:|---:|---:|---|\n"
            "| 音乐 (8) | 1 | 2/2 | 30 | 1800 |  |\n"
            "| 音乐 (8) | 2 | 1/2 | 45.5 | 2730 | 1 defeat |\n"
            "| 化学 (4) | 1 | 2/2 | 20 | 1200 |  |\n"
            "| 化学 (4) | 2 | 0/2 | 80 | 4800 | 2 defeat |\n");
  // The totals add up the rows: 2 + 1 + 2 + 0 wins make 5 of 8, and subject 8 alone has 2 + 1 of
  // 4.
  EXPECT_EQ(FormatExamSummary(rows),
            "battles won: 5/8\n"
            "音乐 (8): battles won 3/4, median battle s 30 (level 1) to 45.5 (level 2)\n"
            "化学 (4): battles won 2/4, median battle s 20 (level 1) to 80 (level 2)\n");
}

TEST(ExamBalance, RefusesWhatAnExamCannotPlay) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The cases cover a subject outside the listed ones, a range that starts inside 1 to 10 but ends
  // beyond it, and two options used with the wrong mode. Messages are compared whole, so rewording
  // one, or reordering its subject list, means changing it here too.
  for (const Case& c :
       {Case{{"balance", "--mode", "exam", "--subject", "3", "--levels", "1"},
             "--mode exam needs --subject, one of 8 9 17 1 5 14 2 10 13 6 16 4 11 7 12"},
        Case{{"balance", "--mode", "exam", "--levels", "9-11"}, "--mode exam has levels 1 to 10"},
        Case{{"balance", "--subject", "8", "--levels", "1"}, "--subject is for --mode exam"},
        Case{{"balance", "--mode", "exam", "--levels", "1", "--difficulty-table", "/tmp/x.csv"},
             "--difficulty-table is for the campaign"}}) {
    const ParsedCommand run = RunBalance(c.args);
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_EQ(run.message, c.message);
  }
  // For an unknown mode only failure is required, not a particular code or message.
  EXPECT_NE(RunBalance({"balance", "--mode", "boss", "--levels", "1"}).code, 0);
}

TEST(ExamBalance, AnExamBattleInMemoryIsPlayedByAPlayerWhoHasReachedTheLevel) {
  BattleOptions options;
  options.mode = 3;
  options.subject = 8;
  options.level = 4;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  BattleRunner runner(options);
  ASSERT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
  BattleRunner::Active active(runner);
  // Only the subject being played is raised to the battle's level; another subject stays at 0.
  EXPECT_EQ(PlayerData::GetInstance().GetSubjectLevelNum(8), 4);
  EXPECT_EQ(PlayerData::GetInstance().GetSubjectLevelNum(9), 0);
}

TEST(ExamBalance, AnIdlePlayerLosesTheFirstExamLevel) {
  CampaignBattleSettings settings{"idle", 900, XUEBA_ASSETS_DATA_DIR, {}};
  settings.mode = 3;
  const BattleOutcome outcome = PlayCampaignLevel({1, 1, 5}, settings);
  // The result has to be a defeat: a battle that merely ran out of time would fail here as well.
  EXPECT_EQ(outcome.result, "defeat");
}

// One subject's first two levels played again give the shipped table's rows.
TEST(ExamBalance, TheShippedTablesRowsOfASubjectArePlayedAgain) {
  // These are real battles over five seeds, so a change to rules or skill numbers that moves a
  // median or a win count fails this test until the shipped table is brought up to date.
  const ParsedCommand run =
      RunBalance({"balance", "--mode", "exam", "--subject", "5", "--levels", "1-2", "--seeds", "5", "--data", XUEBA_ASSETS_DATA_DIR});
  ASSERT_EQ(run.code, 0) << run.message;
  std::ifstream file(XUEBA_SOURCE_DIR "/docs/balance_exam.md");
  // If the table cannot be opened this string is empty, and the search for the first row below
  // then fails.
  const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The closing bar after the level keeps "1" from matching a row of level 10.
  for (const char* level : {"| 生物 (5) | 1 | ", "| 生物 (5) | 2 | "}) {
    const size_t at = run.out.find(level);
    ASSERT_NE(at, std::string::npos) << run.out;
    // The + 1 takes the line break along: a row from 10 with its break at 50 is 41 bytes long. The
    // shipped row must therefore match to its very end, not just begin the same way.
    const std::string row = run.out.substr(at, run.out.find('\n', at) - at + 1);
    EXPECT_NE(shipped.find(row), std::string::npos) << row;
  }
}

}  // namespace
