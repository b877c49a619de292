/*
 * Checks how one soldier's arrival changes the player's counts, and how a battle's figures become
 * the victory text.
 */
#include <gtest/gtest.h>

#include "data/battle_tally.h"
#include "flow/battle_stats.h"

TEST(BattleTally, ArrivalsCountTheFortsThePlayerTookAndTheTroopsItsFortsLost) {
  struct Case {
    const char *soldier, *before, *after;
    int troopsBefore, troopsAfter, taken, lost;
  };
  for (const Case& c : {Case{"Our", "Fort", "Our", 0, 1, 1, 0},       // a neutral fort taken
                        Case{"Our", "Enemy1", "Enemy1", 5, 4, 0, 0},  // worn down, not taken
                        Case{"Our", "Our", "Our", 5, 6, 0, 0},        // a reinforcement
                        Case{"Enemy1", "Our", "Our", 5, 3, 0, 2},     // an attack withstood
                        Case{"Enemy2", "Our", "Enemy2", 1, 1, 0, 1},  // a fort lost: its last troop
                        Case{"Enemy1", "Fort", "Enemy1", 0, 1, 0, 0}}) {
    BattleTally tally;
    // A fort that holds loses the difference, 5 - 3 = 2; one that falls loses what it had, 1,
    // since the troops after belong to its new owner.
    tally.Arrival(c.soldier, c.before, c.after, c.troopsBefore, c.troopsAfter);
    EXPECT_EQ(tally.taken, c.taken) << c.soldier << " " << c.before;
    EXPECT_EQ(tally.lost, c.lost) << c.soldier << " " << c.before;
  }
}

TEST(BattleTally, TheVictoryLinesGiveTimeTakenSentAndLost) {
  // Seconds are rounded before the split into minutes: 83.4 gives 1:23, 59.6 gives 1:00.
  EXPECT_EQ(BattleStatsText({83.4, 5, 120, 45}), "用时 1分23秒　占领 5 个据点\n派出 120 名士兵　损失 45 名");
  EXPECT_EQ(BattleStatsText({59.6, 0, 0, 0}), "用时 1分0秒　占领 0 个据点\n派出 0 名士兵　损失 0 名");
  // The third line appears once the fifth figure is set.
  EXPECT_EQ(BattleStatsText({59.6, 0, 0, 0, 2}), "用时 1分0秒　占领 0 个据点\n派出 0 名士兵　损失 0 名\n退回 2 次");
}
