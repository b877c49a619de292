// xueba replay: plays a battle record headless and checks it against the record.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/battle_record.h"
#include "app/battle_replay.h"
#include "app/commands.h"
#include "app/data_dir.h"
#include "app/data_refusal.h"
#include "app/replay_window.h"

namespace {

// Exit code when the record cannot be opened or parsed, before anything is played.
constexpr int kRefused = 2;

struct ReplayArguments {
  std::string file;
  std::string dataDir;
  bool window = false;
};

// Returns normally only when the replay matched. The failures found here are thrown as
// CLI::RuntimeError, which main turns into a line on stderr and the exit code.
void RunReplay(const ReplayArguments& args) {
  std::ifstream in(args.file, std::ios::binary);
  if (!in) throw CLI::RuntimeError("cannot read record " + args.file, kRefused);
  ReadRecord read = ReadBattleRecord(in);
  if (!read.record) throw CLI::RuntimeError(args.file + ": " + read.error, kRefused);
  const std::string dataDir = args.dataDir.empty() ? DefaultDataDir() : args.dataDir;
  RefuseUnsoundData(dataDir);
  int windowCode = 0;
  const ReplayOutcome outcome =
      args.window ? ShowReplayInWindow(*read.record, dataDir, windowCode) : ReplayBattle(*read.record, dataDir);
  // Thrown without a text of its own, so main prints nothing and only passes the code on. It comes
  // before the verdict, which a failed window would make meaningless.
  if (windowCode != 0) throw CLI::RuntimeError(windowCode);
  if (outcome.verdict == ReplayOutcome::Verdict::Same) {
    std::cout << outcome.resultLine << std::endl;
    return;
  }
  const char* what = outcome.verdict == ReplayOutcome::Verdict::Refused ? "refused" : "differs";
  throw CLI::RuntimeError(args.file + ": replay " + what + ": " + outcome.message, outcome.exitCode());
}

}  // namespace

void AddReplayCommand(CLI::App& app) {
  auto* command = app.add_subcommand("replay", "Play a battle record headless and check it against the record");
  // CLI11 writes into these fields while parsing, after this function has returned. The callback's
  // copy of the shared pointer keeps them alive until then.
  auto args = std::make_shared<ReplayArguments>();
  command->add_option("file", args->file, "The record (from sim --record or the game's replays folder)")->required();
  command->add_option("--data", args->dataDir, "Data folder")->check(CLI::ExistingDirectory);
  command->add_flag("--window", args->window, "Show the battle in the game window as it is played again");
  command->callback([args] { RunReplay(*args); });
}
