#pragma once
// One battle played headless through the real scene at the fixed frame step, optionally
// by the bot; used by `xueba sim` and by anything that wants a board at a given moment.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/game_progress.h"

class Bot;
class DeviceServices;

struct BattleOptions {
  int level = 1;
  int mode = 1;                // 1 campaign, 2 endless, 3 exam, 4 boss, 5 scuffle
  std::string bot = "greedy";  // "greedy", "expert", "idle" (sends nothing) or "" for no player at all
  uint64_t seed = 1;
  double maxSeconds = 1200;    // battle seconds before a timeout
  std::string dataDir;         // the data folder
  int subject = 0;             // exam subject
  int scuffleScene = 0;        // in a scuffle, its scene (0: the mode's own choice)
  bool scripted = false;       // the opponents replay their level's scripted orders
  std::function<void(const std::string&)> trace;  // one JSON line per battle event
  bool analyticsFile = false;  // the analytics events go to the analytics file, as the game's do
  std::vector<std::pair<std::string, int32_t>> progress;  // written to the store before the battle begins
  std::optional<engine::Random::State> randomAtBuild;  // where the random source stands as the board's build begins
  int boss = 0;                // a boss fight begun on the boss screen (mode 4): the boss
  std::vector<int> lineup;     // and the subjects chosen for it
  engine::CalendarDate date{2026, 1, 1};  // the device's date the battle sees
};

class BattleRunner {
 public:
  enum class Result { Running, Victory, Defeat, Timeout, Refused };

  // `store`: the player's save, where progress goes; nullptr keeps it in memory, for a
  // player whose progress has just reached the level.
  explicit BattleRunner(BattleOptions options, engine::KvStore* store = nullptr);
  ~BattleRunner();
  BattleRunner(const BattleRunner&) = delete;
  BattleRunner& operator=(const BattleRunner&) = delete;

  // Builds the scene and starts the map of the level asked for. Refused (with refusal())
  // for a battle that cannot be played as asked: no such map, a map the board refuses, a
  // level past the campaign or one the save has not opened.
  Result Begin();
  // One frame: the bot feeds the pointer, then the frame runs.
  Result Step();
  // A frame in which the battle's time stands still, as a paused window runs them: the
  // pointer and the interface are handled, nothing moves.
  void StepPaused();
  // Steps until the battle ends or times out; `progress` gets a line every 30 battle seconds.
  Result Run(const std::function<void(const std::string&)>& progress = {});
  // Called around every frame Step runs (with this runner's battle current): to record a
  // battle or feed it a record.
  void WatchFrames(std::function<void()> before, std::function<void()> after) {
    before_frame_ = std::move(before);
    after_frame_ = std::move(after);
  }
  // Run returns `Running` after the current frame.
  void Halt() { halted_ = true; }

  engine::Scene& scene() { return *scene_; }
  // The battle's frames, for a press between them (with an Active of this runner).
  engine::FrameLoop& loop() { return *loop_; }
  double battleSeconds() const { return battle_frames_ * static_cast<double>(engine::kFrameStep); }
  uint64_t frames() const { return frames_; }
  // Why the battle was refused, ready to show ("map refused: maps/map71.csv: …").
  const std::string& refusal() const { return refusal_; }
  // Refused for want of an attempt at the boss today, not for a fault in the request.
  bool refusedForNoAttempt() const { return no_attempt_; }
  // The developer log of this battle.
  const engine::RecordingLog& log() const { return services_.log; }
  // "t=30 our=2/45 enemy=3/60 neutral=1/10": forts and troops per side.
  std::string ProgressLine() const;
  // The result line `sim` ends with; `framesBefore` frames of the start are not counted.
  std::string ResultLine(Result result, uint64_t framesBefore = 0) const;
  // The battle has begun and is not stopped (by a panel, its end).
  bool BattleRuns();

  // While one lives: the runner's services, progress and battle are the current ones on
  // this thread (for code between frames); what was current before comes back afterwards.
  class Active {
   public:
    // `withBattle` false: services and progress only (a scene enters its battle as it goes).
    explicit Active(BattleRunner& runner, bool withBattle = true);
    ~Active();
    Active(const Active&) = delete;
    Active& operator=(const Active&) = delete;

   private:
    engine::Services previous_;
    ProgressScope progress_;
    std::unique_ptr<engine::SceneActivation> battle_;  // once the scene is built
  };


 private:
  BattleOptions options_;
  engine::FakeServices services_;
  engine::Services previous_;
  std::unique_ptr<DeviceServices> device_;
  engine::Services own_;  // the set this runner's battle plays with
  GameProgress progress_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  std::unique_ptr<Bot> bot_;
  std::string refusal_;
  uint64_t frames_ = 0;
  uint64_t battle_frames_ = 0;
  bool started_ = false;
  bool external_store_ = false;  // progress goes to the caller's store
  bool halted_ = false;
  bool no_attempt_ = false;
  std::function<void()> before_frame_, after_frame_;
};

const char* ResultName(BattleRunner::Result result);
