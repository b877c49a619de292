#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "tests/command_parse.h"
#include "tests/temp_folder.h"

namespace {

ParsedCommand RunSaveInfo(std::vector<std::string> args) { return ParseCommand(AddSaveInfoCommand, std::move(args)); }

void WriteSave(const std::string& path, const std::vector<std::pair<std::string, int>>& values) {
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(path, log);
  ASSERT_NE(store, nullptr);
  for (const auto& [key, value] : values) store->Set(key, value);
}

// Points the default save into a folder of the test's own for as long as it lives.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::string& folder) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old, had_ = true;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~ScopedDataHome() { had_ ? setenv("XDG_DATA_HOME", old_.c_str(), 1) : unsetenv("XDG_DATA_HOME"); }

 private:
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(SaveInfo, PrintsEveryKeySortedByKey) {
  TempFolder folder;
  const std::string save = folder / "progress.db";
  WriteSave(save, {{"levelInfo", 12}, {"Coin", 300}, {"subjectunlock1", 1}, {"ArtSkil", -4}, {"Coin", 350}});

  const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "ArtSkil=-4\nCoin=350\nlevelInfo=12\nsubjectunlock1=1\n");
}

TEST(SaveInfo, MissingSavePrintsNothingAndCreatesNothing) {
  TempFolder folder;
  const std::string save = folder / "nowhere/progress.db";

  const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

TEST(SaveInfo, ReadsTheDefaultSaveUnderTheDataHome) {
  TempFolder folder;
  ScopedDataHome home(folder.path());
  EXPECT_EQ(RunSaveInfo({"save-info"}).out, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "xueba"));

  WriteSave(folder / "xueba/progress.db", {{"maxlevel", 70}});
  EXPECT_EQ(RunSaveInfo({"save-info"}).out, "maxlevel=70\n");
}
