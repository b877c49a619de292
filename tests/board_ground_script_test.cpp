/*
 * Checks how a tile looks as the game acts on it: the shrink-and-grow pop, the camp colour and the
 * highlight under a dragging pointer. Each test builds its own board from a fixture map, then
 * either calls into the tile's components directly or feeds pointer input, and reads the outcome
 * from the script's flags and the "Model" child. The board must exist before a tile is looked up,
 * because the lookup goes through the NodeManager singleton.
 */
#include "board/ground_script.h"

#include <gtest/gtest.h>

#include "board/node_manager.h"
#include "board_fixture.h"
#include "engine/visual.h"

namespace {

// GetCube gives null for a cell that holds no fort or tile, so pass only the coordinates of
// occupied cells.
engine::GameObject& TileAt(int x, int y) { return *NodeManager::GetInstance().GetCube(x, y); }

TEST(GroundScript, PopShrinksTheModelAndGrowsItBackInFourSteps) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& tile = TileAt(1, 0);
  GroundScript& looks = *tile.GetComponent<GroundScript>();
  engine::GameObject& model = *tile.Find("Model");
  looks.SetGroudState();
  // Read before any frame runs, so the first size, 0.68, must be set by SetGroudState itself.
  std::vector<float> sizes{model.localScale().x};
  for (int frame = 0; frame < 24; ++frame) {
    board.loop().Step();
    // Only changes are kept: a size held for several frames counts once, and a fifth step within
    // the 24 frames would break the count.
    if (model.localScale().x != sizes.back()) sizes.push_back(model.localScale().x);
  }
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_FLOAT_EQ(sizes[0], 0.68f);
  EXPECT_FLOAT_EQ(sizes[1], 0.72f);
  EXPECT_FLOAT_EQ(sizes[2], 0.76f);
  EXPECT_FLOAT_EQ(sizes[3], 0.8f);
  EXPECT_FLOAT_EQ(model.localScale().y, 0.1f);
  EXPECT_FALSE(looks.light);
}

TEST(GroundScript, TakenTileShowsItsNewCampAtOnceOverTheHighlight) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& tile = TileAt(1, 0);
  engine::Visual& model = *tile.Find("Model")->GetComponent<engine::Visual>();
  auto colour = [&board](const char* path) { return board.scene().resources().LoadMaterial(path)->color; };
  tile.GetComponent<GroundScript>()->GetChoose();
  EXPECT_EQ(model.color, colour("Material/sili"));
  engine::GameObject& soldier = board.scene().CreateObject("Soldier", &board.Fort("Our"));
  Board::Troops(tile).SoidCome("Our", soldier, Board::Troops(tile).nums + 1);
  // No frame runs after SoidCome, so the colour has to change inside the call.
  EXPECT_EQ(model.color, colour("Material/Round1"));
  EXPECT_TRUE(tile.GetComponent<GroundScript>()->light);
}

TEST(GroundScript, DragAcrossTilesHighlightsEachInTurnAndNoneAfterLifting) {
  Board board = Board::FromFixture("two_forts.csv");
  std::vector<engine::GameObject*> tiles = {&TileAt(1, 0), &TileAt(0, 1), &TileAt(0, 2)};
  auto chosen = [&tiles] {
    std::vector<bool> on;
    for (engine::GameObject* tile : tiles) on.push_back(tile->GetComponent<GroundScript>()->ischoose);
    return on;
  };
  board.Pointer(true, board.Screen(board.Fort("Our")), 2);
  for (size_t i = 0; i < tiles.size(); ++i) {
    board.Pointer(true, board.Screen(*tiles[i]), 2);
    // Exactly one flag may be set, so entering a tile must also clear the one before it.
    std::vector<bool> expected(tiles.size(), false);
    expected[i] = true;
    EXPECT_EQ(chosen(), expected) << "over tile " << i;
  }
  // The pointer lifts while still over the last tile, so the release alone must clear that
  // highlight.
  board.Pointer(false, board.Screen(*tiles.back()), 2);
  EXPECT_EQ(chosen(), std::vector<bool>(tiles.size(), false));
  const engine::Color neutral = board.scene().resources().LoadMaterial("Material/Round0")->color;
  for (engine::GameObject* tile : tiles) {
    if (tile->tag() == "Fort") {
      EXPECT_EQ(tile->Find("Model")->GetComponent<engine::Visual>()->color, neutral);
    }
  }
}

}  // namespace
