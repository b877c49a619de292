// One battle frame on a board of 17 regions whose main forts carry no shake, against the
// same board with every main fort carrying one and a third of them shaking.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/built_board.h"
#include "bench/region_map.h"
#include "engine/frame_loop.h"
#include "units/shake.h"

namespace {

void BM_BattleFrameShaking(benchmark::State& state) {
  static const std::string data = region_map::Write("xueba_feedback_bench", "feedback map", "rise,1,0.5,1");
  BuiltBoard board(data);
  board.scene.root().GetComponentInChildren<EnemyAI>()->SetStartAI(false);
  int forts = 0, shaking = 0;
  for (engine::GameObject* object : board.scene.root().FindDeep("Grounds")->children()) {
    Shake* shake = object->GetComponent<Shake>();
    if (!shake) continue;
    ++forts;
    if (state.range(0) == 0) {
      object->RemoveComponent(*shake);
    } else if (forts % 3 == 0) {
      shake->stopTime = 1e9f;  // shakes for the whole run
      shake->SetShaking(true);
      ++shaking;
    }
  }
  board.loop.RunFrames(2);
  for (auto _ : state) board.loop.Step();
  state.counters["forts"] = forts;
  state.counters["shaking"] = shaking;
}
BENCHMARK(BM_BattleFrameShaking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
