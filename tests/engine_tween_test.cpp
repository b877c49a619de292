/*
 * Drives tweens through a real scene and frame loop, then reads back transforms, callback counts
 * and the number of live tweens. A tween is requested through scene.tweens() and advanced by
 * stepping the loop, at sixty frames to the second. The two tests of easing curves and their names
 * call the engine directly, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/tween.h"

using engine::Ease;
using engine::FrameLoop;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

TEST(EngineTween, EasingCurvesMeetTheirEndsAndKnownPoints) {
  const Ease all[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::OutBounce, Ease::OutElastic};
  for (Ease e : all) {
    EXPECT_NEAR(engine::Evaluate(e, 0), 0, 1e-5) << static_cast<int>(e);
    EXPECT_NEAR(engine::Evaluate(e, 1), 1, 1e-5) << static_cast<int>(e);
    EXPECT_NEAR(engine::Evaluate(e, 2), 1, 1e-5) << "clamped";
  }
  struct Case { Ease ease; float t, expected; };
  // The values follow from each curve's formula: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
  for (auto c : {Case{Ease::Linear, 0.3f, 0.3f}, {Ease::InQuad, 0.5f, 0.25f}, {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
                 {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutBack, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f}}) {
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
  }
  EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3f), 0);  // pulls back first
  EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1);  // overshoots
  EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.2f), 1);
}

TEST(EngineTween, EaseFromNameUsesTheEnumeratorNames) {
  EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(engine::EaseFromName("InOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(engine::EaseFromName("OutElastic"), Ease::OutElastic);
  // Matching is case-sensitive, and an unknown or empty name falls back to Linear.
  EXPECT_EQ(engine::EaseFromName("outback"), Ease::Linear);
  EXPECT_EQ(engine::EaseFromName(""), Ease::Linear);
}

TEST(EngineTween, MoveReachesTheTargetAndCallsBackOnce) {
  Scene scene;
  FrameLoop loop(scene);
  GameObject& board = scene.CreateObject("Board");
  // The parent's offset tells world from local space: world 110 is local 10, so 105 at halfway
  // shows that MoveTo takes world coordinates.
  board.SetLocalPosition({100, 0, 0});
  GameObject& o = board.CreateChild("O");
  int calls = 0;
  scene.tweens().MoveTo(o, {110, 0, 0}, 0.5f, Ease::Linear, [&] { ++calls; });
  loop.RunSeconds(0.25);
  EXPECT_NEAR(o.position().x, 105, 1e-3);
  EXPECT_TRUE(scene.tweens().IsTweening(o));
  loop.RunSeconds(0.25);
  EXPECT_EQ(o.position(), (Vec3{110, 0, 0}));
  EXPECT_EQ(calls, 1);
  loop.RunSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(scene.tweens().IsTweening(o));
  EXPECT_EQ(scene.tweens().size(), 0u);

  // A zero duration lands exactly on the target in the next step and still calls back.
  scene.tweens().ScaleTo(o, {2, 2, 2}, 0, Ease::OutBack, [&] { ++calls; });
  loop.Step();
  EXPECT_EQ(o.localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(calls, 2);
}

TEST(EngineTween, TakesAsManyFramesAsItsDuration) {
  struct Case { float seconds; int frames; };
  // Adding up sixtieths of a second can drift past or short of the duration, so the frame before
  // the end is checked too: 0.7 s takes 42 frames, not 41.
  for (auto c : {Case{0.1f, 6}, {0.2f, 12}, {0.3f, 18}, {0.5f, 30}, {0.7f, 42}, {1, 60}, {2.5f, 150}}) {
    Scene scene;
    FrameLoop loop(scene);
    GameObject& o = scene.CreateObject("O");
    bool done = false;
    scene.tweens().MoveLocalTo(o, {1, 0, 0}, c.seconds, Ease::Linear, [&] { done = true; });
    loop.RunFrames(c.frames - 1);
    EXPECT_FALSE(done) << c.seconds;
    loop.Step();
    EXPECT_TRUE(done) << c.seconds;
  }
}

TEST(EngineTween, StartsFromWhereTheObjectIsWhenItFirstRuns) {
  Scene scene;
  FrameLoop loop(scene);
  GameObject& o = scene.CreateObject("O");
  scene.tweens().MoveLocalTo(o, {10, 0, 0}, 1);
  // Moved before the first frame: halfway from 5 to 10 is 7.5, whereas a start captured at the
  // call would give 5.
  o.SetLocalPosition({5, 0, 0});
  loop.RunSeconds(0.5);
  EXPECT_NEAR(o.localPosition().x, 7.5f, 1e-3);
}

TEST(EngineTween, NewTweenReplacesTheRunningOneWithoutItsCallback) {
  Scene scene;
  FrameLoop loop(scene);
  GameObject& o = scene.CreateObject("O");
  int first = 0, second = 0, scale = 0;
  scene.tweens().MoveLocalTo(o, {10, 0, 0}, 1, Ease::Linear, [&] { ++first; });
  scene.tweens().ScaleTo(o, {3, 3, 3}, 1, Ease::Linear, [&] { ++scale; });  // another property: kept
  loop.RunSeconds(0.5);
  // MoveTo and MoveLocalTo drive the same property, so this takes over from the first move, while
  // the scale tween runs on to its end.
  scene.tweens().MoveTo(o, {0, 4, 0}, 0.5f, Ease::Linear, [&] { ++second; });
  loop.RunSeconds(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(scale, 1);
  EXPECT_EQ(o.localPosition(), (Vec3{0, 4, 0}));
}

TEST(EngineTween, RemovedObjectsDropInactiveOnesWaitKillStops) {
  Scene scene;
  FrameLoop loop(scene);
  GameObject& gone = scene.CreateObject("Gone");
  GameObject& idle = scene.CreateObject("Idle");
  GameObject& killed = scene.CreateObject("Killed");
  int calls = 0;
  for (GameObject* o : {&gone, &idle, &killed}) scene.tweens().MoveLocalTo(*o, {1, 0, 0}, 0.1f, Ease::Linear, [&] { ++calls; });
  scene.Destroy(gone);
  idle.SetActive(false);
  scene.tweens().Kill(killed);
  loop.RunSeconds(0.5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(idle.localPosition(), (Vec3{}));
  EXPECT_EQ(killed.localPosition(), (Vec3{}));
  // The one left belongs to the inactive object. Waiting used up none of its 0.1 s, so it needs
  // six more frames once active.
  EXPECT_EQ(scene.tweens().size(), 1u);
  idle.SetActive(true);
  loop.RunSeconds(0.1);
  EXPECT_EQ(idle.localPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(calls, 1);
}

TEST(EngineTween, CallbackMayChainAnotherTween) {
  Scene scene;
  FrameLoop loop(scene);
  GameObject& o = scene.CreateObject("O");
  bool back = false;
  scene.tweens().ScaleTo(o, {2, 2, 2}, 0.1f, Ease::OutQuad, [&] {
    // Requested while the old scale tween is finishing, so clearing that one must not drop this
    // one. It first moves in a later frame, which is why the scale still reads exactly 2 below.
    scene.tweens().ScaleTo(o, {1, 1, 1}, 0.1f, Ease::InQuad, [&] { back = true; });
  });
  loop.RunSeconds(0.1);
  EXPECT_EQ(o.localScale(), (Vec3{2, 2, 2}));
  EXPECT_TRUE(scene.tweens().IsTweening(o));
  loop.RunSeconds(0.1);
  EXPECT_TRUE(back);
  EXPECT_EQ(o.localScale(), (Vec3{1, 1, 1}));
}
