/*
 * Drives the check-data command over throwaway copies of the shipped data folder and compares its
 * exit code and printed text. A test writes a few files over a copy or removes some, runs the
 * command, and reads the outcome. Since the rest of the copy is sound, an exact comparison of the
 * output shows both that the planted fault is reported and that nothing else is. Faults give code
 * 1 and file:line messages without a summary, while sound data gives code 0 and a "data ok:" line
 * of counts.
 */
#include "board/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "board_fixture.h"
#include "command_parse.h"
#include "shipped_data_copy.h"

namespace {

// Goes through the real command-line parsing, so the option name is tested along with the check;
// the outcome holds the exit code and the printed text.
ParsedCommand RunCheckData(const std::string& root) {
  return ParseCommand(AddCheckDataCommand, {"check-data", "--data", root});
}

// The shipped data folder with the given files written over it.
struct DataFolderFixture {
  // The copy is already complete when this body runs, so a path that exists is replaced and a new
  // one is added.
  explicit DataFolderFixture(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [path, text] : files) folder.Write(path, text);
  }
  // Open to the tests, which also remove files from it or take its path after construction.
  ShippedDataCopy folder;
};

// Maps written over shipped ones leave the totals unchanged, while the new question table replaces
// the old one, hence questions=2. The name map01.csv and the text file hold no valid map, yet
// raise no fault and are not counted.
TEST(DataCheck, CountsTheMapsOfEveryModeAndTheQuestions) {
  const std::string map = ReadFixture("two_forts.csv");
  DataFolderFixture data({{"maps/map1.csv", map},
                          {"maps/map2.csv", map},
                          {"sub4/map2.csv", map},
                          {"bosslevel/map1.csv", ReadFixture("boss/corner.csv")},
                          {"Scuffle/scuffle5/map3.csv", map},
                          {"question.csv", "id,question,answer,a1,a2,a3,a4\n1,一加一？,2,1,2,3,4\n2,二加二？,4,1,2,3,4"},
                          {"maps/map01.csv", "not a map the game reads"},
                          {"maps/notes.txt", "free text"}});
  const ParsedCommand outcome = RunCheckData(data.folder.path());
  EXPECT_EQ(outcome.code, 0);
  // These totals follow the shipped folder: adding or removing a map, knowledge row or equipment
  // level there changes this line.
  EXPECT_EQ(outcome.out,
            "data ok: campaign_maps=73 exam_maps=150 boss_maps=2 scuffle_maps=50 subjects=17 questions=2 knowledge_rows=225 equip_levels=40\n");  // the shipped maps, some written over
}

TEST(DataCheck, TheShippedDataHasBothBossMaps) {
  ShippedDataCopy data;
  const ParsedCommand outcome = RunCheckData(data.path());
  EXPECT_EQ(outcome.code, 0);
  EXPECT_NE(outcome.out.find(" boss_maps=2 "), std::string::npos) << outcome.out;
}

TEST(DataCheck, ABossMapHasOneBossInRegionTwelveAndAFortForEveryPlaceOfTheLineUp) {
  struct Case {
    const char* what;
    std::string path, map, report;
  };
  const std::string head = "map,a,b,c,d\nrise,1,0,1\nlimit,30,20,30\n";
  for (const Case& c : std::vector<Case>{
           {"two bosses", "bosslevel/map1.csv", head + "r0,0,1:12,3:12,0\nr1,2:01,0,2:02,3:13\n",
            "bosslevel/map1.csv:5: a second main fort of camp Enemy1: a boss map has one boss\n"
            "bosslevel/map1.csv:5: the boss fort (type 3) stands in region 13, not in the boss's region 12\n"},
           {"the boss in region 11", "bosslevel/map2.csv", head + "r0,0,3:11,0,0\nr1,2:01,2:02,2:03,0\n",
            "bosslevel/map2.csv:4: the boss fort (type 3) stands in region 11, not in the boss's region 12\n"},
           {"no boss", "bosslevel/map1.csv", head + "r0,0,6:12,0,0\nr1,2:01,0,2:02,0\n",
            "bosslevel/map1.csv:1: no enemy fort\n"
            "bosslevel/map1.csv: no main fort of camp Enemy1 (type 3): a boss map needs its boss\n"},
           {"boss 2 with two player regions", "bosslevel/map2.csv", head + "r0,0,3:12,0,0\nr1,2:01,0,2:02,0\n",
            "bosslevel/map2.csv: no main fort of the player (type 2) in region 03: the line-up of boss 2 has 3 places\n"},
       }) {
    DataFolderFixture data({{c.path, c.map}});
    const ParsedCommand outcome = RunCheckData(data.folder.path());
    EXPECT_EQ(outcome.code, 1) << c.what;
    EXPECT_EQ(outcome.out, c.report) << c.what;
  }
}

TEST(DataCheck, ExamMapsAreTheTenLevelsOfTheExamSubjectsWithThePlayerInRegionOne) {
  const std::string map = ReadFixture("two_forts.csv");
  // Swaps the camps of the two main forts, so the map keeps both but the player no longer holds
  // region 01. The fixture must contain 2:01 and 3:02, or replace throws on the failed find.
  std::string enemyInRegionOne = map;
  enemyInRegionOne.replace(enemyInRegionOne.find("2:01"), 4, "3:01");
  enemyInRegionOne.replace(enemyInRegionOne.find("3:02"), 4, "2:02");
  struct Case {
    std::string path, text, out;
  };
  for (const Case& c : {Case{"sub3/map1.csv", map, "sub3/map1.csv:1: subject 3 has no exam\n"},
                        Case{"sub15/map2.csv", map, "sub15/map2.csv:1: subject 15 has no exam\n"},
                        Case{"sub18/map1.csv", map, "sub18/map1.csv:1: subject 18 has no exam\n"},
                        Case{"sub8/map11.csv", map, "sub8/map11.csv:1: level 11 is past the exam's last, 10\n"},
                        Case{"sub8/map4.csv", enemyInRegionOne, "sub8/map4.csv: no main fort of camp Our in region 01\n"}}) {
    DataFolderFixture data({{c.path, c.text}});
    const ParsedCommand outcome = RunCheckData(data.folder.path());
    EXPECT_EQ(outcome.code, 1) << c.path;
    EXPECT_EQ(outcome.out, c.out) << c.path;
  }
  // Only the sound exam maps count.
  DataFolderFixture extra({{"sub3/map1.csv", map}});
  // Calls the check directly because a run with faults prints no counts; the result still carries
  // them.
  EXPECT_EQ(CheckData(engine::DataFolder(extra.folder.path())).exam_maps, 150);
  // A sound exam map over a shipped one is counted once.
  DataFolderFixture sound({{"sub12/map10.csv", map}});
  EXPECT_NE(RunCheckData(sound.folder.path()).out.find(" exam_maps=150 "), std::string::npos);
  ShippedDataCopy fewer;
  fewer.Remove("sub12/map10.csv");
  EXPECT_NE(RunCheckData(fewer.path()).out.find(" exam_maps=149 "), std::string::npos);
}

TEST(DataCheck, ReportsEveryFaultWithFileAndLine) {
  // The bad row splits into r, 2:01, 1:00 and 3:02, so the region 00 tile is field 3. The expected
  // text also fixes the order: the exam map's fault comes before the missing campaign map.
  DataFolderFixture data({{"maps/map2.csv", ReadFixture("two_forts.csv")},
                          {"sub4/map2.csv", "map\nrise,1,0,0\nlimit,30,20,30\nr,2:01,1:00,3:02"}});
  data.folder.Remove("maps/map1.csv");
  const ParsedCommand outcome = RunCheckData(data.folder.path());
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "sub4/map2.csv:4: fort or ground tile without a region in field 3\n"
            "maps/map1.csv: missing: the campaign needs maps 1 to 70\n");
}

TEST(DataCheck, EndlessLayersNeedEveryMapFromFiveToSixtyNine) {
  // Both ends of the range and one number inside it. The search is for a substring, as the
  // campaign needs these maps too and may add its own report.
  for (int number : {5, 42, 69}) {
    DataFolderFixture data({});
    const std::string path = "maps/map" + std::to_string(number) + ".csv";
    data.folder.Remove(path);
    const ParsedCommand outcome = RunCheckData(data.folder.path());
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.out.find(path + ":1: missing: endless layers use maps 5-69\n"), std::string::npos) << outcome.out;
  }
  DataFolderFixture data({});
  data.folder.Remove("maps/map70.csv");  // the campaign's, not the endless layers'
  EXPECT_EQ(RunCheckData(data.folder.path()).out.find("endless"), std::string::npos);
}

TEST(DataCheck, DifficultyTableMayBeMissingButAPresentOneMustBeSound) {
  ShippedDataCopy bad;
  bad.Write("difficulty.csv", "level,marks\n1,2\n2,9\n");
  const ParsedCommand refused = RunCheckData(bad.path());
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.out, "difficulty.csv:3: marks must be 1 to 5\n");
  ShippedDataCopy none;
  none.Remove("difficulty.csv");
  EXPECT_EQ(RunCheckData(none.path()).code, 0);
}

TEST(DataCheck, EveryBadQuestionLineIsNamedWithItsLine) {
  ShippedDataCopy data;
  data.Write("question.csv",
             "id,question,answer,a1,a2,a3,a4\n"
             "1,一加一？,2,1,2,3,4\n"
             "2,短行？,1,1,2\n"
             "3,几？,9,1,2,3,4\n"
             "4,,1,1,2,3,4\n"
             "5,同？,1,甲,乙,甲,丁\n"
             "6,二加二？,4,1,2,3,4\n");
  const ParsedCommand outcome = RunCheckData(data.path());
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "question.csv:3: 5 fields, 7 needed\n"
            "question.csv:4: answer \"9\" is not 1-4\n"
            "question.csv:5: field 2 is empty\n"
            "question.csv:6: two answers are the same\n"
            "question.csv:8: empty line\n");
}

TEST(DataCheck, AMissingQuestionTableIsNamed) {
  ShippedDataCopy data;
  data.Remove("question.csv");
  const ParsedCommand outcome = RunCheckData(data.path());
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "question.csv: missing: the quiz questions\n");
  // The game plays on without it: every quiz is skipped.
  EXPECT_EQ(DataRefusal(engine::DataFolder(data.path())), "");
}

TEST(DataCheck, MissingFolderIsAnError) {
  EXPECT_EQ(RunCheckData("/nonexistent/xueba-data").code, 1);
}

TEST(DataCheck, ShippedDataIsSound) {
  // Checks the real data folder itself, not a copy.
  const ParsedCommand outcome = RunCheckData(XUEBA_ASSETS_DATA_DIR);
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.rfind("data ok: campaign_maps=", 0), 0u) << outcome.out;
  const size_t questions = outcome.out.find("questions=");
  // Must stop the test here: npos + 10 would wrap round to 9 and the number would be read from the
  // wrong place.
  ASSERT_NE(questions, std::string::npos);
  // The offset 10 skips "questions=", and stoi stops at the space after the digits.
  EXPECT_GE(std::stoi(outcome.out.substr(questions + 10)), 200) << outcome.out;
}

}  // namespace

namespace {

TEST(DataCheck, KnowledgeTableRowsAreCheckedAndAMissingTableIsNamed) {
  ShippedDataCopy bad;
  std::ifstream in(bad.path() + "/knowledgeunlock.csv");
  std::stringstream text;
  text << in.rdbuf();
  bad.Write("knowledgeunlock.csv", text.str() + "2,16,3,5,0\n");
  const ParsedCommand refused = RunCheckData(bad.path());
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.out, "knowledgeunlock.csv:227: point 16 outside 1-15\n");
  ShippedDataCopy none;
  none.Remove("knowledgeunlock.csv");
  const ParsedCommand missing = RunCheckData(none.path());
  // A missing table is only a note: the code stays 0, the note comes first and the summary still
  // follows with zero rows.
  EXPECT_EQ(missing.code, 0);
  EXPECT_EQ(missing.out.substr(0, missing.out.find('\n')),
            "knowledgeunlock.csv: missing: every knowledge point opens only through the reward gate");
  EXPECT_NE(missing.out.find(" knowledge_rows=0 "), std::string::npos);
}

}  // namespace

namespace {

TEST(DataCheck, EquipmentTableFaultsNameTheirLineAndAMissingTableIsNamed) {
  ShippedDataCopy bad;
  std::ifstream in(bad.path() + "/equipattr.csv");
  std::stringstream text;
  text << in.rdbuf();
  std::string table = text.str();
  table.replace(table.find("\n3,25,"), 6, "\n3,19,");  // falls below level 2's 20
  bad.Write("equipattr.csv", table);
  const ParsedCommand refused = RunCheckData(bad.path());
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.out, "equipattr.csv:4: threshold 19 not above the previous 20\n");
  ShippedDataCopy none;
  none.Remove("equipattr.csv");
  const ParsedCommand missing = RunCheckData(none.path());
  EXPECT_EQ(missing.code, 0);
  EXPECT_NE(missing.out.find("equipattr.csv: missing: settlements pay no equipment\n"), std::string::npos);
  // The newline in the expected text shows that this count ends the summary line.
  EXPECT_NE(missing.out.find(" equip_levels=0\n"), std::string::npos);
}

}  // namespace
