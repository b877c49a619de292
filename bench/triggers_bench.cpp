#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/scene.h"
#include "engine/triggers.h"

// Every allocation of the benchmark program is counted, so a benchmark can show that
// a steady frame allocates nothing.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// All kept out of line: inlined, the compiler would take malloc() and free() for a
// mismatch with new and delete.
[[gnu::noinline]] void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

struct Listener : engine::Component {
  int contacts = 0;
  void OnTriggerEnter(engine::GameObject&) override { ++contacts; }
  void OnTriggerExit(engine::GameObject&) override { --contacts; }
};

// A 20x15 board of unit forts 1.5 apart below one board object, and 4000 small
// soldiers spread over it, each a child of the fort that sent it, sent in turns
// (so neighbours in creation order rarely share a parent).
struct Battle {
  engine::Scene scene;
  std::vector<engine::GameObject*> forts, soldiers;

  Battle() {
    engine::GameObject& board = scene.CreateObject("Board");
    for (int row = 0; row < 15; ++row)
      for (int col = 0; col < 20; ++col) {
        engine::GameObject& fort = board.CreateChild("Fort");
        fort.SetLocalPosition({col * 1.5f, 0, -row * 1.5f});
        fort.AddComponent<engine::Collider>();
        fort.AddComponent<Listener>();
        forts.push_back(&fort);
      }
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 4000; ++i) {
      engine::GameObject& soldier = forts[size_t(i) % forts.size()]->CreateChild("Soldier");
      soldier.SetPosition({next() * 30 - 0.75f, 0, -next() * 22.5f + 0.75f});
      soldier.set_layer(2);  // soldiers stay out of picks
      auto& c = soldier.AddComponent<engine::Collider>();
      c.shape = engine::Collider::Shape::Sphere;
      c.radius = 0.1f;
      c.moving = true;
      soldier.AddComponent<Listener>();
      soldiers.push_back(&soldier);
    }
    scene.triggers().Update();
  }
};

void Report(benchmark::State& state, Battle& battle, long allocationsBefore) {
  state.counters["contacts"] = double(battle.scene.triggers().contactCount());
  state.counters["allocations_per_frame"] = double(allocations.load() - allocationsBefore) / double(state.iterations());
}

// Nothing moves: the cost of finding the same contacts again.
void BM_Triggers4000MovingVs300Standing(benchmark::State& state) {
  Battle battle;
  battle.scene.triggers().Update();
  long before = allocations.load();
  for (auto _ : state) battle.scene.triggers().Update();
  Report(state, battle, before);
}
BENCHMARK(BM_Triggers4000MovingVs300Standing)->Unit(benchmark::kMicrosecond);

// Every soldier takes a step each frame, so contacts begin and end all the time.
void BM_Triggers4000MarchingVs300Standing(benchmark::State& state) {
  Battle battle;
  long before = allocations.load();
  for (auto _ : state) {
    for (engine::GameObject* s : battle.soldiers) {
      engine::Vec3 p = s->localPosition();  // forts neither turn nor scale: local steps are world steps
      p.x = p.x > 15 ? p.x - 30 : p.x + 0.05f;
      s->SetLocalPosition(p);
    }
    battle.scene.triggers().Update();
  }
  Report(state, battle, before);
}
BENCHMARK(BM_Triggers4000MarchingVs300Standing)->Unit(benchmark::kMicrosecond);

// One pick among them, as each of the player's forts does every frame while the
// pointer is down: a ray down onto the board against the forts' layer.
void BM_RaycastAmong4300Colliders(benchmark::State& state) {
  Battle battle;
  engine::Ray ray{{14.25f, 20, -10.5f}, {0, -1, 0}};
  for (auto _ : state) benchmark::DoNotOptimize(battle.scene.triggers().Raycast(ray, 1000, 0));
}
BENCHMARK(BM_RaycastAmong4300Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
