// xueba screenshot: builds the scene offscreen, plays to a battle time and writes a PNG.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/asset_paths.h"
#include "app/battle_runner.h"
#include "app/commands.h"
#include "app/data_dir.h"
#include "app/data_refusal.h"
#include "app/seconds_check.h"
#include "engine/frame_loop.h"
#include "engine/services.h"
#include "render/offscreen_capture.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "scene/game_progress.h"

namespace {

constexpr int kBadArguments = 2;

struct ScreenshotArguments {
  std::string out;
  int level = 0;  // 0: the start screen
  double at = 0;
  std::string bot = "greedy";
  std::string screen = "540x960";
  uint64_t seed = 1;
  std::string data;
  int subject = 0;  // the player's subject, 0 for the stored choice
  std::string show;  // an object to wait for before the picture
};

constexpr int kShowPatienceFrames = 60 * 60;

// Plays on until the object is on screen; names it when it never shows.
void WaitUntilShown(engine::Scene& scene, const std::string& name, const std::function<void()>& step) {
  if (name.empty()) return;
  for (int frame = 0; frame < kShowPatienceFrames; ++frame) {
    engine::GameObject* object = scene.FindDeep(name);
    if (object && object->activeInHierarchy()) return;
    step();
  }
  throw CLI::RuntimeError("'" + name + "' was not shown within 60 seconds", 1);
}

engine::ScreenSize ParseScreen(const std::string& text) {
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
    throw CLI::RuntimeError("--screen wants WIDTHxHEIGHT, for example 1080x1920 (got " + text + ")", kBadArguments);
  return {w, h};
}

void Capture(engine::Scene& scene, const std::string& out) {
  std::string error;
  if (!render::CaptureScene(scene, AssetsDir(), out, &error)) throw CLI::RuntimeError(error, 1);
}

void TakeScreenshot(const ScreenshotArguments& args) {
  engine::ScreenSize screen = ParseScreen(args.screen);
  std::string data = args.data.empty() ? DefaultDataDir() : args.data;
  RefuseUnsoundData(data);
  if (args.level <= 0) {
    engine::FakeServices services(data, args.seed);
    GameProgress progress;
    ProgressScope progressActive(progress);
    engine::Scene scene;
    scene.SetScreen(screen);
    BuildGameScene(scene);
    engine::SceneActivation battle(scene);
    StartGameScene(scene);
    engine::FrameLoop loop(scene);
    loop.Step();  // every component has started
    loop.RunSeconds(args.at);
    WaitUntilShown(scene, args.show, [&loop] { loop.Step(); });
    Capture(scene, args.out);
    return;
  }
  BattleOptions options;
  options.level = args.level;
  options.bot = args.bot;
  options.seed = args.seed;
  options.subject = args.subject;
  options.dataDir = data;
  options.maxSeconds = args.at + 1;
  BattleRunner runner(options);
  BattleRunner::Result result = runner.Begin();
  if (result == BattleRunner::Result::Refused) throw CLI::RuntimeError(runner.refusal(), kBadArguments);
  runner.scene().SetScreen(screen);
  while (result == BattleRunner::Result::Running && runner.battleSeconds() < args.at) result = runner.Step();
  WaitUntilShown(runner.scene(), args.show, [&runner] { runner.Step(); });
  Capture(runner.scene(), args.out);
  std::printf("wrote %s at battle_seconds=%g\n", args.out.c_str(), runner.battleSeconds());
}

}  // namespace

void AddScreenshotCommand(CLI::App& app) {
  auto* command = app.add_subcommand("screenshot", "Render the game offscreen to a PNG file");
  auto args = std::make_shared<ScreenshotArguments>();
  command->add_option("--out", args->out, "PNG file to write")->required();
  command->add_option("--level", args->level, "Campaign level to play (none: the start screen)")->check(CLI::Range(1, 100000));
  command->add_option("--at", args->at, "Battle seconds to play before the picture")->check(SecondsBetween(0, 3600));
  command->add_option("--bot", args->bot, "Who plays our side meanwhile")->check(CLI::IsMember({"greedy", "idle"}));
  command->add_option("--screen", args->screen, "Picture size WIDTHxHEIGHT (default 540x960)");
  command->add_option("--seed", args->seed, "Random seed");
  command->add_option("--subject", args->subject, "The player's subject (1 to 17)")->check(CLI::Range(1, 17));
  command->add_option("--data", args->data, "Data folder")->check(CLI::ExistingDirectory);
  command->add_option("--show", args->show, "Wait (up to 60 s of frames) until the object of this name shows");
  command->callback([args] { TakeScreenshot(*args); });
}
