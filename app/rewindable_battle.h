#pragma once
// A recorded battle that can go back: since a battle is its start plus the player's orders,
// going back 600 frames plays its record again headless up to that frame, drops the orders
// given after it, and goes on from there. The player's side is then played by whoever
// gives orders (a person in the window, a test), not by a bot.
#include <cstdint>
#include <memory>

#include "app/battle_record.h"
#include "app/battle_recorder.h"
#include "app/battle_runner.h"

class RewindableBattle {
 public:
  static constexpr uint64_t kRewindFrames = 600;  // 10 seconds
  static constexpr int kRewindsPerBattle = 3;  // in every mode, as in the window

  // `unlimited`: the setting that lifts the limit of three rewinds a battle.
  explicit RewindableBattle(BattleOptions options, bool unlimited = false);
  ~RewindableBattle();

  BattleRunner::Result Begin();
  BattleRunner& runner() { return *runner_; }
  // The battle as it now stands: its start, the orders kept, its checks.
  const BattleRecord& record() const { return recorder_->record(); }
  int rewinds() const { return rewinds_; }
  // Whether one more rewind is allowed in this battle.
  bool CanRewind() const;
  // Back kRewindFrames frames (to the board's first frame at most); false when not allowed.
  bool Rewind();

 private:
  BattleOptions options_;
  bool unlimited_;
  int rewinds_ = 0;
  std::unique_ptr<BattleRunner> runner_;
  std::unique_ptr<BattleRecorder> recorder_;
};
