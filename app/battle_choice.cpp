/*
 * Registers the options that pick a battle and turns the parsed values into BattleOptions or an
 * opened save. AddBattleChoiceOptions has to run before parsing; ChosenBattle and OpenChosenSave
 * read the filled BattleChoice afterwards. Checks that depend on the mode wait for ChosenBattle,
 * where the values are known together.
 */
#include "app/battle_choice.h"

#include <map>

#include <CLI/CLI.hpp>

#include "app/data_dir.h"
#include "data/exam_chapters.h"
#include "app/save_file.h"
#include "app/scuffle_battle.h"

namespace {

constexpr int kBadArguments = 2;

// The names must cover the list that --mode accepts, since ChosenBattle looks them up with at(),
// which throws for a missing one.
const std::map<std::string, int>& ModeNumbers() {
  static const std::map<std::string, int> modes = {
      {"campaign", 1}, {"endless", 2}, {"exam", 3}, {"boss", 4}, {"scuffle", 5}};
  return modes;
}

// Exams are ten levels of one exam subject.
void RefuseUnplayableExam(const BattleChoice& choice) {
  if (!HasExam(choice.subject)) throw CLI::RuntimeError(ExamSubjectNeeded(), kBadArguments);
  if (choice.level < 1 || choice.level > kExamLevels)
    throw CLI::RuntimeError("--mode exam needs --level, 1 to " + std::to_string(kExamLevels), kBadArguments);
}

}  // namespace

std::string ExamSubjectNeeded() {
  std::string text = "--mode exam needs --subject, one of";
  for (int subject : ExamSubjects()) text += " " + std::to_string(subject);
  return text;
}

// The parser keeps references to the fields of choice, so the object must stay in place until
// parsing is done.
void AddBattleChoiceOptions(CLI::App& command, BattleChoice& choice) {
  command.add_option("--level", choice.level, "Level number")->check(CLI::Range(1, 100000));
  command.add_option("--mode", choice.mode, "Game mode (default campaign)")
      ->check(CLI::IsMember({"campaign", "endless", "exam", "boss", "scuffle"}));
  // Has no range check of its own; ChosenBattle passes it to ScuffleOptionsFault together with
  // mode and level.
  command.add_option("--scene", choice.scene, "Scuffle scene (1 to 5), with --mode scuffle");
  command.add_option("--subject", choice.subject, "The player's subject (1 to 17; in exams the exam subject)")
      ->check(CLI::Range(1, 17));
  command.add_option("--seed", choice.seed, "Random seed");
  command.add_option("--bot", choice.bot, "Who plays the player's side: greedy attacks, expert looks ahead, idle sends nothing")
      ->capture_default_str()
      ->check(CLI::IsMember({"greedy", "expert", "idle"}));
  command.add_option("--data", choice.dataDir, "Data folder")->check(CLI::ExistingDirectory);
  command.add_option("--save", choice.save, "Save file (default: kept in memory)");
  command.add_option("--layers", choice.layers, "Endless layers to play through the endless screen")
      ->check(CLI::Range(1, 100000));
  command.add_flag("--settle", choice.settle, "After the endless layers, settle the run");
  AddBossChoiceOptions(command, choice.boss);
}

BattleOptions ChosenBattle(const BattleChoice& choice) {
  // Runs before the default level is filled in, because a missing exam level would otherwise
  // become 1 unnoticed.
  if (choice.mode == "exam") RefuseUnplayableExam(choice);
  if (choice.mode != "endless" && (choice.layers > 0 || choice.settle))
    throw CLI::ValidationError("--layers and --settle need --mode endless");
  BattleOptions options;
  options.mode = ModeNumbers().at(choice.mode.empty() ? "campaign" : choice.mode);
  options.level = choice.level > 0 ? choice.level : 1;
  options.subject = choice.subject;
  options.scuffleScene = choice.scene;
  // Judges the finished values, so a scuffle without --level is tested as level 1.
  if (const std::string fault = ScuffleOptionsFault(options.mode, options.scuffleScene, options.level); !fault.empty())
    throw CLI::RuntimeError(fault, kBadArguments);
  options.seed = choice.seed;
  options.bot = choice.bot;
  options.dataDir = choice.dataDir.empty() ? DefaultDataDir() : choice.dataDir;
  TakeBossChoice(choice.boss, choice.mode, options);
  return options;
}

std::unique_ptr<engine::SqliteKvStore> OpenChosenSave(const BattleChoice& choice, engine::Log& log) {
  if (choice.save.empty()) return nullptr;
  OpenedSave opened = OpenSave(choice.save, log);
  if (!opened.store) throw CLI::RuntimeError(opened.error, kBadArguments);
  // A member is not moved by a plain return, and a unique_ptr cannot be copied, so the move is
  // written out. The caller then owns the open save.
  return std::move(opened.store);
}
