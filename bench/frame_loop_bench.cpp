#include <benchmark/benchmark.h>

#include "engine/frame_loop.h"
#include "engine/scene.h"

namespace {

struct Counter : engine::Component {
  int frames = 0;
  void Update(float) override { ++frames; }
};

// A board-sized tree: 5000 objects under 50 groups, one trivial component each.
engine::GameObject& BuildBoard(engine::Scene& scene) {
  engine::GameObject& board = scene.CreateObject("Board");
  for (int g = 0; g < 50; ++g) {
    engine::GameObject& group = board.CreateChild("Group");
    for (int i = 0; i < 100; ++i) group.CreateChild("Soldier").AddComponent<Counter>();
  }
  return board;
}

void BM_EmptyFrame5000Objects(benchmark::State& state) {
  engine::Scene scene;
  engine::FrameLoop loop(scene);
  BuildBoard(scene);
  loop.Step();
  for (auto _ : state) loop.Step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame5000Objects)->Unit(benchmark::kMicrosecond);

// Clearing that board: marked during a frame, removed at its end (building not timed).
void BM_ClearBoard5000Objects(benchmark::State& state) {
  engine::Scene scene;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject& board = BuildBoard(scene);
    state.ResumeTiming();
    scene.Destroy(board);
    scene.FinishRemovals();
  }
}
BENCHMARK(BM_ClearBoard5000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
