// Soldiers: lanes through turns, timing, contacts.
#include <gtest/gtest.h>

#include "data/skill_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "fresh_state.h"
#include "tests/units_fixture.h"
#include "units/soldier.h"
#include "units/squad_dispatch.h"

namespace {
// A soldier alone on an empty scene, standing at `at`, with a route given source first.
struct LoneSoldier {
  engine::FakeServices services;
  FreshGame fresh;
  // Members are built in the order they are declared, so the scene must stand before the loop that
  // refers to it.
  engine::Scene scene;
  engine::FrameLoop loop{scene};
  Soldier* soldier;
  LoneSoldier(engine::Vec3 at, std::vector<int> sourceFirst, const std::string& camp = "Our") {
    auto& o = scene.CreateObject("Soldier0");
    o.SetPosition(at);
    soldier = &o.AddComponent<Soldier>();
    // setRoad takes the target first, so the route is turned round here: 0, 1, 2 goes in as 2, 1,
    // 0 and is kept as 0, 1, 2.
    soldier->setRoad({sourceFirst.rbegin(), sourceFirst.rend()});
    soldier->SetCamp(camp, true);
  }
  engine::Vec3 position() { return soldier->gameObject().position(); }
};

void ExpectNear(engine::Vec3 a, engine::Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}
}  // namespace

TEST(Soldier, RoadIsKeptSourceFirst) {
  LoneSoldier s({0, 0, 0}, {0, 1, 2});
  EXPECT_EQ(s.soldier->Road, (std::vector<int>{0, 1, 2}));
}

TEST(Soldier, LaneClassRoundsTheQuarter) {
  struct Case {
    float c;
    int lane;
  };
  // A quarter above a whole number is lane 3 and a quarter below is lane 1, so -0.75 (-1 + 0.25)
  // gives 3 and 0.75 (1 - 0.25) gives 1. Whole numbers and halves give 2. The value 0.2499998
  // shows that a small float error must not change the lane.
  for (auto c : {Case{0.25f, 3}, {-0.75f, 3}, {2.25f, 3}, {0.2499998f, 3}, {-0.25f, 1}, {0.75f, 1},
                 {3.0f, 2}, {0.5f, 2}})
    EXPECT_EQ(Soldier::LaneClass(c.c), c.lane) << c.c;
}

TEST(Soldier, HeadingAngleCoversEveryQuadrant) {
  struct Case {
    float x, y, degrees;
  };
  // The results share no single range: straight down is 270, but the diagonals below the axis are
  // negative, -135 and -45. No direction at all gives 0.
  for (auto c : {Case{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {0, 0, 0}, {1, 1, 45}, {-1, 1, 135},
                 {-1, -1, -135}, {1, -1, -45}})
    EXPECT_NEAR(Soldier::GetAngle(c.x, c.y), c.degrees, 1e-3) << c.x << "," << c.y;
}

TEST(Soldier, TurningKeepsTheLaneOnTheSameSide) {
  struct Case {
    engine::Vec3 spawn;
    std::vector<int> route;  // source first
    engine::Vec3 corner;     // walking point of the middle node
  };
  // Source (0,2), up to (0,1), then right to (1,1): the left lane cuts the corner at (-0.25, +0.25).
  for (const auto& c : {Case{{-0.25f, 0, -2}, {2, 1, 101}, {-0.25f, 0, -0.75f}},
                        Case{{0.25f, 0, -2}, {2, 1, 101}, {0.25f, 0, -1.25f}},
                        Case{{0, 0, -2}, {2, 1, 101}, {0, 0, -1}},
                        Case{{-0.25f, 0, -2}, {2, 1, 0}, {-0.25f, 0, -1}},
                        Case{{0, 0, 0.25f}, {0, 100, 101}, {1.25f, 0, 0.25f}}}) {
    LoneSoldier s(c.spawn, c.route);
    // The walking points are read after one step has run.
    s.loop.Step();
    ASSERT_EQ(s.soldier->roadCenter.size(), 3u);
    ExpectNear(s.soldier->roadCenter[1], c.corner, "corner");
    // The last point is the node's centre whatever the lane. Node 101 is column 1, row 1, and rows
    // run towards negative z, so it lies at (1, 0, -1).
    ExpectNear(s.soldier->roadCenter[2], {float(c.route[2] / 100), 0, -float(c.route[2] % 100)}, "target centre");
  }
}

TEST(Soldier, WalksOneStepEveryThirdOfASecondAfterItsDelay) {
  LoneSoldier s({0, 0, 0}, {0, 100, 200, 300});
  s.soldier->SetDelayTime(0.08f);
  s.loop.RunFrames(4);  // 0.067 s: still waiting
  ExpectNear(s.position(), {0, 0, 0}, "waiting");
  // 69 frames in all are 1.15 s; less the 0.08 s delay, 1.07 s of walking remain, just over the 1
  // s that three cells take at 3 cells a second.
  s.loop.RunFrames(5 + 60);  // 0.08 s delay + 1 s walk = 3 steps
  ExpectNear(s.position(), {3, 0, 0}, "arrived after (n - 1) / 3 s");
  s.loop.RunFrames(60);
  ExpectNear(s.position(), {3, 0, 0}, "stays on the last point");
}

TEST(Soldier, OneNodeRouteAndPauseKeepItStill) {
  LoneSoldier one({0.25f, 0, 0}, {0});
  one.loop.RunFrames(30);
  ExpectNear(one.position(), {0.25f, 0, 0}, "one node");
  LoneSoldier paused({0, 0, 0}, {0, 100});
  GameData::GetInstance().SetIsStop(true);
  paused.loop.RunFrames(30);
  ExpectNear(paused.position(), {0, 0, 0}, "paused");
  // The walking clock must stand still too, or the soldier would jump ahead once the pause ends.
  EXPECT_EQ(paused.soldier->m_timer, 0);
}

TEST(Soldier, NeutralSoldierReadsTheStartAttributes) {
  LoneSoldier s({0, 0, 0}, {0, 100}, "Fort");
  SkillData::GetInstance().SetCampAttribute(2, 0, 60);
  // SetCamp runs again after the attribute has been set, so the checks below see the soldier with
  // that value in place.
  s.soldier->SetCamp("Fort", false);
  s.soldier->SetDamageNum(4);
  EXPECT_EQ(s.soldier->camp, 0);
  EXPECT_FLOAT_EQ(s.soldier->moveSpeed, 3);
  EXPECT_EQ(s.soldier->GetDamage(), 4);
}

TEST(Soldier, StraightLineHeadsForTheMiddleOfAThereAndBackRoute) {
  LoneSoldier s({0, 0, 0}, {0, 100, 200, 100, 0});
  s.soldier->isscuskill3 = true;
  s.loop.RunFrames(30);  // 0.5 s at 3 cells per second
  ExpectNear(s.position(), {1.5f, 0, 0}, "towards node 200");
  // Node 200 is 2 cells from home, so of the 2.5 cells walked back the last half cell is dropped
  // and the soldier stops at 0.
  s.loop.RunFrames(60);  // 1.5 s: 4.5 cells, 2.5 back
  ExpectNear(s.position(), {0, 0, 0}, "home again, never past its source");
}

TEST(Soldier, IsAbsorbedOnceAndNotByItsSourceUntilItLeftIt) {
  UnitsBattle b(3);
  engine::GameObject& source = b.At(0);
  // The contacts are called by hand and no frame is run, so their order is exactly the one written
  // here.
  Soldier* s = SpawnSoldier(source, 0, {}, {100, 0}, true, 0, 5);
  ASSERT_NE(s, nullptr);
  // Read after the spawn, so whatever spawning does to the fort's count stays out of the
  // comparison.
  int own = b.Fort(0).GetNum();
  s->OnTriggerEnter(source);
  EXPECT_FALSE(s->absorbed()) << "just created inside its source";
  // Leaving the source is what lets it take the soldier in later.
  s->OnTriggerExit(source);
  b.At(100).set_tag("Our");
  s->OnTriggerEnter(b.At(100));
  EXPECT_FALSE(s->absorbed()) << "an own tile is crossed";
  int neutral = b.Fort(400).GetNum();
  s->OnTriggerEnter(source);
  // The source has already taken the soldier in, so this second contact must change nothing.
  s->OnTriggerEnter(b.At(400));
  EXPECT_TRUE(s->absorbed());
  EXPECT_EQ(b.Fort(0).GetNum(), own + 5) << "back home it reinforces its source";
  EXPECT_EQ(b.Fort(400).GetNum(), neutral) << "the same step hands the strength over once";
}
