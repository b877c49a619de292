// xueba sim: one battle headless through the real scene, as fast as the machine goes.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/battle_recorder.h"
#include "app/battle_runner.h"
#include "app/campaign_run.h"
#include "app/commands.h"
#include "app/data_dir.h"
#include "app/data_refusal.h"
#include "app/save_file.h"
#include "app/scuffle_battle.h"
#include "app/seconds_check.h"
#include "engine/file_kind.h"
#include "engine/kv_store.h"
#include "engine/log.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kProgressNotSaved = 1;

// Why the trace could not be written out, empty when it was. Lines that did not fit on a
// full disk fail the stream; the last buffered ones fail only as it closes.
std::string CloseTrace(std::ofstream& file) {
  errno = 0;
  file.close();
  if (!file.fail()) return {};
  return errno ? std::strerror(errno) : "write failed";
}

struct SimArguments {
  BattleOptions options;
  std::string mode = "campaign";
  std::string save;
  std::string trace;
  std::string record;
  int campaign = 0;  // battles to play through the menus, 0 for one battle
};

void RunSim(SimArguments& args) {
  static const std::map<std::string, int> modes = {
      {"campaign", 1}, {"endless", 2}, {"exam", 3}, {"boss", 4}, {"scuffle", 5}};
  BattleOptions options = args.options;
  options.mode = modes.at(args.mode);
  if (const std::string fault = ScuffleOptionsFault(options.mode, options.scuffleScene, options.level); !fault.empty())
    throw CLI::RuntimeError(fault, kBadArguments);
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  RefuseUnsoundData(options.dataDir);

  engine::StreamLog log;
  std::unique_ptr<engine::SqliteKvStore> store;
  if (!args.save.empty()) {
    OpenedSave opened = OpenSave(args.save, log);
    if (!opened.store) throw CLI::RuntimeError(opened.error, kBadArguments);
    store = std::move(opened.store);
  }
  std::ofstream traceFile;
  if (!args.trace.empty()) {
    // A pipe would hold the battle until something reads it.
    if (engine::IsPipeOrSocket(args.trace))
      throw CLI::RuntimeError("cannot write trace " + args.trace + ": not a regular file", kBadArguments);
    traceFile.open(args.trace, std::ios::trunc);
    if (!traceFile) throw CLI::RuntimeError("cannot write trace " + args.trace, kBadArguments);
    options.trace = [&traceFile](const std::string& line) { traceFile << line << '\n'; };
  }

  if (args.campaign > 0) {
    const CampaignOptions campaign{args.campaign, options.seed, options.dataDir, options.maxSeconds};
    const std::string why = RunCampaign(campaign, store.get(), std::cout);
    if (!why.empty()) throw CLI::RuntimeError("campaign stopped: " + why, 1);
    return;
  }
  // A battle on a save records its analytics events as the game does, so the funnel
  // step it moves in the save and the events recorded agree.
  options.analyticsFile = store != nullptr;
  BattleRunner runner(options, store.get());
  BattleRunner::Result result = runner.Begin();
  if (result == BattleRunner::Result::Refused) throw CLI::RuntimeError(runner.refusal(), kBadArguments);
  std::unique_ptr<BattleRecorder> recorder;
  if (!args.record.empty()) recorder = std::make_unique<BattleRecorder>(runner, options);
  result = runner.Run([](const std::string& line) { std::cout << line << '\n'; });
  std::cout << runner.ResultLine(result) << std::endl;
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
  command->add_option("--level", args->options.level, "Level number")->check(CLI::Range(1, 100000));
  command->add_option("--mode", args->mode, "Game mode")
      ->check(CLI::IsMember({"campaign", "endless", "exam", "boss", "scuffle"}));
  command->add_option("--scene", args->options.scuffleScene, "Scuffle scene (1 to 5), with --mode scuffle");
  command->add_option("--bot", args->options.bot, "Who plays the player's side: greedy attacks, idle sends nothing")
      ->capture_default_str()
      ->check(CLI::IsMember({"greedy", "idle"}));
  command->add_option("--seed", args->options.seed, "Random seed");
  command->add_option("--max-seconds", args->options.maxSeconds, "Battle seconds before a timeout")
      ->check(SecondsBetween(0, kLongestBattleSeconds, true));
  command->add_option("--save", args->save, "Save file (default: kept in memory)");
  command->add_option("--data", args->options.dataDir, "Data folder")->check(CLI::ExistingDirectory);
  command->add_option("--subject", args->options.subject, "The player's subject (1 to 17; in exams the exam subject)")->check(CLI::Range(1, 17));
  command->add_option("--trace", args->trace, "Write one JSON line per battle event to this file");
  command->add_option("--record", args->record, "Write the battle's record to this file (see xueba replay)");
  command->add_flag("--scripted", args->options.scripted, "Opponents replay the level's scripted orders");
  auto* campaign = command->add_option("--campaign", args->campaign,
                                       "Play this many battles from the start screen through the menus")
                       ->check(CLI::Range(1, 100000));
  for (const char* single : {"--level", "--mode", "--scene", "--bot", "--subject", "--trace", "--record", "--scripted"})
    campaign->excludes(command->get_option(single));
  command->callback([args] { RunSim(*args); });
}
