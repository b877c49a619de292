/*
 * Follows a table from its name to its lines. TablePath turns a name, a number and the current
 * game mode into a relative path, LoadFile returns that file's raw text, CutLines cleans and
 * splits it, and InitInfo leaves the result in infoDatas. The map path depends on fields of
 * GameData and ScuffleData, so those must be set before InitInfo is called for a map.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/local_data.h"
#include "data/scuffle_data.h"
#include "fresh_state.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kTables = std::string(XUEBA_FIXTURES_DIR) + "/tables";

TEST(LocalData, TablePathsFollowTheNameAndForMapsTheGameMode) {
  struct Case {
    int gamemode, mainsubnum, scufflenum;
    const char* name;
    int num;
    const char* expected;
  };
  // Modes 1 and 2 share one folder, mode 3 adds mainsubnum and mode 5 adds scufflenum; modes
  // outside 1-5 give no map path. Other names ignore both mode and number, and must match exactly,
  // including case.
  for (auto c : {Case{1, 0, 0, "map", 3, "maps/map3.csv"},
                 {2, 0, 0, "map", 12, "maps/map12.csv"},
                 {3, 4, 0, "map", 3, "sub4/map3.csv"},
                 {4, 0, 0, "map", 2, "bosslevel/map2.csv"},
                 {5, 0, 5, "map", 2, "Scuffle/scuffle5/map2.csv"},
                 {0, 0, 0, "map", 1, ""},
                 {6, 0, 0, "map", 1, ""},
                 {1, 0, 0, "name", 1, "name.csv"},
                 {3, 4, 0, "question", 1, "question.csv"},
                 {1, 0, 0, "knowledgeunlock", 1, "knowledgeunlock.csv"},
                 {1, 0, 0, "equipattr", 1, "equipattr.csv"},
                 {1, 0, 0, "Name", 1, ""},
                 {1, 0, 0, "names", 1, ""},
                 {1, 0, 0, "", 1, ""}}) {
    FreshState fresh;
    GameData::GetInstance().gamemode = c.gamemode;
    GameData::GetInstance().mainsubnum = c.mainsubnum;
    ScuffleData::GetInstance().scufflenum = c.scufflenum;
    EXPECT_EQ(LocalData::TablePath(c.name, c.num), c.expected) << c.name << " mode " << c.gamemode;
  }
}

TEST(LocalData, CuttingDropsCarriageReturnsAndQuotesAndKeepsEmptyLines) {
  struct Case {
    const char* text;
    Lines expected;
  };
  // Quotes are dropped, not interpreted, so a comma inside quotes would still separate fields. A
  // text that ends in a newline yields one more, empty line, an empty text yields one empty line,
  // and a leading UTF-8 byte order mark is removed.
  for (const auto& c : {Case{"a\nb", {"a", "b"}},
                        {"a\nb\n", {"a", "b", ""}},
                        {"a\r\nb\r\n", {"a", "b", ""}},
                        {"a\n\n\nb", {"a", "", "", "b"}},
                        {"a,\"b\",c", {"a,b,c"}},
                        {"\"\"", {""}},
                        {"", {""}},
                        {"\r\n", {"", ""}},
                        {"x\ry", {"xy"}},
                        {"\xEF\xBB\xBFh,1\nx", {"h,1", "x"}}})
    EXPECT_EQ(LocalData::CutLines(c.text), c.expected) << c.text;
}

TEST(LocalData, WindowsLineEndsGiveTheSameLines) {
  EXPECT_EQ(LocalData::CutLines("h\r\n1,a\r\n\r\n2,b\r\n"), LocalData::CutLines("h\n1,a\n\n2,b\n"));
}

TEST(LocalData, ReadsTheTableOfTheNameOrTheModesMapFromTheDataFolder) {
  FreshState fresh(kTables);
  LocalData& loader = LocalData::GetInstance();
  // The list can be dereferenced before the first read; it is then empty, unlike the single empty
  // line that a failed read leaves.
  EXPECT_TRUE(loader.infoDatas->empty());
  loader.InitInfo("question", 1);
  EXPECT_EQ(*loader.infoDatas, (Lines{"id,text", "1,一加一,2", "", "2,末行", ""}));
  GameData::GetInstance().gamemode = 3;
  GameData::GetInstance().mainsubnum = 4;
  loader.InitInfo("map", 3);
  EXPECT_EQ(*loader.infoDatas, (Lines{"exam map of subject 4, level 3"}));
}

TEST(LocalData, AnUnreadableTableBecomesOneEmptyLine) {
  FreshState fresh(kTables);
  LocalData& loader = LocalData::GetInstance();
  loader.InitInfo("equipattr", 1);  // not in the folder
  EXPECT_EQ(*loader.infoDatas, Lines{""});
  GameData::GetInstance().gamemode = 9;
  loader.InitInfo("map", 1);
  EXPECT_EQ(*loader.infoDatas, Lines{""});
  // This path would lead back to a table that exists in the folder, so it is the climb through the
  // parent that is refused.
  EXPECT_EQ(loader.LoadFile("../tables/name.csv"), "");
  EXPECT_EQ(loader.LoadFile("/etc/hostname"), "");
}

TEST(LocalData, LoadFileGivesTheWholeTextUncleaned) {
  FreshState fresh(kTables);
  EXPECT_EQ(LocalData::GetInstance().LoadFile("question.csv"), "id,text\r\n1,\"一加一\",2\r\n\r\n2,末行\r\n");
}

TEST(LocalData, AnEarlierReadKeepsItsLinesWhenALaterOneReplacesThem) {
  FreshState fresh(kTables);
  LocalData& loader = LocalData::GetInstance();
  loader.InitInfo("question", 1);
  // Copies the handle, not the lines. InitInfo must therefore build a new list each time;
  // refilling the old one would change the lines under a reader that still holds it.
  const TableLines first = loader.infoDatas;
  loader.InitInfo("name", 1);
  EXPECT_NE(loader.infoDatas, first);
  EXPECT_EQ(first->front(), "id,text");
  EXPECT_EQ(first->size(), 5u);
  EXPECT_EQ(loader.infoDatas->front(), "序号,类型,名称,编号");
}

}  // namespace
