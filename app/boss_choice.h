#pragma once
// The boss fight a command plays (`--boss`, `--lineup`, `--date`), part of the options
// every battle-playing command shares.
#include <string>

#include "app/battle_runner.h"

namespace CLI {
class App;
}

struct BossChoice {
  int boss = 0;        // 0: no boss fight on the boss screen
  std::string lineup;  // "2,4,5"
  std::string date;    // "2026-03-05", empty for the machine's own date
};

void AddBossChoiceOptions(CLI::App& command, BossChoice& choice);

// Puts the boss fight into `options`: its boss as the level, its line-up, the date its
// attempts count for. A choice that cannot be played ends the command with exit code 2.
void TakeBossChoice(const BossChoice& choice, const std::string& mode, BattleOptions& options);
