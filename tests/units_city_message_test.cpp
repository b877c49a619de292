/*
 * Checks the panel that shows a fort's name, growth and limit when the fort is tapped. Each test
 * builds the two-fort board, taps through the pointer and then reads the panel that the board has
 * registered in the shared scene data. Tiles, empty board and a fort without troops must leave it
 * closed, and a pause or the end of the battle must close it again.
 */
#include "units/city_message.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "data/sp_data.h"
#include "engine/ui.h"

namespace {

std::string TextOf(engine::GameObject* object) { return object->GetComponent<engine::Text>()->text; }

CityMessage& Panel() { return *SpData::GetInstance().citysp; }

// Press and release fall in separate frames at the same spot, so the board sees a tap and no drag.
void Tap(Board& board, engine::Vec2 at) {
  board.Pointer(true, at, 1);
  board.Pointer(false, at, 1);
}

TEST(CityMessage, TappingAFortShowsItsNameSpeedAndLimit) {
  Board board = Board::FromFixture("two_forts.csv");
  ASSERT_TRUE(GameData::GetInstance().GetGameIsStart());
  engine::GameObject& fort = board.Fort("Our");
  NumChange& troops = Board::Troops(fort);
  troops.riseSpeed = 1.25f;
  Tap(board, board.Screen(fort));
  ASSERT_TRUE(Panel().messageui->activeSelf());
  EXPECT_EQ(TextOf(Panel().cityname), troops.GetCityMessage()[0]);
  // One decimal is shown, and 1.25, which lies exactly half way, must come out as 1.2.
  EXPECT_EQ(TextOf(Panel().speed), "1.2/秒");
  EXPECT_EQ(TextOf(Panel().limit), troops.GetCityMessage()[2]);
}

TEST(CityMessage, ATapOnATileOrOnEmptyBoardShowsNothing) {
  Board board = Board::FromFixture("two_forts.csv");
  ASSERT_FALSE(board.Tiles("Fort").empty());
  Tap(board, board.Screen(*board.Tiles("Fort").front()));
  EXPECT_FALSE(Panel().messageui->activeSelf());
  Tap(board, {-5000, -5000});
  EXPECT_FALSE(Panel().messageui->activeSelf());
}

TEST(CityMessage, AFortNamedObjectWithoutTroopsShowsNothing) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = board.Fort("Fort");
  // The object keeps its fort name but loses the component the panel's texts come from, so the
  // name alone must not open it.
  fort.RemoveComponent(*fort.GetComponent<NumChange>());
  Tap(board, board.Screen(fort));
  EXPECT_FALSE(Panel().messageui->activeSelf());
}

TEST(CityMessage, PausingOrEndingTheBattleClosesThePanel) {
  for (bool pause : {true, false}) {
    Board board = Board::FromFixture("two_forts.csv");
    Tap(board, board.Screen(board.Fort("Our")));
    ASSERT_TRUE(Panel().messageui->activeSelf());
    if (pause) GameData::GetInstance().isstop = true;
    else GameData::GetInstance().SetGameIsStart(false);
    board.RunFrames(1);
    EXPECT_FALSE(Panel().messageui->activeSelf()) << pause;
  }
}

}  // namespace

namespace {

TEST(CityMessage, TheOpponentsCloseItTheMomentTheBattleEnds) {
  Board board = Board::FromFixture("two_forts.csv");
  Tap(board, board.Screen(board.Fort("Our")));
  ASSERT_TRUE(Panel().messageui->activeSelf());
  NumChange& enemy = Board::Troops(board.Fort("Enemy1"));
  // One soldier more than the garrison takes the fort.
  enemy.CheatCome("Our", enemy.GetNum() + 1);  // the last enemy main fort falls
  // The end comes some frames after the capture, so the loop steps singly to look at the panel in
  // the very frame the battle stops.
  for (int frame = 0; frame < 600 && GameData::GetInstance().GetGameIsStart(); ++frame) {
    board.RunFrames(1);
    if (!GameData::GetInstance().GetGameIsStart()) {
      EXPECT_FALSE(Panel().messageui->activeSelf()) << "closed in the frame the battle stops";
    }
  }
  // Fails if the loop ran out of frames, in which case the check inside it never happened.
  ASSERT_FALSE(GameData::GetInstance().GetGameIsStart());
  EXPECT_FALSE(Panel().messageui->activeSelf());
}

}  // namespace
