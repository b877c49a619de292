/*
 * Binds the boss-fight options to a BossChoice and, once the command line is parsed, checks them
 * together and copies them into the battle options. The parser only checks the boss's range by
 * itself; rules that span several options, such as the mode, wait for the second step. The first
 * fault found throws a CLI::RuntimeError carrying the exit code.
 */
#include "app/boss_choice.h"

#include <CLI/CLI.hpp>

#include "app/boss_fight.h"
#include "app/local_date.h"

namespace {

constexpr int kBadArguments = 2;

}  // namespace

void AddBossChoiceOptions(CLI::App& command, BossChoice& choice) {
  command.add_option("--boss", choice.boss, "In boss mode: the boss to fight (1 or 2), chosen on the boss screen")
      ->check(CLI::Range(1, 2));
  command.add_option("--lineup", choice.lineup, "With --boss: the subject ids of the line-up, e.g. 2,4,5");
  command.add_option("--date", choice.date, "With --boss: the day the attempts count for, YYYY-MM-DD (default: today)");
}

void TakeBossChoice(const BossChoice& choice, const std::string& mode, BattleOptions& options) {
  // The range check keeps 0 out of parsed values, so 0 means --boss was not given. A line-up or
  // date on its own is then refused rather than silently dropped.
  if (choice.boss == 0) {
    if (!choice.lineup.empty() || !choice.date.empty())
      throw CLI::RuntimeError("--lineup and --date belong to a boss fight (--mode boss --boss B)", kBadArguments);
    return;
  }
  if (mode != "boss") throw CLI::RuntimeError("--boss needs --mode boss", kBadArguments);
  options.boss = choice.boss;
  options.level = choice.boss;
  // Without --lineup the options keep the line-up they came with.
  if (!choice.lineup.empty()) {
    const auto lineup = ParseLineUp(choice.lineup);
    if (!lineup)
      throw CLI::RuntimeError("--lineup must be subject ids separated by commas: " + choice.lineup, kBadArguments);
    const std::string why = WhyLineUpRefused(choice.boss, *lineup);
    if (!why.empty()) throw CLI::RuntimeError("--lineup " + choice.lineup + ": " + why, kBadArguments);
    options.lineup = *lineup;
  }
  if (choice.date.empty()) {
    options.date = LocalDate().Today();
  } else if (const auto date = ParseDate(choice.date)) {
    options.date = *date;
  } else {
    throw CLI::RuntimeError("--date must be a day of the calendar written YYYY-MM-DD: " + choice.date, kBadArguments);
  }
}
