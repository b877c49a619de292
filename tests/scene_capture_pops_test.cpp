// A fort the player takes pops "占领！" over it; a fort the player loses says "失守" for two
// seconds; clearing the board takes both along, mid-rise and mid-shake.
#include "scene/capture_pops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board_fixture.h"
#include "data/sp_data.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "flow/game_manage.h"
#include "units/battle_feedback_effects.h"
#include "units/shake.h"

namespace {

// The first main fort of `camp`, taken by soldiers of `by`.
engine::GameObject& Take(Board& board, const std::string& camp, const std::string& by) {
  // The garrison is cut to 1 so that ten arrivals are enough to turn the fort. The same object
  // changes its tag, so the returned reference still names the fort after the capture.
  engine::GameObject& fort = board.Fort(camp);
  Board::Troops(fort).nums = 1;
  board.Arrive(by, fort, 10);
  EXPECT_EQ(fort.tag(), by);
  return fort;
}

// Lists direct children only, leaving out those already marked for destruction.
std::vector<engine::GameObject*> Live(const engine::GameObject& holder) {
  std::vector<engine::GameObject*> found;
  for (engine::GameObject* child : holder.children())
    if (!child->destroying()) found.push_back(child);
  return found;
}

// The two signs live in different trees: pops on the canvas, placed in screen terms, and marks
// among the map's effects, placed in the world.
engine::GameObject& Pops(Board& board) { return *board.scene().Find("Canvas/scorepops"); }
engine::GameObject& Marks(Board& board) { return *board.scene().Find("Map/Effects"); }

std::vector<engine::GameObject*> LostMarks(Board& board) {
  std::vector<engine::GameObject*> found;
  // The effects holder is not taken to contain marks alone, so a mark is known by its label's
  // text.
  for (engine::GameObject* child : Live(Marks(board)))
    if (const auto* label = child->GetComponent<engine::Label>(); label && label->text == kLostMarkText) found.push_back(child);
  return found;
}

TEST(CapturePops, AFortThePlayerTakesPopsOverItAndThePopRisesAndGoes) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = Take(board, "Fort", "Our");
  auto pops = Live(Pops(board));
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0]->GetComponent<engine::Text>()->text, kScorePopText);
  const engine::Rect at = pops[0]->GetComponent<engine::RectTransform>()->ScreenRect();
  // Screen y grows downward, so "above the foot" means a smaller y, and the rise further down is a
  // falling anchored y.
  const engine::Vec2 foot = board.Screen(fort);
  EXPECT_NEAR(at.x + at.w / 2, foot.x, 2) << "over the fort";
  EXPECT_LT(at.y + at.h / 2, foot.y) << "above its foot";
  EXPECT_TRUE(LostMarks(board).empty()) << "nobody lost anything";
  // The handle turns false once the object is gone, so it can still be asked when the raw pointer
  // in `pops` no longer may be used.
  auto alive = pops[0]->handle();
  const float startY = pops[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  // After 59 frames the pop has risen 350 and still exists; two frames more and it is gone. Its
  // last position has to be read in between.
  board.RunFrames(59);
  ASSERT_TRUE(alive);
  EXPECT_NEAR(pops[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y, startY - 350, 0.5f);
  board.RunFrames(2);
  EXPECT_FALSE(alive);
}

TEST(CapturePops, AFortThePlayerLosesIsMarkedForTwoSecondsAndEnemyCapturesPopNothing) {
  Board board = Board::FromFixture("two_forts.csv");
  // This fort belonged to neither side, so its capture by an enemy calls for neither a pop nor a
  // mark.
  Take(board, "Fort", "Enemy1");
  EXPECT_TRUE(Live(Pops(board)).empty());
  EXPECT_TRUE(LostMarks(board).empty()) << "it was nobody's";

  engine::GameObject& own = Take(board, "Our", "Enemy1");
  EXPECT_TRUE(Live(Pops(board)).empty());
  auto marks = LostMarks(board);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_NEAR(marks[0]->position().x, own.position().x, 1e-4);
  EXPECT_GT(marks[0]->position().y, own.position().y);
  EXPECT_NE(marks[0]->GetComponent<DestoryEffect>(), nullptr) << "nothing else removes it";
  auto alive = marks[0]->handle();
  // Checking after 119 frames and again after one more pins the end to the 120th frame, neither
  // sooner nor later.
  board.RunFrames(119);
  EXPECT_TRUE(alive);
  board.RunFrames(1);
  EXPECT_FALSE(alive) << "gone after 120 frames";
}

TEST(CapturePops, ClearingTheBoardMidPopAndMidShakeLeavesNothingBehind) {
  Board board = Board::FromFixture("two_forts.csv");
  Take(board, "Fort", "Our");     // a pop rises
  Take(board, "Our", "Enemy1");   // a mark waits for its two seconds
  engine::GameObject& enemy = board.Fort("Enemy1");
  // With 500 troops against a single arrival the fort holds, so it only shakes and adds no further
  // pop or mark.
  Board::Troops(enemy).nums = 500;
  board.Arrive("Our", enemy, 1);  // and a fort shakes
  // Twenty frames fall inside the pop's rise of about 60 and the mark's 120. The assertions below
  // confirm that all three effects are running when the board is cleared.
  board.RunFrames(20);
  ASSERT_EQ(Live(Pops(board)).size(), 1u);
  ASSERT_EQ(LostMarks(board).size(), 1u);
  ASSERT_TRUE(enemy.GetComponent<Shake>()->isshake);
  SpData::GetInstance().GetGameManage()->cleanMap();
  board.RunFrames(1);
  // The raw child lists are read here instead of Live, so objects merely marked for destruction
  // would fail the check.
  EXPECT_TRUE(Pops(board).children().empty());
  EXPECT_TRUE(Marks(board).children().empty());
  EXPECT_TRUE(board.grounds().children().empty());
  board.RunFrames(150);  // under the sanitizers a rise, a wait or a shake outliving its object is a fault
  EXPECT_TRUE(Pops(board).children().empty());
  EXPECT_TRUE(Marks(board).children().empty());
}

}  // namespace
