// The scuffle balance run: the scene beside the level in the table, the shipped table's
// rows, and what the command refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/commands.h"
#include "app/scuffle_balance.h"
#include "tests/command_parse.h"

namespace {
ParsedCommand RunBalance(std::vector<std::string> args) { return ParseCommand(AddBalanceCommand, std::move(args)); }
}  // namespace

// Scenes keep the order they are given in, 5 before 2, and are not sorted. A summary adds up its
// scene's rows: 5 and 3 wins of 5 battles each make 8/10 for scene 5, while the level 1 figure
// comes from that row alone.
TEST(ScuffleBalance, TheReportHasARowPerSceneAndLevelAndASummaryPerScene) {
  auto row = [](int level, int wins, double seconds, double frames, const char* otherEnds) {
    LevelRow r;
    r.level = level, r.wins = wins, r.battles = 5, r.medianSeconds = seconds, r.medianFrames = frames, r.otherEnds = otherEnds;
    return r;
  };
  const LevelRow first = row(1, 5, 18.5, 1110, ""), second = row(2, 3, 60, 3600, "2 defeat");
  const std::string report = FormatScuffleReport({{5, {first, second}}, {2, {first}}});
  EXPECT_EQ(report,
            "| scene | level | wins | median battle s | median frames | other ends |\n|---:|---:|---:|---:|---:|---|\n"
            "| 5 | 1 | 5/5 | 18.5 | 1110 |  |\n"
            "| 5 | 2 | 3/5 | 60 | 3600 | 2 defeat |\n"
            "| 2 | 1 | 5/5 | 18.5 | 1110 |  |\n"
            "\n"
            "scene 5 躲猫猫: battles won 8/10, level 1 won 5/5, median battle s by level: 18.5, 60\n"
            "scene 2 闪电战: battles won 5/5, level 1 won 5/5, median battle s by level: 18.5\n");
}

TEST(ScuffleBalance, OneSceneLevelPlaysAsTheShippedTableSays) {
  // Two seeds keep the run short, so the row reads 2/2 where the shipped table, made with five
  // battles a level, has 5/5. What is compared is that both win every battle; the times may
  // differ.
  const ParsedCommand run = RunBalance({"balance", "--mode", "scuffle", "--scene", "5", "--levels", "1", "--seeds", "2",
                                        "--data", XUEBA_ASSETS_DATA_DIR});
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("\n| 5 | 1 | 2/2 | "), std::string::npos) << run.out;
  std::ifstream shipped(std::string(XUEBA_SOURCE_DIR) + "/docs/balance_scuffle.md");
  // The extra parentheses keep this from being read as a function declaration. A file that cannot
  // be opened gives an empty string, and the check below then fails.
  const std::string table((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  EXPECT_NE(table.find("| 5 | 1 | 5/5 | "), std::string::npos) << "the greedy bot wins level 1 of scene 5";
}

// A range that is only partly outside is refused as a whole: 9-11 fails although 9 and 10 exist.
// The other two cases are options that do not go with the mode. The messages are compared without
// the "xueba: " that the program puts in front.
TEST(ScuffleBalance, ScenesAndLevelsOutsideTheModeAreRefused) {
  struct Case { std::vector<std::string> args; int code; std::string message; };
  for (const Case& c : {Case{{"--mode", "scuffle", "--levels", "9-11"}, 2, "--mode scuffle has levels 1 to 10"},
                        Case{{"--levels", "1", "--scene", "2"}, 2, "--scene is for --mode scuffle"},
                        Case{{"--mode", "scuffle", "--levels", "1", "--difficulty-table", "x.csv"}, 2,
                             "--difficulty-table is for the campaign"}}) {
    std::vector<std::string> args{"balance"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ParsedCommand run = RunBalance(args);
    EXPECT_EQ(run.code, c.code) << c.message;
    EXPECT_EQ(run.message, c.message);
  }
}
