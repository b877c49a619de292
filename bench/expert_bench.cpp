// One decision of the expert bot on a board in full swing: a chapter-three battle 40 seconds
// in, played that far by the expert itself; the look at the screen and the look-ahead.
#include <benchmark/benchmark.h>

#include "app/battle_runner.h"
#include "scene/board_sight.h"
#include "scene/expert_eye.h"

namespace {
void BM_ExpertDecision(benchmark::State& state) {
  BattleOptions options;
  options.level = static_cast<int>(state.range(0));
  options.bot = "expert";
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  BattleRunner runner(options);
  if (runner.Begin() != BattleRunner::Result::Running) {
    state.SkipWithError("battle refused");
    return;
  }
  while (runner.battleSeconds() < 40 && runner.Step() == BattleRunner::Result::Running) {
  }
  BattleRunner::Active active(runner);
  ExpertEye eye;
  engine::Scene& scene = runner.scene();
  eye.Glance(scene);
  runner.Step();
  eye.Advise(scene, SeeForts(scene), 0.5);  // a first look, so growth is watched
  for (auto _ : state) {
    eye.Glance(scene);
    benchmark::DoNotOptimize(eye.Advise(scene, SeeForts(scene), 0.5));
  }
}
BENCHMARK(BM_ExpertDecision)->Arg(27)->Arg(52)->Arg(70)->Unit(benchmark::kMicrosecond);
}  // namespace
