#pragma once
// The game's whole scene played as a person plays it: the program's start-up, then
// buttons pressed through the pointer once they are on screen, and the first reason the
// play had to stop.
#include <cstdint>
#include <memory>
#include <string>

#include "app/device_services.h"
#include "engine/frame_loop.h"
#include "engine/kv_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/game_progress.h"

// What a headless play runs on while it lives: fakes over the data folder and the seed,
// the player's save in place of the memory store when there is one (nullptr: in memory),
// and the device's analytics as the game records them.
class HeadlessServices {
 public:
  HeadlessServices(const std::string& dataDir, uint64_t seed, engine::KvStore* store);

 private:
  engine::FakeServices services_;
  std::unique_ptr<DeviceServices> device_;
};

class ScreenPlayer {
 public:
  ScreenPlayer();
  ~ScreenPlayer();
  ScreenPlayer(const ScreenPlayer&) = delete;
  ScreenPlayer& operator=(const ScreenPlayer&) = delete;

  // Why the play had to stop; empty while it goes on.
  const std::string& failure() const { return failure_; }
  // Keeps the first reason; always false, so a caller can `return Fail(...)`.
  bool Fail(std::string why);

  engine::Scene& scene() { return *scene_; }
  engine::FrameLoop& loop() { return *loop_; }
  void Step() { loop_->Step(); }
  // Frames until the object of that name is on screen, at most a minute of them.
  void WaitUntilShown(const std::string& name);
  bool Press(const std::string& name) { return Press(scene_->FindDeep(name), name); }
  bool Press(engine::GameObject* object, const std::string& what);
  // The start screen's play button once the first board stands behind it, and the first
  // level's explanation closed if it opens.
  bool PassStartScreen();
  // A map the board refuses stops the play with the builder's reason: true then.
  bool MapRefused();

 private:
  GameProgress progress_;
  ProgressScope progressActive_{progress_};
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::SceneActivation> active_;  // the menus are pressed between frames
  std::unique_ptr<engine::FrameLoop> loop_;
  std::string failure_;
};

// Frames a screen may take to show what the player waits for (a board build, the
// closing camera): far more than any of them needs.
inline constexpr int kPatienceFrames = 60 * 60;
