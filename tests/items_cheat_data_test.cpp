/*
 * Checks how the stock and the unlock flag of the two battle items are kept in the key-value
 * store. Each test that touches the store makes fake services and then a fresh progress, whose
 * CheatData becomes the current instance; what goes in through the one is read back through the
 * other.
 */
#include <gtest/gtest.h>

#include "engine/services.h"
#include "fresh_state.h"
#include "items/cheat_data.h"

TEST(CheatData, StockAndUnlockFlagLiveUnderTheirIndexedKeys) {
  engine::FakeServices fakes;
  FreshProgress progress;
  CheatData& cheats = CheatData::GetInstance();
  cheats.SetCheatNum(1, 4);
  cheats.SetCheatNum(2, 7);
  cheats.SetCheatUnlock(2, 1);
  EXPECT_EQ(fakes.store.Get("CheatNum1"), 4);
  EXPECT_EQ(fakes.store.Get("CheatNum2"), 7);
  EXPECT_EQ(fakes.store.Get("CheatUnlock2"), 1);
  EXPECT_EQ(fakes.store.Get("CheatUnlock1"), 0);
  // Every get reads the store afresh.
  fakes.store.Set("CheatNum1", 9);
  EXPECT_EQ(cheats.GetCheatNum(1), 9);
  EXPECT_EQ(cheats.GetCheatUnlock(2), 1);
}

// A stock may go below zero (0 - 1 gives -1), but at the ends of int the sum stays put instead of
// wrapping. The lowest int is spelt as a difference because 2147483648 does not fit an int.
TEST(CheatData, AddingWritesTheSumBackAlsoBelowZeroAndSaturates) {
  struct Case { int start, add, expected; };
  for (auto c : {Case{0, 3, 3}, {3, -1, 2}, {0, -1, -1}, {5, 0, 5}, {2147483647, 1, 2147483647},
                 {-2147483647 - 1, -1, -2147483647 - 1}}) {
    engine::FakeServices fakes;
    FreshProgress progress;
    fakes.store.Set("CheatNum2", c.start);
    CheatData::GetInstance().AddCheatNum(2, c.add);
    EXPECT_EQ(fakes.store.Get("CheatNum2"), c.expected) << c.start << " + " << c.add;
  }
}

TEST(CheatData, NumbersOtherThanTheTwoItemsReadZeroAndWriteNothing) {
  engine::FakeServices fakes;
  FreshProgress progress;
  CheatData& cheats = CheatData::GetInstance();
  for (int n : {0, 3, -1}) {
    cheats.SetCheatNum(n, 5);
    cheats.AddCheatNum(n, 5);
    cheats.SetCheatUnlock(n, 1);
    EXPECT_EQ(cheats.GetCheatNum(n), 0) << n;
    EXPECT_EQ(cheats.GetCheatUnlock(n), 0) << n;
  }
  // Neither the refused writes nor the reads may leave a key behind.
  EXPECT_TRUE(fakes.store.All().empty());
}

TEST(CheatData, ItemOneOpensAtLevelFiveAndItemTwoAtSeven) {
  struct Case { int num, level; };
  for (auto c : {Case{1, 5}, {2, 7}, {0, 0}, {3, 0}, {-1, 0}}) EXPECT_EQ(CheatData::GetUnlockLevel(c.num), c.level) << c.num;
}

// The inner progress is current only inside its block; once it ends, the outer one and its stock
// of 2 are back.
TEST(CheatData, EachProgressReachesItsOwnStore) {
  engine::FakeServices first;
  FreshProgress a;
  CheatData::GetInstance().SetCheatNum(1, 2);
  {
    engine::FakeServices second;
    FreshProgress b;
    EXPECT_EQ(CheatData::GetInstance().GetCheatNum(1), 0);
    EXPECT_EQ(&CheatData::GetInstance(), &b.progress.cheats);
  }
  EXPECT_EQ(&CheatData::GetInstance(), &a.progress.cheats);
  EXPECT_EQ(CheatData::GetInstance().GetCheatNum(1), 2);
}
