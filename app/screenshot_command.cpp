// xueba screenshot: builds the scene offscreen, plays to a battle time (or runs the start
// screen), presses the buttons asked for, waits for an object, taps, and writes a PNG.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/asset_paths.h"
#include "app/battle_choice.h"
#include "app/battle_runner.h"
#include "app/button_press.h"
#include "app/commands.h"
#include "app/data_refusal.h"
#include "app/device_services.h"
#include "app/save_file.h"
#include "app/screen_drive.h"
#include "app/seconds_check.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/services.h"
#include "render/offscreen_capture.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "scene/game_progress.h"

namespace {

// Exit codes: 2 for a request that cannot be met as given, 1 for a picture, press, wait or save
// that failed on the way.
constexpr int kBadArguments = 2;
constexpr int kNotDone = 1;

struct ScreenshotArguments {
  BattleChoice choice;
  std::string out;
  // With the default of 0 the start screen still gets its one starting frame before the picture.
  double at = 0;
  std::string screen = "540x960";
  std::vector<std::string> press;  // buttons pressed one after another, after --at
  std::string show;                // waited for before the picture
  std::string tap;                 // "X,Y": pressed and released just before the picture
};

// Reads the picture size; both sides must lie within 16 to 8192, or the command ends with exit
// code 2.
engine::ScreenSize ParseScreen(const std::string& text) {
  int w = 0, h = 0;
  char tail = 0;
  // The extra %c catches trailing text: "540x960" fills two fields and passes, "540x960px" fills
  // three and "540" only one, so both are refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
    throw CLI::RuntimeError("--screen wants WIDTHxHEIGHT, for example 1080x1920 (got " + text + ")", kBadArguments);
  return {w, h};
}

// The picture point of --tap, inside the picture.
engine::Vec2 ParseTap(const std::string& text, engine::ScreenSize screen) {
  // Starting at -1 keeps an unread coordinate out of the valid range.
  int x = -1, y = -1;
  char tail = 0;
  // Points count from 0, so in a 540x960 picture 539,959 is the last one accepted and 540,0 is
  // refused.
  if (std::sscanf(text.c_str(), "%d,%d%c", &x, &y, &tail) != 2 || x < 0 || y < 0 || x >= screen.width ||
      y >= screen.height)
    throw CLI::RuntimeError("--tap wants X,Y inside the " + std::to_string(screen.width) + "x" +
                                std::to_string(screen.height) + " picture (got " + text + ")",
                            kBadArguments);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// What the player does after --at: the presses, the wait, the tap; a press or wait that
// cannot be done ends the command naming it.
void PlayThePlayer(const ScreenshotArguments& args, ScreenDrive drive, engine::ScreenSize screen) {
  // Presses go strictly in the order given, each waiting for its own button, so a later name may
  // belong to a panel that an earlier press opens.
  for (const std::string& name : args.press) {
    const std::string why = PressWhenReady(drive, name);
    if (!why.empty()) throw CLI::RuntimeError("cannot press " + name + ": " + why, kNotDone);
  }
  if (!args.show.empty()) {
    const std::string why = WaitUntilShown(drive, args.show);
    if (!why.empty()) throw CLI::RuntimeError(why, kNotDone);
  }
  // The tap comes last and no further wait follows it, so the picture shows its immediate effect.
  if (!args.tap.empty()) PressAt(drive.scene, drive.loop, ParseTap(args.tap, screen));
}

void Capture(engine::Scene& scene, const std::string& out) {
  std::string error;
  // The renderer's own error text becomes the command's message, with exit code 1.
  if (!render::CaptureScene(scene, AssetsDir(), out, &error)) throw CLI::RuntimeError(error, kNotDone);
}

// A null store means the play ran without a save, so there is nothing to check. Callers run this
// after the capture: the PNG is already written when lost progress fails the command.
void RefuseUnsavedProgress(const engine::KvStore* store) {
  if (store && store->failedWrites() > 0) throw CLI::RuntimeError(UnsavedProgress(*store), kNotDone);
}

// The game from its start screen, as the window opens it.
void ShootStartScreen(const ScreenshotArguments& args, const BattleOptions& options, engine::ScreenSize screen,
                      engine::KvStore* save) {
  // The fakes come first and the save's store and the device are laid over them. Locals end in
  // reverse order, so the loop, the activation and the scene are gone before the progress and
  // services they ran on.
  engine::FakeServices services(options.dataDir, options.seed);
  if (save) {
    // Only the store is replaced; the data folder and the seeded fakes stay as installed.
    engine::Services withSave = engine::Services::Get();
    withSave.store = save;
    engine::Services::Install(withSave);
  }
  std::unique_ptr<DeviceServices> device;
  // Made after the save's store is installed, and only with a save: a play without one gets no
  // device services.
  if (save) device = std::make_unique<DeviceServices>();
  GameProgress progress;
  ProgressScope progressActive(progress);
  engine::Scene scene;
  // Set before the build, so the scene is built at the picture's size.
  scene.SetScreen(screen);
  BuildGameScene(scene);
  // Lives to the end of the function, so the start, the frames, the presses and the capture all
  // happen with this scene active.
  engine::SceneActivation battle(scene);
  StartGameScene(scene);
  engine::FrameLoop loop(scene);
  loop.Step();  // every component has started
  loop.RunSeconds(args.at);
  // Here a step is just one frame of the loop; a battle passes the runner's step instead.
  PlayThePlayer(args, {scene, loop, [&loop] { loop.Step(); }}, screen);
  Capture(scene, args.out);
  RefuseUnsavedProgress(save);
}

void ShootBattle(const ScreenshotArguments& args, BattleOptions options, engine::ScreenSize screen,
                 engine::KvStore* save) {
  // The battle's limit lies a second past the wanted moment: with --at 30 it is 31, so the loop
  // below gets to 30 before the limit does.
  options.maxSeconds = args.at + 1;
  // Analytics go to a file only when the battle is played on a save.
  options.analyticsFile = save != nullptr;
  BattleRunner runner(options, save);
  // A battle can end before --at; the loop below then stops early and the picture shows the scene
  // as the battle left it.
  BattleRunner::Result result = runner.Begin();
  if (result == BattleRunner::Result::Refused) throw CLI::RuntimeError(runner.refusal(), kBadArguments);
  runner.scene().SetScreen(screen);
  while (result == BattleRunner::Result::Running && runner.battleSeconds() < args.at) result = runner.Step();
  {
    // The presses need the battle's scene active; the block ends that activation before the
    // capture.
    BattleRunner::Active active(runner);
    PlayThePlayer(args, {runner.scene(), runner.loop(), [&runner] { runner.Step(); }}, screen);
  }
  Capture(runner.scene(), args.out);
  // Prints the time really reached, which can differ from --at: the battle may have ended sooner,
  // and presses or waits run further frames.
  std::printf("wrote %s at battle_seconds=%g\n", args.out.c_str(), runner.battleSeconds());
  RefuseUnsavedProgress(save);
}

// Everything that can be refused from the arguments and the data is refused before the save is
// opened and a frame is played.
void TakeScreenshot(const ScreenshotArguments& args) {
  // Parsed first, because the tap is checked against this size.
  const engine::ScreenSize screen = ParseScreen(args.screen);
  if (!args.tap.empty()) ParseTap(args.tap, screen);  // refused before anything is played
  // A picture shows one moment: the layers of an endless run are played by sim.
  if (args.choice.layers > 0 || args.choice.settle) throw CLI::ValidationError("--layers and --settle are sim's");
  const BattleOptions options = ChosenBattle(args.choice);
  RefuseUnsoundData(options.dataDir);
  engine::StreamLog log;
  // The save is owned here and outlives the play; both ways of shooting get a plain pointer, null
  // when there is no save.
  std::unique_ptr<engine::SqliteKvStore> save = OpenChosenSave(args.choice, log);
  if (args.choice.namesABattle())
    ShootBattle(args, options, screen, save.get());
  else
    ShootStartScreen(args, options, screen, save.get());
}

}  // namespace

void AddScreenshotCommand(CLI::App& app) {
  auto* command = app.add_subcommand("screenshot", "Render the game offscreen to a PNG file");
  // Shared because CLI11 writes into these fields while parsing, after this function has returned;
  // the callback's copy keeps them alive until then.
  auto args = std::make_shared<ScreenshotArguments>();
  command->add_option("--out", args->out, "PNG file to write")->required();
  AddBattleChoiceOptions(*command, args->choice);
  command->add_option("--at", args->at, "Seconds to play before the picture (battle seconds in a battle)")
      ->check(SecondsBetween(0, 3600));
  command->add_option("--screen", args->screen, "Picture size WIDTHxHEIGHT (default 540x960)");
  // The comma splits one value into several presses: "a,b/c" presses a, then c below b.
  command->add_option("--press", args->press, "After --at, press these buttons by name (a/b/N: N below b below a)")
      ->delimiter(',');
  command->add_option("--show", args->show, "Before the picture, wait until this object (name or a/b/N) shows");
  command->add_option("--tap", args->tap, "Just before the picture, press and release at this picture point X,Y");
  command->footer("Without --level and --mode the game starts at its start screen.");
  command->callback([args] { TakeScreenshot(*args); });
}
