// The short ways of a soldier's step give the very bits of the long ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "fresh_state.h"
#include "units/soldier.h"
#include "units/soldier_step.h"

namespace {
uint32_t Bits(float f) { return FloatBits(f); }

void ExpectSameBits(engine::Vec3 got, engine::Vec3 want, engine::Vec3 world, engine::Vec3 at) {
  EXPECT_TRUE(Bits(got.x) == Bits(want.x) && Bits(got.y) == Bits(want.y) && Bits(got.z) == Bits(want.z))
      << "world (" << world.x << ", " << world.y << ", " << world.z << ") under (" << at.x << ", " << at.y << ", "
      << at.z << "): (" << got.x << ", " << got.y << ", " << got.z << ") instead of (" << want.x << ", " << want.y
      << ", " << want.z << ")";
}

// An empty scene to walk soldiers on, routes given target first as path search gives them.
struct EmptyScene {
  engine::FakeServices services;
  FreshGame fresh;
  engine::Scene scene;
  engine::FrameLoop loop{scene};
  void Walk(engine::GameObject& o, const std::vector<int>& targetFirst) {
    auto& soldier = o.AddComponent<Soldier>();
    soldier.setRoad(targetFirst);
    soldier.SetCamp("Our", true);
  }
};

// Components that make the zero cases come up often: equal pairs, zeros of both signs,
// whole and quarter cells, tiny and huge numbers, and no numbers at all.
float Pick(std::mt19937& random) {
  static const float kSpecial[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.25f, -0.25f, 7.75f, 1e-30f, -1e-30f, 3e38f,
                                   std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  if (random() % 3 == 0) return kSpecial[random() % std::size(kSpecial)];
  return std::uniform_real_distribution<float>(-40.0f, 40.0f)(random);
}
}  // namespace

TEST(SoldierStep, LocalUnderAFortThatOnlyMovesIsTheDifferenceWhereTheTurnLeavesItAsIs) {
  std::mt19937 random(20261224);
  int plain = 0;
  const int kPoints = 200000;
  for (int i = 0; i < kPoints; ++i) {
    engine::Vec3 at{Pick(random), Pick(random), Pick(random)};
    engine::Vec3 world{Pick(random), Pick(random), Pick(random)};
    // Half the points share components with the fort, down to the sign of a zero.
    if (i % 2 == 0) world.x = at.x;
    if (i % 3 == 0) world.y = at.y;
    if (i % 5 == 0) world.z = at.z;
    const engine::WorldTransform fort{at, engine::Quat{}, {1, 1, 1}};
    ASSERT_TRUE(OnlyMoves(fort));
    const engine::Vec3 moved = world - at;
    if (!TurnLeavesAsIs(moved)) continue;
    ++plain;
    ExpectSameBits(moved, fort.Inverse().Apply(world), world, at);
    if (HasFailure()) return;
  }
  // Points on a board are numbers and rarely -0 apart: nearly all take the short way.
  EXPECT_GT(plain, kPoints / 3);
  EXPECT_TRUE(TurnLeavesAsIs({3.5f, 0.0f, -2.25f}));
  EXPECT_FALSE(TurnLeavesAsIs({3.5f, -0.0f, -2.25f}));
}

TEST(SoldierStep, OnlyAnUnturnedUnscaledFortOnlyMoves) {
  struct Case {
    engine::Quat rotation;
    engine::Vec3 scale;
    bool onlyMoves;
  };
  for (const auto& c : {Case{{}, {1, 1, 1}, true}, Case{engine::Quat::Euler({0, 0, 0}), {1, 1, 1}, true},
                        Case{{1, -0.0f, 0, 0}, {1, 1, 1}, false}, Case{{1, 0, -0.0f, 0}, {1, 1, 1}, false},
                        Case{{1, 0, 0, -0.0f}, {1, 1, 1}, false}, Case{engine::Quat::Euler({0, 90, 0}), {1, 1, 1}, false},
                        Case{{}, {1, 2, 1}, false}, Case{{}, {-1, 1, 1}, false}, Case{{-1, 0, 0, 0}, {1, 1, 1}, false}})
    EXPECT_EQ(OnlyMoves({{3, 0, -2}, c.rotation, c.scale}), c.onlyMoves)
        << c.rotation.w << " " << c.rotation.x << " " << c.rotation.y << " " << c.rotation.z << " scale " << c.scale.y;
}

TEST(SoldierStep, RouteRemainderIsFmodBitForBitWithTheQuotientCarriedOn) {
  std::mt19937 random(20261225);
  // Clocks as soldiers keep them: from a start delay on, one frame after the other, at the
  // speeds the camps walk; now and then the clock jumps, so the carried quotient is wrong.
  for (float speed : {3.0f, 2.7f, 3.3f, 1.0f, 4.5f, 0.7f, 10.0f}) {
    const float b = 100.0f * (1.0f / speed);
    int32_t quotient = 0;
    float timer = -0.5f;
    for (int frame = 0; frame < 20000; ++frame) {
      timer += frame % 997 == 0 ? std::uniform_real_distribution<float>(-3.0f, 30.0f)(random) : 1.0f / 60.0f;
      const float a = 100.0f * timer;
      const float want = std::fmod(a, b);
      const float got = RouteRemainder(a, b, quotient);
      ASSERT_EQ(Bits(got), Bits(want)) << "fmod(" << a << ", " << b << ") at speed " << speed;
    }
  }
  // Every whole multiple, its neighbours on both sides, zeros, and what is no clock at all.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::pair<float, float>> cases{{0.0f, 33.333f}, {-0.0f, 33.333f}, {5.0f, 0.0f},  {5.0f, -3.0f},
                                             {-5.0f, 3.0f},   {inf, 3.0f},      {nan, 3.0f},   {5.0f, inf},
                                             {5.0f, nan},     {1e30f, 3.0f},    {3.0f, 1e-30f}, {1e-40f, 3.0f}};
  for (float b : {33.333332f, 37.037037f, 30.30303f, 100.0f, 0.1f})
    for (int k = 0; k < 3000; k += 7) {
      const float multiple = static_cast<float>(k) * b;
      for (float a : {multiple, std::nextafter(multiple, 0.0f), std::nextafter(multiple, inf)}) cases.push_back({a, b});
    }
  // Clocks over 2^24 steps, started from about their own quotient: a product that no
  // double holds exactly must not be taken for the answer.
  for (float b : {3.3f, 0.7f, 33.333332f})
    for (double steps : {16777217.0, 123456789.0, 1073741825.0, 2000000001.0}) cases.push_back({static_cast<float>(steps * b), b});
  for (auto [a, b] : cases) {
    const double steps = std::floor(static_cast<double>(a) / static_cast<double>(b));
    const int32_t near = steps > 0 && steps < 2e9 ? static_cast<int32_t>(steps) : 0;
    for (int32_t start : {0, 1, 7, 100000, 2000000000, near - 1, near, near + 1}) {
      int32_t quotient = start;
      const float got = RouteRemainder(a, b, quotient);
      const float want = std::fmod(a, b);
      EXPECT_EQ(Bits(got), Bits(want)) << "fmod(" << a << ", " << b << ") from quotient " << start;
    }
  }
}

// The soldier itself under a fort that turns and scales, and that moves while the soldier
// walks: the world points it walks through are the route's.
TEST(SoldierStep, ASoldierUnderATurnedScaledMovedFortStillWalksItsRoute) {
  EmptyScene s;
  auto& fort = s.scene.CreateObject("Fort");
  fort.SetLocalRotation(engine::Quat::Euler({0, 90, 0}));
  fort.SetLocalScale({2, 2, 2});
  fort.SetLocalPosition({0.5f, 0, 0});
  auto& o = fort.CreateChild("Soldier0");
  o.SetPosition({0, 0, 0});
  s.Walk(o, {300, 200, 100, 0});
  s.loop.RunFrames(30);  // half a second: one and a half steps at 3 cells per second
  EXPECT_NEAR(o.position().x, 1.5f, 1e-4);
  EXPECT_NEAR(o.position().z, 0.0f, 1e-4);
  fort.SetLocalPosition({0.5f, 0, 4});  // the fort moves; the soldier's way does not
  fort.SetLocalRotation(engine::Quat{});
  fort.SetLocalScale({1, 1, 1});
  s.loop.RunFrames(40);  // past the end of the route
  EXPECT_NEAR(o.position().x, 3.0f, 1e-4);
  EXPECT_NEAR(o.position().z, 0.0f, 1e-4);
}

// The turned model is kept between frames without asking its liveness each time: once it is
// gone the soldier walks on without it (under the address checker a kept pointer to the
// gone model shows).
TEST(SoldierStep, TheModelFacesTheWayUntilItIsGone) {
  EmptyScene s;
  auto& o = s.scene.CreateObject("Soldier0");
  auto& model = o.CreateChild("rot");
  s.Walk(o, {101, 100, 0});  // along x to (1, 0, 0), then to (1, 0, -1)
  s.loop.RunFrames(10);
  const engine::Quat facing = model.localRotation(), alongX = engine::Quat::Euler({0, 90, 0});
  EXPECT_TRUE(Bits(facing.w) == Bits(alongX.w) && Bits(facing.y) == Bits(alongX.y)) << facing.w << " " << facing.y;
  s.scene.Destroy(model);
  s.loop.RunFrames(60);  // round the corner: a new heading with no model left to turn
  EXPECT_EQ(o.Find("rot"), nullptr);
  EXPECT_NEAR(o.position().x, 1.0f, 1e-4);
  EXPECT_NEAR(o.position().z, -1.0f, 1e-4);
}
