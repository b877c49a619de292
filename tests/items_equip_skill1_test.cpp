// The pencil strike, frame by frame on a small board.
#include "items/equip_skill1.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"
#include "data/equip_data.h"
#include "data/game_data.h"
#include "engine/camera.h"

namespace {

struct StrikeBoard {
  StrikeBoard() {
    EquipData::GetInstance().SetNowEquip(1, 1, 1);  // one level-1 pencil: every 10 s
    board.map().GetEquipSkill(1);
    strikeObject = board.scene().Find("Map/scuskill")->GetChild(0);
    GameData::GetInstance().gameisstart = true;
    GameData::GetInstance().isstop = false;
  }
  EquipSkill1& skill() { return *strikeObject->GetComponent<EquipSkill1>(); }
  size_t InFlight() const { return strikeObject->childCount(); }
  // Every main fort not held by "Our".
  std::vector<engine::GameObject*> Targets() {
    std::vector<engine::GameObject*> forts;
    for (const char* tag : {"Fort", "Enemy1", "Enemy2", "Enemy3"})
      for (engine::GameObject* fort : board.Forts(tag)) forts.push_back(fort);
    return forts;
  }

  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject* strikeObject = nullptr;
};

// Frames until a projectile is released, at most `limit`; -1 when none came.
int FramesToNextStrike(StrikeBoard& b, int limit) {
  const size_t before = b.InFlight();
  for (int frame = 1; frame <= limit; ++frame) {
    b.board.RunFrames(1);
    if (b.InFlight() > before) return frame;
  }
  return -1;
}

}  // namespace

TEST(EquipSkill1, StrikesInTheFirstFrameAfterTheIntervalThenEveryInterval) {
  StrikeBoard b;
  ASSERT_EQ(b.InFlight(), 0u);
  // 600 frames of 1/60 s sum to a hair above or below 10 s: the strike comes in the first
  // frame whose total is above.
  float total = 0;
  int expected = 0;
  while (!(total > 10.0f)) total += engine::kFrameStep, ++expected;
  EXPECT_EQ(FramesToNextStrike(b, 700), expected);
  EXPECT_EQ(b.skill().skilpar[0], 1000);
  EXPECT_EQ(b.skill().skilpar[1], 10);
  b.board.RunSeconds(2);  // the first strike is over
  EXPECT_EQ(b.InFlight(), 0u);
  const int second = FramesToNextStrike(b, 700) + static_cast<int>(2 * 60);
  EXPECT_GE(second, 599);
  EXPECT_LE(second, 601);
}

TEST(EquipSkill1, AStrikeTakesATenthOfTheTroopsAtImpact) {
  struct Case { int troops, after; };
  for (const Case c : {Case{55, 50}, Case{9, 9}, Case{100, 90}}) {
    StrikeBoard b;
    b.board.RunFrames(1);  // the first running frame fills the parameters
    GameData::GetInstance().isstop = true;  // nothing grows while the strike falls
    ASSERT_FALSE(b.Targets().empty());
    engine::GameObject& enemy = *b.Targets().front();
    Board::Troops(enemy).nums = c.troops;
    b.skill().Release(enemy);
    b.board.RunSeconds(1.0);
    EXPECT_EQ(Board::Troops(enemy).GetNum(), c.troops) << "not before the hit effect is over";
    EXPECT_EQ(b.InFlight(), 2u) << "projectile and hit effect";
    b.board.RunSeconds(0.35);
    EXPECT_EQ(Board::Troops(enemy).GetNum(), c.after) << c.troops;
    EXPECT_EQ(b.InFlight(), 0u);
  }
}

TEST(EquipSkill1, WithEveryMainFortHeldByOurNoStrikeButTheTimerRuns) {
  StrikeBoard b;
  ASSERT_FALSE(b.Targets().empty());
  for (engine::GameObject* fort : b.Targets()) fort->set_tag("Our");
  b.board.RunSeconds(10.5);
  EXPECT_EQ(b.InFlight(), 0u);
  EXPECT_LT(b.skill().timer, 1.0f);  // the interval was taken off all the same
}

TEST(EquipSkill1, ClearingTheBoardMidStrikeLeavesNothing) {
  StrikeBoard b;
  b.board.RunFrames(1);
  GameData::GetInstance().isstop = true;
  engine::GameObject& enemy = *b.Targets().back();
  Board::Troops(enemy).nums = 80;
  b.skill().Release(enemy);
  b.board.RunSeconds(0.5);
  engine::GameObject* holder = b.board.scene().Find("Map/scuskill");
  for (engine::GameObject* child : holder->children()) b.board.scene().Destroy(*child);
  b.board.RunSeconds(2);
  EXPECT_EQ(holder->childCount(), 0u);
  EXPECT_EQ(b.board.scene().FindDeep("skill1"), nullptr);
  EXPECT_EQ(b.board.scene().FindDeep("equiphit"), nullptr);
  EXPECT_EQ(Board::Troops(enemy).GetNum(), 80);
}

TEST(EquipSkill1, TheProjectileStartsAboveItsTargetWithinTheViewFromItsFirstFrame) {
  struct Case { float viewHalfHeight; bool wholeWay; };
  // The board's own framing leaves no room for the whole way above most forts; a camera
  // that sees far enough shows the drop from (3, 5, 6) above.
  for (const Case c : {Case{0, false}, Case{60, true}}) {
    StrikeBoard b;
    b.board.scene().SetScreen({1080, 1920});
    engine::Camera& camera = *b.board.scene().mainCamera();
    if (c.viewHalfHeight > 0) camera.orthographicSize = c.viewHalfHeight;
    b.board.RunFrames(1);
    GameData::GetInstance().isstop = true;
    for (engine::GameObject* target : b.Targets()) {
      b.skill().Release(*target);
      const engine::GameObject& projectile = *b.strikeObject->GetChild(b.InFlight() - 1);
      const engine::Vec3 on = camera.WorldToScreenPoint(projectile.position());
      // On screen, below the bars at its top.
      EXPECT_TRUE(on.x > 0 && on.x < 1080 && on.y > 1920 / 7.0f && on.y < 1920) << "starts out of sight at " << on.x << "," << on.y;
      const engine::Vec3 way = projectile.position() - target->position();
      EXPECT_GT(way.y, 0.1f) << "the drop starts above its fort";
      EXPECT_NEAR(way.x * 5, way.y * 3, 1e-3f);
      EXPECT_NEAR(way.z * 5, way.y * 6, 1e-3f);
      if (c.wholeWay) {
        EXPECT_NEAR(way.y, 5, 1e-4f);
      }
      b.board.RunSeconds(1.5);
    }
  }
}
