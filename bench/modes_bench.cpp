// The scuffle scene effects that scan the whole grid: one sweep of scene 1 (tile reverts)
// and of scene 4 (parity changes) over a 99 x 99 board with 17 regions of 16 forts.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/built_board.h"
#include "bench/region_map.h"
#include "engine/scene.h"
#include "modes/scu_skill1.h"
#include "modes/scu_skill4.h"

namespace {

constexpr int kSide = 99;

template <class Effect>
void BM_ScuffleSweepStressMap99(benchmark::State& state, int sceneNumber) {
  static const std::string data = region_map::Write("xueba_modes_bench", "stress map", "rise,1,0,1", kSide, kSide);
  BuiltBoard board(data);
  engine::GameObject* effect =
      board.scene.Instantiate("Prefabs/scuskill/scuskill" + std::to_string(sceneNumber), board.scene.Find("Map/scuskill"));
  auto& sweep = *effect->GetComponent<Effect>();
  board.loop.Step();  // the first running frame reads the scene's numbers and the grid size
  // Every ground tile held, so scene 1 draws for each.
  for (engine::GameObject* fort : board.scene.Find("Map/Grounds")->children())
    if (fort->tag() == "Fort") fort->set_tag("Enemy3");
  for (auto _ : state) {
    sweep.Sweep();
    state.PauseTiming();
    board.loop.RunFrames(20);  // the flashes end and their forts change
    state.ResumeTiming();
  }
  state.counters["cells"] = kSide * kSide;
  state.counters["forts"] = static_cast<double>(board.scene.Find("Map/Grounds")->childCount());
}

void BM_ScuSkill1SweepStressMap99(benchmark::State& state) { BM_ScuffleSweepStressMap99<ScuSkill1>(state, 1); }
void BM_ScuSkill4SweepStressMap99(benchmark::State& state) { BM_ScuffleSweepStressMap99<ScuSkill4>(state, 4); }

}  // namespace

BENCHMARK(BM_ScuSkill1SweepStressMap99)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScuSkill4SweepStressMap99)->Unit(benchmark::kMicrosecond);
