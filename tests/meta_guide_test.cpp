// The tutorial's hand, through frames on the real scene.
#include "meta/guide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/data_folder.h"
#include "flow_fixture.h"
#include "shipped_data_copy.h"

namespace {

// The game at a campaign progress, its first board (of that level) built.
struct GuideGame {
  explicit GuideGame(int progress, int level = 0, int mode = 1) : g(WithExamMap(data).path()) {
    g.store().Set("levelInfo", progress);
    g.StartUp();
    g.FinishBuild();
    if (level > 0) {
      g.data().gamemode = mode;
      g.data().mainsubnum = 2;
      g.data().nowlevel = level;
      g.game().initMap();
      g.FinishBuild();
    }
  }
  // The shipped data with an exam map 1 of subject 2: the first campaign map.
  static ShippedDataCopy& WithExamMap(ShippedDataCopy& copy) {
    return copy.Write("sub2/map1.csv", engine::DataFolder(XUEBA_ASSETS_DATA_DIR).ReadText("maps/map1.csv").value_or(""));
  }
  Guide& guide() { return *g.Find("Map")->GetComponent<Guide>(); }
  bool HandShown() { return g.Shown("hand"); }
  engine::Vec2 HandAt() { return g.Find("hand")->GetComponent<engine::RectTransform>()->anchoredPosition; }
  engine::Vec2 Screen(engine::Vec3 world) {
    const engine::Vec3 p = g.scene().mainCamera()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // The middle of the fort nearest to a point, where a finger aims.
  engine::Vec3 FortNear(engine::Vec3 point) {
    engine::Vec3 best{};
    float bestDistance = 1e9f;
    for (engine::GameObject* fort : g.Find("Grounds")->children()) {
      const engine::Vec3 at = fort->position();
      const float distance = std::hypot(at.x - point.x, at.z - point.z);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = at;
      }
    }
    best.y += 0.5f;
    return best;
  }
  // Whether the hand shows in any of the next frames.
  bool ShowsWithin(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (HandShown()) return true;
      g.loop().Step();
    }
    return HandShown();
  }
  ShippedDataCopy data;
  FlowGame g;
};

}  // namespace

TEST(Guide, TheHandShowsOnlyOnTheFirstCampaignLevelsWhileTheProgressIsLow) {
  struct Case { const char* what; int progress, level, mode; bool shown; };
  for (const Case& c : {Case{"level 1 at progress 1", 1, 0, 1, true}, Case{"level 2 replayed at progress 3", 3, 2, 1, true},
                        Case{"level 2 replayed at progress 4", 4, 2, 1, false}, Case{"level 6", 1, 6, 1, false},
                        Case{"an exam level 1", 1, 1, 3, false}}) {
    GuideGame game(c.progress, c.level, c.mode);
    EXPECT_EQ(game.ShowsWithin(3), c.shown) << c.what;
  }
}

TEST(Guide, APassPressesTiltsHoldsAndSlidesToTheTarget) {
  GuideGame game(1);
  Guide& guide = game.guide();
  ASSERT_TRUE(game.HandShown());
  EXPECT_FLOAT_EQ(guide.startvec.x, 3.5f);
  EXPECT_FLOAT_EQ(guide.endvec.z, -2.5f);
  game.g.Play();
  guide.StartPasses();
  const engine::Vec2 pressed = game.HandAt();
  // The fingertip on the fort it presses.
  const engine::Vec2 fort = game.g.scene().ui().ScreenToReference(game.Screen(guide.startvec));
  EXPECT_NEAR(pressed.x + engine::kReferenceWidth / 2, fort.x, 2);
  EXPECT_NEAR(pressed.y + engine::kReferenceHeight / 2, fort.y, 2);
  // Tilted by 8 degrees every 0.03 s up to 40, then held for 0.3 s in place.
  game.g.loop().RunSeconds(0.17);
  const engine::Quat tilt = game.g.Find("hand")->localRotation();
  EXPECT_NEAR(std::fabs(2 * std::atan2(tilt.z, tilt.w) * 57.2957795f), 40, 0.5);
  game.g.loop().RunSeconds(0.28);
  EXPECT_FLOAT_EQ(game.HandAt().x, pressed.x);
  // Then it slides, and rests near the target before it hides.
  game.g.loop().RunSeconds(1.5);
  const engine::Vec2 target = game.g.scene().ui().ScreenToReference(game.Screen(guide.endvec));
  const engine::Vec2 rest = game.HandAt();
  EXPECT_LT(std::hypot(rest.x + engine::kReferenceWidth / 2 - target.x, rest.y + engine::kReferenceHeight / 2 - target.y),
            std::hypot(pressed.x + engine::kReferenceWidth / 2 - target.x, pressed.y + engine::kReferenceHeight / 2 - target.y) / 2);
  // Hidden for 0.4 s after the rest, then the next pass.
  EXPECT_TRUE(game.ShowsWithin(2.5));
}

TEST(Guide, PointsUnderSixtyPixelsApartOnlyPress) {
  GuideGame game(1);
  Guide& guide = game.guide();
  game.g.Play();
  // 1 cell apart: well under 60 screen pixels at this screen size.
  game.g.scene().SetScreen({108, 192});
  guide.startvec = {3.5f, -0.25f, -6};
  guide.endvec = {3.6f, -0.25f, -6};
  ASSERT_LT(std::hypot(game.Screen(guide.endvec).x - game.Screen(guide.startvec).x,
                       game.Screen(guide.endvec).y - game.Screen(guide.startvec).y),
            60);
  guide.StartPasses();
  const engine::Vec2 pressed = game.HandAt();
  for (int frame = 0; frame < 120; ++frame) {
    game.g.loop().Step();
    EXPECT_FLOAT_EQ(game.HandAt().x, pressed.x) << frame;
    EXPECT_FLOAT_EQ(game.HandAt().y, pressed.y) << frame;
  }
}

TEST(Guide, SendingSoldiersStopsTheHandAtOnceInTheMiddleOfAPass) {
  GuideGame game(1);
  Guide& guide = game.guide();
  game.g.Play();
  game.g.loop().RunSeconds(0.6);  // mid-slide
  ASSERT_TRUE(game.HandShown());
  // A drag from the player's fort to the fort the hand shows, as a finger makes it.
  engine::Input& input = game.g.scene().input();
  const engine::Vec2 from = game.Screen(game.FortNear(guide.startvec)), to = game.Screen(game.FortNear(guide.endvec));
  for (engine::Vec2 at : {from, from, to, to}) {
    input.SetPointer(true, at);
    game.g.loop().Step();
  }
  input.SetPointer(false, to);
  bool stopped = false;
  for (int frame = 0; frame < 30 && !stopped; ++frame) {
    game.g.loop().Step();
    stopped = guide.stopguide;
  }
  ASSERT_TRUE(stopped) << "no soldiers were sent ";
  EXPECT_FALSE(game.HandShown());
  EXPECT_FALSE(game.ShowsWithin(4)) << "the hand came back";
}
