// xueba balance: plays a range of campaign levels several times each, in parallel worker
// processes, and prints how often the bot won and how long the battles took.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/balance_table.h"
#include "app/campaign_battle.h"
#include "app/commands.h"
#include "app/data_dir.h"

namespace {

struct BalanceArguments {
  std::string levels;
  int seeds = 5;
  int jobs = 0;  // 0: one per processor
  CampaignBattleSettings battle;
};

struct LevelRange {
  int first = 0, last = 0;
};

// "7" or "1-70"; {0, 0} for anything else.
LevelRange ParseLevels(const std::string& text) {
  int first = 0, last = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d-%d%c", &first, &last, &rest) == 2 && first >= 1 && first <= last)
    return {first, last};
  if (std::sscanf(text.c_str(), "%d%c", &first, &rest) == 1 && first >= 1) return {first, first};
  return {};
}

int DefaultJobs() {
  const long processors = sysconf(_SC_NPROCESSORS_ONLN);
  return processors > 0 ? static_cast<int>(processors) : 1;
}

void RunBalance(BalanceArguments& args) {
  const LevelRange range = ParseLevels(args.levels);
  CampaignBattleSettings settings = args.battle;
  if (settings.dataDir.empty()) settings.dataDir = DefaultDataDir();
  std::vector<BattleTask> tasks;
  for (int level = range.first; level <= range.last; ++level)
    for (int seed = 1; seed <= args.seeds; ++seed) tasks.push_back({level, static_cast<uint64_t>(seed)});
  const std::vector<BattleOutcome> outcomes = PlayInWorkers(
      tasks, args.jobs > 0 ? args.jobs : DefaultJobs(),
      [&settings](const BattleTask& task) { return PlayCampaignLevel(task, settings); });

  std::vector<LevelRow> rows;
  const size_t seeds = static_cast<size_t>(args.seeds);
  for (size_t first = 0; first < outcomes.size(); first += seeds) {
    std::vector<BattleOutcome> ofLevel(outcomes.begin() + static_cast<std::ptrdiff_t>(first),
                                       outcomes.begin() + static_cast<std::ptrdiff_t>(first + seeds));
    rows.push_back(SummariseLevel(tasks[first].level, ofLevel));
  }
  std::cout << FormatTable(rows) << '\n' << FormatSummary(rows) << std::flush;
}

}  // namespace

void AddBalanceCommand(CLI::App& app) {
  auto* command = app.add_subcommand("balance", "Play campaign levels headless with several seeds and tabulate the results");
  auto args = std::make_shared<BalanceArguments>();
  command->add_option("--levels", args->levels, "Levels to play: N or A-B")
      ->required()
      ->check(CLI::Validator(
          [](std::string& text) { return ParseLevels(text).first ? std::string() : "expected N or A-B, A <= B"; },
          "N|A-B"));
  command->add_option("--seeds", args->seeds, "Battles per level, with seeds 1 to K")->check(CLI::Range(1, 1000));
  command->add_option("--bot", args->battle.bot, "Who plays the player's side")->check(CLI::IsMember({"greedy", "idle"}));
  command->add_option("--jobs", args->jobs, "Battles played at once (default: one per processor)")
      ->check(CLI::Range(1, 256));
  command->add_option("--max-seconds", args->battle.maxSeconds, "Battle seconds before a timeout")
      ->check(CLI::PositiveNumber);
  command->add_option("--data", args->battle.dataDir, "Data folder")->check(CLI::ExistingDirectory);
  command->callback([args] { RunBalance(*args); });
}
