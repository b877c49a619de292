/*
 * Plays a record in the game window and compares it as it goes. The window's step drives the
 * runner, whose frame callbacks let the feeder act before and after the frame. Both sides share
 * `playing`, which ends the stepping at the first difference or at the battle's end.
 */
#include "app/replay_window.h"

#include "app/asset_paths.h"
#include "app/battle_runner.h"
#include "engine/scene.h"
#include "render/front_end.h"

ReplayOutcome ShowReplayInWindow(const BattleRecord& record, const std::string& dataDir, int& windowCode) {
  ReplaySetup setup = SetUpReplay(record, dataDir);
  // A refusal leaves windowCode untouched, so the caller must set it beforehand.
  if (setup.refused) return *setup.refused;
  BattleRunner& runner = *setup.runner;
  RecordFeeder feeder(record, runner.scene(), setup.firstFrame);
  ReplayOutcome outcome{ReplayOutcome::Verdict::Differs, "the window was closed before the battle ended", {}};
  bool playing = true;
  runner.WatchFrames([&feeder] { feeder.BeforeFrame(); }, [&] {
    if (playing && !feeder.AfterFrame()) {
      playing = false;
      outcome.message = feeder.difference();
    }
  });
  render::WindowOptions options;
  options.assetsDir = AssetsDir();
  options.scene = &runner.scene();
  options.step = [&] {
    if (!playing) return;
    const BattleRunner::Result result = runner.Step();
    if (result == BattleRunner::Result::Running) return;
    playing = false;  // the battle stays on screen as it ended
    outcome = JudgeEnd(record, feeder, runner.ResultLine(result, setup.framesBefore));
  };
  windowCode = render::RunWindow(options);
  return outcome;
}
