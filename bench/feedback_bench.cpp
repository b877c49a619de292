// One battle frame on a board of 17 regions whose main forts carry no shake, against the
// same board with every main fort carrying one and a third of them shaking.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/built_board.h"
#include "bench/region_map.h"
#include "bench/shake_load.h"
#include "engine/frame_loop.h"

namespace {

void BM_BattleFrameShaking(benchmark::State& state) {
  static const std::string data = region_map::Write("xueba_feedback_bench", "feedback map", "rise,1,0.5,1");
  BuiltBoard board(data);
  board.scene.root().GetComponentInChildren<EnemyAI>()->SetStartAI(false);
  ShakeLoad shakes(board.scene.root().FindDeep("Grounds")->children(), state.range(0) == 1);
  board.loop.RunFrames(2);
  for (auto _ : state) {
    shakes.Keep();
    board.loop.Step();
  }
  state.counters["shakes"] = shakes.carrying();
  state.counters["shaking"] = shakes.kept();
}
BENCHMARK(BM_BattleFrameShaking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
