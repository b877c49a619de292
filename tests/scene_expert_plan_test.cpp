// The expert's look-ahead on small boards: what it takes, what it saves, when it waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/expert_plan.h"

namespace {
// The position is given as column, then row. Growth defaults to 1, so forts that should not grow
// pass 0 explicitly.
PlanFort Fort(int camp, double troops, float column, float row, double growth = 1, bool ground = false) {
  return {camp, troops, {column, row}, ground, growth};
}
}  // namespace

TEST(ExpertPlan, TakesTheFortItCanHoldRatherThanOneItCannot) {
  PlanBoard board;
  // Both unowned forts lie 3 cells away, so distance does not decide. The 40 troops of fort 0 can
  // beat 10 but not 50, which leaves index 1 as the target.
  board.forts = {Fort(1, 40, 0, 0), Fort(0, 10, 3, 0, 0), Fort(0, 50, 0, 3, 0), Fort(2, 30, 12, 12)};
  const auto send = PlanNextSend(board);
  ASSERT_TRUE(send);
  EXPECT_EQ(send->sources, std::vector<int>{0});
  EXPECT_EQ(send->target, 1);
}

TEST(ExpertPlan, SendsHelpToAFortSoldiersAreAboutToTake) {
  PlanBoard board;
  board.forts = {Fort(1, 50, 0, 0), Fort(1, 5, 2, 0, 3), Fort(2, 5, 9, 9)};
  // Twenty soldiers of camp 2 reach fort 1 between 2.0 and 3.9 seconds from now. Its 5 troops
  // growing by 3 a second come to about 16.7 by then, too few without help.
  for (int i = 0; i < 20; ++i) board.soldiers.push_back({2, 1, 2.0 + 0.1 * i, 1});
  const auto send = PlanNextSend(board);
  ASSERT_TRUE(send);
  EXPECT_EQ(send->target, 1);
  // An empty send scores the board when nothing is sent, so the difference is what the help is
  // worth.
  EXPECT_GT(PlanScore(board, send), PlanScore(board, std::nullopt) + 20);
}

TEST(ExpertPlan, WaitsWhenNothingWithinReachCanBeTaken) {
  PlanBoard board;
  board.forts = {Fort(1, 12, 0, 0), Fort(2, 80, 3, 0), Fort(0, 40, 0, 3, 0)};
  // An empty result means waiting. The only source has 12 troops, against 80 and 40 in the forts
  // nearby.
  EXPECT_FALSE(PlanNextSend(board));
}

TEST(ExpertPlan, SoldiersMeetTheForeignTilesOnTheirWayFirst) {
  PlanBoard board;
  // The tile between stands in the way of the fort behind it and eats the sending.
  board.forts = {Fort(1, 30, 0, 0), Fort(0, 20, 2, 0, 0, true), Fort(0, 15, 4, 0, 0)};
  PlanSettings anywhere;
  // The wide frontier rules out distance as the reason, so fort 2 can be missing only because of
  // the tile in front of it.
  anywhere.frontier = 100;
  for (const PlanSend& c : PlanCandidates(board, anywhere)) EXPECT_NE(c.target, 2);
  // Once the tile belongs to the sender's own camp the way is open, and the fort behind it must
  // appear among the candidates.
  board.forts[1].camp = 1;
  board.forts[1].troops = 0;
  bool behind = false;
  for (const PlanSend& c : PlanCandidates(board, anywhere)) behind |= c.target == 2;
  EXPECT_TRUE(behind);
}

TEST(ExpertPlan, GrowthWeighsTenTroopsASecondAgainstTroops) {
  PlanBoard board;
  board.forts = {Fort(1, 30, 0, 0, 0), Fort(2, 0, 9, 9, 0)};
  PlanSettings shortLook;
  shortLook.horizon = shortLook.tick;  // one tick: the score is what stands now, grown once
  // Camp 1 counts for the score and camp 2 against it. With no growth the result is simply 30 - 0.
  EXPECT_DOUBLE_EQ(PlanScore(board, std::nullopt, shortLook), 30);
  board.forts[0].growth = 1;
  board.forts[1].growth = 2;
  // Each side is worth its troops, one tick of growth and ten times its growth rate. That is 30 +
  // tick + 10 against 0 + 2 * tick + 20, a difference of 20 - tick.
  EXPECT_NEAR(PlanScore(board, std::nullopt, shortLook), (30 + shortLook.tick + 10) - (2 * shortLook.tick + 20), 1e-9);
}

TEST(ExpertPlan, TheSameBoardGivesTheSameSendingEveryTime) {
  PlanBoard board;
  // Twelve forts on a grid of four columns and three rows, two cells apart, with 10 to 43 troops.
  // Camp 1 gets six of them and camps 0 and 2 three each, so there are many sendings to choose
  // between.
  for (int i = 0; i < 12; ++i) board.forts.push_back(Fort(i % 4 == 0 ? 1 : i % 3, 10 + 3 * i, float(i % 4) * 2, float(i / 4) * 2));
  const auto first = PlanNextSend(board);
  for (int run = 0; run < 3; ++run) EXPECT_EQ(PlanNextSend(board), first);
}

TEST(ExpertPlan, SendsNoFurtherThanACellPastTheNearestFortOfAnotherCamp) {
  PlanBoard board;
  // The weak opponent far off is worth more on the model's count, yet lies beyond the frontier.
  board.forts = {Fort(1, 40, 0, 0), Fort(0, 10, 2, 0, 0), Fort(0, 12, 0, 3, 0), Fort(2, 2, 7, 0, 3)};
  std::vector<int> targets;
  // The nearest foreign fort is 2 cells away, so the default reach is 3. Fort 2 at distance 3 is
  // just inside it and fort 3 at distance 7 is outside.
  for (const PlanSend& c : PlanCandidates(board)) targets.push_back(c.target);
  EXPECT_NE(std::find(targets.begin(), targets.end(), 2), targets.end());
  EXPECT_EQ(std::find(targets.begin(), targets.end(), 3), targets.end());
  PlanSettings everywhere;
  // Only the frontier changes, which shows that it alone kept the planner from fort 3.
  everywhere.frontier = 100;
  const auto far = PlanNextSend(board, everywhere);
  ASSERT_TRUE(far);
  EXPECT_EQ(far->target, 3);
  EXPECT_NE(PlanNextSend(board)->target, 3);
}
