#include "board/map_check.h"

#include <gtest/gtest.h>

#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/game_data.h"

namespace {

const std::string kHead = "map,a,b,c\nrise,1,0,0\nlimit,30,20,30\n";

std::string Repeat(const std::string& piece, int times, const std::string& separator) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? separator : "") + piece;
  return text;
}

struct BadMap {
  const char* what;
  std::string text;
  int line;
  const char* reason;
};

TEST(MapCheck, MalformedMapsAreRefusedWithTheirReasonAndBuildNothing) {
  const std::vector<BadMap> cases = {
      {"empty file", "", 1, "empty map file"},
      {"header only", "map,a,b,c", 2, "missing growth row"},
      {"cut after the growth row", "map,a,b,c\nrise,1,0,0", 3, "missing limit row"},
      {"no grid rows", "map,a,b,c\nrise,1,0,0\nlimit,30,20,30", 3, "no grid rows"},
      {"short growth row", "map\nrise,1\nlimit,30,20,30\nr,2:01,3:02", 2, "growth row needs three numbers"},
      {"word for a number", "map\nrise,1,fast,0\nlimit,30,20,30\nr,2:01,3:02", 2, "growth row field 3 is not a number"},
      {"infinite limit", "map\nrise,1,0,0\nlimit,30,20,inf\nr,2:01,3:02", 3, "limit row field 4 is not a number"},
      {"comma decimal", "map\nrise,1,0,0\nlimit,30;5,20,30\nr,2:01,3:02", 3, "limit row field 2 is not a number"},
      {"endless digits", "map\nrise,1," + std::string(5000, '9') + ",0\nlimit,30,20,30\nr,2:01,3:02", 2, "not a number"},
      {"truncated grid row", kHead + "r,2:01,0,3:02\nr,0,0", 5, "grid row has 3 fields, the first has 4"},
      {"blank line inside", kHead + "r,2:01,0,3:02\n\nr,0,0,0", 5, "grid row has 1 fields"},
      {"unknown type", kHead + "r,2:01,7:01,3:02", 4, "bad cell \"7:01\" in field 3"},
      {"one-digit region", kHead + "r,2:01,1:1,3:02", 4, "bad cell \"1:1\""},
      {"region past 17", kHead + "r,2:01,1:18,3:02", 4, "bad cell \"1:18\""},
      {"empty cell", kHead + "r,2:01,,3:02", 4, "bad cell \"\""},
      {"spaced zero", kHead + "r,2:01, 0,3:02", 4, "bad cell \" 0\""},
      {"fort without region", kHead + "r,2:01,6:00,3:02", 4, "fort or ground tile without a region in field 3"},
      {"tile without region", kHead + "r,2:01,1:00,3:02", 4, "without a region"},
      {"sixteen tiles", "map\nrise,1,0,0\nlimit,30,20,30\nr,2:01," + Repeat("1:01", 16, ",") + ",3:02", 4,
       "region 1 has more than 15 ground tiles"},
      {"tiles without main fort", kHead + "r,2:01,0,3:02\nr,0,1:04,0", 5, "region 4 has ground tiles but no main fort"},
      {"two main forts", kHead + "r,2:01,6:01,3:02", 4, "region 1 has a second main fort"},
      {"no player fort", kHead + "r,6:01,0,3:02", 1, "no fort of camp Our"},
      {"no enemy fort", kHead + "r,2:01,0,6:02", 1, "no enemy fort"},
      {"too many rows", kHead + "r,2:01,0,3:02\n" + Repeat("r,0,0,0", 100, "\n"), 104, "more than 100 grid rows"},
      {"very long line", "map\nrise,1,0,0\nlimit,30,20,30\nr,2:01,3:02," + Repeat("0", 5000, ","), 4,
       "more than 100 cells in a grid row"},
      {"bytes that are not UTF-8", kHead + "r\xff\xfe,2:01,0,3:02", 4, "not UTF-8 text"},
      {"cut inside a character", "map\xe5\xad\nrise,1,0,0\nlimit,30,20,30\nr,2:01,3:02", 1, "not UTF-8 text"},
  };
  for (const BadMap& c : cases) {
    Board board = Board::Prepare(c.text);
    const std::string expected = "maps/map1.csv:" + std::to_string(c.line) + ": ";
    EXPECT_TRUE(board.map().mapRefused()) << c.what;
    EXPECT_EQ(board.map().lastMapError().rfind(expected, 0), 0u) << c.what << ": " << board.map().lastMapError();
    EXPECT_NE(board.map().lastMapError().find(c.reason), std::string::npos) << c.what << ": " << board.map().lastMapError();
    EXPECT_TRUE(board.services().log.Contains(board.map().lastMapError())) << c.what;
    board.RunSeconds(1);
    EXPECT_FALSE(board.map().startup) << c.what;
    EXPECT_EQ(board.grounds().childCount(), 0u) << c.what;
    EXPECT_EQ(NodeManager::GetInstance().GetMaxX(), 0) << c.what;
    EXPECT_FALSE(GameData::GetInstance().gameisstart) << c.what;
    EXPECT_FALSE(GameData::GetInstance().isloading) << c.what;
  }
}

TEST(MapCheck, FinalLineBreakAddsAnEmptyRowThatBuildsNothing) {
  const std::string text = ReadFixture("two_forts.csv");
  EXPECT_TRUE(CheckMap(LocalData::CutLines(text + "\n")).empty());
  Board board = Board::FromText(text + "\n");
  EXPECT_FALSE(board.map().mapRefused());
  EXPECT_EQ(NodeManager::GetInstance().GetMaxY(), 5);
  EXPECT_EQ(board.grounds().childCount(), Board::FromFixture("two_forts.csv").grounds().childCount());
}

TEST(MapCheck, WindowsLineEndsAndEveryFaultOfAFileAreReported) {
  EXPECT_TRUE(CheckMap(LocalData::CutLines("map\r\nrise,1,0,0\r\nlimit,1,1,1\r\nr,2:01,3:02")).empty());
  const auto faults = CheckMap(LocalData::CutLines(kHead + "r,2:01,9,3:02\nr,0,0,0:99"));
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].line, 4);
  EXPECT_EQ(faults[1].line, 5);
}

TEST(MapCheck, ShippedCampaignMapsAreSound) {
  for (int level = 1; level <= 5; ++level) {
    engine::DataFolder folder(XUEBA_ASSETS_DATA_DIR);
    const auto text = folder.ReadText("maps/map" + std::to_string(level) + ".csv");
    ASSERT_TRUE(text.has_value()) << level;
    EXPECT_NE(text->back(), '\n') << level;
    for (const MapFault& fault : CheckMap(LocalData::CutLines(*text))) ADD_FAILURE() << level << ":" << fault.line << ": " << fault.reason;
  }
}

TEST(MapCheck, MissingMapFileIsNamedAsSuch) {
  BoardOptions options;
  options.level = 7;
  Board board = Board::Prepare(ReadFixture("two_forts.csv"), options);
  GameData::GetInstance().nowlevel = 8;
  board.map().DelayInt();
  EXPECT_EQ(board.map().lastMapError(), "maps/map8.csv:1: no such map file");
  EXPECT_EQ(board.grounds().childCount(), 0u);
}

}  // namespace

