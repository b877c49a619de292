/*
 * Exercises the map script from reading a map file to a running battle: row-by-row building,
 * growth and limit tables, subject skills, camera framing, zoom and scene effects. Board::Prepare
 * stops before the first row is built, so a test can change settings and then call DelayInt to
 * have the file read again with them; FromFixture and FromText hand back a finished board. Rows
 * are placed as frames pass, and the last one ends startup and, outside endless mode, starts the
 * battle. Results are read from the singletons NodeManager, GameData, PlayerData, SkillData and
 * EquipData, which the tests share, so settings belong after the board is made.
 */
#include "board/map_scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/map_scripts_framing.h"
#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/equip_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "skills/subject_skill.h"

namespace {

// A map of `rows` rows of `cells` open cells with the player's fort top left and an
// enemy fort top right.
std::string OpenMap(int cells, int rows) {
  // Every row starts with its own line break, so the text ends without one.
  std::string text = "map\nrise,0,0,0\nlimit,10,10,10";
  for (int r = 0; r < rows; ++r) {
    text += "\nr";
    // OpenMap(4, 2) gives "r,2:01,0,0,3:02" and "r,0,0,0,0". It takes at least two cells: with
    // one, the player's fort wins the test and no enemy fort is written.
    for (int c = 0; c < cells; ++c) text += r == 0 && c == 0 ? ",2:01" : r == 0 && c == cells - 1 ? ",3:02" : ",0";
  }
  return text;
}

TEST(MapScripts, BuildsOneRowEveryFifthOfASecondEvenWhilePaused) {
  Board board = Board::Prepare(ReadFixture("twelve_rows.csv"));
  GameData& data = GameData::GetInstance();
  // Building has to go on while the game is paused, and finishing it lifts the pause, as checked
  // at the end.
  data.isstop = true;
  std::vector<int> frameOfRow;
  // The limit of 200 frames keeps a build that never finishes from hanging the test; the row count
  // below then fails instead.
  for (int frame = 1; frame <= 200 && board.map().startup; ++frame) {
    const int before = board.map().stepnum;
    board.loop().Step();
    EXPECT_TRUE(data.isloading || !board.map().startup);
    // Notes the frame once for every row built in it. When the build ends, stepnum is not read and
    // the total of 12 stands in for it.
    for (int row = before; row < (board.map().startup ? board.map().stepnum : 12); ++row) frameOfRow.push_back(frame);
  }
  ASSERT_EQ(frameOfRow.size(), 12u);
  EXPECT_EQ(frameOfRow.front(), 1);   // the first row in the first frame
  EXPECT_EQ(frameOfRow[1], 12);       // 0.2 s later
  EXPECT_EQ(frameOfRow.back(), 132);  // 2.2 s after the first
  EXPECT_TRUE(data.gameisstart);      // the battle starts in the frame of the last row
  EXPECT_FALSE(data.isstop);
  EXPECT_FALSE(data.isloading);
}

TEST(MapScripts, BattleStartsOnlyWithTheLastRow) {
  Board board = Board::Prepare(ReadFixture("twelve_rows.csv"));
  // The twelfth row is due in frame 132, so after 131 frames eleven rows stand and the battle must
  // still wait.
  board.RunFrames(131);
  EXPECT_EQ(board.map().stepnum, 11);
  EXPECT_FALSE(GameData::GetInstance().gameisstart);
  board.RunFrames(1);
  EXPECT_TRUE(GameData::GetInstance().gameisstart);
  EXPECT_FALSE(board.map().startup);
}

TEST(MapScripts, LongFramesBuildSeveralRowsInOrder) {
  Board board = Board::Prepare(ReadFixture("twelve_rows.csv"));
  struct Step { float dt; int rows; };
  // Rows fall due at 0, 0.2, 0.4 s and so on. The clock reaches 0.5 s (rows at 0, 0.2 and 0.4, so
  // 3), then 0.6 s (4), 1.6 s (9) and 2.6 s, where 14 would be due but the map has only 12. The
  // count is cumulative, so the order of the steps matters.
  for (auto step : {Step{0.5f, 3}, {0.1f, 4}, {1.0f, 9}, {1.0f, 12}}) {
    board.loop().Step(step.dt);
    EXPECT_EQ(board.map().startup ? board.map().stepnum : 12, step.rows) << step.dt;
  }
  EXPECT_FALSE(board.map().startup);
  EXPECT_TRUE(GameData::GetInstance().gameisstart);
}

TEST(MapScripts, WallWithRegionIsTheSameWallAndPlainZeroIsOpen) {
  Board board = Board::FromFixture("wall_kinds.csv");
  NodeManager& grid = NodeManager::GetInstance();
  struct Case { int x, y; bool normal, fallback; };
  // The two tables are filled separately: a wall is set in both, while the cell at (0, 0) is set
  // in obstacle and clear in obstacle2.
  for (auto c : {Case{1, 0, false, false}, {2, 0, true, true}, {3, 0, true, true}, {0, 0, true, false}, {0, 1, false, false}}) {
    const int node = c.x * 100 + c.y;
    // The tables are flat, column after column, so the index is x times the number of rows plus y.
    // With two rows, cell (2, 0) is entry 4, whereas its node number, used only in the messages,
    // is 200.
    EXPECT_EQ(grid.obstacle[c.x * grid.GetMaxY() + c.y], c.normal) << node;
    EXPECT_EQ(grid.obstacle2[c.x * grid.GetMaxY() + c.y], c.fallback) << node;
  }
  EXPECT_EQ(grid.GetRegionNum(2, 0), 0);  // "0:03" records nothing for region 3
  EXPECT_EQ(grid.GetCube(2, 0), nullptr);
  EXPECT_EQ(GameData::GetInstance().GetFatherCity(3), nullptr);
  EXPECT_EQ(board.grounds().childCount(), 3u);  // two forts and one tile
}

TEST(MapScripts, PlacesCellsByColumnAndRow) {
  Board board = Board::FromFixture("two_forts.csv");
  NodeManager& grid = NodeManager::GetInstance();
  EXPECT_EQ(grid.GetMaxX(), 5);
  EXPECT_EQ(grid.GetMaxY(), 4);
  engine::GameObject* enemy = grid.GetCube(4, 3);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->name(), "Fort");
  EXPECT_EQ(enemy->tag(), "Enemy1");
  EXPECT_EQ(enemy->localPosition().x, 4);
  // Rows run towards negative z, with the top row at 0, so row 3 lies at -3.
  EXPECT_EQ(enemy->localPosition().z, -3);
  EXPECT_EQ(GameData::GetInstance().GetFatherCity(2), enemy);
  // Region 1's three tiles were handed to its main fort in build order.
  const CityList& tiles = Board::Troops(*grid.GetCube(0, 0)).GetCityList();
  ASSERT_EQ(tiles.size(), 3u);
  // Build order goes row by row: (1, 0) comes first, then (0, 1) and (0, 2).
  EXPECT_EQ(tiles[0].get(), grid.GetCube(1, 0));
  EXPECT_EQ(tiles[2].get(), grid.GetCube(0, 2));
  EXPECT_EQ(Board::Troops(*grid.GetCube(1, 0)).fathercity.get(), grid.GetCube(0, 0));
  // Names come from the region's row of the dealt names: the fort's subject, then its tiles.
  const RegionNameGrid& names = board.map().regionrandname;
  // Without this check, the comparisons below would also pass if no names had been dealt at all.
  EXPECT_FALSE(names[0][0].empty());
  EXPECT_EQ(Board::Troops(*grid.GetCube(0, 0)).GetCityMessage()[0], names[0][0]);
  EXPECT_EQ(Board::Troops(*grid.GetCube(1, 0)).GetCityMessage()[0], names[0][1]);
  // The first index is the region number less one. Entry 0 of that row is the fort's, so the
  // region's third tile takes entry 3.
  EXPECT_EQ(Board::Troops(*grid.GetCube(0, 2)).GetCityMessage()[0], names[0][3]);
  EXPECT_EQ(Board::Troops(*enemy).GetCityMessage()[0], names[1][0]);
}

struct GrowthCase {
  const char* what;
  int mode, difsetting, difnum;
  // The fields are player, neutral and enemy, in that order, unlike the expected values below.
  const char* growthRow;
  float neutral, player, enemy;
};

// Each rate is 1 plus its field, so 1.2 gives the enemy 2.2. Every point of difnum takes 0.2 off
// the enemy's rate, at most four times: 2.2 becomes 1.8 with 2 points and 1.4 with 7. The easy
// setting first caps the rate at 2.5, so 3.0 with 3 points ends at 2.5 - 0.6 = 1.9, while 2.2 is
// under the cap and ends at 1.6. Mode 4 skips both steps and keeps 3.0.
TEST(MapScripts, GrowthTablesByModeAndDifficulty) {
  for (const GrowthCase& c : {
           GrowthCase{"plain campaign", 1, 0, 0, "rise,1,0.5,1.2", 1.5f, 2, 2.2f},
           {"difficulty reductions", 1, 0, 2, "rise,1,0.5,1.2", 1.5f, 2, 1.8f},
           {"at most four reductions", 1, 0, 7, "rise,1,0.5,1.2", 1.5f, 2, 1.4f},
           {"easy setting caps 3.0", 1, 1, 0, "rise,1,0.5,2.0", 1.5f, 2, 2.5f},
           {"easy setting with reductions", 1, 1, 3, "rise,1,0.5,2.0", 1.5f, 2, 1.9f},
           {"easy setting below the cap", 1, 1, 3, "rise,1,0.5,1.2", 1.5f, 2, 1.6f},
           {"exam", 3, 0, 1, "rise,1,0.5,1.2", 1.5f, 2, 2.0f},
           {"boss ignores difficulty", 4, 1, 3, "rise,1,0.5,2.0", 1.5f, 2, 3.0f},
       }) {
    std::string text = ReadFixture("two_forts.csv");
    // The fixture has to contain this exact text: if find returns npos, replace throws
    // std::out_of_range.
    text.replace(text.find("rise,1,0.5,1"), std::string("rise,1,0.5,1").size(), c.growthRow);
    Board board = Board::Prepare(text, {c.mode, 1});
    PlayerData::GetInstance().SetDifSetting(c.difsetting);
    GameData::GetInstance().difnum = c.difnum;
    // Prepare has already read the map, so the tables must be worked out again for the two
    // settings above to count.
    board.map().DelayInt();
    const GameData& data = GameData::GetInstance();
    EXPECT_FLOAT_EQ(data.GetRiseSpeed(0), c.neutral) << c.what;
    EXPECT_FLOAT_EQ(data.GetRiseSpeed(1), c.player) << c.what;
    for (int camp = 2; camp <= 4; ++camp) EXPECT_FLOAT_EQ(data.GetRiseSpeed(camp), c.enemy) << c.what << " camp " << camp;
    EXPECT_FLOAT_EQ(data.GetNumLimit(1), 30) << c.what;
    EXPECT_FLOAT_EQ(data.GetNumLimit(0), 20) << c.what;
    EXPECT_FLOAT_EQ(data.GetNumLimit(4), 30) << c.what;
  }
}

TEST(MapScripts, EndlessLevelZeroTablesIgnoreTheFileAndWaitForTheEndlessScreen) {
  Board board = Board::FromFixture("two_forts.csv", {2, 1});
  const GameData& data = GameData::GetInstance();
  EXPECT_FLOAT_EQ(data.GetRiseSpeed(2), 2.35f);
  EXPECT_FLOAT_EQ(data.GetNumLimit(2), 25);
  // The neutral camp gets a sixth of the enemy's growth and, below, a quarter of its limit: 25 / 4
  // = 6.25.
  EXPECT_FLOAT_EQ(data.GetRiseSpeed(0), 2.35f / 6);
  EXPECT_FLOAT_EQ(data.GetNumLimit(0), 6.25f);
  EXPECT_FLOAT_EQ(data.GetRiseSpeed(1), 2.5f);
  EXPECT_FLOAT_EQ(data.GetNumLimit(1), 60);
  EXPECT_FALSE(board.map().startup);
  // The build is over, yet the battle has not begun; in the other modes tested here the last row
  // would have started it.
  EXPECT_FALSE(data.gameisstart);
}

// Where every cell's corners and the tops of standing forts show on screen.
struct OnScreenBox {
  // The box starts inside out, so the first point measured sets all four sides.
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};
OnScreenBox BoardOnScreen(const engine::Camera& camera, int cells, int rows) {
  OnScreenBox box;
  // Cells are centred on whole coordinates, so the edges lie half a cell further out: a 5 by 4
  // board spans x from -0.5 to 4.5 and z from 0.5 to -3.5. Heights 0 and 1 take in the ground and
  // the fort tops.
  for (float x : {-0.5f, cells - 0.5f})
    for (float z : {0.5f, -(rows - 0.5f)})
      for (float y : {0.0f, 1.0f}) {
        engine::Vec3 p = camera.WorldToScreenPoint({x, y, z});
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
      }
  return box;
}

TEST(MapScripts, CameraFramesTheBoardToFillThePlayAreaAndLooksAwayWhileBuilding) {
  struct Case { int cells, rows; };
  // Its sides are fractions of the screen, which is why they are multiplied by the width and
  // height below.
  const PlayArea area;
  for (auto c : {Case{5, 4}, {10, 4}, {4, 15}, {4, 20}, {10, 15}, {12, 9}}) {
    Board board = Board::Prepare(OpenMap(c.cells, c.rows));
    engine::Camera& camera = *board.scene().mainCamera();
    const float height = camera.gameObject().position().y;
    board.loop().Step();
    // Taken after the first frame, while the build is still going on; the camera then stands 40
    // units to the left of its final place and must come back by exactly that much.
    const float building = camera.gameObject().position().x;
    board.FinishBuild();
    EXPECT_FLOAT_EQ(camera.gameObject().position().x, building + 40) << c.cells << "x" << c.rows;
    EXPECT_FLOAT_EQ(camera.gameObject().position().y, height);
    const engine::ScreenSize screen = board.scene().screen();
    const float w = float(screen.width), h = float(screen.height);
    const OnScreenBox box = BoardOnScreen(camera, c.cells, c.rows);
    const float slack = 1;  // pixels
    EXPECT_GE(box.left, area.left * w - slack) << c.cells << "x" << c.rows;
    EXPECT_LE(box.right, area.right * w + slack) << c.cells << "x" << c.rows;
    EXPECT_GE(box.top, area.top * h - slack) << c.cells << "x" << c.rows;
    EXPECT_LE(box.bottom, area.bottom * h + slack) << c.cells << "x" << c.rows;
    // It touches the play area on two opposite sides: as large as it fits.
    const bool fillsWidth = std::fabs(box.right - box.left - (area.right - area.left) * w) < 2 * slack;
    const bool fillsHeight = std::fabs(box.bottom - box.top - (area.bottom - area.top) * h) < 2 * slack;
    // Only the tighter direction can be filled; the other keeps some room unless the board has
    // just the shape of the play area.
    EXPECT_TRUE(fillsWidth || fillsHeight) << c.cells << "x" << c.rows;
  }
}

TEST(MapScripts, VictoryWidensTheViewByHalfItsFramingAndClearsTheDifficultyReductions) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::Camera& camera = *board.scene().mainCamera();
  const float framed = camera.orthographicSize;
  GameData::GetInstance().difnum = 3;
  board.map().VictoryCamera(2);
  // Nothing may change in the first 0.35 s, neither the view nor difnum; by 0.85 s both must be
  // done.
  board.RunSeconds(0.35);
  EXPECT_FLOAT_EQ(camera.orthographicSize, framed);
  EXPECT_EQ(GameData::GetInstance().difnum, 3);
  board.RunSeconds(0.5);
  EXPECT_NEAR(camera.orthographicSize, framed * 1.5f, 1e-4);
  EXPECT_EQ(GameData::GetInstance().difnum, 0);
}

TEST(MapScripts, NewBuildForgetsThePreviousBoard) {
  Board board = Board::FromFixture("two_forts.csv");
  ASSERT_NE(GameData::GetInstance().GetFatherCity(3), nullptr);
  // The old objects have to leave the holder before the next build, because the final count takes
  // in everything under it.
  for (engine::GameObject* object : board.grounds().children()) board.scene().Destroy(*object);
  board.loop().Step();
  board.WriteMap(ReadFixture("wall_kinds.csv"));
  board.map().DelayInt();
  // Checked before any frame runs: DelayInt itself must drop the old forts, and the new map
  // records none for region 3.
  EXPECT_EQ(GameData::GetInstance().GetFatherCity(3), nullptr);
  EXPECT_EQ(NodeManager::GetInstance().GetMaxX(), 0);  // nothing until the first row is built
  board.FinishBuild();
  EXPECT_EQ(NodeManager::GetInstance().GetMaxX(), 5);
  EXPECT_EQ(NodeManager::GetInstance().GetMaxY(), 2);
  EXPECT_EQ(board.grounds().childCount(), 3u);
}

TEST(MapScripts, RetrySubjectIsKeptForThePlayersFirstRegion) {
  Board board = Board::FromFixture("two_forts.csv");
  SkillData& skills = SkillData::GetInstance();
  PlayerData::GetInstance().SetSubSelect(2);
  skills.subretry = 5;
  engine::GameObject& fort = board.Fort("Our");
  // The fourth argument is the region counted from 0, so 1 means region 2. This call comes first
  // to show that another region does not use up the stored retry subject.
  EXPECT_EQ(board.map().GetSkill(fort, 0, 0, 1, -1), 0);  // a player fort of region 2
  EXPECT_EQ(skills.subretry, 5);
  // Handing out the retry subject also resets it to 0, so it serves once and the next call falls
  // back to the selected subject.
  EXPECT_EQ(board.map().GetSkill(fort, 0, 0, 0, -1), 5);
  EXPECT_EQ(skills.subretry, 0);
  EXPECT_EQ(board.map().GetSkill(fort, 0, 0, 0, -1), 2);  // then the selected subject
}

TEST(MapScripts, SubjectSkillsFollowTheMode) {
  struct Case { int mode, skillnum, expected; };
  // Modes 2 and 5 take the subject from skillnum, but 3 and 15 give 0, meaning no skill; the
  // scuffle test further down expects the same two to carry none.
  for (auto c : {Case{3, -1, 1}, {4, -1, 0}, {5, 1, 1}, {5, 3, 0}, {2, 15, 0}, {2, 17, 17}}) {
    Board board = Board::FromFixture("two_forts.csv", {c.mode, 1});
    EXPECT_EQ(board.map().GetSkill(board.Fort("Our"), 0, 0, 0, c.skillnum), c.expected) << c.mode << "/" << c.skillnum;
  }
}

TEST(MapScripts, ScuffleBoardGetsItsSceneEffectWhenFinished) {
  BoardOptions options;
  options.mode = 5;
  options.scufflenum = 4;
  Board board = Board::Prepare(ReadFixture("two_forts.csv"), options);
  // The effect is created when the build finishes, so its template must be registered before
  // FinishBuild. It adds nothing to the object, as only the name is checked, and that ends in
  // scufflenum.
  board.scene().RegisterTemplate("Prefabs/scuskill/scuskill4", [](engine::GameObject&) {});
  board.FinishBuild();
  engine::GameObject& effects = *board.scene().Find("Map/scuskill");
  ASSERT_EQ(effects.childCount(), 1u);
  EXPECT_EQ(effects.GetChild(0)->name(), "scuskill4");
}

// Every fort and tile of a built board shows on a portrait screen, top row at the top.
void ExpectBoardOnScreen(Board& board, const std::string& what) {
  const engine::ScreenSize screen = board.scene().screen();
  float topRowY = 1e9f, bottomRowY = -1e9f;
  for (engine::GameObject* object : board.grounds().children()) {
    const engine::Vec2 p = board.Screen(*object);
    EXPECT_GE(p.x, 0) << what;
    EXPECT_LE(p.x, static_cast<float>(screen.width)) << what;
    EXPECT_GE(p.y, 0) << what;
    EXPECT_LE(p.y, static_cast<float>(screen.height)) << what;
    // Row 0 lies at z 0. If no object stood there, topRowY would keep its huge start value and the
    // comparison at the end would fail.
    if (object->localPosition().z == 0) topRowY = std::min(topRowY, p.y);
    bottomRowY = std::max(bottomRowY, p.y);
  }
  EXPECT_LT(topRowY, bottomRowY) << what;
}

TEST(MapScripts, TiltedCameraShowsTheWholeBoard) {
  Board fixture = Board::FromFixture("two_forts.csv");
  ExpectBoardOnScreen(fixture, "two_forts");
  for (int level : {1, 5, 70, 1001}) {
    engine::DataFolder shipped(XUEBA_ASSETS_DATA_DIR);
    BoardOptions options;
    options.level = level;
    Board board = Board::Prepare(shipped.ReadText("maps/map" + std::to_string(level) + ".csv").value_or(""), options);
    PlayerData::GetInstance().SetMaxUnlocklevel(1001);
    // Starts the build over, so that it runs with the raised unlock level.
    board.map().DelayInt();
    board.FinishBuild();
    ASSERT_GT(board.grounds().childCount(), 0u) << level;
    ExpectBoardOnScreen(board, "map" + std::to_string(level));
  }
}

TEST(MapScripts, TheEquipmentTableIsReadWhenTheSceneStarts) {
  Board board = Board::Prepare(ReadFixture("two_forts.csv"));
  // Shows that Prepare does not load the table and that the singleton holds nothing from an
  // earlier test.
  EXPECT_TRUE(EquipData::GetInstance().layerquiplist.empty());
  board.FinishBuild();
  EXPECT_EQ(EquipData::GetInstance().layerquiplist.size(), 40u);
  EXPECT_EQ(EquipData::GetInstance().TableValue(1, 1), 1000);
}

TEST(MapScripts, EquipmentStrikeObjectGoesUnderTheEffectsHolder) {
  Board board = Board::FromFixture("two_forts.csv");
  board.scene().RegisterTemplate("Prefabs/scuskill/equipskill", [](engine::GameObject&) {});
  board.map().GetEquipSkill(2);
  board.map().GetEquipSkill(1);
  engine::GameObject& effects = *board.scene().Find("Map/scuskill");
  // The two calls together must leave a single object, not one each.
  ASSERT_EQ(effects.childCount(), 1u);
  EXPECT_EQ(effects.GetChild(0)->name(), "equipskill");
}

TEST(MapScripts, RefusedMapStopsABuildInProgress) {
  Board board = Board::Prepare(ReadFixture("twelve_rows.csv"));
  const float cameraX = board.scene().mainCamera()->gameObject().position().x;
  // Rows come in frames 1 and 12 and the third not before frame 24, so the build is stopped with
  // two rows standing.
  board.RunFrames(20);
  ASSERT_TRUE(board.map().startup);
  const size_t built = board.grounds().childCount();
  board.WriteMap("map\nrise,1,0,0");
  board.map().DelayInt();
  // Longer than the 2.2 s a whole build takes, so a build still running would certainly have added
  // rows.
  board.RunSeconds(3);
  EXPECT_TRUE(board.map().mapRefused());
  EXPECT_FALSE(board.map().startup);
  EXPECT_FALSE(GameData::GetInstance().isloading);
  // A refusal stops further rows but leaves those already placed where they are.
  EXPECT_EQ(board.grounds().childCount(), built);
  EXPECT_FALSE(GameData::GetInstance().gameisstart);
  EXPECT_FLOAT_EQ(board.scene().mainCamera()->gameObject().position().x, 1.5f);  // back on the board
  EXPECT_NE(cameraX, 1.5f);
}

TEST(MapScripts, ScuffleFortsCarryTheSkillOfTheirNameWhateverTheirCamp) {
  BoardOptions options;
  options.mode = 5;
  Board board = Board::FromFixture("two_forts.csv", options);
  int withSkill = 0;
  for (engine::GameObject* fort : board.grounds().children()) {
    if (fort->name() != "Fort") continue;
    const int subject = SkillData::GetSubId(Board::Troops(*fort).GetCityMessage()[0]);
    const SubjectSkill* skill = fort->GetComponent<SubjectSkill>();
    if (subject == 3 || subject == 15) {
      EXPECT_EQ(skill, nullptr) << fort->tag();
    } else {
      // An assertion that ends the test, because the next line goes through the pointer.
      ASSERT_NE(skill, nullptr) << fort->tag();
      EXPECT_EQ(skill->subject(), subject) << fort->tag();
      ++withSkill;
    }
  }
  // Keeps the test from passing when hardly any fort went through the skill check above.
  EXPECT_GE(withSkill, 2);
}

TEST(MapScripts, OnlyThePlayersFirstRegionGetsTheChosenSubject) {
  std::string text = ReadFixture("two_forts.csv");
  // Swaps the neutral fort's cell for a player's fort of equal length, so the rest of the map
  // stays as it is.
  text.replace(text.find("6:03"), 4, "2:03");  // a second player fort, in region 3
  Board board = Board::Prepare(text);
  PlayerData::GetInstance().SetSubSelect(2);
  // The subject was chosen after Prepare, so the map is read again before its forts are built.
  board.map().DelayInt();
  board.FinishBuild();
  NodeManager& grid = NodeManager::GetInstance();
  const SubjectSkill* first = grid.GetCube(0, 0)->GetComponent<SubjectSkill>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->subject(), 2);
  // Proves that this fort is the player's, so the missing skill comes from its region and not from
  // its camp.
  EXPECT_EQ(grid.GetCube(2, 1)->tag(), "Our");
  EXPECT_EQ(grid.GetCube(2, 1)->GetComponent<SubjectSkill>(), nullptr);
  EXPECT_EQ(grid.GetCube(4, 3)->GetComponent<SubjectSkill>(), nullptr);  // the enemy's, in campaign mode
}

}  // namespace

TEST(MapScripts, ScrollZoomsTheBoardAboutThePointerBetweenItsFramingAndADeepZoom) {
  Board board = Board::FromFixture("two_forts.csv");
  board.RunFrames(1);
  ASSERT_TRUE(GameData::GetInstance().gameisstart);
  engine::Camera& camera = *board.scene().mainCamera();
  const float framed = camera.orthographicSize;
  const engine::Vec3 framedAt = camera.gameObject().position();
  engine::GameObject& fort = board.Fort("Enemy1");
  const engine::Vec3 seen = camera.WorldToScreenPoint(fort.position());
  // The pointer rests, unpressed, on the enemy fort, away from the middle of the view. Zooming
  // about the centre would move that spot on screen, so the camera has to shift as well as zoom.
  board.Pointer(false, {seen.x, seen.y});
  board.scene().input().Zoom(3);
  board.RunFrames(1);
  // Zoom steps multiply: three of them scale the view by kZoomPerStep cubed.
  EXPECT_NEAR(camera.orthographicSize, framed * std::pow(kZoomPerStep, 3.0f), 1e-4);
  const engine::Vec3 after = camera.WorldToScreenPoint(fort.position());
  EXPECT_NEAR(after.x, seen.x, 0.5f) << "the spot under the pointer stays under it";
  EXPECT_NEAR(after.y, seen.y, 0.5f);
  // Far more steps than the range holds, so the size must stop at framed * kDeepestZoom.
  board.scene().input().Zoom(100);
  board.RunFrames(1);
  EXPECT_NEAR(camera.orthographicSize, framed * kDeepestZoom, 1e-4);
  // More than undoes both zooms. The size must stop at the framing, and the camera must return to
  // its framed place even though it had shifted towards the pointer.
  board.scene().input().Zoom(-200);
  board.RunFrames(1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, framed) << "never wider than the framing";
  EXPECT_FLOAT_EQ(camera.gameObject().position().x, framedAt.x);
  EXPECT_FLOAT_EQ(camera.gameObject().position().z, framedAt.z);
}
