#include "board/a_star.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/node_manager.h"

namespace {

// A grid of `cells` per row and `rows` rows drawn as text: '.' open, '#' wall (blocks
// both kinds of route), 'F' main fort (blocks normal routes only).
struct Grid {
  Grid(std::initializer_list<const char*> picture) {
    engine::ResetSingletons();
    const int rows = static_cast<int>(picture.size());
    const int cells = static_cast<int>(std::string(*picture.begin()).size());
    NodeManager& grid = NodeManager::GetInstance();
    grid.SetMap(cells + 1, rows + 1);
    int y = 0;
    for (const char* row : picture) {
      for (int x = 0; x < cells; ++x) {
        if (row[x] == '#' || row[x] == 'F') grid.SetObstacle(x, y);
        if (row[x] == '#') grid.SetObstacle2(x, y);
      }
      ++y;
    }
  }
  ~Grid() { engine::ResetSingletons(); }
  std::vector<int> Path(int start, int goal, int pathtype = 1, int gettype = 1) {
    return AStar::GetInstance().FindPath(start, goal, pathtype, gettype);
  }
};

using Route = std::vector<int>;

TEST(AStar, OpenBoardGivesStraightRouteGoalFirst) {
  Grid g({".....", ".....", ".....", ".....", "....."});
  EXPECT_EQ(g.Path(0, 400), (Route{400, 300, 200, 100, 0}));
  EXPECT_TRUE(AStar::GetInstance().hasRoad);
}

TEST(AStar, NeighboursSideBySideGiveGoalThenStart) {
  Grid g({"FF."});
  EXPECT_EQ(g.Path(0, 100), (Route{100, 0}));
}

TEST(AStar, EqualRoutesFollowTheLaterExpandedPredecessor) {
  // (1, 1) is touched first by (1, 0) and then by (0, 1): the later one wins, so the
  // route runs down the left side before crossing.
  Grid g({"...", "...", "..."});
  EXPECT_EQ(g.Path(0, 202), (Route{202, 201, 101, 1, 0}));
}

TEST(AStar, RoutesAvoidWallsAndTakeTheFewestSteps) {
  Grid g({"..#..",
          "..#..",
          ".....",
          "#.#.#"});
  const Route route = g.Path(0, 400);
  ASSERT_EQ(route.size(), 9u);
  EXPECT_EQ(route.front(), 400);
  EXPECT_EQ(route.back(), 0);
  for (int wall : {200, 201, 3, 203, 403})
    EXPECT_EQ(std::count(route.begin(), route.end(), wall), 0) << wall;
}

TEST(AStar, GoalWalledInByFortsNeedsTheFallbackRoute) {
  Grid g({"..F..",
          ".#.F.",
          "..F.."});
  // The goal (2, 1) is enclosed by a wall and three main forts.
  EXPECT_EQ(g.Path(0, 201, 1, 1), Route{});
  EXPECT_FALSE(AStar::GetInstance().hasRoad);
  const Route fallback = g.Path(0, 201, 1, 2);
  EXPECT_EQ(fallback, (Route{201, 200, 100, 0}));
}

TEST(AStar, NoRouteThroughWallsEvenForFallback) {
  Grid g({"..#..",
          "..#..",
          "..#.."});
  EXPECT_EQ(g.Path(0, 400, 1, 1), Route{});
  EXPECT_EQ(g.Path(0, 400, 1, 2), Route{});
}

TEST(AStar, ThereAndBackVisitsTheGoalOnce) {
  Grid g({"....."});
  const Route oneWay = g.Path(0, 300);
  EXPECT_EQ(g.Path(0, 300, 2), (Route{0, 100, 200, 300, 200, 100, 0}));
  EXPECT_EQ(g.Path(0, 300, 2).size(), 2 * oneWay.size() - 1);
}

TEST(AStar, SameNodeOrNodesOffTheGridGiveNothing) {
  Grid g({"...", "..."});
  struct Case { int start, goal; };
  for (auto c : {Case{1, 1}, {0, 300}, {0, 2}, {0, 150}, {-1, 0}, {0, -100}, {999999, 0}, {0, 2147483647}})
    EXPECT_EQ(g.Path(c.start, c.goal), Route{}) << c.start << " -> " << c.goal;
}

TEST(AStar, SearchesReuseTheirBuffers) {
  Grid g({".....", ".....", "....."});
  std::vector<int> route;
  ASSERT_TRUE(AStar::GetInstance().FindPath(0, 402, 1, 1, route));
  const int* buffer = route.data();
  const int* open = AStar::GetInstance().openQueue.data();
  ASSERT_TRUE(AStar::GetInstance().FindPath(2, 400, 1, 1, route));
  EXPECT_EQ(route.data(), buffer);
  EXPECT_EQ(AStar::GetInstance().openQueue.data(), open);
}

}  // namespace
