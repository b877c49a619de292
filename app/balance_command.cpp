// xueba balance: plays a range of levels of a mode (campaign, the exams of one or every
// subject, or the scuffles of one or every scene) several times each, on parallel
// threads, and prints how often the bot won and how long the battles took.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/balance_exam_table.h"
#include "app/balance_table.h"
#include "app/battle_choice.h"
#include "app/campaign_battle.h"
#include "app/commands.h"
#include "app/data_dir.h"
#include "app/data_refusal.h"
#include "app/scuffle_balance.h"
#include "app/seconds_check.h"
#include "data/difficulty_table.h"
#include "data/exam_chapters.h"
#include "data/scuffle_data.h"

namespace {

// Filled by the command line parser, then read by RunBalance. A battle.dataDir left empty is
// replaced there by the default data folder.
struct BalanceArguments {
  std::string levels;
  std::string difficultyTable;  // empty: none written
  int seeds = 5;
  int jobs = 0;  // 0: one per processor
  std::string mode = "campaign";
  int subject = 0;  // in exams: the one subject played, 0 for all
  int scene = 0;    // in scuffles: the one scene played, 0 for all five
  CampaignBattleSettings battle;
};

constexpr int kHighestLevel = 100000;

// A level number and nothing else; 0 when the text is not one.
int ParseLevel(const std::string& text) {
  // Six characters are enough for 100000, and the limit keeps std::stoi from overflowing. The
  // digit test also turns away signs and spaces, which std::stoi would accept.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int level = std::stoi(text);
  return level <= kHighestLevel ? level : 0;
}

// "7", "1-70" or a comma list of those ("1-10,30"); empty for anything else.
std::vector<int> ParseLevels(const std::string& text) {
  std::vector<int> levels;
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    const size_t dash = item.find('-');
    // Without a dash, substr(0, npos) is the whole item. With one, both halves must be levels:
    // "5-" gives last 0, which is below first and refuses the list.
    const int first = ParseLevel(item.substr(0, dash));
    const int last = dash == std::string::npos ? first : ParseLevel(item.substr(dash + 1));
    // One bad item empties the whole result, even after good ones: "1-3,9-7" gives no levels,
    // because 7 is below 9.
    if (first == 0 || last < first) return {};
    // Levels keep the order typed and repeats stay in: "3,1-3" gives 3, 1, 2, 3.
    for (int level = first; level <= last; ++level) levels.push_back(level);
  }
  // std::getline yields no last item after a closing comma, so "1,2," would pass the loop as 1 and
  // 2 without this test.
  if (text.empty() || text.back() == ',') return {};
  return levels;
}

int DefaultJobs() {
  // sysconf answers -1 when it cannot tell; one worker then still plays the battles.
  const long processors = sysconf(_SC_NPROCESSORS_ONLN);
  return processors > 0 ? static_cast<int>(processors) : 1;
}

// The levels' difficulty marks from their rows, written where the option asked.
void WriteDifficultyTable(const std::string& path, const std::vector<LevelRow>& rows) {
  std::map<int, int> marks;
  // A level listed twice keeps the marks of its last row, and the map orders the marks by level.
  for (const LevelRow& row : rows) marks[row.level] = DifficultyMarks(row.wins, row.battles, row.medianSeconds);
  std::ofstream file(path, std::ios::binary);
  file << FormatDifficultyTable(marks);
  // The stream is tested after the flush, so a file that could not be opened and a write that
  // failed both end here.
  if (!file.flush()) throw CLI::RuntimeError("cannot write " + path, 1);
}

// A table of battles that were never played is no result: say why, once per reason.
void RefuseUnplayed(const std::vector<BattleOutcome>& outcomes) {
  // Holds the reasons already printed; insert tells whether one is new. Battles that PlayInWorkers
  // marks as crashed carry no refusal text, so they do not count here and show up in the table
  // instead.
  std::set<std::string> reasons;
  for (const BattleOutcome& outcome : outcomes)
    if (!outcome.refusal.empty() && reasons.insert(outcome.refusal).second)
      std::cerr << "xueba: " << outcome.refusal << '\n';
  if (!reasons.empty()) throw CLI::RuntimeError(1);
}

void RunScuffleBalance(const BalanceArguments& args, const CampaignBattleSettings& settings) {
  if (!args.difficultyTable.empty()) throw CLI::RuntimeError("--difficulty-table is for the campaign", 2);
  const std::vector<int> levels = ParseLevels(args.levels);
  if (levels.back() > ScuffleData::kLevels)
    throw CLI::RuntimeError("--mode scuffle has levels 1 to " + std::to_string(ScuffleData::kLevels), 2);
  std::vector<int> scenes{args.scene};
  if (args.scene == 0) scenes = {1, 2, 3, 4, 5};
  std::vector<BattleOutcome> outcomes;
  const auto report =
      PlayScuffleBalance(scenes, levels, args.seeds, args.jobs > 0 ? args.jobs : DefaultJobs(), settings, outcomes);
  // The report goes out first, so a run with refused battles still shows its figures before it
  // ends with exit code 1.
  std::cout << FormatScuffleReport(report) << std::flush;
  RefuseUnplayed(outcomes);
}

// A mode's battles: its groups (the exam subjects; the campaign is one group, 0) times
// its levels times the seeds, in that order.
struct BalanceMode {
  int number = 1;               // the game mode
  std::vector<int> groups{0};   // subjects of an exam
  int lastLevel = kHighestLevel;
};

// Scuffle gets the campaign defaults here, as RunBalance hands that mode on before it uses the
// groups. A stray --subject, or --difficulty-table with exams, ends the command with exit code 2.
BalanceMode ChosenMode(const BalanceArguments& args) {
  BalanceMode mode;
  if (args.subject > 0 && args.mode != "exam") throw CLI::RuntimeError("--subject is for --mode exam", 2);
  if (args.mode != "exam") return mode;
  if (!args.difficultyTable.empty()) throw CLI::RuntimeError("--difficulty-table is for the campaign", 2);
  mode.number = 3;
  mode.lastLevel = kExamLevels;
  if (args.subject > 0) {
    if (!HasExam(args.subject)) throw CLI::RuntimeError(ExamSubjectNeeded(), 2);
    mode.groups = {args.subject};
  } else {
    const auto subjects = ExamSubjects();
    mode.groups.assign(subjects.begin(), subjects.end());
  }
  return mode;
}

// Builds one flat list of tasks, plays it on the workers, then cuts the outcomes back into rows by
// position. The workers share the settings by reference, so these must be complete before
// PlayInWorkers starts.
void RunBalance(BalanceArguments& args) {
  CampaignBattleSettings settings = args.battle;
  if (settings.dataDir.empty()) settings.dataDir = DefaultDataDir();
  const BalanceMode mode = ChosenMode(args);
  settings.mode = mode.number;
  const std::vector<int> levels = ParseLevels(args.levels);
  if (levels.back() > mode.lastLevel)
    throw CLI::RuntimeError("--mode " + args.mode + " has levels 1 to " + std::to_string(mode.lastLevel), 2);
  // Stands ahead of the scuffle branch, so the data folder is checked once for both paths before a
  // battle starts.
  RefuseUnsoundData(settings.dataDir);
  if (args.scene > 0 && args.mode != "scuffle") throw CLI::RuntimeError("--scene is for --mode scuffle", 2);
  if (args.mode == "scuffle") {
    RunScuffleBalance(args, settings);
    return;
  }
  // The seed loop is innermost, which keeps the battles of one level and group next to one
  // another; the cutting into rows below depends on that. Two subjects with 3 levels and 5 seeds
  // make 30 tasks.
  std::vector<BattleTask> tasks;
  for (int group : mode.groups)
    for (int level : levels)
      for (int seed = 1; seed <= args.seeds; ++seed) tasks.push_back({level, static_cast<uint64_t>(seed), group});
  const std::vector<BattleOutcome> outcomes = PlayInWorkers(
      tasks, args.jobs > 0 ? args.jobs : DefaultJobs(),
      [&settings](const BattleTask& task) { return PlayCampaignLevel(task, settings); });

  std::vector<LevelRow> rows;
  const size_t seeds = static_cast<size_t>(args.seeds);
  // With 5 seeds, outcomes 0 to 4 form the first row and 5 to 9 the second, and tasks[first] names
  // the level and subject they share. The number of outcomes is a multiple of the seeds, so the
  // end iterator stays in range.
  for (size_t first = 0; first < outcomes.size(); first += seeds) {
    std::vector<BattleOutcome> ofLevel(outcomes.begin() + static_cast<std::ptrdiff_t>(first),
                                       outcomes.begin() + static_cast<std::ptrdiff_t>(first + seeds));
    rows.push_back(SummariseLevel(tasks[first].level, ofLevel));
    rows.back().subject = tasks[first].subject;
  }
  if (mode.number == 3)
    std::cout << FormatExamTable(rows) << '\n' << FormatExamSummary(rows) << std::flush;
  else
    std::cout << FormatTable(rows) << '\n' << FormatSummary(rows) << std::flush;
  // Comes after the table but before the file: a run with refused battles prints its rows and
  // writes no difficulty table.
  RefuseUnplayed(outcomes);
  if (!args.difficultyTable.empty()) WriteDifficultyTable(args.difficultyTable, rows);
}

}  // namespace

void AddBalanceCommand(CLI::App& app) {
  auto* command = app.add_subcommand("balance", "Play levels of a mode headless with several seeds and tabulate the results");
  // The parser stores values into this object after the function has returned; the callback's copy
  // of the pointer keeps it alive until then.
  auto args = std::make_shared<BalanceArguments>();
  // A CLI11 validator returns an empty text for good input. Insisting on a non-empty list here is
  // what lets the code that plays the levels call back() on it.
  command->add_option("--levels", args->levels, "Levels to play: N, A-B or a comma list (1-10,30)")
      ->required()
      ->check(CLI::Validator(
          [](std::string& text) { return ParseLevels(text).empty() ? "expected N, A-B (A <= B) or a comma list of those" : std::string(); },
          "N|A-B[,...]"));
  command->add_option("--mode", args->mode,
                      "campaign, exam (every exam subject unless --subject names one) or scuffle (every scene unless "
                      "--scene names one)")
      ->check(CLI::IsMember({"campaign", "exam", "scuffle"}));
  command->add_option("--subject", args->subject, "In exams: the one subject to play")->check(CLI::Range(1, 17));
  command->add_option("--scene", args->scene, "In scuffles: the one scene to play (1 to 5)")->check(CLI::Range(1, 5));
  command->add_option("--seeds", args->seeds, "Battles per level, with seeds 1 to K")->check(CLI::Range(1, 1000));
  command->add_option("--bot", args->battle.bot, "Who plays the player's side")->check(CLI::IsMember({"greedy", "expert", "idle"}));
  command->add_option("--jobs", args->jobs, "Battles played at once (default: one per processor)")
      ->check(CLI::Range(1, 256));
  command->add_option("--max-seconds", args->battle.maxSeconds, "Battle seconds before a timeout")
      ->check(SecondsBetween(0, kLongestBattleSeconds, true));
  command->add_option("--data", args->battle.dataDir, "Data folder")->check(CLI::ExistingDirectory);
  command->add_option("--record-dir", args->battle.recordDir, "Write each battle's record into this folder")
      ->check(CLI::ExistingDirectory);
  command->add_option("--difficulty-table", args->difficultyTable,
                      "Also write the levels' difficulty marks (level,marks) into this file");
  command->callback([args] { RunBalance(*args); });
}
