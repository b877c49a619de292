// The effects layer answers what happens on the board: routes while sending, a stop mark
// on a double tap, a flash and sweep on a capture, a nudge and a count bump on hits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/visual.h"
#include "scene/battle_effects.h"
#include "tests/units_fixture.h"
#include "units/our_squar.h"

namespace {

// Plays short battles and watches what the effects layer adds to the board. Route lines, stop
// marks and sweeps are objects under the layer's holder, which Shown finds by name; nudges, bumps
// and flashes are changes to the fort's own body and count text, which the tests read from there.
// Most tests act through pointer input and let the battle cause the effect, while the last calls
// Capture directly to control its timing.
constexpr int kOur = 0, kNeutral = 400, kEnemy = 2;

BattleEffects& Effects(UnitsBattle& b) { return *b.scene().root().GetComponentInChildren<BattleEffects>(); }

std::vector<engine::GameObject*> Shown(UnitsBattle& b, const std::string& name) {
  std::vector<engine::GameObject*> found;
  // An object already marked for destruction can still be among the children, so it is left out as
  // gone.
  for (engine::GameObject* child : Effects(b).holder->children())
    if (child->name() == name && !child->destroying()) found.push_back(child);
  return found;
}

engine::Visual& Body(UnitsBattle& b, int node) { return *b.At(node).Find("citycube")->GetComponent<engine::Visual>(); }

TEST(BattleEffects, ASendingFortShowsADottedRouteUntilADoubleTapStopsItWithAMark) {
  UnitsBattle b(1);
  b.Drag({kOur}, kEnemy);
  b.Step();
  auto* squad = b.At(kOur).GetComponent<OurSquar>();
  ASSERT_TRUE(squad->GetOutSoldier());
  auto routes = Shown(b, "RouteLine");
  ASSERT_EQ(routes.size(), 1u);
  // A path of 5 cells needs 4 dots.
  EXPECT_EQ(routes[0]->childCount(), squad->path.size() - 1) << "one dot between each two cells of the route";
  EXPECT_TRUE(Shown(b, "StopMark").empty());
  b.Press(kOur);
  b.Release(kOur);
  b.Pointer(false, b.Screen(kOur), 5);
  b.Press(kOur);
  b.Release(kOur);
  b.Step();
  ASSERT_FALSE(squad->GetOutSoldier());
  EXPECT_TRUE(Shown(b, "RouteLine").empty());
  auto marks = Shown(b, "StopMark");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->GetComponent<engine::Label>()->text, BattleEffects::kStopText);
  b.RunSeconds(BattleEffects::kStopMarkSeconds + 0.1);
  EXPECT_TRUE(Shown(b, "StopMark").empty()) << "the mark fades and goes";
}

TEST(BattleEffects, ARouteGoesWithItsFortWhenTheFortLeavesTheBoard) {
  UnitsBattle b(1);
  b.Drag({kOur}, kEnemy);
  b.Step();
  ASSERT_EQ(Shown(b, "RouteLine").size(), 1u);
  b.scene().Destroy(b.At(kOur));
  b.Step();
  b.Step();
  EXPECT_TRUE(Shown(b, "RouteLine").empty());
}

TEST(BattleEffects, AFortThatRunsDryOnItsOwnLeavesNoStopMark) {
  UnitsBattle b(1);
  // Without growth the 12 troops are not replaced, so the sending can end by itself.
  b.Fort(kOur).riseSpeed = 0;
  b.Fort(kOur).setSquarText(12);
  b.Drag({kOur}, kEnemy);
  auto* squad = b.At(kOur).GetComponent<OurSquar>();
  bool routeShown = false;
  // The limit of 600 steps keeps a fort that never runs dry from hanging the test; the assertion
  // after the loop then reports it.
  for (int i = 0; i < 600 && squad->GetOutSoldier(); ++i) {
    b.Step();
    // Remembered over the loop, because the route is gone by the time it ends and its absence
    // alone would prove nothing.
    routeShown = routeShown || !Shown(b, "RouteLine").empty();
  }
  ASSERT_FALSE(squad->GetOutSoldier());
  ASSERT_TRUE(routeShown) << "it sent for a while";
  b.Step();
  EXPECT_TRUE(Shown(b, "StopMark").empty());
  EXPECT_TRUE(Shown(b, "RouteLine").empty());
}

// The player's 30 troops against a neutral fort held down to a few.
struct Attack {
  // The bump is a scale and starts at 1, so only growth beyond normal size is recorded; the nudges
  // are distances and start at 0.
  float largestNudge = 0, largestBump = 1, largestSenderNudge = 0;
  bool flashed = false, swept = false;
};

Attack WatchAttackUntilTaken(UnitsBattle& b) {
  Attack seen;
  b.Fort(kNeutral).setSquarText(4);
  b.Fort(kNeutral).riseSpeed = 0;
  // Both rest positions are taken before the drag, since any later reading could already include a
  // nudge.
  const float rest = Body(b, kNeutral).gameObject().localPosition().x;
  const float senderRest = Body(b, kOur).gameObject().localPosition().x;
  b.Drag({kOur}, kNeutral);
  // Stops at the step in which the fort changes camp, so callers can still see the capture effects
  // begin. It also gives up after 1200 steps, which is why callers check the tag themselves.
  for (int i = 0; i < 1200 && b.At(kNeutral).tag() != "Our"; ++i) {
    b.Step();
    seen.largestNudge = std::max(seen.largestNudge, std::fabs(Body(b, kNeutral).gameObject().localPosition().x - rest));
    seen.largestSenderNudge =
        std::max(seen.largestSenderNudge, std::fabs(Body(b, kOur).gameObject().localPosition().x - senderRest));
    seen.largestBump = std::max(seen.largestBump, b.At(kNeutral).Find("NumText")->localScale().y);
  }
  return seen;
}

TEST(BattleEffects, AHitFortNudgesAndItsCountBumpsButASenderStaysPut) {
  UnitsBattle b(1);
  Attack seen = WatchAttackUntilTaken(b);
  ASSERT_EQ(b.At(kNeutral).tag(), "Our");
  EXPECT_GT(seen.largestNudge, 0.02f);
  EXPECT_GT(seen.largestBump, 1.1f);
  // Compared exactly: even the smallest movement of the sender fails.
  EXPECT_EQ(seen.largestSenderNudge, 0.0f) << "its own waves leaving do not shake a fort";
}

TEST(BattleEffects, ATakenFortFlashesThenSettlesOnItsNewCampColourAndSweepsIt) {
  UnitsBattle b(1);
  WatchAttackUntilTaken(b);
  ASSERT_EQ(b.At(kNeutral).tag(), "Our");
  const engine::Color camp = b.scene().resources().LoadMaterial("Material/Our")->color;
  b.Step();
  b.Step();
  const engine::Color flashing = Body(b, kNeutral).color;
  // Compares the sum of the three channels, so the flash may brighten any of them.
  EXPECT_GT(flashing.r + flashing.g + flashing.b, camp.r + camp.g + camp.b + 0.3f) << "brighter than the camp colour";
  auto sweeps = Shown(b, "CaptureSweep");
  ASSERT_EQ(sweeps.size(), 1u);
  const engine::Visual& ring = *sweeps[0]->GetComponent<engine::Visual>();
  EXPECT_FLOAT_EQ(ring.color.r, camp.r);
  EXPECT_FLOAT_EQ(ring.color.b, camp.b);
  const float early = ring.size.x;
  b.RunSeconds(BattleEffects::kSweepSeconds / 2);
  EXPECT_GT(sweeps[0]->GetComponent<engine::Visual>()->size.x, early) << "the sweep spreads outward";
  // Together with the half above this is one and a half times the sweep's length, so it must have
  // ended.
  b.RunSeconds(BattleEffects::kSweepSeconds);
  EXPECT_TRUE(Shown(b, "CaptureSweep").empty());
  const engine::Color settled = Body(b, kNeutral).color;
  EXPECT_FLOAT_EQ(settled.r, camp.r);
  EXPECT_FLOAT_EQ(settled.g, camp.g);
  EXPECT_FLOAT_EQ(settled.b, camp.b);
}

TEST(BattleEffects, AFortTakenAgainWhileItFlashesSettlesOnTheLatestCamp) {
  UnitsBattle b(1);
  engine::GameObject& fort = b.At(kNeutral);
  engine::Visual& body = Body(b, kNeutral);
  b.RunSeconds(0.1);
  body.color = b.scene().resources().LoadMaterial("Material/Our")->color;  // as a camp change sets it
  Effects(b).Capture(fort);
  // Only a third of the flash has passed, so the second capture arrives while the first is still
  // running. A flash that returned to the colour it first remembered would settle on the wrong
  // camp.
  b.RunSeconds(BattleEffects::kFlashSeconds / 3);
  const engine::Color latest = b.scene().resources().LoadMaterial("Material/Enemy1")->color;
  body.color = latest;
  Effects(b).Capture(fort);
  b.RunSeconds(BattleEffects::kFlashSeconds + 0.1);
  EXPECT_EQ(body.color, latest);
}

}  // namespace
