/*
 * Checks the boss records in two ways: static look-ups are asked with a bare boss id, while
 * damage, attempts and name lists go through the one shared BossData instance. Tests of the
 * instance build a FreshState first, so that values set by an earlier test do not count. Its store
 * is also read by raw key, which pins the key names along with the sums.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/boss_data.h"
#include "fresh_state.h"

namespace {

TEST(BossData, CatalogueOfBosses) {
  struct Case {
    int boss;
    const char* name;
    int lineup;
  };
  // Boss 3 has a name but a line-up of 0; ids outside 1 to 3 give an empty name and 0.
  for (auto c : {Case{1, "电子游戏", 2}, {2, "恋爱", 3}, {3, "音乐音符", 0}, {0, "", 0}, {4, "", 0}, {-1, "", 0}}) {
    EXPECT_EQ(BossData::GetBossName(c.boss), c.name) << c.boss;
    EXPECT_EQ(BossData::GetCanChoosenum(c.boss), c.lineup) << c.boss;
  }
}

TEST(BossData, StartsOnTheFirstBossWithAnEmptyLineUp) {
  FreshState fresh;
  const BossData& boss = BossData::GetInstance();
  EXPECT_EQ(boss.GetNowBoss(), 1);
  EXPECT_EQ(boss.GetNowChooseNum(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(boss.GetNowLevelDamage(), 0);
  EXPECT_TRUE(boss.GetBossNameList().empty());
}

TEST(BossData, DamageAddsUpPerBossInTheStore) {
  FreshState fresh;
  BossData& boss = BossData::GetInstance();
  boss.SetBossDamageHP(2, 30000);
  boss.SetBossDamageHP(2, 75000);
  boss.SetBossDamageHP(1, 5);
  EXPECT_EQ(fresh.services.store.Find("damagebossmaxhp2"), 105000);
  EXPECT_EQ(boss.GetBossDamageHP(1), 5);
  // Boss 1 already stands at 5, so a plain int sum would overflow; the total has to stop at
  // INT_MAX.
  boss.SetBossDamageHP(1, INT_MAX);
  EXPECT_EQ(boss.GetBossDamageHP(1), INT_MAX);
}

TEST(BossData, DailyAttemptsLiveInTheStore) {
  FreshState fresh;
  BossData& boss = BossData::GetInstance();
  boss.SetReshBossNum(1, 3);
  boss.SetReshBossTime(23);
  EXPECT_EQ(fresh.services.store.Find("ReshBossNum1"), 3);
  EXPECT_EQ(fresh.services.store.Find("ReshBossTime"), 23);
  // Attempts have one key per boss, and a boss without an entry reads as 0.
  EXPECT_EQ(boss.GetReshBossNum(2), 0);
}

TEST(BossData, NameListsAreHandedOutAsCopies) {
  FreshState fresh;
  BossData& boss = BossData::GetInstance();
  KnowledgeLists lists;
  lists[1] = KnowledgeList{"情书", "约会"};
  boss.SetBossMessage({{"101", "电子游戏"}, {"102", "恋爱"}}, lists);
  KnowledgeLists copy = boss.GetKnowledgeNameList();
  // Only entry 1 was filled, so only this one may be dereferenced.
  copy[1]->clear();
  EXPECT_EQ(boss.GetKnowledgeNameList()[1], (KnowledgeList{"情书", "约会"}));
  EXPECT_FALSE(boss.GetKnowledgeNameList()[0].has_value());
  EXPECT_EQ(boss.GetBossNameList().at(1), (NamePair{"102", "恋爱"}));
}

TEST(BossData, StageTextsOfEveryBossAtEveryStageNumber) {
  const std::string whole1 =
      "技能1：游戏开始30秒后\n玩家士兵的移动速度减慢1/4。\n\n技能2：\t90秒后\n出兵速度加倍。\n\n技能3：\t150秒后    \n"
      "小据点上限变为999。\n\n技能4：\t240秒后   \nBOSS子弹伤害+2。";
  const std::string whole2 =
      "技能1：游戏开始30秒后\n子弹伤害+1。\n\n技能2：\t100秒后\n子弹伤害+2。\n\n技能3：\t180秒后    \n"
      "周围3格内据点无法成长。\n\n技能4：\t240秒后   \n出兵速度加倍。\n\n";
  struct Case {
    int boss, stage;
    std::string text;
  };
  // Stage 0 or below asks for the whole text, 1 to 4 for a single stage's line, and 5 gives
  // nothing. Boss 3 answers with its name at each stage tried.
  for (const Case& c : std::vector<Case>{
           {1, -1, whole1}, {1, 0, whole1}, {1, 1, "玩家士兵的移动速度减慢1/4。"}, {1, 2, "出兵速度加倍。"},
           {1, 3, "小据点上限变为999。"}, {1, 4, "BOSS子弹伤害+2。"}, {1, 5, ""},
           {2, -3, whole2}, {2, 0, whole2}, {2, 1, "子弹伤害+1。"}, {2, 2, "子弹伤害+2。"},
           {2, 3, "周围3格内据点无法成长。"}, {2, 4, "出兵速度加倍。"}, {2, 5, ""},
           {3, 0, "音乐音符"}, {3, 1, "音乐音符"}, {3, 4, "音乐音符"}, {3, 9, "音乐音符"},
           {4, 0, ""}, {4, 1, ""}, {4, 4, ""}, {0, 2, ""}, {-1, 0, ""}})
    EXPECT_EQ(BossData::GetBossSkill(c.boss, c.stage), c.text) << c.boss << " stage " << c.stage;
}

}  // namespace
