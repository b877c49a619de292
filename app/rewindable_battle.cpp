/*
 * Goes back in a battle by building it anew and replaying a shortened copy of its record. The
 * recorder is made from the runner, so it comes after it and is dropped before it.
 */
#include "app/rewindable_battle.h"

#include <algorithm>

#include "app/battle_replay.h"
#include "engine/scene.h"

RewindableBattle::RewindableBattle(BattleOptions options, bool unlimited)
    : options_(std::move(options)), unlimited_(unlimited) {}

RewindableBattle::~RewindableBattle() { recorder_.reset(); }

BattleRunner::Result RewindableBattle::Begin() {
  runner_ = std::make_unique<BattleRunner>(options_);
  const BattleRunner::Result result = runner_->Begin();
  // A refused start gets no recorder, which also keeps CanRewind false.
  if (result != BattleRunner::Result::Refused) recorder_ = std::make_unique<BattleRecorder>(*runner_, options_);
  return result;
}

bool RewindableBattle::CanRewind() const {
  return recorder_ && (unlimited_ || rewinds_ < kRewindsPerBattle);
}

bool RewindableBattle::Rewind() {
  if (!CanRewind()) return false;
  const uint64_t now = runner_->scene().frameCount();
  // From frame 1500 the target is 900; at 600 or earlier it is 0, where the unsigned subtraction
  // could otherwise wrap.
  const uint64_t target = now > kRewindFrames ? now - kRewindFrames : 0;
  BattleRecord kept = recorder_->record();
  // With target 900, an order at frame 900 is dropped and a check at 900 is kept: the replay stops
  // there, and orders from then on are given anew.
  std::erase_if(kept.steps, [target](const BattleRecord::Step& s) { return s.frame >= target; });
  std::erase_if(kept.checks, [target](const BattleRecord::Check& c) { return c.frame > target; });
  // A runner installs its services over the ones before it and puts those back when it goes,
  // so the old battle goes before the new one is made.
  recorder_.reset();
  runner_.reset();
  runner_ = std::make_unique<BattleRunner>(ReplayOptions(kept.header, options_.dataDir));
  if (runner_->Begin() == BattleRunner::Result::Refused) return false;
  RecordFeeder feeder(kept, runner_->scene());
  runner_->WatchFrames([&feeder] { feeder.BeforeFrame(); }, {});
  while (runner_->scene().frameCount() < target) runner_->Step();
  // The callback refers to the local feeder, so it is cleared before the feeder goes.
  runner_->WatchFrames({}, {});
  recorder_ = std::make_unique<BattleRecorder>(*runner_, std::move(kept));
  ++rewinds_;
  return true;
}
