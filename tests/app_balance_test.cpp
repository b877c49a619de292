// The balance run: battles on parallel threads, the level rows and the summary, and the
// command on the shipped levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/balance_table.h"
#include "app/battle_pool.h"
#include "app/campaign_battle.h"
#include "app/commands.h"
#include "data/difficulty_table.h"
#include "data/local_data.h"
#include "tests/command_parse.h"
#include "tests/program_run.h"

namespace {

// A stand-in battle: its figures tell which task it played; every other one is refused.
BattleOutcome FakeBattle(const BattleTask& task) {
  // Odd seeds win and even ones are refused. Level 2 with seed 3 gives "victory", 20.75 seconds
  // and 2003 frames, and the quarter steps are exact in a double. Seed 2 gives a reason of two
  // lines, so the pool's handling of line breaks is exercised too.
  const bool refused = task.seed % 2 == 0;
  return {refused ? "refused" : "victory", task.level * 10 + static_cast<double>(task.seed) / 4,
          static_cast<uint64_t>(task.level * 1000 + task.seed),
          refused ? "no map: level " + std::to_string(task.level) + "\nseed " + std::to_string(task.seed) : ""};
}

// Tasks go level by level with the seeds inside, so the battle of a level and seed sits at (level
// - 1) * seeds + seed - 1. Tests that pick outcomes by position depend on this order.
std::vector<BattleTask> Tasks(int levels, int seeds) {
  std::vector<BattleTask> tasks;
  for (int level = 1; level <= levels; ++level)
    for (int seed = 1; seed <= seeds; ++seed) tasks.push_back({level, static_cast<uint64_t>(seed)});
  return tasks;
}

// A file that can't be opened gives an empty string and no error, which the difficulty table test
// uses to show that nothing was written. Binary mode keeps line breaks as they are on disk.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ParsedCommand RunBalance(std::vector<std::string> args) { return ParseCommand(AddBalanceCommand, std::move(args)); }

}  // namespace

TEST(BattlePool, OutcomesComeBackInTaskOrderWhateverTheNumberOfWorkers) {
  const auto tasks = Tasks(4, 3);
  // One worker plays in sequence, three share the twelve tasks, and twenty are more than there are
  // tasks.
  for (int jobs : {1, 3, 20}) {
    const auto outcomes = PlayInWorkers(tasks, jobs, FakeBattle);
    // The loop below indexes outcomes by task, so a wrong size has to end the test here.
    ASSERT_EQ(outcomes.size(), tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
      const BattleOutcome expected = FakeBattle(tasks[i]);
      EXPECT_EQ(outcomes[i].result, expected.result) << i;
      EXPECT_DOUBLE_EQ(outcomes[i].seconds, expected.seconds) << i;
      EXPECT_EQ(outcomes[i].frames, expected.frames) << i;
      // One line: a reason is reported whole, its line breaks as spaces.
      std::string refusal = expected.refusal;
      std::replace(refusal.begin(), refusal.end(), '\n', ' ');
      EXPECT_EQ(outcomes[i].refusal, refusal) << i;
    }
  }
}

TEST(BattlePool, BattlesRunAtOnceOnThreadsOfTheirOwn) {
  // Each of the first two battles waits (a bounded while) for the other to be under way.
  std::atomic<int> started{0};
  std::atomic<bool> metTheOther{false};
  // The set is filled from several threads at once and needs the lock. The flag and the counter
  // are atomic and do without it.
  std::mutex guard;
  std::set<std::thread::id> threads;
  PlayInWorkers(Tasks(2, 2), 2, [&](const BattleTask& task) {
    {
      // The inner block frees the lock before the wait below. Held any longer, it would keep the
      // other battle from reaching the counter, and the first would spin to its limit.
      std::lock_guard<std::mutex> lock(guard);
      threads.insert(std::this_thread::get_id());
    }
    // The increment hands each battle its own number, so just the first two can wait and the other
    // two pass straight through. The limit on spins ends the wait if no second battle ever starts.
    if (++started <= 2)
      for (long spin = 0; spin < 100000000 && started < 2; ++spin) std::this_thread::yield();
    if (started >= 2) metTheOther = true;
    return FakeBattle(task);
  });
  EXPECT_TRUE(metTheOther);
  // Four battles on two workers must leave exactly two ids; a pool that played them all on one
  // thread would leave one.
  EXPECT_EQ(threads.size(), 2u);
}

TEST(BattlePool, ABattleThatFailsIsReportedAndTheOthersStillCount) {
  // The only seed is 1, which FakeBattle never refuses, so levels 1 and 3 must win and whatever
  // else shows up comes from the exception.
  const auto outcomes = PlayInWorkers(Tasks(3, 1), 2, [](const BattleTask& task) {
    if (task.level == 2) throw std::runtime_error("the board fell apart");
    return FakeBattle(task);
  });
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0].result, "victory");
  // The exception thrown in a worker becomes an outcome at its task's own place instead of leaving
  // PlayInWorkers.
  EXPECT_EQ(outcomes[1].result, "crashed");
  EXPECT_EQ(outcomes[2].result, "victory");
}

TEST(BalanceTable, MedianOfOddEvenAndNoValues) {
  struct Case {
    std::vector<double> values;
    double expected;
  };
  // The values come unsorted on purpose: 4, 1, 3, 2 has 2 and 3 in the middle once sorted, hence
  // 2.5. No values at all give 0.
  for (const auto& c : {Case{{5, 1, 3}, 3}, Case{{4, 1, 3, 2}, 2.5}, Case{{7}, 7}, Case{{}, 0}})
    EXPECT_DOUBLE_EQ(Median(c.values), c.expected) << c.values.size();
}

TEST(BalanceTable, ARowCountsWinsAndNamesTheOtherEnds) {
  const LevelRow row = SummariseLevel(
      7, {{"victory", 30, 1900, ""}, {"defeat", 50, 3100, ""}, {"timeout", 900, 54100, ""}, {"defeat", 40, 2500, ""},
          {"victory", 20, 1300, ""}});
  EXPECT_EQ(row.wins, 2);
  EXPECT_EQ(row.battles, 5);
  // Sorted, the times are 20, 30, 40, 50 and 900, so the single timeout doesn't pull the figure up
  // as it would a mean.
  EXPECT_DOUBLE_EQ(row.medianSeconds, 40);
  EXPECT_DOUBLE_EQ(row.medianFrames, 2500);
  EXPECT_EQ(row.otherEnds, "2 defeat, 1 timeout");
  // The text is compared from the row's start to the end of the table, so the row must come last
  // and close with a line break.
  EXPECT_EQ(FormatTable({row}).substr(FormatTable({row}).rfind("| 7 ")), "| 7 | 2/5 | 40 | 2500 | 2 defeat, 1 timeout |\n");
}

TEST(BalanceTable, SummaryGivesTheMedianTimeOfEachChapter) {
  std::vector<LevelRow> rows;
  // Levels 1, 2 and 30 fall in chapter 1, 31 in chapter 2, 51 and 70 in chapter 3, and 95 in none.
  for (int level : {1, 2, 30, 31, 51, 70, 95}) {
    LevelRow row;
    row.level = level;
    row.battles = 2;
    row.wins = level == 30 ? 0 : 2;
    // Using the level number as its time makes the chapter medians easy to trace: 1, 2, 30 give 2,
    // and 51, 70 give 60.5.
    row.medianSeconds = level;
    rows.push_back(row);
  }
  const std::string summary = FormatSummary(rows);
  // Seven levels of two battles make 14, less the two lost at level 30. Level 95 counts in these
  // totals although no chapter line includes it.
  EXPECT_NE(summary.find("battles won: 12/14\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("levels won in every battle: 6/7\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("levels never won: 30\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("chapter 1 (3 levels): battles won 4/6, median battle s 2\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("chapter 2 (1 levels): battles won 2/2, median battle s 31\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("chapter 3 (2 levels): battles won 4/4, median battle s 60.5\n"), std::string::npos) << summary;
  EXPECT_EQ(ChapterOf(95), 0);
}

TEST(BalanceCommand, IdlePlayerLosesTheFirstLevel) {
  const BattleOutcome outcome = PlayCampaignLevel({1, 1}, {"idle", 900, XUEBA_ASSETS_DATA_DIR, {}});
  // The loss has to be a real defeat: a battle that runs out of time ends as "timeout", and a
  // refused one as "refused".
  EXPECT_EQ(outcome.result, "defeat");
  EXPECT_GT(outcome.frames, 0u);
}

TEST(BalanceCommand, TheTableIsTheSameWhateverTheNumberOfWorkers) {
  const std::vector<std::string> args = {"balance", "--levels", "1-2,4", "--seeds", "2", "--data", XUEBA_ASSETS_DATA_DIR};
  auto withJobs = [&args](const char* jobs) {
    // Each run extends its own copy, so the second doesn't inherit the first one's --jobs.
    auto all = args;
    all.insert(all.end(), {"--jobs", jobs});
    return RunBalance(all);
  };
  const ParsedCommand one = withJobs("1"), four = withJobs("4");
  EXPECT_EQ(one.code, 0);
  // The whole output is compared, so neither the order in which workers finish nor their number
  // may show in it.
  EXPECT_EQ(one.out, four.out);
  // The leading line break ties the number to the first column; without it, a 1 in another cell
  // could match. Level 3 must be absent because "1-2,4" leaves it out.
  EXPECT_NE(one.out.find("\n| 1 | "), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("\n| 2 | "), std::string::npos) << one.out;
  EXPECT_EQ(one.out.find("\n| 3 | "), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("\n| 4 | "), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("battles won: "), std::string::npos) << one.out;
}

TEST(BalanceCommand, RefusesBadLevelListsAndBots) {
  // The first element spells out its type because the type of the braced list is deduced from it;
  // the bare braces after it then convert. The last case gives no levels at all.
  for (std::vector<std::string> args : {std::vector<std::string>{"balance", "--levels", "5-3"},
                                        {"balance", "--levels", "x"},
                                        {"balance", "--levels", "0"},
                                        {"balance", "--levels", "1-2x"},
                                        {"balance", "--levels", "7x"},
                                        {"balance", "--levels", "1,"},
                                        {"balance", "--levels", ",1"},
                                        {"balance", "--levels", "1-3,x"},
                                        {"balance", "--levels", "1", "--bot", "clever"},
                                        {"balance"}}) {
    EXPECT_NE(RunBalance(args).code, 0) << args.back();
  }
}

TEST(BalanceCommand, GreedyBotWinsEachOfTheFirstTenLevelsInFourOfFiveSeeds) {
  const auto tasks = Tasks(10, 5);
  const CampaignBattleSettings settings{"greedy", 900, XUEBA_ASSETS_DATA_DIR, {}};
  const auto outcomes =
      PlayInWorkers(tasks, 4, [&settings](const BattleTask& task) { return PlayCampaignLevel(task, settings); });
  for (int level = 1; level <= 10; ++level) {
    // Five seeds per level stand next to each other, so level 3 takes outcomes 10 to 14.
    const std::vector<BattleOutcome> ofLevel(outcomes.begin() + (level - 1) * 5, outcomes.begin() + level * 5);
    EXPECT_GE(SummariseLevel(level, ofLevel).wins, 4) << "level " << level;
  }
}

// Two levels played again, seeds 1 to 5 as for the shipped table, give that table's rows
// (the whole campaign is compared through the balance record's figures, which is fast).
TEST(BalanceCommand, TheDifficultyTableOfAFewLevelsMatchesTheShippedRows) {
  const std::string path = ::testing::TempDir() + "xueba_difficulty_part.csv";
  // A file left by an earlier run could otherwise pass for this run's output.
  std::remove(path.c_str());
  const ParsedCommand run = RunBalance({"balance", "--levels", "1,17", "--seeds", "5", "--data", XUEBA_ASSETS_DATA_DIR,
                                        "--difficulty-table", path});
  ASSERT_EQ(run.code, 0) << run.out;
  const DifficultyTable shipped = ReadDifficultyTable(LocalData::CutLines(ReadWhole(XUEBA_ASSETS_DATA_DIR "/difficulty.csv")));
  // The expected text is built from the shipped marks of just these two levels and put through the
  // same formatter, so the files must agree byte for byte.
  EXPECT_EQ(ReadWhole(path), FormatDifficultyTable({{1, shipped.marks.at(1)}, {17, shipped.marks.at(17)}}));
  // The file has to be gone before the failing run, or the check that it writes no table would
  // read the good one.
  std::remove(path.c_str());
  EXPECT_NE(RunBalance({"balance", "--levels", "71", "--seeds", "1", "--data", XUEBA_ASSETS_DATA_DIR,
                        "--difficulty-table", path}).code, 0);
  EXPECT_TRUE(ReadWhole(path).empty()) << "a run with refused battles writes no table";
}

TEST(BalanceCommand, ARefusedBattleEndsWithOneAndItsReasonOnce) {
  // Level 71 has no map: whether every battle or only some were refused, the run fails
  // and says why once, after the table of what was played.
  for (const char* levels : {"71", "2,71"}) {
    const ProgramRun run = RunXueba(std::string("balance --levels ") + levels + " --seeds 3 --data " XUEBA_ASSETS_DATA_DIR);
    EXPECT_EQ(run.code, 1) << levels << "\n" << run.out;
    const std::string reason = "xueba: map refused: maps/map71.csv: no such map file\n";
    const size_t at = run.out.find(reason);
    ASSERT_NE(at, std::string::npos) << run.out;
    // Searching from one past the first hit finds a second copy, even though three battles were
    // refused for the same reason.
    EXPECT_EQ(run.out.find(reason, at + 1), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("| 71 | 0/3 | 0 | 0 | 3 refused |"), std::string::npos) << run.out;
  }
}
