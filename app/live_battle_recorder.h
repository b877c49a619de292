#pragma once
// Records the battles of a scene that plays menus and battles one after another (the
// window, the campaign player): each from its first running frame, when the start screen,
// the menus and the board's build lie behind it, to its end. A battle left before its end
// (the board rebuilt, the program closed) leaves no record.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "app/battle_record.h"
#include "engine/event_hub.h"
#include "engine/random.h"

namespace engine {
class Scene;
}

class LiveBattleRecorder {
 public:
  static constexpr uint64_t kRewindFrames = 600;  // 10 seconds
  static constexpr int kRewindsPerBattle = 3;
  static constexpr int kNoRewindLimit = std::numeric_limits<int>::max();

  // `decided` gets the record of every battle won or lost; a battle may be taken back
  // `rewindsPerBattle` times.
  LiveBattleRecorder(engine::Scene& scene, std::function<void(const BattleRecord&)> decided,
                     int rewindsPerBattle = kRewindsPerBattle);
  ~LiveBattleRecorder();
  LiveBattleRecorder(const LiveBattleRecorder&) = delete;
  LiveBattleRecorder& operator=(const LiveBattleRecorder&) = delete;

  // After every frame the scene's loop steps (paused frames, which move nothing, are not
  // frames of a battle).
  void AfterFrame();
  bool recording() const { return record_.has_value(); }
  // The battle being recorded, from its first running frame to the frame just stepped.
  const std::optional<BattleRecord>& record() const { return record_; }
  // Takes the battle back kRewindFrames frames (to its first running frame at most): its
  // board is built again and its record played headless up to there, the orders after it
  // dropped. False when there is no battle to take back or no rewind is left. The window
  // asks for it through the scene's PlaySpeed; a rewind runs between frames.
  bool Rewind();
  int rewinds() const { return rewinds_; }

 private:
  void Begin();
  void Listen();
  void Stop();
  engine::Scene& scene_;
  std::function<void(const BattleRecord&)> decided_;
  std::optional<BattleRecord> record_;
  std::optional<engine::Random::State> random_at_build_;  // of the board last begun
  engine::Subscription building_;
  uint64_t first_frame_ = 0;  // the scene's frame count at the end of the first running frame
  uint64_t frames_ = 0, battle_frames_ = 0;
  int rewinds_ = 0;  // in the battle being recorded
  int rewind_limit_;
};
