// Pause and speed: the battle's step never changes, so a drag made while time stands still
// and battles stepped several frames per drawn frame give the same record as at ×1.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/battle_recorder.h"
#include "data/game_data.h"
#include "engine/game_object.h"
#include "engine/play_speed.h"
#include "engine/ui.h"
#include "tests/units_fixture.h"
#include "units/our_squar.h"

namespace {
constexpr int kOur = 0, kNeutral = 400, kEnemy = 2;

struct Played {
  BattleRecord record;
  std::vector<std::string> trace;
};

// A battle on fixture level 5 with the opponents on; `drive` plays the player's part, then
// the battle runs until frame `until`.
template <typename Drive>
Played Play(Drive drive, uint64_t until) {
  UnitsBattle b(5, UnitsBattle::Setup{true});
  BattleOptions options;
  options.level = 5;
  BattleRecorder recorder(*b.runner_, options);
  drive(b);
  while (b.scene().frameCount() < until) b.Step();
  return {recorder.record(), b.trace};
}

// The pointer at a fort for one frame in which time stands still.
void PausedPointer(UnitsBattle& b, bool down, int node) {
  b.scene().input().SetPointer(down, b.Screen(node));
  b.runner_->StepPaused();
}
}  // namespace

TEST(BattlePace, ADragWhileTimeStandsStillGivesTheSameRecordAsAtFullSpeed) {
  const Played normal = Play([](UnitsBattle& b) { b.Drag({0, 2}, kNeutral); }, 1500);
  ASSERT_EQ(normal.record.steps.size(), 2u);
  const uint64_t released = normal.record.steps[0].frame;
  const Played paused = Play(
      [released](UnitsBattle& b) {
        while (b.scene().frameCount() < released) b.Step();
        // The same gesture, every pointer frame of it while paused: press, rest, slide, release.
        for (int node : {0, 0, 2, 2, kNeutral, kNeutral}) PausedPointer(b, true, node);
        const uint64_t frozen = b.scene().frameCount();
        PausedPointer(b, false, kNeutral);
        EXPECT_EQ(b.scene().frameCount(), frozen) << "no frame passes while paused";
        EXPECT_FALSE(b.At(0).GetComponent<OurSquar>()->GetOutSoldier()) << "carried out on resume";
      },
      1500);
  ASSERT_EQ(paused.record.steps.size(), 2u);
  EXPECT_EQ(paused.record.steps[0].frame, released);
  EXPECT_EQ(paused.record.steps[0].order, normal.record.steps[0].order);
  EXPECT_EQ(paused.record.steps[1].order, normal.record.steps[1].order);
  ASSERT_EQ(paused.record.checks.size(), normal.record.checks.size());
  for (size_t i = 0; i < normal.record.checks.size(); ++i)
    EXPECT_EQ(paused.record.checks[i].hash, normal.record.checks[i].hash) << "frame " << normal.record.checks[i].frame;
  EXPECT_EQ(paused.trace, normal.trace);
}

TEST(BattlePace, StepsPerDrawnFrameFollowTheSpeed) {
  struct Case {
    bool offered, paused;
    int speed, due, steps;
  };
  for (auto c : {Case{false, true, 4, 3, 3}, Case{true, false, 1, 3, 3}, Case{true, false, 2, 3, 6},
                 Case{true, false, 4, 2, 8}, Case{true, true, 4, 2, 0}}) {
    engine::PlaySpeed pace;
    pace.offered = c.offered;
    pace.paused = c.paused;
    pace.Set(c.speed);
    EXPECT_EQ(pace.StepsFor(c.due), c.steps) << c.speed << (c.paused ? " paused" : "");
  }
  engine::PlaySpeed pace;
  std::vector<int> cycle;
  for (int i = 0; i < 4; ++i, pace.Cycle()) cycle.push_back(pace.speed);
  EXPECT_EQ(cycle, (std::vector<int>{1, 2, 4, 1}));
  pace.Set(3);
  EXPECT_EQ(pace.speed, 2) << "only 1, 2 and 4";
}

TEST(BattlePace, AtFourStepsPerDrawnFrameAGestureGivesItsOrderAtTheStepItEnds) {
  // The pointer changes only between drawn frames; at ×4 each drawn frame runs four steps.
  auto play = [](int speed) {
    return Play(
        [speed](UnitsBattle& b) {
          for (auto [down, node] : std::vector<std::pair<bool, int>>{{true, 0}, {true, kEnemy}, {false, kEnemy}}) {
            b.scene().input().SetPointer(down, b.Screen(node));
            for (int i = 0; i < speed; ++i) b.Step();
          }
        },
        1200);
  };
  const Played one = play(1), four = play(4);
  ASSERT_EQ(one.record.steps.size(), 1u);
  ASSERT_EQ(four.record.steps.size(), 1u);
  EXPECT_EQ(four.record.steps[0].order, one.record.steps[0].order);
  // The release came three steps later at ×4: the same order, later; the record shows it.
  EXPECT_EQ(four.record.steps[0].frame, one.record.steps[0].frame + 6);
}

TEST(BattlePace, TheWindowsControlsShowInBattleAndGoBackToFullSpeedWhenItEnds) {
  UnitsBattle b(1);
  engine::PlaySpeed& pace = b.scene().playSpeed();
  engine::GameObject* pause = b.scene().Find("TimeCanvas/PauseButton");
  engine::GameObject* speed = b.scene().Find("TimeCanvas/SpeedButton");
  ASSERT_TRUE(pause && speed);
  b.Step();
  EXPECT_FALSE(pause->activeSelf()) << "headless runs step by no pace";
  pace.offered = true;
  b.Step();
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_TRUE(speed->activeSelf());
  pause->GetComponent<engine::Button>()->Click();
  speed->GetComponent<engine::Button>()->Click();
  speed->GetComponent<engine::Button>()->Click();
  b.runner_->StepPaused();
  EXPECT_TRUE(pace.paused);
  EXPECT_EQ(pace.speed, 4);
  EXPECT_EQ(pause->Find("Text")->GetComponent<engine::Text>()->text, "继续");
  EXPECT_EQ(speed->Find("Text")->GetComponent<engine::Text>()->text, "×4");
  GameData::GetInstance().SetGameIsStart(false);  // the battle is decided
  b.Step();
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(pace.paused);
  EXPECT_EQ(pace.speed, 1);
}

TEST(BattlePace, APanelHoldingTheBattleHidesTheControlsAndKeepsTheirSpeed) {
  UnitsBattle b(1);
  engine::PlaySpeed& pace = b.scene().playSpeed();
  engine::GameObject* pause = b.scene().Find("TimeCanvas/PauseButton");
  engine::GameObject* speed = b.scene().Find("TimeCanvas/SpeedButton");
  ASSERT_TRUE(pause && speed);
  pace.offered = true;
  speed->GetComponent<engine::Button>()->Click();
  b.Step();
  ASSERT_TRUE(pause->activeSelf());
  GameData::GetInstance().SetIsStop(true);  // what a panel over the battle does
  b.runner_->StepPaused();
  EXPECT_FALSE(pause->activeSelf()) << "nothing of the battle shows over a panel";
  EXPECT_FALSE(speed->activeSelf());
  GameData::GetInstance().SetIsStop(false);  // the last panel closed
  b.Step();
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_EQ(pace.speed, 2);
}
