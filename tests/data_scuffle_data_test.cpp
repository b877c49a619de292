/*
 * Covers the two halves of ScuffleData: progress per scene, written to and read from the store,
 * and a fixed catalogue of names, effects and numbers that needs no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/scuffle_data.h"
#include "fresh_state.h"

TEST(ScuffleData, SceneProgressIsKeptPerSceneAndAbsentIsClosed) {
  FreshState fresh;
  ScuffleData& scuffle = ScuffleData::GetInstance();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(scuffle.GetScuffleLevel(n), 0) << n;
  // The key carries the scene number itself, without the offset of 1 used for subjects and skins.
  scuffle.SetScuffleLevel(3, 4);
  scuffle.SetScuffleLevel(5, 10);
  EXPECT_EQ(fresh.services.store.Find("ScuffleLevel3"), 4);
  EXPECT_EQ(fresh.services.store.Find("ScuffleLevel5"), 10);
  EXPECT_EQ(scuffle.GetScuffleLevel(3), 4);
  EXPECT_EQ(scuffle.GetScuffleLevel(4), 0);
  fresh.services.store.Set("ScuffleLevel1", 7);  // every get reads the store afresh
  EXPECT_EQ(scuffle.GetScuffleLevel(1), 7);
}

TEST(ScuffleData, TheCatalogueNamesFiveScenesAndNothingElse) {
  struct Case { int scene; std::string name, effect; SkillTriple numbers; };
  // The numbers repeat figures of the effect text where it has them, as 8 seconds and 10% become
  // {8, 10, 0}, so a change to one needs the other. Scenes outside 1-5 give empty texts and zeros.
  const Case cases[] = {
      {1, "天降正义", "每过8秒，场上的所有小据点有10%概率变回中立。", {8, 10, 0}},
      {2, "闪电战", "场上所有士兵的移动速度提升50%。", {50, 0, 0}},
      {3, "横冲直撞", "场上所有士兵移动无视地形。", {50, 0, 0}},
      {4, "奇偶相生", "每过8秒，场上所有大据点的数值如果处于奇数则加倍，如果处于偶数则减半。最高数值不超过200。", {8, 200, 0}},
      {5, "躲猫猫", "场上会出现激光杀死碰触的士兵。", {1, 0, 0}},
      {0, "", "", {0, 0, 0}},
      {6, "", "", {0, 0, 0}},
      {-1, "", "", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScuffleData::GetScuffleName(c.scene), c.name) << c.scene;
    EXPECT_EQ(ScuffleData::GetSkillMes(c.scene), c.effect) << c.scene;
    EXPECT_EQ(ScuffleData::GetSkillPare(c.scene), c.numbers) << c.scene;
  }
}
