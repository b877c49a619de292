#pragma once
// The window game in a browser tab: the same scene, store, renderer and pointer input as
// the desktop window, stepped once per animation frame of the page instead of a loop of
// its own, so nothing ever blocks the page.
#include <memory>
#include <optional>
#include <string>

#include "engine/analytics_file.h"
#include "engine/data_folder.h"
#include "engine/frame_loop.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/frame_clock.h"
#include "render/scene_renderer.h"
#include "render/sdl_audio.h"
#include "render/window_session.h"
#include "scene/game_progress.h"
#include "web/browser_device.h"
#include "web/browser_saves.h"
#include "web/frame_times.h"

namespace web {

class WebGame {
 public:
  // Opens the store and the canvas and builds the start screen; on failure `error()` says
  // why, for the page to show.
  WebGame();
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;
  const std::string& error() const { return error_; }

  // One animation frame: events in, the frames due, the picture, the store written back.
  void Frame();

  // What the page's own script reads (tests, measurements): the screen, the forts as the
  // screen shows them, the buttons that can be pressed, progress and frame times, as JSON.
  const std::string& Look();
  // The campaign progress as of a player who has come that far (the page's tests and
  // measurements): the start screen offers that level from the next page load on. Only a
  // page opened for tests (xueba.html?test) takes it; false elsewhere.
  bool SetProgress(int level);

 private:
  bool Open();
  // A page turned or resized gets a canvas of its new shape.
  void FollowPageSize();

  std::string error_;
  engine::StreamLog log_;
  std::unique_ptr<engine::SqliteKvStore> store_;
  std::optional<SaveFlusher> flusher_;
  engine::DataFolder data_;
  engine::Random random_;
  BrowserDate date_;
  BrowserVibration vibration_;
  render::SdlAudio audio_;
  engine::NoAnalytics analytics_;
  engine::LogAds ads_;
  engine::Services previous_;
  GameProgress progress_;
  std::optional<ProgressScope> progress_scope_;
  std::optional<render::FontFile> font_;
  bool drawn_on_processor_ = false;
  engine::ScreenSize canvas_;
  std::unique_ptr<render::Display> display_;
  engine::Scene scene_;
  std::unique_ptr<render::SceneRenderer> renderer_;
  std::unique_ptr<render::WindowSession> session_;
  std::unique_ptr<engine::FrameLoop> loop_;
  render::FrameClock clock_;
  double last_seconds_ = 0;
  uint64_t frames_ = 0;
  FrameTimes times_;
  std::string look_;
};

}  // namespace web
