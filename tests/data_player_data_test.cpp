/*
 * Checks PlayerData as a thin layer over the key-value store: which key each setter writes, which
 * default a getter gives for an absent key, and how values are limited. Three level numbers depend
 * on each other. The playable range grows with progress, and both progress and the list range are
 * cut to the range held in memory, so GetMaxUnlocklevel has to run before higher progress becomes
 * visible. Tests with several cases make a new FreshState for each, so that no stored value
 * carries over.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/player_data.h"
#include "data/skill_data.h"
#include "fresh_state.h"

namespace {

class PlayerDataTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in order of declaration, and the two
  // references below are taken from the state it sets up.
  FreshState fresh;
  engine::MemoryKvStore& store = fresh.services.store;
  PlayerData& player = PlayerData::GetInstance();
};

TEST_F(PlayerDataTest, AFreshStoreReadsItsDefaults) {
  EXPECT_EQ(player.getLevelInfo(), 1);
  EXPECT_EQ(player.GetMaxUnlocklevel(), 30);
  // The getter also writes: after the call the range is in the store, although nothing was set.
  EXPECT_EQ(store.Find("maxlevel"), 30);
  EXPECT_EQ(player.GetUnlockLevel(), 10);
  EXPECT_EQ(player.GetDifSetting(), 1);
  EXPECT_EQ(player.GetCoinGold(), 0);
  EXPECT_EQ(player.GetSubSelect(), 0);
  EXPECT_EQ(player.GetIsFirstGame(), 0);
  EXPECT_EQ(player.GetSetting(0), 0);
  EXPECT_EQ(player.GetSubjectUnlock(17), 0);
}

TEST_F(PlayerDataTest, PlayableRangeOpensInBlocksOfTwentyAndNeverShrinks) {
  struct Case {
    int progress, storedMax, expected;
  };
  // The range is 30 plus as many blocks of 20 as progress needs: 31 gives 50 and 51 gives 70. At
  // 991 the next block would end at 1010, so the cap of 1001 applies. A larger stored range wins,
  // as with progress 31 and stored 70. The extreme integers must not overflow on the way.
  for (auto c : {Case{1, 0, 30},
                 {30, 0, 30},
                 {31, 0, 50},
                 {50, 0, 50},
                 {51, 0, 70},
                 {70, 0, 70},
                 {71, 0, 90},
                 {990, 0, 990},
                 {991, 0, 1001},
                 {1000, 0, 1001},
                 {1001, 0, 1001},
                 {31, 70, 70},
                 {1, 50, 50},
                 {-5, 0, 30},
                 {INT_MAX, 0, 1001},
                 {INT_MIN, 0, 30}}) {
    FreshState fresh;
    fresh.services.store.Set("levelInfo", c.progress);
    if (c.storedMax) fresh.services.store.Set("maxlevel", c.storedMax);
    EXPECT_EQ(PlayerData::GetInstance().GetMaxUnlocklevel(), c.expected) << c.progress;
    // The result, the store and the field must agree, because the other getters limit their values
    // by the field.
    EXPECT_EQ(fresh.services.store.Get("maxlevel"), c.expected) << c.progress;
    EXPECT_EQ(PlayerData::GetInstance().maxlevel, c.expected) << c.progress;
  }
}

TEST_F(PlayerDataTest, ProgressAndTheListRangeAreClampedByThePlayableRange) {
  struct Case {
    int storedProgress, storedUnlock, expectedProgress, expectedUnlock;
  };
  // The playable range stays the initial 30 in memory until GetMaxUnlocklevel runs.
  for (auto c : {Case{45, 45, 30, 30}, {12, 0, 12, 10}, {0, 25, 1, 25}, {-3, 40, 1, 30}}) {
    FreshState fresh;
    fresh.services.store.Set("levelInfo", c.storedProgress);
    if (c.storedUnlock) fresh.services.store.Set("unlocklevel", c.storedUnlock);
    EXPECT_EQ(PlayerData::GetInstance().getLevelInfo(), c.expectedProgress) << c.storedProgress;
    EXPECT_EQ(PlayerData::GetInstance().GetUnlockLevel(), c.expectedUnlock) << c.storedUnlock;
  }
}

TEST_F(PlayerDataTest, StoredProgressBeyondTheRangeShowsOnceTheRangeIsRefreshed) {
  store.Set("levelInfo", 45);
  // Only the returned value is cut; the stored 45 survives and appears once the range has grown to
  // 50.
  EXPECT_EQ(player.getLevelInfo(), 30);
  EXPECT_EQ(player.GetMaxUnlocklevel(), 50);
  EXPECT_EQ(player.getLevelInfo(), 45);
}

TEST_F(PlayerDataTest, SettingProgressRaisesTheListRangeOnlyUpwards) {
  struct Case {
    int value, expectedUnlock;
  };
  // Setting 12 lifts the list range from 10 to 12, while setting 5 stores the lower progress and
  // leaves the range at 10.
  for (auto c : {Case{12, 12}, {5, 10}, {10, 10}}) {
    FreshState fresh;
    fresh.services.store.Set("unlocklevel", 10);
    PlayerData::GetInstance().setLevelInfo(c.value);
    EXPECT_EQ(fresh.services.store.Get("levelInfo"), c.value);
    EXPECT_EQ(fresh.services.store.Get("unlocklevel"), c.expectedUnlock) << c.value;
  }
}

TEST_F(PlayerDataTest, SubjectKeysCarryTheSubjectNumberMinusOne) {
  player.SetSubjectLevelNum(1, 4);
  player.SetSubjectLevelNum(17, 9);
  player.SetSubjectUnlock(3, 1);
  EXPECT_EQ(store.Find("subjectlevelnum0"), 4);
  EXPECT_EQ(store.Find("subjectlevelnum16"), 9);
  EXPECT_EQ(store.Find("subjectunlock2"), 1);
  EXPECT_EQ(player.GetSubjectLevelNum(17), 9);
  EXPECT_EQ(player.GetSubjectUnlock(3), 1);
}

TEST_F(PlayerDataTest, SubjectNumbersOutsideTheCatalogueReadZeroAndWriteNothing) {
  // The number must be checked before 1 is subtracted for the key, as INT_MIN - 1 overflows.
  for (int subnum : {0, -1, 18, INT_MIN, INT_MAX}) {
    player.SetSubjectLevelNum(subnum, 5);
    player.SetSubjectUnlock(subnum, 1);
    EXPECT_EQ(player.GetSubjectLevelNum(subnum), 0) << subnum;
    EXPECT_EQ(player.GetSubjectUnlock(subnum), 0) << subnum;
  }
  for (int setting : {-1, 5}) {
    player.SetSetting(setting, 1);
    EXPECT_EQ(player.GetSetting(setting), 0);
  }
  EXPECT_TRUE(store.All().empty());
}

TEST_F(PlayerDataTest, UnlockingASubjectGivesSkillLevelOneButKeepsUpgrades) {
  SkillData& skills = SkillData::GetInstance();
  player.SetSubjectUnlock(3, 1);
  EXPECT_EQ(store.Find("skilllevel2"), 1);
  skills.SetSkillLevel(5, 3);
  // Skill level 1 is given only where no level is held yet, so the 3 set above has to survive.
  player.SetSubjectUnlock(5, 1);  // a gift of a subject already owned
  EXPECT_EQ(skills.GetSkillLevel(5), 3);
  player.SetSubjectUnlock(6, 0);
  // Asks the store and not the getter, to tell an absent key from a stored 0.
  EXPECT_FALSE(store.Find("skilllevel5").has_value());
}

TEST_F(PlayerDataTest, SettingsUseTheirOwnIndexAndDifficultyZeroReadsAsOne) {
  player.SetSetting(0, 1);
  player.SetSetting(1, 1);
  EXPECT_EQ(store.Find("setting0"), 1);
  EXPECT_EQ(store.Find("setting1"), 1);
  EXPECT_EQ(player.GetSetting(1), 1);
  player.SetDifSetting(3);
  EXPECT_EQ(player.GetDifSetting(), 3);
  player.SetDifSetting(0);
  EXPECT_EQ(player.GetDifSetting(), 1);
  player.SetSubSelect(7);
  player.SetAanswerRight(12);
  player.SetIsFirstGame(1);
  EXPECT_EQ(store.Find("subselect"), 7);
  EXPECT_EQ(store.Find("answerright"), 12);
  EXPECT_EQ(store.Find("IsFirstGame"), 1);
}

TEST_F(PlayerDataTest, CoinsAddUpAndSpendingMayGoBelowZero) {
  struct Case {
    int start, add, expected;
  };
  // A sum beyond the integer range stays at the limit instead of wrapping round, in both
  // directions.
  for (auto c : {Case{600, -1000, -400}, {0, 250, 250}, {100, 0, 100}, {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}}) {
    FreshState fresh;
    PlayerData::GetInstance().SetCoinGold(c.start);
    PlayerData::GetInstance().AddCoinGold(c.add);
    EXPECT_EQ(fresh.services.store.Get("CoinGold"), c.expected) << c.start << " + " << c.add;
  }
}

TEST_F(PlayerDataTest, EveryGetReadsTheStoreAfresh) {
  EXPECT_EQ(player.GetCoinGold(), 0);
  // Set behind the player's back: a getter that answered from its field would still give the old
  // value. The field follows only when the getter runs.
  store.Set("CoinGold", 77);
  store.Set("subselect", 4);
  EXPECT_EQ(player.GetCoinGold(), 77);
  EXPECT_EQ(player.GetSubSelect(), 4);
  EXPECT_EQ(player.subselect, 4);
}

}  // namespace
