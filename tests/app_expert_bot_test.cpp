// The expert bot in real battles on shipped boards: it plays only through the pointer, the
// same way for a seed, and wins boards the greedy bot loses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle_runner.h"
#include "engine/input.h"
#include "tests/player_sendings.h"

namespace {
struct Played {
  BattleRunner::Result result;
  std::vector<std::string> trace;
};

// `pointerShut`: the pointer is held up at a corner after the bot has fed it, every frame.
Played Play(const std::string& bot, int level, uint64_t seed, double maxSeconds = 900, bool pointerShut = false) {
  BattleOptions options;
  options.level = level;
  options.bot = bot;
  options.seed = seed;
  options.maxSeconds = maxSeconds;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  Played played;
  options.trace = [&played](const std::string& line) { played.trace.push_back(line); };
  BattleRunner runner(options);
  EXPECT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
  if (pointerShut) runner.WatchFrames([&runner] { runner.scene().input().SetPointer(false, {0, 0}); }, {});
  played.result = runner.Run();
  return played;
}
}  // namespace

TEST(ExpertBot, WinsBoardsTheGreedyBotLoses) {
  struct Board {
    int level;
    uint64_t seed;
  };
  // The quickest of them to play out, one in each of the first two chapters.
  for (const Board& board : {Board{21, 1}, Board{34, 5}}) {
    EXPECT_EQ(Play("greedy", board.level, board.seed).result, BattleRunner::Result::Defeat) << board.level;
    EXPECT_EQ(Play("expert", board.level, board.seed).result, BattleRunner::Result::Victory) << board.level;
  }
}

TEST(ExpertBot, PlaysTheSameBattleForTheSameSeed) {
  const Played first = Play("expert", 27, 2, 60);
  const Played second = Play("expert", 27, 2, 60);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_GT(PlayerSendings(first.trace), 0);
}

TEST(ExpertBot, SendsOnlyThroughThePointer) {
  EXPECT_GT(PlayerSendings(Play("expert", 3, 1, 30).trace), 0);
  EXPECT_EQ(PlayerSendings(Play("expert", 3, 1, 30, true).trace), 0);
}
