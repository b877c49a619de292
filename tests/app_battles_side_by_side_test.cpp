// Two battles in one process: each owns its state, so taking turns frame by frame on one
// thread, or running on threads of their own, changes nothing in either.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/battle_runner.h"

namespace {

struct Played {
  std::vector<std::string> trace;
  std::string result;
};

BattleOptions Battle(int level, uint64_t seed, std::vector<std::string>& trace) {
  BattleOptions options;
  options.level = level;
  options.seed = seed;
  options.maxSeconds = 60;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  // The callback holds a reference to the caller's vector, so that vector must outlive the runner.
  // Alone declares its record before its runner for this reason.
  options.trace = [&trace](const std::string& line) { trace.push_back(line); };
  return options;
}

Played Alone(int level, uint64_t seed) {
  Played played;
  BattleRunner runner(Battle(level, seed, played.trace));
  BattleRunner::Result result = runner.Begin();
  while (result == BattleRunner::Result::Running) result = runner.Step();
  played.result = runner.ResultLine(result);
  return played;
}

}  // namespace

TEST(BattlesSideBySide, TwoBattlesTakingTurnsOnOneThreadPlayAsEachAlone) {
  const Played first = Alone(3, 2), second = Alone(12, 4);
  // With empty or equal traces the comparisons at the end would pass even if nothing was recorded
  // or the two battles had mixed, so both are ruled out first.
  ASSERT_FALSE(first.trace.empty());
  ASSERT_NE(first.trace, second.trace);

  Played a, b;
  BattleRunner one(Battle(3, 2, a.trace));
  BattleRunner two(Battle(12, 4, b.trace));
  BattleRunner::Result ra = one.Begin(), rb = two.Begin();
  // The battles may end at different frames. The one that ends first is stepped no more and keeps
  // its final result while the other plays on alone.
  while (ra == BattleRunner::Result::Running || rb == BattleRunner::Result::Running) {
    if (ra == BattleRunner::Result::Running) ra = one.Step();
    if (rb == BattleRunner::Result::Running) rb = two.Step();
  }
  EXPECT_EQ(one.ResultLine(ra), first.result);
  EXPECT_EQ(two.ResultLine(rb), second.result);
  EXPECT_EQ(a.trace, first.trace);
  EXPECT_EQ(b.trace, second.trace);
}

TEST(BattlesSideBySide, TwoBattlesOnThreadsOfTheirOwnPlayAsEachAlone) {
  const Played first = Alone(3, 2), second = Alone(12, 4);
  Played a, b;
  // The new thread writes only a and this thread only b. Reading a before the join would be a data
  // race.
  std::thread other([&a] { a = Alone(3, 2); });
  b = Alone(12, 4);
  other.join();
  EXPECT_EQ(a.result, first.result);
  EXPECT_EQ(b.result, second.result);
  EXPECT_EQ(a.trace, first.trace);
  EXPECT_EQ(b.trace, second.trace);
}
