/*
 * Tests how a main fort's cube shakes under hostile arrivals and comes back to rest. The tests
 * build their boards from the two-fort fixture, and all but the first let soldiers arrive and then
 * run frames, since the shake advances with frame time. ShakeWatch reads the outcome from the
 * component's running flag and the cube's place relative to its resting point. At 60 frames a
 * second the half-second shake is 30 frames and one shake step of 0.1 s is 6, which the frame
 * counts build on.
 */
#include "units/shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board_fixture.h"
#include "data/sp_data.h"
#include "flow/game_manage.h"

namespace {

struct ShakeWatch {
  // The component is dereferenced at once, so the fort must carry a Shake and must outlive the
  // watch.
  explicit ShakeWatch(engine::GameObject& fort) : shake(*fort.GetComponent<Shake>()) {}
  Shake& shake;
  bool AtRest() const {
    const engine::Vec3 p = shake.shakegame->localPosition();
    // The comparison is exact, so the cube has to be put back on its stored position, not just
    // near it. Height is left out.
    return p.x == shake.oriPosition.x && p.z == shake.oriPosition.z;
  }
  // After `frames` more frames the shake is over and the cube rests.
  void ExpectStillAfter(Board& board, int frames) const {
    board.RunFrames(frames);
    EXPECT_FALSE(shake.isshake);
    EXPECT_TRUE(AtRest());
  }
};

// The board's neutral main fort, holding `troops`.
engine::GameObject& NeutralFort(Board& board, int troops) {
  engine::GameObject& fort = board.Fort("Fort");
  Board::Troops(fort).nums = troops;
  return fort;
}

TEST(Shake, EveryMainFortCarriesOneThatMovesItsCube) {
  Board board = Board::FromFixture("two_forts.csv");
  for (const char* camp : {"Our", "Fort", "Enemy1"}) {
    const Shake* shake = board.Fort(camp).GetComponent<Shake>();
    ASSERT_NE(shake, nullptr) << camp;
    EXPECT_EQ(shake->shakegame, board.Fort(camp).Find("citycube")) << camp;
    EXPECT_FALSE(shake->on_off);
    EXPECT_FLOAT_EQ(shake->shakeDertaTime, 0.1f);
    EXPECT_FLOAT_EQ(shake->shakeRate.x, 0.1f);
  }
  // Calling front() on an empty list is undefined, so a board without neutral tiles compares
  // nullptr instead.
  EXPECT_EQ(board.Tiles("Fort").empty() ? nullptr : board.Tiles("Fort").front()->GetComponent<Shake>(), nullptr);
}

TEST(Shake, OneHostileSoldierShakesTheFortForHalfASecond) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = NeutralFort(board, 50);
  ShakeWatch watch(fort);
  board.Arrive("Our", fort, 1);
  bool moved = false;
  for (int frame = 0; frame < 30; ++frame) {
    board.RunFrames(1);
    EXPECT_TRUE(watch.shake.isshake) << frame;
    // Movement is gathered over all 30 frames, because a single frame may find the cube at its
    // resting place.
    moved = moved || !watch.AtRest();
  }
  EXPECT_TRUE(moved);
  watch.ExpectStillAfter(board, 7);  // the half second is over, and the routine's next step puts it back
}

TEST(Shake, AStreamKeepsItShakingAndReinforcementsNever) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = NeutralFort(board, 500);
  ShakeWatch watch(fort);
  // Soldiers come every 24 frames, before the 30 frames of the previous shake are over, so the
  // flag must never drop between them.
  for (int wave = 0; wave < 8; ++wave) {
    board.Arrive("Our", fort, 1);
    board.RunFrames(24);  // 0.4 s between soldiers
    EXPECT_TRUE(watch.shake.isshake) << wave;
  }
  board.RunFrames(60);
  EXPECT_FALSE(watch.shake.isshake);

  engine::GameObject& own = board.Fort("Our");
  ShakeWatch ownWatch(own);
  for (int wave = 0; wave < 3; ++wave) {
    board.Arrive("Our", own, 5);
    board.RunFrames(10);
    EXPECT_FALSE(ownWatch.shake.isshake) << wave;
    EXPECT_TRUE(ownWatch.AtRest());
  }
}

TEST(Shake, AFortThatChangesCampStopsWithinAStepAndRestsAgain) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = NeutralFort(board, 10);
  ShakeWatch watch(fort);
  board.Arrive("Our", fort, 1);
  // Nine frames in, 21 of the shake's 30 are left. Rest after 6 more therefore shows that the
  // change of camp ended it early.
  board.RunFrames(9);
  ASSERT_TRUE(watch.shake.isshake);
  board.Arrive("Our", fort, 20);
  ASSERT_EQ(fort.tag(), "Our");
  EXPECT_FALSE(watch.shake.on_off);
  watch.ExpectStillAfter(board, 6);  // 0.1 s
}

TEST(Shake, ClearingTheBoardMidShakeLeavesNothingRunning) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = NeutralFort(board, 50);
  board.Arrive("Our", fort, 1);
  board.RunFrames(3);
  ASSERT_TRUE(fort.GetComponent<Shake>()->isshake);
  SpData::GetInstance().GetGameManage()->cleanMap();
  // The checks after cleanMap ask the board and leave `fort` alone, since its object should be
  // gone.
  board.RunFrames(60);  // under the sanitizers a routine outliving its fort is a fault
  EXPECT_TRUE(board.Forts("Fort").empty());
  EXPECT_TRUE(board.grounds().children().empty());
}

}  // namespace
