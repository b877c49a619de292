// Headless battles on the shipped first level, played by the bot through the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/battle_runner.h"
#include "app/commands.h"

namespace {
struct Outcome {
  std::string line;
  std::vector<std::string> trace;
};

Outcome Play(const std::string& bot, uint64_t seed, double maxSeconds) {
  BattleOptions options;
  options.level = 1;
  options.bot = bot;
  options.seed = seed;
  options.maxSeconds = maxSeconds;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  Outcome out;
  options.trace = [&out](const std::string& line) { out.trace.push_back(line); };
  BattleRunner runner(options);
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
  EXPECT_EQ(first.line.rfind("result=victory level=1 battle_seconds=", 0), 0u) << first.line;
  EXPECT_EQ(first.line, second.line);
  EXPECT_EQ(first.trace, second.trace);
}

TEST(Sim, IdlePlayerLosesTheFirstLevel) {
  if (!HaveFirstLevel()) GTEST_SKIP() << "no shipped first level";
  Outcome idle = Play("idle", 1, 900);
  EXPECT_EQ(idle.line.rfind("result=defeat level=1 ", 0), 0u) << idle.line;
}

TEST(Sim, RefusesUnknownModesAndBots) {
  for (std::vector<std::string> args : {std::vector<std::string>{"sim", "--mode", "arcade"},
                                        {"sim", "--bot", "clever"},
                                        {"sim", "--level", "0"}}) {
    CLI::App app;
    AddSimCommand(app);
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    EXPECT_THROW(app.parse(reversed), CLI::ValidationError) << args[1];
  }
}
