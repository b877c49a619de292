// Replaying a battle record: a ten-minute campaign battle (level 53, seed 1, the greedy
// bot; 36710 frames) played again headless with its checks, in wall time per replay.
// The goal is half a second or less.
#include <benchmark/benchmark.h>

#include "app/battle_recorder.h"
#include "app/battle_replay.h"
#include "app/battle_runner.h"
#include "app/device_services.h"

namespace {

BattleRecord TenMinuteBattle() {
  BattleOptions options;
  options.level = 53;
  options.seed = 1;
  options.maxSeconds = 900;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  BattleRunner runner(options);
  runner.Begin();
  BattleRecorder recorder(runner, options);
  const BattleRunner::Result result = runner.Run();
  recorder.Finish(result, runner.ResultLine(result));
  return recorder.record();
}

void BM_ReplayTenMinuteBattle(benchmark::State& state) {
  AnalyticsEnabled() = false;
  const BattleRecord record = TenMinuteBattle();
  for (auto _ : state) {
    const ReplayOutcome outcome = ReplayBattle(record, XUEBA_ASSETS_DATA_DIR);
    if (outcome.verdict != ReplayOutcome::Verdict::Same) state.SkipWithError(outcome.message.c_str());
  }
  state.counters["frames"] = 36710;
}
BENCHMARK(BM_ReplayTenMinuteBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
