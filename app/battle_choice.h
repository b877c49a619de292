#pragma once
// Which battle a command plays: the options that `sim` and `screenshot` share. A mode
// with choices of its own adds its options here once, and every command that plays a
// battle offers them.
#include <cstdint>
#include <memory>
#include <string>

#include "app/battle_runner.h"
#include "app/boss_choice.h"
#include "engine/kv_store.h"
#include "engine/log.h"

namespace CLI {
class App;
}

struct BattleChoice {
  std::string mode;            // "campaign", "endless", "exam", "boss", "scuffle"; empty when not given
  int level = 0;               // 0 when not given
  int subject = 0;             // the player's subject (in exams the exam subject), 0 for the stored choice
  int scene = 0;               // the scuffle's scene, 1 to 5; 0 when not given
  uint64_t seed = 1;
  std::string bot = "greedy";  // who plays the player's side
  std::string dataDir;         // empty: the shipped data
  std::string save;            // empty: progress kept in memory
  int layers = 0;              // endless layers to play through the endless screen, 0: not given
  bool settle = false;         // settle the endless run after its layers
  BossChoice boss;             // a boss fight begun on the boss screen

  // A battle was asked for by its mode or level; otherwise the game starts at its start screen.
  bool namesABattle() const { return !mode.empty() || level > 0; }
};

// Registers --mode, --level, --scene, --subject, --seed, --bot, --data, --save, --layers,
// --settle and the boss fight's --boss, --lineup and --date on `command`.
void AddBattleChoiceOptions(CLI::App& command, BattleChoice& choice);

// The options of the battle chosen (level 1 when none was named, the shipped data when
// no folder was). A choice a mode cannot play ends the command with exit code 2 and why:
// --layers and --settle belong to endless runs.
BattleOptions ChosenBattle(const BattleChoice& choice);

// "--mode exam needs --subject, one of 8 9 17 …": the exam subjects in chapter order.
std::string ExamSubjectNeeded();

// The save chosen, opened for this run; nullptr without --save. A save that cannot be
// opened (in use, unreadable) ends the command with exit code 2 and why.
std::unique_ptr<engine::SqliteKvStore> OpenChosenSave(const BattleChoice& choice, engine::Log& log);
