/*
 * Compares the map generator with the map files in the assets, and those files with the rules and
 * the rise in difficulty that levels must keep. The drift tests write campaign, exam and scuffle
 * maps into a temporary folder with the shipped seed and compare them byte by byte. The shape
 * tests parse the shipped text back into a MapGrid and mostly reduce it to a Census, so they judge
 * the stored maps and not a fresh generation. Small grids built by hand cover the route search and
 * the text format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/temp_folder.h"
#include "data/exam_chapters.h"
#include "tools/mapgen/exam_plan.h"
#include "tools/mapgen/level_plan.h"
#include "tools/mapgen/map_generator.h"
#include "tools/mapgen/map_grid.h"
#include "tools/mapgen/routes.h"
#include "tools/mapgen/scuffle_plan.h"

namespace {

// Keeps empty fields: n separators give n + 1 parts, so "a,,b" becomes "a", "" and "b", and an
// empty text becomes one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

// Reads a map file's text back into a grid, the way the game lays it out.
MapGrid ParseMap(const std::string& text) {
  const auto lines = Split(text, '\n');
  // Three header lines come before the grid: column numbers, growth and limits. A text of 5 lines
  // therefore has 2 grid rows, and a final line break would count as one row too many.
  const int height = static_cast<int>(lines.size()) - 3;
  // The first field of a grid row is its row number, not a cell. A missing file reads as empty
  // text, and at(3) then throws instead of returning an empty map.
  const int width = static_cast<int>(Split(lines.at(3), ',').size()) - 1;
  MapGrid grid(width, height);
  const auto growth = Split(lines[1], ','), limit = Split(lines[2], ',');
  // Field 0 is the row's label, so the figures start at index 1.
  grid.growth = {std::stod(growth[1]), std::stod(growth[2]), std::stod(growth[3])};
  grid.limit = {std::stod(limit[1]), std::stod(limit[2]), std::stod(limit[3])};
  for (int y = 0; y < height; ++y) {
    const auto fields = Split(lines[3 + y], ',');
    EXPECT_EQ(static_cast<int>(fields.size()), width + 1) << "row " << y;
    // The EXPECT above does not stop the parsing, so the second bound keeps a row that is too
    // short from being read past its end.
    for (int x = 0; x < width && x + 1 < static_cast<int>(fields.size()); ++x) {
      const std::string& f = fields[x + 1];
      // A bare "0" is a free cell and keeps the grid's default. A wall is different: it has a
      // region part, as in "0:00".
      if (f == "0") continue;
      const int type = std::stoi(f.substr(0, f.find(':')));
      // "3:02" splits into type 3 and region 2. stoi reads decimal here, so the padded "08" is 8
      // and not a bad octal number.
      const int region = std::stoi(f.substr(f.find(':') + 1));
      Cell& cell = grid.At(x, y);
      cell.region = region;
      // Type 0 is a wall and 1 a ground tile; from 2 up the number is a fort and is kept as its
      // fort type.
      cell.kind = type == 0 ? CellKind::Wall : type == 1 ? CellKind::Tile : CellKind::Fort;
      cell.fortType = type >= 2 ? type : 0;
    }
  }
  return grid;
}

MapGrid ShippedMap(int level) {
  return ParseMap(ReadBytes(std::string(XUEBA_ASSETS_DATA_DIR) + "/maps/map" + std::to_string(level) + ".csv"));
}

MapGrid ShippedExamMap(int subject, int level) {
  return ParseMap(ReadBytes(std::string(XUEBA_ASSETS_DATA_DIR) + "/sub" + std::to_string(subject) + "/map" +
                            std::to_string(level) + ".csv"));
}

int Walls(const MapGrid& grid) {
  return static_cast<int>(std::count_if(grid.cells.begin(), grid.cells.end(), [](const Cell& c) { return c.kind == CellKind::Wall; }));
}

// Levels 30, 31, 50 and 51 fall in chapters 1, 2, 2 and 3. Everything above 50 gives 3, so the
// tests call this only up to level 70.
int Chapter(int level) { return level <= 30 ? 1 : level <= 50 ? 2 : 3; }

// What the tests need to know about a map. Regions are counted by their forts, one for each fort
// cell, and ourRegion stays 0 if the player has no fort.
struct Census {
  std::set<int> enemyCamps;
  int ourForts = 0, neutralForts = 0, regions = 0, tiles = 0, ourRegion = 0;
  std::map<int, int> tilesPerRegion;
};

Census Count(const MapGrid& grid) {
  Census c;
  for (const Cell& cell : grid.cells) {
    if (cell.kind == CellKind::Tile) ++c.tiles, ++c.tilesPerRegion[cell.region];
    if (cell.kind != CellKind::Fort) continue;
    ++c.regions;
    // The region of the first player fort found is kept; further ones raise the count but do not
    // replace it.
    if (cell.fortType == kOurFort) ++c.ourForts, c.ourRegion = c.ourRegion ? c.ourRegion : cell.region;
    if (cell.fortType == kNeutralFort) ++c.neutralForts;
    // A set, so several forts of one enemy count as one camp. The range check relies on the enemy
    // fort types being consecutive numbers.
    if (cell.fortType >= kEnemy1Fort && cell.fortType <= kEnemy3Fort) c.enemyCamps.insert(cell.fortType);
  }
  return c;
}

}  // namespace

TEST(MapGenerator, ShippedMapsAreExactlyWhatTheGeneratorWrites) {
  TempFolder folder;
  ASSERT_TRUE(WriteGeneratedMaps(folder.path(), kShippedMapSeed));
  for (int level : GeneratedLevels()) {
    const std::string name = "/map" + std::to_string(level) + ".csv";
    const std::string shipped = ReadBytes(std::string(XUEBA_ASSETS_DATA_DIR) + "/maps" + name);
    // A missing file reads as empty, so this check reports it by name instead of as a drift in
    // content.
    ASSERT_FALSE(shipped.empty()) << name;
    EXPECT_EQ(ReadBytes(folder.path() + name), shipped) << name << " drifted; rerun mapgen --out assets/data/maps";
  }
}

TEST(MapGenerator, ShippedExamMapsAreExactlyWhatTheGeneratorWrites) {
  TempFolder folder;
  ASSERT_TRUE(WriteExamMaps(folder.path(), kShippedMapSeed));
  for (int subject : ExamSubjects())
    for (int level = 1; level <= kExamLevels; ++level) {
      const std::string name = "/sub" + std::to_string(subject) + "/map" + std::to_string(level) + ".csv";
      const std::string shipped = ReadBytes(std::string(XUEBA_ASSETS_DATA_DIR) + name);
      ASSERT_FALSE(shipped.empty()) << name;
      // back() needs a non-empty string, which the assertion above guarantees. A final line break
      // would parse as an extra, empty row.
      EXPECT_NE(shipped.back(), '\n') << name << " ends with an empty line";
      EXPECT_EQ(ReadBytes(folder.path() + name), shipped)
          << name << " drifted; rerun mapgen --out assets/data/maps --exams assets/data";
    }
}

TEST(MapGenerator, ExamChaptersRampFromEasyToHardWithThePlayerInRegionOne) {
  for (int subject : ExamSubjects()) {
    for (int level = 1; level <= kExamLevels; ++level) {
      const MapGrid grid = ShippedExamMap(subject, level);
      const Census c = Count(grid);
      EXPECT_EQ(c.ourForts, 1) << subject << "/" << level;
      EXPECT_EQ(c.ourRegion, 1) << subject << "/" << level << ": the exam subject's fort stands in region 01";
      EXPECT_TRUE(AllFortsJoined(grid)) << subject << "/" << level;
      for (auto [region, tiles] : c.tilesPerRegion) EXPECT_LE(tiles, 15) << subject << "/" << level;
    }
    // Only the first and last levels are compared, so the levels between them may dip without
    // failing the test.
    const MapGrid easy = ShippedExamMap(subject, 1), hard = ShippedExamMap(subject, kExamLevels);
    const Census e = Count(easy), h = Count(hard);
    EXPECT_GT(hard.width * hard.height, easy.width * easy.height) << subject;
    EXPECT_GT(h.enemyCamps.size(), e.enemyCamps.size()) << subject;
    EXPECT_GT(h.regions, e.regions) << subject;
    EXPECT_GT(hard.growth.enemy, easy.growth.enemy) << subject;
    EXPECT_GT(hard.limit.enemy, easy.limit.enemy) << subject;
  }
}

TEST(MapGenerator, ExamMapsShowTheirSubjectsSkillOff) {
  // Against the same level of 生物, whose maps only stock the enemy forts more.
  constexpr int kPlain = 5;
  for (int level = 1; level <= kExamLevels; ++level) {
    const MapGrid plain = ShippedExamMap(kPlain, level);
    // The Census is a temporary, so operator[] may be used on its map; a region without tiles
    // simply gives 0.
    EXPECT_GT(Count(ShippedExamMap(1, level)).tilesPerRegion[1], Count(plain).tilesPerRegion[1])
        << level << ": 语文's region 01 holds many ground tiles";
    EXPECT_GT(ShippedExamMap(10, level).height, plain.height) << level << ": 体育 runs long routes";
    // Without this, a map of height 0 would pass the "less than" check that follows. The player
    // limit of subject 17 is guarded in the same way.
    EXPECT_GT(ShippedExamMap(8, level).height, 0);
    EXPECT_LT(ShippedExamMap(8, level).height, plain.height) << level << ": 音乐 brings the enemies close";
    EXPECT_GT(ShippedExamMap(17, level).limit.player, 0);
    EXPECT_LT(ShippedExamMap(17, level).limit.player, plain.limit.player) << level << ": 地质 raises tight limits";
    // From level 2 on; at level 1 a player who only waits must still fall.
    if (level > 1) {
      EXPECT_GT(ShippedExamMap(9, level).limit.player, plain.limit.player) << level << ": 美术 waits for a high limit";
    }
    EXPECT_GT(Count(ShippedExamMap(2, level)).neutralForts, Count(plain).neutralForts) << level << ": 数学 takes forts";
    EXPECT_GT(ShippedExamMap(5, level).limit.enemy, ShippedExamMap(8, level).limit.enemy) << level << ": 生物 hits hard";
    if (level > 1) {
      EXPECT_GT(Walls(ShippedExamMap(11, level)), Walls(plain)) << level << ": 舞蹈 flies over walls";
    }
  }
}

TEST(MapGenerator, SameSeedSameMapOtherSeedOtherMap) {
  // One plan serves all the calls, so the seed is the only thing that differs between them.
  const LevelPlan plan = PlanLevel(40);
  // Holds only while the generator draws on nothing but the plan and the seed; the drift tests
  // depend on this as well.
  EXPECT_EQ(ToMapText(GenerateMap(plan, 7)), ToMapText(GenerateMap(plan, 7)));
  EXPECT_NE(ToMapText(GenerateMap(plan, 7)), ToMapText(GenerateMap(plan, 8)));
}

TEST(MapGenerator, EveryCampaignMapKeepsTheCampaignRules) {
  for (int level : GeneratedLevels()) {
    const MapGrid grid = ShippedMap(level);
    const Census c = Count(grid);
    EXPECT_EQ(c.ourRegion, 1) << level << ": the player's first fort stands in region 01";
    EXPECT_GE(grid.limit.enemy, 20) << level;
    for (auto [region, tiles] : c.tilesPerRegion) EXPECT_LE(tiles, 15) << level << " region " << region;
    EXPECT_TRUE(AllFortsJoined(grid)) << level;
    // Levels above 70 need to keep only the rules checked so far; the number of player forts and
    // enemy camps is free there.
    if (level > 70) continue;
    EXPECT_EQ(c.ourForts, 1) << level;
    EXPECT_EQ(static_cast<int>(c.enemyCamps.size()), Chapter(level)) << level << ": one more enemy per chapter";
  }
}

TEST(MapGenerator, ChaptersGrowInSizeForcesAndFigures) {
  struct Totals {
    // Sums for one chapter. The chapters differ in length, 25 levels (6 to 30) against 20 and 20,
    // so the means are compared and not the sums.
    double cells = 0, regions = 0, tiles = 0, neutral = 0, enemyGrowth = 0, enemyLimit = 0, levels = 0;
  };
  // Four elements let the chapter numbers 1 to 3 serve as indexes; element 0 is left at zero.
  Totals chapter[4];
  for (int level = 6; level <= 70; ++level) {
    const MapGrid grid = ShippedMap(level);
    const Census c = Count(grid);
    Totals& t = chapter[Chapter(level)];
    t.cells += grid.width * grid.height, t.regions += c.regions, t.tiles += c.tiles;
    t.neutral += c.neutralForts, t.enemyGrowth += grid.growth.enemy, t.enemyLimit += grid.limit.enemy, ++t.levels;
  }
  for (int k = 2; k <= 3; ++k) {
    const Totals &before = chapter[k - 1], &now = chapter[k];
    auto mean = [](double sum, const Totals& t) { return sum / t.levels; };
    EXPECT_GT(mean(now.cells, now), mean(before.cells, before)) << k;
    EXPECT_GT(mean(now.regions, now), mean(before.regions, before)) << k;
    EXPECT_GT(mean(now.tiles, now), mean(before.tiles, before)) << k;
    EXPECT_GT(mean(now.neutral, now), mean(before.neutral, before)) << k;
    EXPECT_GT(mean(now.enemyGrowth, now), mean(before.enemyGrowth, before)) << k;
    EXPECT_GT(mean(now.enemyLimit, now), mean(before.enemyLimit, before)) << k;
  }
}

TEST(MapGenerator, NeighbouringLevelsLookDifferent) {
  for (int level = 6; level < 70; ++level) {
    const MapGrid a = ShippedMap(level), b = ShippedMap(level + 1);
    // Maps of different sizes already look different, and their cells could not be paired by index
    // anyway.
    if (a.width != b.width || a.height != b.height) continue;
    int differing = 0;
    for (size_t i = 0; i < a.cells.size(); ++i)
      differing += a.cells[i].kind != b.cells[i].kind || a.cells[i].region != b.cells[i].region;
    // At least a quarter of the cells must differ. Multiplying avoids rounding: of 80 cells, 20
    // are enough (80 >= 80) and 19 are not (76).
    EXPECT_GE(differing * 4, static_cast<int>(a.cells.size())) << level << " and " << level + 1;
  }
}

TEST(MapGenerator, ScriptedLevelsHoldFortsAtTheirOrderNodes) {
  struct Order {
    // A node is written as x * 100 + y: 802 is column 8, row 2, and 5 is column 0, row 5.
    int from, to;
  };
  struct Case {
    int level, minWidth, minHeight;
    std::vector<Order> orders;
  };
  // The minimum sizes follow from the largest nodes: on level 95, 802 needs 9 columns and 610
  // needs 11 rows; on level 1000, 600 needs 7 columns and 307 needs 8 rows.
  for (const Case& c : {Case{95, 9, 11, {{200, 600}, {200, 2}, {600, 802}, {2, 200}, {802, 600}, {5, 210}, {805, 610}}},
                        Case{1000, 7, 8, {{0, 307}, {300, 307}, {600, 307}}}}) {
    const MapGrid grid = ShippedMap(c.level);
    EXPECT_GE(grid.width, c.minWidth);
    EXPECT_GE(grid.height, c.minHeight);
    for (const Order& o : c.orders) {
      const Cell& from = grid.At(o.from / 100, o.from % 100);
      const Cell& to = grid.At(o.to / 100, o.to % 100);
      EXPECT_EQ(from.kind, CellKind::Fort) << c.level << " node " << o.from;
      // An order has to start at an enemy fort, while its target may be a fort of any camp.
      EXPECT_GE(from.fortType, kEnemy1Fort) << c.level << " node " << o.from;
      EXPECT_LE(from.fortType, kEnemy3Fort) << c.level << " node " << o.from;
      EXPECT_EQ(to.kind, CellKind::Fort) << c.level << " node " << o.to;
      EXPECT_TRUE(HasNormalRoute(grid, o.from / 100, o.from % 100, o.to / 100, o.to % 100))
          << c.level << ": " << o.from << " -> " << o.to;
    }
  }
}

TEST(MapRoutes, WallsAndFortsBlockTilesAndFreeCellsDoNot) {
  // F = fort, W = wall, T = tile, . = free
  auto grid_of = [](std::vector<std::string> rows) {
    // The width comes from the first row, so all rows of a sketch must have the same length.
    MapGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.height; ++y)
      for (int x = 0; x < grid.width; ++x) {
        const char c = rows[y][x];
        grid.At(x, y).kind = c == 'F' ? CellKind::Fort : c == 'W' ? CellKind::Wall : c == 'T' ? CellKind::Tile : CellKind::Empty;
      }
    return grid;
  };
  struct Case {
    std::vector<std::string> rows;
    bool joined;
  };
  // The full row of walls below closes the way round, so only the top row can join the two forts.
  for (const Case& c : {Case{{"F...F", "WWWWW", ".....", "....."}, true},    // along the top row
                        Case{{"FTTTF", "WWWWW", ".....", "....."}, true},    // over ground tiles
                        Case{{"F.W.F", "WWWWW", ".....", "....."}, false},   // a wall between
                        Case{{"F.F.F", "WWWWW", ".....", "....."}, false},   // a fort between (outer pair)
                        Case{{"FF...", "WWWWW", ".....", "....."}, true}}) {  // side by side
    const MapGrid grid = grid_of(c.rows);
    // The route is tried from the first cell to the last fort of the row. In "F.F.F" that is
    // column 4, which leaves the fort in column 2 in the way.
    const int lastFort = static_cast<int>(c.rows[0].find_last_of('F'));
    EXPECT_EQ(HasNormalRoute(grid, 0, 0, lastFort, 0), c.joined) << c.rows[0];
    // A route must give the same answer in both directions.
    EXPECT_EQ(HasNormalRoute(grid, lastFort, 0, 0, 0), c.joined) << c.rows[0];
  }
}

TEST(MapText, NumbersAreWrittenInTheirShortestForm) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.1 + 0.2 is slightly more than 0.3 as a double, so writing all its digits would give a long
  // tail; whole numbers get no decimal point.
  for (const Case& c : {Case{2, "2"}, {0.5, "0.5"}, {0.1 + 0.2, "0.3"}, {1.25, "1.25"}, {0, "0"}, {60, "60"}})
    EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

TEST(MapText, HeaderRowsThenGridRowsWithoutFinalBreak) {
  MapGrid grid(3, 2);
  grid.growth = {1, 0.2, 0.5};
  grid.limit = {50, 25, 40};
  // The fields are kind, fort type and region; this cell is written as "3:02".
  grid.At(0, 0) = {CellKind::Fort, kEnemy1Fort, 2};
  grid.At(1, 0) = {CellKind::Tile, 0, 2};
  grid.At(2, 1) = {CellKind::Fort, kOurFort, 1};
  // Only the kind is set, so the wall keeps the default region and is written as "0:00", with the
  // region padded to two digits.
  grid.At(0, 1).kind = CellKind::Wall;
  // Each grid row starts with its number, counted from 1. The text must end right after the last
  // cell.
  EXPECT_EQ(ToMapText(grid), "地图,1,2,3\n成长,1,0.2,0.5\n上限,50,25,40\n1,3:02,1:02,0\n2,0:00,0,2:01");
}

TEST(ScuffleMaps, ShippedScuffleMapsAreExactlyWhatTheGeneratorWrites) {
  TempFolder folder;
  ASSERT_TRUE(WriteScuffleMaps(folder.path(), kShippedMapSeed));
  for (int scene = 1; scene <= kScuffleScenes; ++scene)
    for (int level = 1; level <= kScuffleLevels; ++level) {
      const std::string name = "/scuffle" + std::to_string(scene) + "/map" + std::to_string(level) + ".csv";
      const std::string shipped = ReadBytes(std::string(XUEBA_ASSETS_DATA_DIR) + "/Scuffle" + name);
      ASSERT_FALSE(shipped.empty()) << name;
      EXPECT_NE(shipped.back(), '\n') << name << ": no empty last line";
      EXPECT_EQ(ReadBytes(folder.path() + name), shipped)
          << name << " drifted; rerun mapgen --out assets/data/maps --scuffle-out assets/data/Scuffle";
    }
}

TEST(ScuffleMaps, EachSceneIsShapedForItsEffectAndRampsUp) {
  auto shipped = [](int scene, int level) {
    return ParseMap(ReadBytes(std::string(XUEBA_ASSETS_DATA_DIR) + "/Scuffle/scuffle" + std::to_string(scene) + "/map" +
                              std::to_string(level) + ".csv"));
  };
  auto walls = [](const MapGrid& grid) {
    return std::count_if(grid.cells.begin(), grid.cells.end(), [](const Cell& c) { return c.kind == CellKind::Wall; });
  };
  for (int level = 1; level <= kScuffleLevels; ++level) {
    // Scene 2 serves as the plain map that scenes 1 and 3 are measured against at the same level.
    const Census tiles = Count(shipped(1, level)), plain = Count(shipped(2, level));
    EXPECT_GT(tiles.tiles, plain.tiles) << level << ": scene 1 holds more ground tiles";
    EXPECT_GT(walls(shipped(3, level)), walls(shipped(2, level))) << level << ": scene 3 has more walls";
    EXPECT_GT(shipped(4, level).limit.player, 100) << level << ": scene 4 counts pass 100";
    // Solved for the width, this allows at most 12 columns.
    EXPECT_LE(shipped(5, level).width + 3, 15) << level << ": a laser sweep takes at most 15 s";
    for (int scene = 1; scene <= kScuffleScenes; ++scene) {
      const MapGrid grid = shipped(scene, level);
      EXPECT_TRUE(AllFortsJoined(grid)) << scene << "/" << level;
      EXPECT_EQ(Count(grid).ourForts, 1) << scene << "/" << level;
    }
  }
  // As with the exam maps, only the two ends of a scene are compared.
  for (int scene = 1; scene <= kScuffleScenes; ++scene) {
    const MapGrid first = shipped(scene, 1), last = shipped(scene, kScuffleLevels);
    EXPECT_GT(last.growth.enemy, first.growth.enemy) << scene;
    EXPECT_GT(Count(last).enemyCamps.size(), Count(first).enemyCamps.size()) << scene;
  }
}
