/*
 * Walks through the scuffle screen as a player would: scenes are listed, a covered one is
 * unlocked, a level is pressed, and its battle is built and won. OpenScuffle stores the progress
 * first and then goes through the start screen and the mode menu, so the tests begin at the scene
 * list. Progress lives in the store under one key per scene, and the tests compare it with the
 * covers and level buttons. After a level press, FinishBuild has to run before the map is looked
 * at or the battle ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/scuffle_data.h"
#include "engine/ui.h"
#include "flow_fixture.h"
#include "modes/scu_skill.h"
#include "modes/scuffle_choose.h"

namespace {

// A missing item counts as not pressable instead of being dereferenced.
bool Pressable(engine::GameObject* item) { return item && item->GetComponent<engine::Button>()->interactable; }
// A missing object reads as "?", so a comparison fails with a visible value. An object that exists
// must have a Text component.
std::string TextOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Text>()->text : "?"; }

// Scuffle mode opened from the mode menu by a player at campaign level 30, with the given
// scene progress stored beforehand.
void OpenScuffle(FlowGame& g, std::initializer_list<std::pair<int, int>> progress = {}) {
  g.store().Set("levelInfo", 30);
  for (auto [scene, levels] : progress) g.store().Set("ScuffleLevel" + std::to_string(scene), levels);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("scufflebtn"));
}

ScuffleChoose& Screen(FlowGame& g) { return *g.Find("ScuffleChoose")->GetComponent<ScuffleChoose>(); }

}  // namespace

TEST(ScuffleChoose, WithoutProgressAllFiveScenesShowTheirCover) {
  FlowGame g;
  OpenScuffle(g);
  EXPECT_EQ(g.data().gamemode, 5);
  // One frame is run before isstop is read, so the hold on the battle is checked with the screen
  // in operation.
  g.loop().Step();
  EXPECT_TRUE(g.data().isstop) << "the screen holds the battle, as the other lists do";
  EXPECT_TRUE(g.Shown("scuchapterinterface"));
  EXPECT_FALSE(g.Shown("sculevelinterface"));
  ASSERT_EQ(g.LiveEntries("scuchapterlist"), 5u);
  for (int n = 1; n <= 5; ++n) {
    engine::GameObject* item = g.Entry("scuchapterlist", n);
    EXPECT_TRUE(item->Find("Ad")->activeSelf()) << n;
    EXPECT_EQ(TextOf(item->Find("Text")), ScuffleData::GetScuffleName(n));
    EXPECT_EQ(TextOf(item->Find("Ad/Text")), ScuffleData::GetScuffleName(n) + "解锁");
  }
}

TEST(ScuffleChoose, UnlockingSceneThreeOpensItsFirstLevelOnly) {
  FlowGame g;
  OpenScuffle(g);
  // Pressing the cover itself, not the entry below it, unlocks the scene. The stored progress
  // becomes 1, which later makes level 1 the single playable one.
  ASSERT_TRUE(g.Press(g.Entry("scuchapterlist", 3)->Find("Ad")));
  EXPECT_EQ(g.store().Find("ScuffleLevel3"), 1);
  EXPECT_FALSE(g.Entry("scuchapterlist", 3)->Find("Ad")->activeSelf());
  EXPECT_TRUE(g.Entry("scuchapterlist", 2)->Find("Ad")->activeSelf());
  ASSERT_TRUE(g.Press(g.Entry("scuchapterlist", 3)));
  EXPECT_TRUE(g.Shown("sculevelinterface"));
  EXPECT_EQ(TextOf(g.Find("scuchaptername")), "横冲直撞");
  EXPECT_EQ(TextOf(g.Find("scuchaptereffect")), "本次乱斗场景效果：场上所有士兵移动无视地形。");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Pressable(g.Entry("sculevellist", k)), k == 1) << k;
}

TEST(ScuffleChoose, AtProgressFourLevelsOneToFourArePlayableAndTheRestGreyed) {
  FlowGame g;
  OpenScuffle(g, {{2, 4}});
  // The template shows every cover; an open scene's is hidden.
  EXPECT_FALSE(g.Entry("scuchapterlist", 2)->Find("Ad")->activeSelf());
  ASSERT_TRUE(g.Press(g.Entry("scuchapterlist", 2)));
  ASSERT_EQ(g.LiveEntries("sculevellist"), 10u);
  for (int k = 1; k <= 10; ++k) {
    engine::GameObject* item = g.Entry("sculevellist", k);
    EXPECT_EQ(Pressable(item), k <= 4) << k;
    EXPECT_EQ(TextOf(item->Find("Text1")), std::to_string(k));
    EXPECT_EQ(TextOf(item->Find("Text2")), "第" + std::to_string(k) + "关");
  }
  ASSERT_TRUE(g.Press("ScuReturnChapter"));
  EXPECT_TRUE(g.Shown("scuchapterinterface"));
  EXPECT_FALSE(g.Shown("sculevelinterface"));
}

TEST(ScuffleChoose, UnlockingAnOpenSceneKeepsItsProgress) {
  FlowGame g;
  OpenScuffle(g, {{4, 7}});
  // An open scene's cover is hidden, so the unlock is called directly. Progress 7 must not fall
  // back to the 1 that a first unlock stores, yet the scene still becomes the current one.
  Screen(g).UnLockNowCapter(4, g.Entry("scuchapterlist", 4)->Find("Ad"));
  EXPECT_EQ(g.store().Find("ScuffleLevel4"), 7);
  EXPECT_EQ(Screen(g).nownum, 4);
}

TEST(ScuffleChoose, ALevelPressedPlaysTheScenesMapWithItsEffect) {
  FlowGame g;
  OpenScuffle(g, {{5, 3}});
  ASSERT_TRUE(g.Press(g.Entry("scuchapterlist", 5)));
  ASSERT_TRUE(g.Press(g.Entry("sculevellist", 3)));
  EXPECT_FALSE(g.Shown("ScuffleChoose"));
  EXPECT_EQ(ScuffleData::GetInstance().scufflenum, 5);
  EXPECT_EQ(g.data().nowlevel, 3);
  // The press only chooses scene 5 and level 3; the board and its effect object are examined once
  // the build has finished.
  g.FinishBuild();
  EXPECT_FALSE(g.map().mapRefused());
  EXPECT_GT(g.LiveEntries("Grounds"), 0u);
  engine::GameObject* effects = g.scene().Find("Map/scuskill");
  ASSERT_EQ(effects->childCount(), 1u);
  EXPECT_EQ(effects->GetChild(0)->GetComponent<ScuSkill>()->sceneNumber(), 5);
}

TEST(ScuffleChoose, AWinBelowLevelTenRaisesThatScenesProgressAndTheEndButtonComesBackHere) {
  struct Case { int level, progress, after; };
  // Winning level 1 at progress 6 gives 7, so a win adds one to the progress rather than setting
  // it to the level after the one won. At level 10 it stays at 10.
  for (auto c : {Case{3, 3, 4}, {1, 6, 7}, {10, 10, 10}}) {
    FlowGame g;
    // Scene 1 is given progress 5 as a witness: a win in scene 2 must leave it alone.
    OpenScuffle(g, {{2, c.progress}, {1, 5}});
    ASSERT_TRUE(g.Press(g.Entry("scuchapterlist", 2)));
    ASSERT_TRUE(g.Press(g.Entry("sculevellist", c.level)));
    g.FinishBuild();
    g.EndBattle(true);
    g.loop().RunSeconds(6);
    EXPECT_EQ(g.store().Find("ScuffleLevel2"), c.after) << c.level;
    EXPECT_EQ(g.store().Find("ScuffleLevel1"), 5) << c.level;
    // Only the last level goes on to the end button. It must lead to the scuffle screen and not to
    // the exam list, with the old board cleared away.
    if (c.level == 10) {
      ASSERT_TRUE(g.Press("endBtn"));
      EXPECT_TRUE(g.Shown("scuchapterinterface"));
      EXPECT_TRUE(g.Shown("ScuffleChoose"));
      EXPECT_FALSE(g.Shown("subchooselist"));
      EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
    }
  }
}

TEST(ScuffleChoose, CloseReturnsToTheModeMenu) {
  FlowGame g;
  OpenScuffle(g);
  ASSERT_TRUE(g.Press("ScuCloseChoose"));
  EXPECT_FALSE(g.Shown("ScuffleChoose"));
  EXPECT_TRUE(g.Shown("gamemodeselect"));
}
