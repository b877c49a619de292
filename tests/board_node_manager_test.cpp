/*
 * Checks the board grid: how coordinates become node numbers, which neighbours a route may step
 * to, and which fort a cell remembers. Each test builds the fresh state, sizes the shared grid
 * with SetMap and then queries it, where needed after marking cells.
 */
#include "board/node_manager.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "fresh_state.h"

namespace {

struct FreshGrid : FreshGame {
  // The base is constructed before this member, so the fresh game exists when the reference is
  // taken.
  NodeManager& grid = NodeManager::GetInstance();  // the fresh battle's
};

std::vector<int> Nodes(const NodeList& list) { return {list.begin(), list.end()}; }

TEST(NodeManager, SetMapSizesFromFieldAndLineCounts) {
  FreshGrid f;
  f.grid.SetMap(11, 9);  // 10 cells per row plus the label field, 8 rows
  EXPECT_EQ(f.grid.GetMaxX(), 10);
  EXPECT_EQ(f.grid.GetMaxY(), 8);
  // Cells lie column by column at x * GetMaxY() + y and hold x * 100 + y: x 3, y 5 gives index 29
  // and node 305.
  EXPECT_EQ(f.grid.nodes[3 * 8 + 5], 305);
  EXPECT_EQ(Nodes(f.grid.GetNeighbours(0, 0, 1)), (std::vector<int>{100, 1}));
  EXPECT_EQ(Nodes(f.grid.GetNeighbours(9, 7, 1)), (std::vector<int>{807, 906}));
  EXPECT_EQ(Nodes(f.grid.GetNeighbours(4, 4, 2)), (std::vector<int>{304, 504, 403, 405}));
}

TEST(NodeManager, MainFortBlocksOnlyNormalRoutesAndWallsBoth) {
  FreshGrid f;
  f.grid.SetMap(4, 2);  // three cells in one row
  f.grid.SetObstacle(0, 0);  // a main fort
  f.grid.SetObstacle(2, 0);  // a wall
  f.grid.SetObstacle2(2, 0);
  EXPECT_EQ(Nodes(f.grid.GetNeighbours(1, 0, 1)), (std::vector<int>{}));
  EXPECT_EQ(Nodes(f.grid.GetNeighbours(1, 0, 2)), (std::vector<int>{0}));
}

TEST(NodeManager, OffGridCellsAreIgnored) {
  FreshGrid f;
  f.grid.SetMap(3, 3);
  engine::Scene scene;
  engine::GameObject& fort = scene.CreateObject("Fort");
  // The grid is 2 by 2. As a bare index, 0 * 2 + 2, cell (0, 2) would land on (1, 0), so each
  // coordinate needs its own range check.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1000, 1000}}) {
    f.grid.SetObstacle(x, y);
    f.grid.SetRegion(x, y, 3, &fort);
    EXPECT_EQ(f.grid.GetCube(x, y), nullptr) << x << "," << y;
    EXPECT_EQ(f.grid.GetRegionNum(x, y), 0);
  }
  EXPECT_EQ(f.grid.GetNeighbours(0, 0, 1).size(), 2u);
}

TEST(NodeManager, RecordedFortGoesWhenItIsRemoved) {
  FreshGrid f;
  f.grid.SetMap(3, 3);
  engine::Scene scene;
  engine::GameObject& fort = scene.CreateObject("Fort");
  f.grid.SetRegion(1, 1, 4, &fort);
  EXPECT_EQ(f.grid.GetCube(1, 1), &fort);
  EXPECT_EQ(f.grid.GetRegionNum(1, 1), 4);
  scene.DestroyImmediate(fort);
  EXPECT_EQ(f.grid.GetCube(1, 1), nullptr);
}

}  // namespace
