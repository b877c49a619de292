// xueba sim on a save file, its analytics, its options and its trace file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "tests/command_parse.h"
#include "tests/program_run.h"
#include "tests/shipped_data_copy.h"
#include "tests/temp_folder.h"

namespace {

std::string FlowData() { return std::string(XUEBA_FIXTURES_DIR) + "/flow"; }

// The flow fixture's quick map 2 in place of the shipped one.
void PutQuickLevelTwo(ShippedDataCopy& data) { data.Write("maps/map2.csv", ReadBytes(FlowData() + "/maps/map2.csv")); }

// The store is a temporary that closes before this returns, so the save is free again for the next
// run. The program must have ended first, because a save has one owner at a time.
int Stored(const std::string& save, const char* key) {
  engine::RecordingLog log;
  return engine::SqliteKvStore::Open(save, log)->Get(key);
}

// The store closes on return, so that xueba can take the save.
void Seed(const std::string& save, std::initializer_list<std::pair<const char*, int>> values) {
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(save, log);
  for (auto [key, value] : values) store->Set(key, value);
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(SimOnASave, RefusesALevelTheSaveHasNotOpenedAndLeavesTheSaveAsItWas) {
  struct Case {
    int level;
    std::string message;
  };
  // A new save is open up to level 10, so all three levels are refused for the save's sake; level
  // 1000 gets the same message as 25.
  for (const Case& c : {Case{60, "xueba: level 60 is not open in this save (open up to 10)\n"},
                        Case{25, "xueba: level 25 is not open in this save (open up to 10)\n"},
                        Case{1000, "xueba: level 1000 is not open in this save (open up to 10)\n"}}) {
    TempFolder folder;
    const std::string save = folder / "new.db";
    const ProgramRun run = RunXueba("--no-analytics sim --level " + std::to_string(c.level) + " --scripted --save " + save);
    EXPECT_EQ(run.code, 2) << run.out;
    EXPECT_EQ(run.out, c.message);
    EXPECT_EQ(Stored(save, "levelInfo"), 0) << c.level;
  }
  // The counterpart on a fresh save: winning level 1 moves levelInfo to 2, which shows that the 0
  // after a refusal is no accident of how it is read.
  TempFolder folder;
  const std::string save = folder / "new.db";
  const ProgramRun won = RunXueba("--no-analytics sim --level 1 --save " + save);
  EXPECT_EQ(won.code, 0) << won.out;
  EXPECT_NE(won.out.find("result=victory level=1 "), std::string::npos) << won.out;
  EXPECT_EQ(Stored(save, "levelInfo"), 2);
}

TEST(SimOnASave, PlaysALevelTheSaveHasReachedAtItsOwnNumber) {
  TempFolder folder;
  const std::string save = folder / "x.db";
  Seed(save, {{"levelInfo", 40}});
  const ProgramRun run = RunXueba("--no-analytics sim --level 40 --max-seconds 1 --save " + save);
  EXPECT_EQ(run.code, 0) << run.out;
  // The result must name level 40, the level asked for. The battle is cut off after a second, and
  // a timeout is no failure.
  EXPECT_NE(run.out.find("result=timeout level=40 "), std::string::npos) << run.out;
}

TEST(SimOnASave, TheBattleRecordsItsAnalyticsEventsAsTheFunnelMoves) {
  // Funnel step 5: choosing the map moves it to 6, the victory to 7; each move is an event,
  // and so is the level won.
  TempFolder folder;
  const std::string save = folder / "x.db";
  // This goes in front of the command in the shell, so the variable holds for that one run; the
  // space at the end separates the two.
  const std::string environment = "XDG_STATE_HOME=" + folder.path() + "/state ";
  const std::string events = folder / "state/xueba/analytics.jsonl";
  Seed(save, {{"newpeoplepoint", 5}, {"editionpoint", 4}});
  const std::string command = std::string(XUEBA_BINARY_DIR) + "/xueba sim --level 1 --save " + save + " 2>&1";
  // The command already ends in 2>&1, and stdout is redirected after that, so error messages still
  // reach the test's output while normal output is dropped.
  ASSERT_EQ(std::system((environment + command + " >/dev/null").c_str()), 0);
  EXPECT_EQ(Stored(save, "newpeoplepoint"), 7);
  const std::string recorded = ReadBytes(events);
  // Each event is a line of its own, so three newlines mean three events: steps 6 and 7 as 3006
  // and 3007 under id 3, and level 1 under id 1.
  EXPECT_EQ(Count(recorded, "\n"), 3u) << recorded;
  EXPECT_NE(recorded.find("\"id\":\"3\",\"value\":\"3006\",\"channel\":\"TapTap\""), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\"id\":\"3\",\"value\":\"3007\",\"channel\":\"TapTap\""), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\"id\":\"1\",\"value\":\"1\",\"channel\":\"TapTap\""), std::string::npos) << recorded;

  // Told not to, it records nothing; without a save, the progress and its events are both
  // thrown away.
  std::filesystem::remove(events);
  // The file was removed just before, so its absence at the end speaks for both runs: this one
  // with analytics turned off, and the next with analytics on but no save.
  ASSERT_EQ(std::system((environment + std::string(XUEBA_BINARY_DIR) + "/xueba --no-analytics sim --level 1 --save " +
                         save + " >/dev/null 2>&1").c_str()), 0);
  ASSERT_EQ(std::system((environment + std::string(XUEBA_BINARY_DIR) + "/xueba sim --level 1 >/dev/null 2>&1").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(events));
}

TEST(Sim, ALevelWithoutAMapIsRefusedWithItsReason) {
  // A folder whose map 1002 exists: the campaign still ends at level 1001.
  ShippedDataCopy folder;
  folder.Write("maps/map1002.csv", ReadBytes(FlowData() + "/maps/map2.csv"));
  struct Case {
    std::string args, reason;
  };
  // A missing map is reported before the campaign's end is looked at: 1002 with the shipped data
  // names the map file, and only the folder that has map 1002 gets the message about level 1001.
  // Level 71 lies inside the campaign and is refused because it has no map.
  for (const Case& c : {Case{"sim --level 1002", "xueba: map refused: maps/map1002.csv: no such map file\n"},
                        Case{"sim --level 100000", "xueba: map refused: maps/map100000.csv: no such map file\n"},
                        Case{"sim --level 71", "xueba: map refused: maps/map71.csv: no such map file\n"},
                        Case{"screenshot --out " + (folder / "x.png") + " --level 1002",
                             "xueba: map refused: maps/map1002.csv: no such map file\n"},
                        Case{"sim --level 1002 --data " + folder.path(), "xueba: level 1002 is past the last campaign level (1001)\n"}}) {
    const ProgramRun run = RunXueba(c.args);
    EXPECT_EQ(run.code, 2) << c.args;
    EXPECT_EQ(run.out, c.reason) << c.args;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

TEST(Sim, AnExamNeedsOneOfTheExamSubjectsAndOneOfItsTenLevels) {
  const std::string subjects = "xueba: --mode exam needs --subject, one of 8 9 17 1 5 14 2 10 13 6 16 4 11 7 12\n";
  const std::string levels = "xueba: --mode exam needs --level, 1 to 10\n";
  struct Case {
    std::string args, reason;
  };
  // An absent subject and one that is not on the list, such as 3 or 15, get the same message, and
  // so do an absent level and level 11.
  for (const Case& c : {Case{"sim --mode exam --level 1", subjects}, Case{"sim --mode exam --level 1 --subject 3", subjects},
                        Case{"sim --mode exam --level 1 --subject 15", subjects},
                        Case{"sim --mode exam --subject 8", levels}, Case{"sim --mode exam --subject 8 --level 11", levels},
                        Case{"screenshot --out /tmp/x.png --mode exam --subject 3 --level 1", subjects}}) {
    const ProgramRun run = RunXueba(c.args);
    EXPECT_EQ(run.code, 2) << c.args;
    EXPECT_EQ(run.out, c.reason) << c.args;
  }
  // Subject 4 is on the list, so this run shows that a valid pair does play.
  const ProgramRun played = RunXueba("sim --mode exam --subject 4 --level 1");
  EXPECT_EQ(played.code, 0) << played.out;
  EXPECT_NE(played.out.find("result=victory level=1 "), std::string::npos) << played.out;
}

TEST(Sim, SecondsMustBeFiniteAndInRange) {
  struct Case {
    void (*add)(CLI::App&);
    std::vector<std::string> args;
  };
  std::vector<Case> cases;
  // NaN compares false with both ends of a range, so a check for "too small or too large" alone
  // would let it through. 86401 is one past the largest value accepted, which is played below.
  for (const char* bad : {"nan", "-nan", "inf", "1e308", "-1", "0", "86401"}) {
    cases.push_back({AddSimCommand, {"sim", "--max-seconds", bad}});
    cases.push_back({AddBalanceCommand, {"balance", "--levels", "1", "--max-seconds", bad}});
  }
  // --at has a range of its own, in which 3601 is too much; 0 is not among its refused values.
  for (const char* bad : {"nan", "inf", "-1", "3601"}) cases.push_back({AddScreenshotCommand, {"screenshot", "--out", "/tmp/x.png", "--at", bad}});
  for (const Case& c : cases) {
    const ParsedCommand parsed = ParseCommand(c.add, c.args);
    // The error is the name of the parser's exception, so the value is refused while the arguments
    // are read, before any battle starts.
    EXPECT_EQ(parsed.error, "ValidationError") << c.args[0] << " " << c.args.back();
  }
  ShippedDataCopy data;
  // The quick map ends in a victory long before the limit, so the largest limit can be tried
  // without playing a day of battle.
  PutQuickLevelTwo(data);
  const ProgramRun longest = RunXueba("sim --level 2 --max-seconds 86400 --data " + data.path());
  EXPECT_EQ(longest.code, 0) << longest.out;
  EXPECT_NE(longest.out.find("result=victory level=2 "), std::string::npos) << longest.out;
}

TEST(Sim, ATraceThatCannotBeWrittenEndsWithOneAndTheReason) {
  ShippedDataCopy data;
  PutQuickLevelTwo(data);
  // /dev/full can be opened, but each write to it fails for lack of space, so the error appears
  // only once the trace is written out. That gives exit code 1, where wrong arguments give 2.
  const ProgramRun run = RunXueba("sim --level 2 --trace /dev/full --data " + data.path());
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("xueba: cannot write trace /dev/full: No space left on device"), std::string::npos) << run.out;
}
