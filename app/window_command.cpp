// The default action of xueba: the game in a window, with the real store and device.
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/asset_paths.h"
#include "app/commands.h"
#include "app/data_dir.h"
#include "app/data_refusal.h"
#include "app/device_services.h"
#include "app/game_log.h"
#include "app/live_battle_recorder.h"
#include "app/local_date.h"
#include "app/replay_folder.h"
#include "app/rewind_setting.h"
#include "app/save_file.h"
#include "app/window_size.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/services.h"
#include "render/display_size.h"
#include "render/front_end.h"
#include "render/sdl_audio.h"
#include "render/window_vibration.h"
#include "scene/escape_action.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "scene/game_progress.h"

namespace {

// Exit codes of the window. Lost progress shares 1 with a save that cannot be opened, while a save
// in use has its own code.
constexpr int kCannotOpenSave = 1;
constexpr int kProgressNotSaved = 1;
constexpr int kSaveInUse = 2;

struct WindowArguments {
  std::string save;
  std::string data;
  // Each side is filled in on its own, so giving only a width still takes the height from the
  // display.
  int width = 0;  // 0: from the display
  int height = 0;
  bool largeText = false;
  render::RendererChoice renderer = render::RendererChoice::kAuto;
  bool printGlRenderer = false;  // only the window's own OpenGL probe asks for this
};

// Used twice, as the option's name and as the argument the probe passes to the program it starts,
// so the two cannot drift apart.
constexpr const char* kPrintGlRenderer = "--print-gl-renderer";

int RunWindowCommand(const WindowArguments& args);

}  // namespace

// Registers the options and returns the action to run once parsing is over; until then the
// arguments hold only their defaults.
std::function<int()> AddWindowOptions(CLI::App& app) {
  // CLI11 keeps references into this object, so the returned action shares ownership and keeps it
  // alive past this function.
  auto shared = std::make_shared<WindowArguments>();
  WindowArguments& args = *shared;
  app.add_option("--save", args.save, "Save file for the window (default: " + engine::DefaultSavePath() + ")");
  app.add_option("--data", args.data, "Data folder for the window")->check(CLI::ExistingDirectory);
  app.add_option("--width", args.width, "Window width in points (default: from the display)")->check(CLI::Range(200, 8000));
  app.add_option("--height", args.height, "Window height in points (default: two thirds of the display's)")
      ->check(CLI::Range(200, 8000));
  app.add_flag("--large-text", args.largeText, "Larger labels on the board");
  // The transformer swaps the word for its enum value, ignoring case, and refuses other words.
  const std::map<std::string, render::RendererChoice> renderers = {{"auto", render::RendererChoice::kAuto},
                                                                   {"software", render::RendererChoice::kSoftware},
                                                                   {"accelerated", render::RendererChoice::kAccelerated}};
  app.add_option("--renderer", args.renderer,
                 "Who draws the window: auto (the graphics card unless its OpenGL runs on the processor), "
                 "software or accelerated")
      ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case));
  // An empty group keeps the flag out of the help text.
  app.add_flag(kPrintGlRenderer, args.printGlRenderer)->group("");
  return [shared] { return RunWindowCommand(*shared); };
}

namespace {

int RunWindowCommand(const WindowArguments& args) {
  // Must come first: this is the child process of the probe below, and it should answer without
  // opening the save or a window.
  if (args.printGlRenderer) return render::PrintGlRenderer();
  const std::string assets = AssetsDir();
  engine::StreamLog log;
  const std::string dataDir = args.data.empty() ? DefaultDataDir() : args.data;
  // Refused before the window opens: the player sees why, on the terminal and in the log.
  if (const std::string refusal = DataRefusalMessage(dataDir); !refusal.empty()) {
    log.Write("xueba: " + refusal);
    return kDataRefused;
  }
  const std::string savePath = args.save.empty() ? engine::DefaultSavePath() : args.save;
  OpenedSave opened = OpenSave(savePath, log);
  // No store means no game: the reason is logged, and the exit code tells a save in use from one
  // that cannot be opened.
  if (!opened.store) {
    log.Write("xueba: " + opened.error);
    return opened.inUse ? kSaveInUse : kCannotOpenSave;
  }
  std::unique_ptr<engine::SqliteKvStore> store = std::move(opened.store);
  std::optional<render::GlProbe> probe;
  // Started early, so it can work while the rest is set up. /proc/self/exe is this very program. A
  // renderer named by the player needs no probe.
  if (args.renderer == render::RendererChoice::kAuto) probe.emplace(render::GlProbe::Start("/proc/self/exe", kPrintGlRenderer));
  engine::DataFolder data(dataDir);
  engine::Random random(uint64_t(std::time(nullptr)));
  LocalDate date;
  render::WindowVibration vibration;  // a rumble, or the picture shakes
  render::SdlAudio audio(assets);
  // The game's own lines go to the file; what the player must read stays on the terminal.
  FileLog gameLog(GameLogPath(savePath), log);
  // The set points at locals of this function, so the previous set is kept and put back before
  // they go. Analytics and ads carry over from the installed set.
  engine::Services previous = engine::Services::Install(
      {store.get(), &data, &random, &gameLog, &date, &vibration, &audio, engine::Services::Get().analytics,
       engine::Services::Get().ads});
  render::WindowOptions options;
  options.assetsDir = assets;
  // The display is asked only when a side is missing; with both given, the fitted size goes
  // unused.
  const render::DisplayArea display = args.width && args.height ? render::DisplayArea{} : render::UsableDisplayArea();
  const WindowSize fitted = DefaultWindowSize(display.width, display.height);
  options.width = args.width ? args.width : fitted.width;
  options.height = args.height ? args.height : fitted.height;
  options.renderer = args.renderer;
  // Points into the optional above, which outlives the window; null when no probe was started.
  options.probe = probe ? &*probe : nullptr;
  options.vibration = &vibration;
  // Every battle won or lost goes to the replays folder (see xueba replay).
  std::unique_ptr<LiveBattleRecorder> recorder;
  // A faulty rewind setting is only logged and the game goes on with the value read.
  const RewindSetting rewinds = ReadRewindSetting(engine::ProcessEnvironment());
  if (!rewinds.problem.empty()) gameLog.Write(rewinds.problem);
  // The callbacks capture locals by reference, which holds because RunWindow returns before this
  // function does.
  options.build = [&audio, &recorder, &gameLog, &args, &rewinds](engine::Scene& scene) {
    // The audio gets the scene's resources before the scene is built and started.
    audio.UseResources(&scene.resources());
    scene.textSize().large = args.largeText;  // the start value; a stored choice of large text still holds
    BuildGameScene(scene);
    // Made between build and start, so it is in place when the scene starts. A replay that cannot
    // be kept is logged and does not stop the game.
    recorder = std::make_unique<LiveBattleRecorder>(scene, [&gameLog](const BattleRecord& record) {
      const std::string why = KeepReplay(record, ReplayFolder(), std::time(nullptr));
      if (!why.empty()) gameLog.Write("replay not kept: " + why);
    }, rewinds.perBattle);
    // Active only while the scene starts; the escape callback makes its own activation for the
    // same reason.
    engine::SceneActivation battle(scene);
    StartGameScene(scene);
  };
  // The check covers frames when no recorder exists, before the build or after closing.
  options.afterStep = [&recorder] {
    if (recorder) recorder->AfterFrame();
  };
  // The recorder was made over the scene, so it is dropped at closing instead of lasting until
  // this function ends.
  options.closing = [&recorder] { recorder.reset(); };
  options.escape = [](engine::Scene& scene) {
    engine::SceneActivation battle(scene);
    PressEscapeInMenus(scene);
  };
  // In place before the window runs, because the scene is built and played inside RunWindow.
  GameProgress progress;
  ProgressScope progressActive(progress);
  int code = 0;
  {
    // The block ends the device services before the previous set is installed again below.
    DeviceServices device;  // analytics and ads over the set above
    code = render::RunWindow(options);
  }
  // Done while the store, the audio and the rest still exist, so the installed set never points at
  // destroyed objects.
  engine::Services::Install(previous);
  // The player was told on screen; the exit code and the log say it too.
  const std::string unsaved = UnsavedProgress(*store);
  if (unsaved.empty()) return code;
  log.Write("xueba: " + unsaved);
  // The window's own failure code wins; lost progress only turns a 0 into 1.
  return code == 0 ? kProgressNotSaved : code;
}

}  // namespace
