#include "board/a_star.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board/map_check.h"
#include "board/node_manager.h"
#include "fresh_state.h"

namespace {

// A grid of `cells` per row and `rows` rows drawn as text: '.' open, '#' wall (blocks
// both kinds of route), 'F' main fort (blocks normal routes only).
struct Grid {
  FreshGame fresh;
  Grid(std::initializer_list<const char*> picture) {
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
  std::vector<int> Path(int start, int goal, int pathtype = 1, int gettype = 1) {
    return AStar::GetInstance().FindPath(start, goal, pathtype, gettype);
  }
};

using Route = std::vector<int>;

// The route rules worked out ring by ring, apart from the search itself: ring k holds the
// cells k steps from the start in the order the search queues them (each ring cell in
// turn adds its free neighbours left, right, up, down that no ring has yet); a cell's
// predecessor is the last cell of the ring before that touches it; the route ends at the
// first queued cell that touches the goal, which is never entered.
enum Cell : char { kOpen, kWall, kFort };

struct ReferenceBoard {
  int width = 0, height = 0;
  std::vector<Cell> cells;  // row by row
  Cell At(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }

  Route OneWay(int start, int goal, int gettype) const {
    if (start == goal) return {};
    const int gx = goal / 100, gy = goal % 100;
    auto touchesGoal = [&](int x, int y) { return std::abs(x - gx) + std::abs(y - gy) == 1; };
    auto blocked = [&](int x, int y) {
      const Cell c = At(x, y);
      return c == kWall || (gettype == 1 && c == kFort);
    };
    std::vector<int> ringOf(cells.size(), -1), before(cells.size(), -1);
    auto index = [&](int x, int y) { return static_cast<size_t>(y * width + x); };
    std::vector<std::pair<int, int>> ring{{start / 100, start % 100}};
    ringOf[index(ring[0].first, ring[0].second)] = 0;
    for (int k = 0; !ring.empty(); ++k) {
      for (auto [x, y] : ring) {
        if (!touchesGoal(x, y)) continue;
        Route route{goal};
        for (int at = static_cast<int>(index(x, y)); at != -1; at = before[static_cast<size_t>(at)])
          route.push_back(at % width * 100 + at / width);
        return route;
      }
      std::vector<std::pair<int, int>> next;
      for (auto [x, y] : ring) {
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (auto [dx, dy] : steps) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height || blocked(nx, ny) || (nx == gx && ny == gy)) continue;
          const size_t n = index(nx, ny);
          if (ringOf[n] != -1 && ringOf[n] <= k) continue;
          if (ringOf[n] == -1) next.emplace_back(nx, ny);
          ringOf[n] = k + 1;
          before[n] = static_cast<int>(index(x, y));  // the later ring cell wins
        }
      }
      ring = std::move(next);
    }
    return {};
  }

  // Start ... goal ... start: the one-way route reversed, then again without the goal.
  static Route ThereAndBack(const Route& oneWay) {
    if (oneWay.empty()) return {};
    Route route(oneWay.rbegin(), oneWay.rend());
    route.insert(route.end(), oneWay.begin() + 1, oneWay.end());
    return route;
  }

  // The same board in the grid the search reads.
  void Install() const {
    NodeManager& grid = NodeManager::GetInstance();
    grid.SetMap(width + 1, height + 1);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (At(x, y) != kOpen) grid.SetObstacle(x, y);
        if (At(x, y) == kWall) grid.SetObstacle2(x, y);
      }
  }
};

TEST(AStar, RoutesMatchTheRingByRingRulesOnRandomBoards) {
  FreshGame fresh;
  std::mt19937 random(20240611);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  struct Shape { int minWidth, maxWidth, minHeight, maxHeight, boards; };
  const Shape shapes[] = {
      {1, 1, 2, 40, 60},                                  // one column
      {2, 40, 1, 1, 60},                                  // one row
      {2, 3, 5, 60, 80},                                  // narrow
      {20, kMaxGridSide, 2, 6, 60},                       // wide
      {3, 12, 3, 12, 300},                                // small, square or not
      {kMaxGridSide, kMaxGridSide, kMaxGridSide, kMaxGridSide, 8},  // the largest a map may be
  };
  int routes = 0, searches = 0;
  for (const Shape& shape : shapes) {
    for (int b = 0; b < shape.boards; ++b) {
      ReferenceBoard board;
      board.width = draw(shape.minWidth, shape.maxWidth);
      board.height = draw(shape.minHeight, shape.maxHeight);
      const int walls = draw(0, 35), forts = draw(0, 25);
      for (int i = 0; i < board.width * board.height; ++i) {
        const int roll = draw(0, 99);
        board.cells.push_back(roll < walls ? kWall : roll < walls + forts ? kFort : kOpen);
      }
      auto randomNode = [&] { return draw(0, board.width - 1) * 100 + draw(0, board.height - 1); };
      // Routes run between main forts; now and then also from or to a wall or open cell.
      std::vector<std::pair<int, int>> pairs;
      for (int i = 0; i < 6; ++i) pairs.emplace_back(randomNode(), randomNode());
      for (auto [start, goal] : pairs)
        for (int end : {start, goal})
          if (draw(0, 9) < 7) board.cells[static_cast<size_t>((end % 100) * board.width + end / 100)] = kFort;
      board.Install();
      for (auto [start, goal] : pairs)
        for (int gettype : {1, 2, 7}) {  // any value but 1 asks for a fallback route
          const Route expected = board.OneWay(start, goal, gettype);
          const std::string where = std::to_string(board.width) + "x" + std::to_string(board.height) + " board " +
                                    std::to_string(b) + ": " + std::to_string(start) + " -> " + std::to_string(goal) +
                                    " gettype " + std::to_string(gettype);
          ASSERT_EQ(AStar::GetInstance().FindPath(start, goal, 1, gettype), expected) << where;
          if (start != goal) {
            ASSERT_EQ(AStar::GetInstance().hasRoad, !expected.empty()) << where;
          }
          ASSERT_EQ(AStar::GetInstance().FindPath(start, goal, 2, gettype), ReferenceBoard::ThereAndBack(expected)) << where;
          ASSERT_EQ(AStar::GetInstance().FindPath(start, goal, 3, gettype), expected) << where << " pathtype 3";
          routes += !expected.empty();
          ++searches;
        }
    }
  }
  // The boards must give both outcomes often, or the comparison shows little.
  EXPECT_GT(routes, searches / 4);
  EXPECT_LT(routes, searches * 9 / 10);
}

TEST(AStar, RoutesFollowObstaclesChangedBetweenSearches) {
  FreshGame fresh;
  std::mt19937 random(20261224);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Few changes between searches, and so many that the grid's change list starts over.
  struct Case { int width, height, changesBetween; };
  for (auto c : {Case{7, 9, 1}, {12, 5, 6}, {30, 30, 40}, {6, 6, 200}}) {
    ReferenceBoard board;
    board.width = c.width;
    board.height = c.height;
    board.cells.assign(static_cast<size_t>(c.width * c.height), kOpen);
    board.Install();
    NodeManager& grid = NodeManager::GetInstance();
    for (int round = 0; round < 40; ++round) {
      for (int i = 0; i < c.changesBetween; ++i) {
        const int x = draw(0, c.width - 1), y = draw(0, c.height - 1), roll = draw(0, 9);
        Cell& cell = board.cells[static_cast<size_t>(y * c.width + x)];
        if (roll < 3) {
          grid.SetObstacle(x, y);
          grid.SetObstacle2(x, y);
          cell = kWall;
        } else if (roll < 6) {
          grid.SetObstacle(x, y);
          if (cell == kOpen) cell = kFort;
        } else {
          grid.ClearObstacles(x, y);
          cell = kOpen;
        }
      }
      // Every kind of route, some of them from a blocked start.
      for (int search = 0; search < 4; ++search) {
        const int start = draw(0, c.width - 1) * 100 + draw(0, c.height - 1);
        const int goal = draw(0, c.width - 1) * 100 + draw(0, c.height - 1);
        for (int gettype : {1, 2}) {
          const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " round " +
                                    std::to_string(round) + ": " + std::to_string(start) + " -> " +
                                    std::to_string(goal) + " gettype " + std::to_string(gettype);
          ASSERT_EQ(AStar::GetInstance().FindPath(start, goal, 1, gettype), board.OneWay(start, goal, gettype)) << where;
        }
      }
    }
  }
}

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
