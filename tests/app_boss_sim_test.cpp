// xueba sim --mode boss --boss B: a boss fight begun through the boss screen, its damage,
// its total and the day's attempts, on a save or in memory.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/commands.h"
#include "tests/command_parse.h"
#include "tests/temp_folder.h"

namespace {

// Puts the boss mode in front of the arguments, so a test passes only what differs, and runs them
// through the real option parser.
ParsedCommand Sim(std::vector<std::string> args) {
  args.insert(args.begin(), {"sim", "--mode", "boss"});
  return ParseCommand(AddSimCommand, args);
}

// The figures of the last two lines: the battle's result and the boss's.
struct BossOutcome {
  std::string result;
  double seconds = 0;
  int boss = 0, damage = 0, total = 0, attempts = 0;
};

BossOutcome Read(const std::string& out) {
  // The boss's line must follow the result line directly and end the output, so anything printed
  // after it makes the match fail.
  static const std::regex line(
      "result=(\\w+) level=\\d+ battle_seconds=([0-9.]+) frames=\\d+\nboss=(\\d+) damage=(\\d+) total=(\\d+) "
      "attempts_left=(\\d+)\n$");
  std::smatch m;
  // Output that does not match gives an empty result and zeros. Tests that expect zero damage or
  // no attempts left therefore check the result word too, which an empty outcome cannot satisfy.
  if (!std::regex_search(out, m, line)) return {};
  return {m[1], std::stod(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
}

TEST(BossSim, EachBossIsFoughtPastItsLastStageAndTheDamageIsBooked) {
  struct Case {
    std::vector<std::string> args;
    int boss;
  };
  // The first fight leaves the line-up to the command, the second names three subjects for boss 2.
  // The fixed seed is there so that a failure can be played again.
  for (const Case& c : {Case{{"--boss", "1", "--seed", "1"}, 1}, Case{{"--boss", "2", "--lineup", "2,4,5", "--seed", "1"}, 2}}) {
    const ParsedCommand run = Sim(c.args);
    ASSERT_EQ(run.code, 0) << run.message;
    const BossOutcome fight = Read(run.out);
    EXPECT_EQ(fight.result, "defeat") << run.out;
    EXPECT_GT(fight.seconds, 240) << run.out;
    EXPECT_LT(fight.seconds, 900) << run.out;
    EXPECT_EQ(fight.boss, c.boss);
    EXPECT_GT(fight.damage, 0) << run.out;
    // Without --save there is no earlier damage to add to, so the total is this fight's damage
    // alone. One of the day's three attempts is spent, which leaves 2.
    EXPECT_EQ(fight.total, fight.damage);
    EXPECT_EQ(fight.attempts, 2);
  }
}

TEST(BossSim, ThreeFightsADayOnASaveAndTheNextDayThreeMore) {
  TempFolder folder;
  const std::string save = folder.path() + "/save.db";
  // Fights cut short: a timeout books no damage.
  const std::vector<std::string> fight = {"--boss", "2", "--max-seconds", "5", "--save", save, "--date"};
  // Each pass is a command of its own, so the count must come back from the save: 3 - 1 = 2, then
  // 1, then 0. The option list ends with --date, and the day pushed next becomes its value.
  for (int left : {2, 1, 0}) {
    std::vector<std::string> args = fight;
    args.push_back("2026-03-05");
    const ParsedCommand run = Sim(args);
    ASSERT_EQ(run.code, 0) << run.message;
    const BossOutcome outcome = Read(run.out);
    EXPECT_EQ(outcome.result, "timeout");
    EXPECT_EQ(outcome.damage, 0);
    EXPECT_EQ(outcome.total, 0);
    EXPECT_EQ(outcome.attempts, left);
  }
  std::vector<std::string> fourth = fight;
  fourth.push_back("2026-03-05");
  const ParsedCommand refused = Sim(fourth);
  // A fight refused for want of attempts ends with 1, while a choice that cannot be valid ends
  // with 2, as the next test shows.
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.message, "no attempts left today for boss 2");
  EXPECT_EQ(refused.out, "");
  // On the same save a new day starts again from three attempts, and this fight takes one, leaving
  // 2 rather than the 0 of the day before.
  std::vector<std::string> nextDay = fight;
  nextDay.push_back("2026-03-06");
  const ParsedCommand again = Sim(nextDay);
  ASSERT_EQ(again.code, 0) << again.message;
  EXPECT_EQ(Read(again.out).attempts, 2);
}

TEST(BossSim, BadChoicesAreRefusedBeforeAnythingIsPlayed) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {{"--boss", "1", "--lineup", "3"}, "--lineup 3: subject 3 is not offered for a line-up"},
           {{"--boss", "1", "--lineup", "2,18"}, "--lineup 2,18: subject 18 is not offered for a line-up"},
           {{"--boss", "1", "--lineup", "2,4,5"}, "--lineup 2,4,5: boss 1 has 2 places in its line-up, not 3"},
           {{"--boss", "2", "--lineup", "2,,4"}, "--lineup must be subject ids separated by commas: 2,,4"},
           {{"--boss", "1", "--date", "2026-02-30"}, "--date must be a day of the calendar written YYYY-MM-DD: 2026-02-30"},
           {{"--boss", "1", "--date", "5.3.2026"}, "--date must be a day of the calendar written YYYY-MM-DD: 5.3.2026"},
           {{"--boss", "1", "--date", "2026-13-01"}, "--date must be a day of the calendar written YYYY-MM-DD: 2026-13-01"},
           {{"--lineup", "2"}, "--lineup and --date belong to a boss fight (--mode boss --boss B)"},
       }) {
    const ParsedCommand run = Sim(c.args);
    // The last argument labels the case, as it is the value that differs between most of them.
    EXPECT_EQ(run.code, 2) << c.args.back();
    if (!c.message.empty()) {
      EXPECT_EQ(run.message, c.message) << c.args.back();
    }
    EXPECT_EQ(run.out, "") << c.args.back();
  }
  // The program ends a parse error with 2 as well.
  for (const char* boss : {"3", "0", "-1", "x"}) EXPECT_EQ(Sim({"--boss", boss}).error, "ValidationError") << boss;
  // Calls ParseCommand directly because Sim would add the very --mode boss whose absence is
  // tested.
  const ParsedCommand campaign = ParseCommand(AddSimCommand, {"sim", "--boss", "1"});
  EXPECT_EQ(campaign.code, 2);
  EXPECT_EQ(campaign.message, "--boss needs --mode boss");
}

TEST(BossSim, ALeapDayIsADay) {
  // 2028 divides by 4, so its February has 29 days, whereas 2026-02-30 is refused above. One
  // second of battle is enough, since a timeout spends an attempt as well.
  const ParsedCommand run = Sim({"--boss", "1", "--date", "2028-02-29", "--max-seconds", "1"});
  EXPECT_EQ(run.code, 0) << run.message;
  EXPECT_EQ(Read(run.out).attempts, 2);
}

}  // namespace
