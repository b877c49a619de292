#include "board/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands.h"
#include "board_fixture.h"
#include "command_parse.h"
#include "temp_folder.h"

namespace {

ParsedCommand RunCheckData(const std::string& root) {
  return ParseCommand(AddCheckDataCommand, {"check-data", "--data", root});
}

// A data folder with the shipped name table and the given files.
struct DataFolderFixture {
  explicit DataFolderFixture(const std::vector<std::pair<std::string, std::string>>& files) {
    std::filesystem::copy_file(std::string(XUEBA_ASSETS_DATA_DIR) + "/name.csv", folder / "name.csv");
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories(std::filesystem::path(folder / path).parent_path());
      WriteBytes(folder / path, text);
    }
  }
  TempFolder folder;
};

TEST(DataCheck, CountsTheMapsOfEveryModeAndTheQuestions) {
  const std::string map = ReadFixture("two_forts.csv");
  DataFolderFixture data({{"maps/map1.csv", map},
                          {"maps/map2.csv", map},
                          {"sub4/map2.csv", map},
                          {"bosslevel/map1.csv", map},
                          {"Scuffle/scuffle5/map3.csv", map},
                          {"question.csv", "header\nq1,a,b\nq2,a,b"},
                          {"maps/map01.csv", "not a map the game reads"},
                          {"maps/notes.txt", "free text"}});
  const ParsedCommand outcome = RunCheckData(data.folder.path());
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.out,
            "data ok: campaign_maps=2 exam_maps=1 boss_maps=1 scuffle_maps=1 subjects=17 questions=2\n");
}

TEST(DataCheck, ReportsEveryFaultWithFileAndLine) {
  DataFolderFixture data({{"maps/map2.csv", ReadFixture("two_forts.csv")},
                          {"sub4/map2.csv", "map\nrise,1,0,0\nlimit,30,20,30\nr,2:01,1:00,3:02"}});
  const ParsedCommand outcome = RunCheckData(data.folder.path());
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "sub4/map2.csv:4: fort or ground tile without a region in field 3\n"
            "maps/map1.csv:1: missing: the first campaign level\n");
}

TEST(DataCheck, MissingFolderIsAnError) {
  EXPECT_EQ(RunCheckData("/nonexistent/xueba-data").code, 1);
}

TEST(DataCheck, ShippedDataIsSound) {
  const ParsedCommand outcome = RunCheckData(XUEBA_ASSETS_DATA_DIR);
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.rfind("data ok: campaign_maps=", 0), 0u) << outcome.out;
}

}  // namespace
