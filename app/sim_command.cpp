// xueba sim: one battle headless through the real scene, as fast as the machine goes.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/battle_choice.h"
#include "app/battle_recorder.h"
#include "app/battle_runner.h"
#include "app/boss_fight.h"
#include "app/campaign_run.h"
#include "app/commands.h"
#include "app/data_refusal.h"
#include "app/endless_run.h"
#include "app/save_file.h"
#include "app/seconds_check.h"
#include "engine/file_kind.h"
#include "engine/kv_store.h"
#include "engine/log.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kProgressNotSaved = 1;
constexpr int kNoAttemptLeft = 1;

// Why the trace could not be written out, empty when it was. Lines that did not fit on a
// full disk fail the stream; the last buffered ones fail only as it closes.
std::string CloseTrace(std::ofstream& file) {
  errno = 0;
  file.close();
  if (!file.fail()) return {};
  return errno ? std::strerror(errno) : "write failed";
}

struct SimArguments {
  BattleChoice choice;
  double maxSeconds = BattleOptions().maxSeconds;
  bool scripted = false;
  std::string trace;
  std::string record;
  std::string recordDir;  // with --campaign: each battle's record
  int campaign = 0;  // battles to play through the menus, 0 for one battle
};

void RunSim(SimArguments& args) {
  BattleOptions options = ChosenBattle(args.choice);
  options.maxSeconds = args.maxSeconds;
  options.scripted = args.scripted;
  RefuseUnsoundData(options.dataDir);

  engine::StreamLog log;
  std::unique_ptr<engine::SqliteKvStore> store = OpenChosenSave(args.choice, log);
  std::ofstream traceFile;
  if (!args.trace.empty()) {
    // A pipe would hold the battle until something reads it.
    if (engine::IsPipeOrSocket(args.trace))
      throw CLI::RuntimeError("cannot write trace " + args.trace + ": not a regular file", kBadArguments);
    traceFile.open(args.trace, std::ios::trunc);
    if (!traceFile) throw CLI::RuntimeError("cannot write trace " + args.trace, kBadArguments);
    options.trace = [&traceFile](const std::string& line) { traceFile << line << '\n'; };
  }

  if (options.mode == 2) {
    const EndlessOptions endless{std::max(args.choice.layers, 1), args.choice.settle, options.bot, options.seed,
                                 options.dataDir, options.maxSeconds};
    const std::string why = RunEndless(endless, store.get(), std::cout);
    if (!why.empty()) throw CLI::RuntimeError("endless run stopped: " + why, 1);
    if (store && store->failedWrites() > 0) throw CLI::RuntimeError(UnsavedProgress(*store), kProgressNotSaved);
    return;
  }
  if (args.campaign > 0) {
    const CampaignOptions campaign{args.campaign, options.seed, options.dataDir, options.maxSeconds, args.recordDir};
    const std::string why = RunCampaign(campaign, store.get(), std::cout);
    if (!why.empty()) throw CLI::RuntimeError("campaign stopped: " + why, 1);
    return;
  }
  // A battle on a save records its analytics events as the game does, so the funnel
  // step it moves in the save and the events recorded agree.
  options.analyticsFile = store != nullptr;
  BattleRunner runner(options, store.get());
  BattleRunner::Result result = runner.Begin();
  if (result == BattleRunner::Result::Refused)
    throw CLI::RuntimeError(runner.refusal(), runner.refusedForNoAttempt() ? kNoAttemptLeft : kBadArguments);
  std::unique_ptr<BattleRecorder> recorder;
  if (!args.record.empty()) recorder = std::make_unique<BattleRecorder>(runner, options);
  result = runner.Run([](const std::string& line) { std::cout << line << '\n'; });
  std::cout << runner.ResultLine(result) << std::endl;
  if (options.boss > 0) {
    BattleRunner::Active active(runner);
    std::cout << BossResultLine(options.boss) << std::endl;
  }
  if (recorder) {
    recorder->Finish(result, runner.ResultLine(result));
    const std::string why = WriteRecordFile(recorder->record(), args.record);
    if (!why.empty()) throw CLI::RuntimeError("cannot write record " + args.record + ": " + why, 1);
  }
  const std::string traceFault = args.trace.empty() ? std::string() : CloseTrace(traceFile);
  if (store && store->failedWrites() > 0) throw CLI::RuntimeError(UnsavedProgress(*store), kProgressNotSaved);
  if (!traceFault.empty()) throw CLI::RuntimeError("cannot write trace " + args.trace + ": " + traceFault, 1);
}

}  // namespace

void AddSimCommand(CLI::App& app) {
  auto* command = app.add_subcommand("sim", "Play one battle headless and print its result");
  auto args = std::make_shared<SimArguments>();
  AddBattleChoiceOptions(*command, args->choice);
  command->add_option("--max-seconds", args->maxSeconds, "Battle seconds before a timeout")
      ->check(SecondsBetween(0, kLongestBattleSeconds, true));
  command->add_option("--trace", args->trace, "Write one JSON line per battle event to this file");
  command->add_option("--record", args->record, "Write the battle's record to this file (see xueba replay)");
  command->add_flag("--scripted", args->scripted, "Opponents replay the level's scripted orders");
  auto* campaign = command->add_option("--campaign", args->campaign,
                                       "Play this many battles from the start screen through the menus")
                       ->check(CLI::Range(1, 100000));
  for (const char* single : {"--level", "--mode", "--scene", "--bot", "--subject", "--trace", "--record", "--scripted", "--boss"})
    campaign->excludes(command->get_option(single));
  command->add_option("--record-dir", args->recordDir, "With --campaign: write each battle's record into this folder")
      ->check(CLI::ExistingDirectory)
      ->needs(campaign);
  command->callback([args, command] {
    // The endless run is chosen on its own screen, layer by layer: no level to name.
    const bool endless = args->choice.mode == "endless";
    if (endless && command->get_option("--level")->count() > 0)
      throw CLI::ValidationError("--level does not go with --mode endless: the run chooses its maps");
    // What only one battle has (a trace, a record, scripted opponents, a subject) is
    // not kept for a run of layers: refused rather than quietly left out.
    for (const char* single : {"--trace", "--record", "--scripted", "--subject"})
      if (endless && command->get_option(single)->count() > 0)
        throw CLI::ValidationError(std::string(single) + " does not go with --mode endless");
    RunSim(*args);
  });
}
