/*
 * Tests that a map file is judged before anything is built from it. CheckMap takes the lines that
 * LocalData::CutLines makes of the text and returns a list of faults, each with a line and a
 * reason; an empty list means the map is accepted. Some tests call it directly, others go through
 * a Board, whose map script keeps the error as file, line and reason and builds nothing after a
 * refusal. Maps at the allowed bounds are also built and played, to show that the accepted figures
 * hold up in use.
 */
#include "board/map_check.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/game_data.h"

namespace {

const std::string kHead = "map,a,b,c\nrise,1,0,0\nlimit,30,20,30\n";

// The separator goes only between pieces, so the result has no trailing line break or comma, and
// zero times gives an empty string.
std::string Repeat(const std::string& piece, int times, const std::string& separator) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? separator : "") + piece;
  return text;
}

struct BadMap {
  const char* what;
  std::string text;
  // Counted from 1 over the whole text, header lines included.
  int line;
  // Only a part of the message, so a case can leave out details such as the field number.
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
      {"fifteen-digit growth", "map\nrise,999999999999999,0,0\nlimit,30,20,30\nr,2:01,3:02", 2,
       "growth row field 2 is \"999999999999999\", outside 0 to 1000"},
      {"growth one past", "map\nrise,1,1001,0\nlimit,30,20,30\nr,2:01,3:02", 2, "field 3 is \"1001\", outside 0 to 1000"},
      {"growth a little past", "map\nrise,1,0,1000.01\nlimit,30,20,30\nr,2:01,3:02", 2, "outside 0 to 1000"},
      {"negative growth", "map\nrise,-1,0,0\nlimit,30,20,30\nr,2:01,3:02", 2, "field 2 is \"-1\", outside 0 to 1000"},
      {"limit past int", "map\nrise,1,0,0\nlimit,30,20,3000000000\nr,2:01,3:02", 3,
       "limit row field 4 is \"3000000000\", outside 0 to 100000"},
      {"limit one past", "map\nrise,1,0,0\nlimit,100001,20,30\nr,2:01,3:02", 3, "outside 0 to 100000"},
      {"negative limit", "map\nrise,1,0,0\nlimit,30,-5,30\nr,2:01,3:02", 3, "field 3 is \"-5\", outside 0 to 100000"},
      {"limit a little below", "map\nrise,1,0,0\nlimit,30,20,-0.5\nr,2:01,3:02", 3, "outside 0 to 100000"},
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
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test; a match anywhere else gives npos.
    EXPECT_EQ(board.map().lastMapError().rfind(expected, 0), 0u) << c.what << ": " << board.map().lastMapError();
    EXPECT_NE(board.map().lastMapError().find(c.reason), std::string::npos) << c.what << ": " << board.map().lastMapError();
    EXPECT_TRUE(board.services().log.Contains(board.map().lastMapError())) << c.what;
    // Rows are built a fifth of a second apart, so within one second a build that went on despite
    // the refusal would show up in the checks below.
    board.RunSeconds(1);
    EXPECT_FALSE(board.map().startup) << c.what;
    EXPECT_EQ(board.grounds().childCount(), 0u) << c.what;
    EXPECT_EQ(NodeManager::GetInstance().GetMaxX(), 0) << c.what;
    EXPECT_FALSE(GameData::GetInstance().gameisstart) << c.what;
    EXPECT_FALSE(GameData::GetInstance().isloading) << c.what;
  }
}

TEST(MapCheck, OneFinalLineBreakMeansNothing) {
  const std::string text = ReadFixture("two_forts.csv");
  // The failure messages print the length of the ending, 0, 1 or 2, because the line break itself
  // would be unreadable there.
  for (const std::string ending : {"", "\n", "\r\n"}) {
    EXPECT_TRUE(CheckMap(LocalData::CutLines(text + ending)).empty()) << ending.size();
    Board board = Board::FromText(text + ending);
    EXPECT_FALSE(board.map().mapRefused()) << ending.size();
    // No open row below the board for routes to walk through.
    EXPECT_EQ(board.map().column, 4) << ending.size();
    EXPECT_EQ(NodeManager::GetInstance().GetMaxY(), 4) << ending.size();
    // A node number is the column times 100 plus the row, so node % 100 is the row. The bottom row
    // is 3; a neighbour such as 204 would lie in a row that does not exist.
    for (int x = 0; x < NodeManager::GetInstance().GetMaxX(); ++x)
      for (int node : NodeManager::GetInstance().GetNeighbours(x, 3, 2)) EXPECT_LE(node % 100, 3) << ending.size();
    EXPECT_EQ(board.grounds().childCount(), 9u) << ending.size();
  }
  // The largest board may end its last row with a line break too; a second one is an empty row.
  const std::string largest = kHead + "r,2:01,0,3:02\n" + Repeat("r,0,0,0", 99, "\n");
  EXPECT_TRUE(CheckMap(LocalData::CutLines(largest + "\n")).empty());
  const auto twice = CheckMap(LocalData::CutLines(largest + "\n\n"));
  // Exactly one fault: the surplus row is not also reported for its missing fields.
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice[0].line, 104);
}

TEST(MapCheck, HeaderFiguresAtTheirBoundsBuildAndPlay) {
  struct Case { const char* figure; const char* limit; int troops; int growth; };
  // The player's growth per second is one more than the figure in the file, hence 1001 for 1000
  // and 1 for 0.
  for (const Case& c : {Case{"1000", "100000", 100000, 1001}, Case{"0", "0", 0, 1}}) {
    const std::string head = std::string("map\nrise,") + c.figure + "," + c.figure + "," + c.figure + "\nlimit," + c.limit +
                             "," + c.limit + "," + c.limit + "\n";
    Board board = Board::FromText(head + "r,2:01,1:01,3:02,6:03");
    ASSERT_FALSE(board.map().mapRefused()) << board.map().lastMapError();
    NumChange& our = Board::Troops(board.Fort("Our"));
    NumChange& enemy = Board::Troops(board.Fort("Enemy1"));
    // Forts start out full, with as many troops as their limit allows.
    EXPECT_EQ(our.nums, c.troops) << c.limit;
    EXPECT_EQ(enemy.nums, c.troops) << c.limit;
    EXPECT_EQ(Board::Troops(board.Fort("Fort")).nums, c.troops) << c.limit;
    // One second of growth from empty, in frames, to the limit at most.
    our.nums = 0;
    board.RunSeconds(1);
    // At the upper bound the growth decides, min(1001, 100000) = 1001; at the lower bound the
    // limit does, min(1, 0) = 0.
    EXPECT_EQ(our.nums, std::min(c.growth, c.troops)) << c.limit;
    // A soldier one stronger than the garrison takes it and leaves one troop.
    enemy.nums = c.troops;
    engine::GameObject& soldier = board.scene().CreateObject("Soldier", &board.Fort("Our"));
    soldier.set_tag("Our");
    // The attack exceeds the limit itself, 100001 against 100000, and with a limit of 0 a single
    // soldier beats an empty garrison; both leave 1.
    enemy.SoidCome("Our", soldier, c.troops + 1);
    EXPECT_EQ(enemy.gameObject().tag(), "Our") << c.limit;
    EXPECT_EQ(enemy.nums, 1) << c.limit;
  }
}

TEST(MapCheck, WindowsLineEndsAndEveryFaultOfAFileAreReported) {
  // A carriage return left on a line would end up in its last field, turning the final limit into
  // "1\r", which is no number.
  EXPECT_TRUE(CheckMap(LocalData::CutLines("map\r\nrise,1,0,0\r\nlimit,1,1,1\r\nr,2:01,3:02")).empty());
  // The faults sit in two different rows, so the check has to go on after the first one.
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
    // Each fault becomes a failure of its own, so one run lists everything wrong in all five maps.
    for (const MapFault& fault : CheckMap(LocalData::CutLines(*text))) ADD_FAILURE() << level << ":" << fault.line << ": " << fault.reason;
  }
}

TEST(MapCheck, MissingMapFileIsNamedAsSuch) {
  BoardOptions options;
  options.level = 7;
  Board board = Board::Prepare(ReadFixture("two_forts.csv"), options);
  // Prepare has already written a valid map for its own level; moving nowlevel on makes DelayInt
  // look for a file that is not there.
  GameData::GetInstance().nowlevel = 8;
  board.map().DelayInt();
  EXPECT_EQ(board.map().lastMapError(), "maps/map8.csv:1: no such map file");
  EXPECT_EQ(board.grounds().childCount(), 0u);
}

// Opening a pipe for reading can block until a writer appears, and reading /dev/zero never reaches
// an end, so the kind of file has to be settled before its content is read. The 3 GiB case covers
// a regular file that is too big to load.
TEST(MapCheck, AMapThatIsNoPlainFileIsNamedAsSuchAndNeverWaitedFor) {
  struct Case {
    const char* what;
    // Returns void because ASSERT_EQ leaves its function with a plain return; a failure there ends
    // only the lambda, not the test.
    std::function<void(const std::string&)> make;
    const char* error;
  };
  for (const Case& c : {Case{"pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
                        Case{"device", [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); }, "not a regular file"},
                        Case{"huge", [](const std::string& at) { WriteBytes(at, ""); std::filesystem::resize_file(at, 3ull << 30); },
                             "larger than 1 MiB"}}) {
    Board board = Board::Prepare(ReadFixture("two_forts.csv"));
    const std::string path = board.services().data.root() + "/maps/map1.csv";
    // The valid map has to go first, since mkfifo and create_symlink both fail when the path
    // already exists.
    std::filesystem::remove(path);
    c.make(path);
    // Reads the path again. No frame has run since Prepare, so the valid map has not placed a row
    // yet and the count below must stay 0.
    board.map().DelayInt();
    EXPECT_EQ(board.map().lastMapError(), std::string("maps/map1.csv:1: ") + c.error) << c.what;
    board.RunSeconds(1);
    EXPECT_EQ(board.grounds().childCount(), 0u) << c.what;
  }
}

}  // namespace
