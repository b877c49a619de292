#include "engine/analytics_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/settings_file.h"
#include "temp_folder.h"

TEST(FileAnalytics, EachEventIsOneJsonLineAndTheKeyIsNeverWritten) {
  TempFolder folder;
  const std::string path = folder / "state/xueba/analytics.jsonl";
  engine::FileAnalytics analytics(path);
  analytics.Start("secretkey42", "TapTap");
  analytics.Event("3", "3001");
  analytics.Event("1", "say \"hi\"\n");
  const std::string written = ReadBytes(path);
  EXPECT_EQ(written.find("secretkey42"), std::string::npos);
  const auto firstEnd = written.find('\n');
  ASSERT_NE(firstEnd, std::string::npos);
  // The time differs on each run, so the line is checked from its start up to the time and then
  // from the id to the end.
  const std::string first = written.substr(0, firstEnd);
  EXPECT_EQ(first.rfind("{\"time\":\"", 0), 0u) << first;
  EXPECT_NE(first.find(",\"id\":\"3\",\"value\":\"3001\",\"channel\":\"TapTap\"}"), std::string::npos) << first;
  EXPECT_NE(written.find("\"value\":\"say \\\"hi\\\"\\u000a\""), std::string::npos) << written;
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
}

TEST(FileAnalytics, AnUnwritablePlaceLosesTheEventQuietly) {
  TempFolder folder;
  WriteBytes(folder / "state", "a file where a folder belongs");
  std::filesystem::create_directories(folder / "taken/analytics.jsonl");
  // Three ways to fail: a folder that cannot be created under /proc, a file where a parent folder
  // should be, and a folder where the file itself should be.
  for (const std::string& path : {std::string("/proc/xueba-no/analytics.jsonl"), folder / "state/xueba/analytics.jsonl",
                                  folder / "taken/analytics.jsonl"}) {
    engine::FileAnalytics analytics(path);
    EXPECT_NO_THROW(analytics.Event("3", "3001")) << path;
  }
  EXPECT_EQ(ReadBytes(folder / "state"), "a file where a folder belongs");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken/analytics.jsonl"));

  // The lost event is not kept for later: once the place can be written, only new events arrive.
  engine::FileAnalytics analytics(folder / "state/xueba/analytics.jsonl");
  analytics.Event("3", "3001");
  // Clears the way while the same object lives on, so the next event must try the path again and
  // create the folders.
  std::filesystem::remove(folder / "state");
  analytics.Event("1", "7");
  const std::string written = ReadBytes(folder / "state/xueba/analytics.jsonl");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
  EXPECT_NE(written.find("\"value\":\"7\""), std::string::npos) << written;
}

TEST(LogAds, PreloadRequestsGoToTheDeveloperLogOnly) {
  // Made before the ads object so that its log receives the message.
  engine::FakeServices fakes;
  engine::LogAds ads;
  ads.Preload("reward_normal_v");
  EXPECT_TRUE(fakes.log.Contains("reward_normal_v"));
}

TEST(SettingsFile, ReadsTrimmedValuesSkipsCommentsAndTheLastLineWins) {
  TempFolder folder;
  // A section heading does not separate keys: a is 1 before [x] and 2 after it, and the later line
  // wins. A key with nothing after the equals sign reads as an empty text, while an absent key or
  // file gives no value.
  WriteBytes(folder / "s.ini", "; note\n  a = 1 \r\n# a = 9\n[x]\nb=\na=2\nnoequals\n");
  EXPECT_EQ(engine::ReadSetting(folder / "s.ini", "a"), "2");
  EXPECT_EQ(engine::ReadSetting(folder / "s.ini", "b"), "");
  EXPECT_EQ(engine::ReadSetting(folder / "s.ini", "c"), std::nullopt);
  EXPECT_EQ(engine::ReadSetting(folder / "missing.ini", "a"), std::nullopt);
}
