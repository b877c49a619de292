#pragma once
// Plays a battle record again headless, feeding its orders and clicks at their frames and
// comparing every check: the same battle gives the same result line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/battle_record.h"
#include "app/battle_runner.h"

namespace engine {
class Scene;
}

struct ReplayOutcome {
  enum class Verdict { Same, Differs, Refused };
  Verdict verdict = Verdict::Refused;
  std::string message;     // why it differs or was refused
  std::string resultLine;  // the replayed battle's, when it was played to its end
  int exitCode() const { return verdict == Verdict::Same ? 0 : verdict == Verdict::Differs ? 1 : 2; }
};

// `trace` gets the replayed battle's trace lines, as `sim --trace` writes them.
// Gives a record's steps to a battle at their frames and compares its checks.
class RecordFeeder {
 public:
  // `firstFrame`: the scene's frame count where the record's frame 0 lies.
  RecordFeeder(const BattleRecord& record, engine::Scene& scene, uint64_t firstFrame = 0)
      : record_(record), scene_(scene), first_frame_(firstFrame) {}
  // The orders and clicks of the frame about to run.
  void BeforeFrame();
  // False at the first check that differs from the record.
  bool AfterFrame();
  const std::string& difference() const { return difference_; }
  // The first check the battle did not reach, if any.
  const BattleRecord::Check* Unreached() const;

 private:
  const BattleRecord& record_;
  engine::Scene& scene_;
  uint64_t first_frame_;
  size_t step_ = 0, check_ = 0;
  std::string difference_;
};

// The battle a record's header describes, on that data folder, with no bot.
BattleOptions ReplayOptions(const BattleRecord::Header& header, const std::string& dataDir);

// A record's battle made ready to be played again: its runner at the record's frame 0
// (the scene's frame count there in `firstFrame`, the runner's frames before it in
// `framesBefore`), or why it cannot be (another format, program, map or tables; a battle
// that does not begin as recorded).
struct ReplaySetup {
  std::unique_ptr<BattleRunner> runner;
  uint64_t firstFrame = 0, framesBefore = 0;
  std::optional<ReplayOutcome> refused;
};
ReplaySetup SetUpReplay(const BattleRecord& record, const std::string& dataDir,
                        std::function<void(const std::string&)> trace = {});
// The verdict on a replayed battle that ended with result line `line`.
ReplayOutcome JudgeEnd(const BattleRecord& record, const RecordFeeder& feeder, const std::string& line);

ReplayOutcome ReplayBattle(const BattleRecord& record, const std::string& dataDir,
                           std::function<void(const std::string&)> trace = {});
