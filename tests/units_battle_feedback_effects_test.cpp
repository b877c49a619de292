/*
 * Checks the two short-lived battle effects on a bare scene: a score pop that rises and then
 * removes itself, and an effect copy that simply expires. Time is advanced by counting frames, 60
 * to the second, and each test keeps a handle to the object, which turns false once the object is
 * destroyed. Both effects must also stop cleanly when their holder's children are destroyed early.
 */
#include "units/battle_feedback_effects.h"

#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "fresh_state.h"

namespace {

// The order of the members matters: the loop and the holder are made from the scene, so the scene
// must come before them, and the fresh state is set up before any of it.
struct EffectScene {
  FreshState state;
  engine::Scene scene;
  engine::FrameLoop loop{scene};
  engine::GameObject& holder = scene.CreateObject("Effects");
};

TEST(ScoreEffect, RisesThreeHundredFiftyInOneSecondThenIsGone) {
  EffectScene s;
  engine::GameObject& pop = s.scene.CreateObject("ScorePop", &s.holder);
  pop.SetPosition({2, 10, 3});
  pop.AddComponent<ScoreEffect>();
  auto alive = pop.handle();
  s.loop.RunFrames(30);
  ASSERT_TRUE(alive);
  // Half way through, an out-sine curve has covered sin(45°), about 0.71 of the way, so the pop
  // stands near 10 + 247.
  EXPECT_GT(pop.position().y, 10 + 350 * 0.5f) << "out-sine: past half way at half time";
  EXPECT_LT(pop.position().y, 10 + 350.0f);
  s.loop.RunFrames(29);
  ASSERT_TRUE(alive);
  s.loop.RunFrames(1);
  EXPECT_FALSE(alive) << "removed when the rise completes";
}

TEST(ScoreEffect, EndsExactlyRiseHigherKeepingXAndZ) {
  EffectScene s;
  engine::GameObject& pop = s.scene.CreateObject("ScorePop", &s.holder);
  pop.SetPosition({2, 10, 3});
  auto& effect = pop.AddComponent<ScoreEffect>();
  s.loop.RunFrames(1);
  // Five seconds is far beyond the one-second rise, so an end position that isn't clamped would
  // overshoot 360.
  effect.Update(5);  // whatever the last frame's length, it lands on the top
  EXPECT_FLOAT_EQ(pop.position().y, 360);
  EXPECT_FLOAT_EQ(pop.position().x, 2);
  EXPECT_FLOAT_EQ(pop.position().z, 3);
}

TEST(ScoreEffect, APopOnTheInterfaceRisesUpTheScreenInReferencePixels) {
  EffectScene s;
  engine::GameObject& canvas = s.scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& pop = canvas.CreateChild("ScorePop");
  auto& rect = pop.AddComponent<engine::RectTransform>();
  rect.SetCentered({-120, 300}, {200, 80});
  pop.AddComponent<ScoreEffect>();
  auto alive = pop.handle();
  s.loop.RunFrames(59);
  ASSERT_TRUE(alive);
  // On the interface a smaller y is higher up, so the rise is subtracted. At 59 of 60 frames the
  // curve is only about 0.12 pixels short of the end, well inside the tolerance.
  EXPECT_NEAR(rect.anchoredPosition.y, 300 - 350.0f, 0.5f) << "nearly at the top after 59 of 60 frames";
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -120);
  s.loop.RunFrames(1);
  EXPECT_FALSE(alive);
}

TEST(DestoryEffect, AnEffectCopyIsGoneAfterTwoSeconds) {
  EffectScene s;
  engine::GameObject& copy = s.scene.CreateObject("Effect", &s.holder);
  copy.AddComponent<DestoryEffect>();
  auto alive = copy.handle();
  s.loop.RunFrames(119);
  EXPECT_TRUE(alive);
  s.loop.RunFrames(1);
  EXPECT_FALSE(alive);
}

TEST(BattleFeedbackEffects, ClearingTheirHolderMidwayLeavesNothingBehindOrRunning) {
  EffectScene s;
  s.scene.CreateObject("ScorePop", &s.holder).AddComponent<ScoreEffect>();
  s.scene.CreateObject("Effect", &s.holder).AddComponent<DestoryEffect>();
  s.loop.RunFrames(30);
  for (engine::GameObject* child : s.holder.children()) s.scene.Destroy(*child);
  // With the 30 frames already run, this goes past both the 60-frame rise and the 120-frame life
  // of the copy, so a timer left behind would have fired by now.
  s.loop.RunFrames(150);  // under the sanitizers a timing outliving its object is a fault
  EXPECT_TRUE(s.holder.children().empty());
}

}  // namespace
