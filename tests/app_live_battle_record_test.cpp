// Battles recorded in a scene that plays menus and battles one after another (as the
// window does): each replays headless to the same checks and result, whatever battles
// came before it in the scene; the window keeps the newest twenty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/battle_record.h"
#include "app/battle_replay.h"
#include "app/commands.h"
#include "app/replay_folder.h"
#include "tests/command_parse.h"
#include "tests/temp_folder.h"

namespace {

const std::string kData = XUEBA_ASSETS_DATA_DIR;

// A record that cannot be read comes back with `record` empty and the reason in `error`, so
// callers check `record` before using it.
ReadRecord ReadFile(const std::string& path) {
  std::ifstream in(path);
  return ReadBattleRecord(in);
}

// Sorted because a directory is listed in no fixed order. Replay names start with their date and
// time, so for those the sorted order is also oldest first.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LiveBattleRecord, EveryBattleOfACampaignReplaysWhateverCameBeforeIt) {
  TempFolder folder;
  // Level 1 opens with its explanation over the battle (after a board that stood behind the
  // start screen); later battles follow the result panel's buttons.
  const ParsedCommand sim = ParseCommand(
      AddSimCommand, {"sim", "--campaign", "8", "--data", kData, "--record-dir", folder.path()});
  ASSERT_EQ(sim.code, 0) << sim.message;
  const std::vector<std::string> files = FilesIn(folder.path());
  ASSERT_EQ(files.size(), 8u);
  for (const std::string& name : files) {
    const ReadRecord read = ReadFile(folder.path() + "/" + name);
    ASSERT_TRUE(read.record) << name << ": " << read.error;
    // The random state is optional in the header. A battle that follows others in the scene starts
    // from whatever state they left, so its replay needs that state and not just a seed.
    ASSERT_TRUE(read.record->header.random) << name << " is recorded from its first running frame";
    // The replay gets this one record and the data folder, nothing of the battles before it, so
    // the record has to be complete in itself.
    const ReplayOutcome outcome = ReplayBattle(*read.record, kData);
    EXPECT_EQ(outcome.verdict, ReplayOutcome::Verdict::Same) << name << ": " << outcome.message;
    EXPECT_EQ(outcome.resultLine, read.record->resultLine) << name;
  }
}

TEST(LiveBattleRecord, ALiveRecordWithAnotherStartOrAnotherClockDiffers) {
  TempFolder folder;
  // Two battles are played so that the second, used below, starts after another one in the same
  // scene.
  ASSERT_EQ(ParseCommand(AddSimCommand, {"sim", "--campaign", "2", "--data", kData, "--record-dir", folder.path()}).code, 0);
  const ReadRecord read = ReadFile(folder.path() + "/battle-2.xrp");
  ASSERT_TRUE(read.record) << read.error;
  // Each change is made on its own copy, so a difference can come from that change alone. Here one
  // bit of the first random word is flipped.
  BattleRecord otherStart = *read.record;
  (*otherStart.header.random)[0] ^= 1;
  EXPECT_EQ(ReplayBattle(otherStart, kData).verdict, ReplayOutcome::Verdict::Differs);
  BattleRecord otherClock = *read.record;
  otherClock.header.aiClock = 0;  // the opponents' first decision comes later
  EXPECT_EQ(ReplayBattle(otherClock, kData).verdict, ReplayOutcome::Verdict::Differs);
}

TEST(LiveBattleRecord, ItsStartComesBackAsWrittenAndBadStartsAreRefused) {
  BattleRecord record;
  record.result = "victory";
  record.resultLine = "result=victory";
  // The four words cover the edges of the written form: 1 needs padding, the second has all its
  // bits set, the third starts with a zero digit, and 42 must appear as 2a.
  record.header.random = engine::Random::State{1, 0xffffffffffffffffull, 0x0123456789abcdefull, 42};
  record.header.aiClock = 2.3833317756652832f;
  record.header.scene = 4;
  std::ostringstream out;
  record.Write(out);
  std::istringstream in(out.str());
  const ReadRecord read = ReadBattleRecord(in);
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(read.record->header.random, record.header.random);
  // Compared exactly, so the text has to hold the clock without any rounding.
  EXPECT_EQ(read.record->header.aiClock, record.header.aiClock);
  EXPECT_EQ(read.record->header.scene, 4);
  const std::string text = out.str();
  // Each word is written as 16 hex digits and the four are joined by dashes, 4 * 16 + 3 = 67
  // characters in all.
  const std::string random = "\"random\":\"0000000000000001-ffffffffffffffff-0123456789abcdef-000000000000002a\"";
  ASSERT_NE(text.find(random), std::string::npos) << text;
  struct Case {
    std::string from, to;
    const char* reason;
  };
  // In order: words without padding, 63 digits without dashes, a well-formed state of zeros with a
  // reason of its own, a letter that is not hex, a negative clock, and a scene one past the
  // highest.
  for (const Case& c : {Case{random, "\"random\":\"1-2-3-4\"", "\"random\" must be"},
                        Case{random, "\"random\":\"" + std::string(63, '0') + "\"", "\"random\" must be"},
                        Case{random, "\"random\":\"0000000000000000-0000000000000000-0000000000000000-0000000000000000\"",
                             "not all zero"},
                        Case{random, "\"random\":\"000000000000000g-0000000000000000-0000000000000000-0000000000000001\"",
                             "\"random\" must be"},
                        Case{"\"ai_clock\":\"", "\"ai_clock\":\"-", "\"ai_clock\" must be"},
                        Case{"\"scene\":4", "\"scene\":6", "\"scene\" 6 is outside 1 to 5"}}) {
    std::string bad = text;
    // Only this spot of a valid text changes, so the reason given must come from it. If `from`
    // were not found, replace would throw.
    bad.replace(bad.find(c.from), c.from.size(), c.to);
    std::istringstream badIn(bad);
    const ReadRecord refused = ReadBattleRecord(badIn);
    EXPECT_FALSE(refused.record) << c.to;
    EXPECT_NE(refused.error.find(c.reason), std::string::npos) << c.to << ": " << refused.error;
  }
}

TEST(ReplayFolder, KeepsTheNewestRecordsAndNamesThemByTheirMoment) {
  TempFolder folder;
  const std::string replays = folder.path() + "/state/replays";  // made when first needed
  BattleRecord record;
  record.result = "defeat";
  record.resultLine = "result=defeat";
  record.header.level = 7;
  const std::time_t start = 1766577600;  // some moment; two records in each second
  // i / 2 gives the seconds 0 to 11, two records in each. An empty return means the record was
  // kept without trouble; after the twentieth, each new one pushes out the oldest.
  for (int i = 0; i < 24; ++i) ASSERT_EQ(KeepReplay(record, replays, start + i / 2, 20), "");
  const std::vector<std::string> kept = FilesIn(replays);
  ASSERT_EQ(kept.size(), 20u);
  // The four oldest went: the two of the first second and the two of the second.
  std::tm local{};
  // The records 0 to 3 fell in the seconds 0 and 1, so the oldest one left is from start + 2.
  const std::time_t third = start + 2;
  // The names carry local time, so the expected stamp is made in the same time zone and the test
  // holds wherever it runs.
  localtime_r(&third, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // Records of the same second are told apart by a running number, 01 and 02, followed by the mode
  // and the level from the header.
  EXPECT_EQ(kept.front(), std::string(stamp) + "-01-m1-l7.xrp");
  EXPECT_EQ(kept[1], std::string(stamp) + "-02-m1-l7.xrp");
  EXPECT_TRUE(ReadFile(replays + "/" + kept.back()).record);
}

}  // namespace
