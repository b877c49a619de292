#include "app/replay_window.h"

#include "app/asset_paths.h"
#include "app/battle_runner.h"
#include "engine/scene.h"
#include "render/front_end.h"

ReplayOutcome ShowReplayInWindow(const BattleRecord& record, const std::string& dataDir, int& windowCode) {
  BattleRunner runner(ReplayOptions(record.header, dataDir));
  if (runner.Begin() == BattleRunner::Result::Refused)
    return {ReplayOutcome::Verdict::Refused, "the battle cannot be set up: " + runner.refusal(), {}};
  RecordFeeder feeder(record, runner.scene());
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
    outcome.resultLine = runner.ResultLine(result);
    const bool same = outcome.resultLine == record.resultLine && !feeder.Unreached();
    outcome.verdict = same ? ReplayOutcome::Verdict::Same : ReplayOutcome::Verdict::Differs;
    outcome.message = same ? "" : "the result differs: " + outcome.resultLine + " here, " + record.resultLine + " recorded";
  };
  windowCode = render::RunWindow(options);
  return outcome;
}
