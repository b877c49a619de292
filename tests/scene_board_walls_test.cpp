// The walls of a built board stand on its wall cells, and go with the board.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "data/sp_data.h"
#include "engine/visual.h"
#include "flow/game_manage.h"
#include "scene/board_palette.h"

namespace {

// The result of Find is dereferenced at once, so the Map/Walls holder has to exist even when no
// wall stands in it.
engine::GameObject& Walls(Board& board) { return *board.scene().Find("Map/Walls"); }

// A wall marked for destruction can still hang under its parent, so it is filtered out rather than
// counted as standing.
std::vector<engine::GameObject*> LiveWalls(Board& board) {
  std::vector<engine::GameObject*> walls;
  for (engine::GameObject* wall : Walls(board).children())
    if (!wall->destroying()) walls.push_back(wall);
  return walls;
}

// The grid cells the live walls stand on, found back from where they are.
std::set<std::pair<int, int>> WallCells(Board& board) {
  // Being a set, this folds two walls on one cell into one entry. A wall that stands on no cell's
  // position adds nothing.
  std::set<std::pair<int, int>> cells;
  for (engine::GameObject* wall : LiveWalls(board))
    for (int x = 0; x < NodeManager::GetInstance().GetMaxX(); ++x)
      for (int y = 0; y < NodeManager::GetInstance().GetMaxY(); ++y) {
        // Height is left out of the match. The equality is exact, so a wall must carry the very x
        // and z that CellPosition returns.
        const engine::Vec3 at = board.map().CellPosition(x, y), is = wall->localPosition();
        if (at.x == is.x && at.z == is.z) cells.insert({x, y});
      }
  return cells;
}

}  // namespace

TEST(BoardWalls, EveryWallCellAndOnlyThoseShowBricksFlatOnTheGround) {
  struct Case {
    const char* map;
    std::set<std::pair<int, int>> walls;  // column, row
  };
  // "0:03" is a wall like "0:00"; the plain "0" is open ground and shows nothing.
  for (const Case& c : {Case{"wall_kinds.csv", {{2, 0}, {3, 0}}}, Case{"two_forts.csv", {{4, 1}, {1, 3}}}}) {
    Board board = Board::FromFixture(c.map);
    // Count and cells are checked together, because a second wall stacked on a cell would change
    // the count but not the set.
    EXPECT_EQ(LiveWalls(board).size(), c.walls.size()) << c.map;
    EXPECT_EQ(WallCells(board), c.walls) << c.map;
    for (engine::GameObject* wall : LiveWalls(board)) {
      const auto* bricks = wall->GetComponent<engine::Visual>();
      ASSERT_TRUE(bricks) << c.map;
      EXPECT_EQ(bricks->kind, engine::Visual::Kind::Plate) << c.map << ": drawn with the board's static layer";
      EXPECT_EQ(bricks->picture, "Texture/wall") << c.map;
      EXPECT_EQ(bricks->color.r, board_palette::kWall.r) << c.map;
    }
  }
}

TEST(BoardWalls, ANewBoardReplacesTheWallsAndAClearedBoardTakesThemAway) {
  Board board = Board::FromFixture("two_forts.csv");
  // The old board must really have walls, or finding none after DelayInt would prove nothing.
  ASSERT_EQ(LiveWalls(board).size(), 2u);
  board.WriteMap(ReadFixture("wall_kinds.csv"));
  // DelayInt starts the new build and FinishBuild carries it through. The check between them sees
  // the moment when the old walls are gone and the new ones are not yet up.
  board.map().DelayInt();
  EXPECT_TRUE(LiveWalls(board).empty()) << "a build begins without the last board's walls";
  board.FinishBuild();
  EXPECT_EQ(WallCells(board), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}}));

  SpData::GetInstance().GetGameManage()->cleanMap();
  // Frames pass before the last check, which counts raw children, walls marked for destruction
  // included.
  board.RunFrames(2);
  EXPECT_TRUE(LiveWalls(board).empty()) << "the walls go with the forts and tiles";
  EXPECT_EQ(Walls(board).childCount(), 0u);
}
