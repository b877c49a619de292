// Headless battles on the shipped first level, played by the bot through the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/battle_runner.h"
#include "app/commands.h"
#include "tests/command_parse.h"
#include "tests/program_run.h"
#include "tests/shipped_data_copy.h"
#include "tests/temp_folder.h"

namespace {
struct Outcome {
  std::string line;
  std::vector<std::string> trace;
};

// Plays one whole battle in this process and returns its result line with every trace line, so two
// runs can be compared in full.
Outcome Play(const std::string& bot, uint64_t seed, double maxSeconds) {
  BattleOptions options;
  options.level = 1;
  options.bot = bot;
  options.seed = seed;
  options.maxSeconds = maxSeconds;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  // The trace callback writes into `out` by reference; declared before the runner, `out` outlives
  // it.
  Outcome out;
  options.trace = [&out](const std::string& line) { out.trace.push_back(line); };
  BattleRunner runner(options);
  // gtest's ASSERT macros return without a value, which a function returning Outcome cannot do, so
  // this is an EXPECT.
  EXPECT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
  out.line = runner.ResultLine(runner.Run());
  return out;
}

bool HaveFirstLevel() { return std::filesystem::exists(std::string(XUEBA_ASSETS_DATA_DIR) + "/maps/map1.csv"); }
}  // namespace

TEST(Sim, GreedyBotWinsTheFirstLevelTheSameWayTwice) {
  if (!HaveFirstLevel()) GTEST_SKIP() << "no shipped first level";
  Outcome first = Play("greedy", 7, 900);
  Outcome second = Play("greedy", 7, 900);
  // rfind with position 0 can match only at the start, which makes it a prefix test; the seconds
  // that follow are left open.
  EXPECT_EQ(first.line.rfind("result=victory level=1 battle_seconds=", 0), 0u) << first.line;
  EXPECT_EQ(first.line, second.line);
  // Equal result lines could hide battles that went different ways, so the traces must match as
  // well.
  EXPECT_EQ(first.trace, second.trace);
}

TEST(Sim, IdlePlayerLosesTheFirstLevel) {
  if (!HaveFirstLevel()) GTEST_SKIP() << "no shipped first level";
  Outcome idle = Play("idle", 1, 900);
  EXPECT_EQ(idle.line.rfind("result=defeat level=1 ", 0), 0u) << idle.line;
}

TEST(Sim, RefusesUnknownModesAndBots) {
  // The first entry spells out its type because the loop deduces the element type from it; bare
  // braces have none of their own.
  for (std::vector<std::string> args : {std::vector<std::string>{"sim", "--mode", "arcade"},
                                        {"sim", "--bot", "clever"},
                                        {"sim", "--level", "0"}}) {
    EXPECT_EQ(ParseCommand(AddSimCommand, args).error, "ValidationError") << args[1];
  }
}

TEST(Sim, PrintsProgressEveryThirtySecondsAndEndsWithTheResult) {
  ShippedDataCopy data;
  data.Overlay("units");
  ProgramRun run = RunXueba("sim --level 4 --bot idle --data " + data.path());
  // A lost battle still exits with 0, while refused data exits with 2.
  EXPECT_EQ(run.code, 0) << run.out;
  std::vector<std::string> lines;
  size_t start = 0;
  // Cuts the output at each newline: "a\nb\n" gives "a" and "b". Text after the last newline would
  // not be kept.
  for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(run.out.substr(start, end - start));
  // Four lines keep the two progress lines checked below apart from the result at the end.
  ASSERT_GE(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0].rfind("t=30 our=1/", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("t=60 ", 0), 0u) << lines[1];
  EXPECT_EQ(lines.back().rfind("result=defeat level=4 battle_seconds=", 0), 0u) << lines.back();
  EXPECT_NE(lines.back().find(" frames="), std::string::npos);
}

TEST(Sim, RefusedMapEndsWithTwoAndTheReason) {
  ProgramRun run = RunXueba("sim --level 7 --data " + std::string(XUEBA_FIXTURES_DIR) + "/units");
  EXPECT_EQ(run.code, 2) << run.out;
  EXPECT_NE(run.out.find("data refused: maps/map7.csv: missing: the campaign needs maps 1 to 70"), std::string::npos)
      << run.out;
}

TEST(Sim, WonBattleIsBookedInTheSaveFile) {
  if (!HaveFirstLevel()) GTEST_SKIP() << "no shipped first level";
  TempFolder folder;
  ProgramRun run = RunXueba("--no-analytics sim --level 1 --bot greedy --save " + (folder / "progress.db"));
  ASSERT_EQ(run.code, 0) << run.out;
  // A second run of the program reads the progress back, so the win must have reached the file and
  // not just the first run's memory. The temporary folder has to last through both runs.
  ProgramRun saved = RunXueba("save-info --save " + (folder / "progress.db"));
  EXPECT_NE(saved.out.find("levelInfo=2"), std::string::npos) << saved.out;
}
