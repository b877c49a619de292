// A boss fight headless: boss 1 on the shipped map, begun through the boss screen, the
// greedy bot against the boss's four stages, at most 300 battle seconds (it ends near
// 290 s). The goal is one second or less of wall time per fight.
#include <benchmark/benchmark.h>

#include "app/battle_runner.h"
#include "app/device_services.h"

namespace {

void BM_BossFightOf300Seconds(benchmark::State& state) {
  AnalyticsEnabled() = false;
  double seconds = 0;
  for (auto _ : state) {
    BattleOptions options;
    options.mode = 4;
    options.boss = 1;
    options.level = 1;
    options.seed = 1;
    options.maxSeconds = 300;
    options.dataDir = XUEBA_ASSETS_DATA_DIR;
    BattleRunner runner(options);
    if (runner.Begin() != BattleRunner::Result::Running) state.SkipWithError(runner.refusal().c_str());
    runner.Run();
    seconds = runner.battleSeconds();
  }
  state.counters["battle_seconds"] = seconds;
}
BENCHMARK(BM_BossFightOf300Seconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
