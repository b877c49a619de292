// How many rewinds a battle allows is the player's setting in settings.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/live_battle_recorder.h"
#include "app/rewind_setting.h"
#include "temp_folder.h"

namespace {

// One settings file and what reading it must give: the count in force, and whether a problem is
// reported.
struct Case {
  std::optional<std::string> line;  // nothing: no settings file at all
  int perBattle;
  bool problem;
};

TEST(RewindSetting, ReadsACountOrUnlimitedAndKeepsThreeForAnythingElse) {
  // A missing file or a missing key is no problem and quietly gives 3. The highest count taken is
  // 1000; 1001 falls back to 3 with a problem, as do a negative number, trailing letters, a
  // capital U and an empty value.
  const Case cases[] = {
      {std::nullopt, 3, false},
      {"sound = 1", 3, false},
      {"rewinds_per_battle = 0", 0, false},
      {"rewinds_per_battle = 10", 10, false},
      {"rewinds_per_battle = 1000", 1000, false},
      {"rewinds_per_battle = unlimited", LiveBattleRecorder::kNoRewindLimit, false},
      {"rewinds_per_battle = 1001", 3, true},
      {"rewinds_per_battle = -1", 3, true},
      {"rewinds_per_battle = 5x", 3, true},
      {"rewinds_per_battle = Unlimited", 3, true},
      {"rewinds_per_battle =", 3, true},
  };
  for (const Case& c : cases) {
    TempFolder home;
    std::filesystem::create_directories(home / "xueba");
    if (c.line) WriteBytes(home / "xueba/settings.ini", *c.line + "\n");
    const std::string config = home.path();
    // The reader asks for environment variables through this function. Only XDG_CONFIG_HOME is
    // answered, so it finds the file in the temporary folder and the user's own settings play no
    // part.
    const RewindSetting setting = ReadRewindSetting([config](std::string_view name) -> std::optional<std::string> {
      if (name == "XDG_CONFIG_HOME") return config;
      return std::nullopt;
    });
    const std::string what = c.line.value_or("(no file)");
    EXPECT_EQ(setting.perBattle, c.perBattle) << what;
    EXPECT_EQ(!setting.problem.empty(), c.problem) << what << ": " << setting.problem;
    if (c.problem) {
      EXPECT_NE(setting.problem.find("rewinds_per_battle"), std::string::npos) << setting.problem;
    }
  }
}

}  // namespace
