#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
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
      c.set_shape(engine::Collider::Shape::Sphere);
      c.set_radius(0.1f);
      c.set_moving(true);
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

// The reference's load, as bench/contacts_versus_box2d.sh runs it beside us: 300 standing
// spheres r 0.45 on a 20x15 grid 1 unit apart, and 4000 moving spheres r 0.1 walking
// straight at 1.5 units/s and bouncing at the board's edges, from seed 1 (each start
// drawn y first, then x, then the heading, as the reference's build draws them), in
// 1/60 s steps. Reports the touching pairs and the begins per step.
struct ReferenceLoad {
  static constexpr int kCols = 20, kRows = 15;
  engine::Scene scene;
  std::vector<engine::GameObject*> soldiers;
  std::vector<engine::Vec3> velocities;
  Listener* begins = nullptr;  // every soldier's enters, counted in one place

  explicit ReferenceLoad(int count) {
    engine::GameObject& board = scene.CreateObject("Board");
    for (int x = 0; x < kCols; ++x)
      for (int y = 0; y < kRows; ++y) {
        engine::GameObject& fort = board.CreateChild("Fort");
        fort.SetLocalPosition({float(x), 0, float(-y)});
        auto& c = fort.AddComponent<engine::Collider>();
        c.set_shape(engine::Collider::Shape::Sphere);
        c.set_radius(0.45f);
      }
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> ux(0, kCols - 1), uy(-(kRows - 1), 0), ua(0, 6.2831853f);
    engine::GameObject& counter = scene.CreateObject("Counter");
    begins = &counter.AddComponent<Listener>();
    for (int i = 0; i < count; ++i) {
      const float y = uy(rng);
      const float x = ux(rng);
      engine::GameObject& soldier = board.CreateChild("Soldier");
      soldier.SetLocalPosition({x, 0, y});
      auto& c = soldier.AddComponent<engine::Collider>();
      c.set_shape(engine::Collider::Shape::Sphere);
      c.set_radius(0.1f);
      c.set_moving(true);
      soldier.AddComponent<EnterCounter>().counter = begins;
      const float a = ua(rng);
      velocities.push_back({1.5f * std::cos(a), 0, 1.5f * std::sin(a)});
      soldiers.push_back(&soldier);
    }
  }

  void Step() {
    for (size_t i = 0; i < soldiers.size(); ++i) {
      engine::Vec3 p = soldiers[i]->localPosition();
      engine::Vec3& v = velocities[i];
      if ((p.x < 0 && v.x < 0) || (p.x > kCols - 1 && v.x > 0)) v.x = -v.x;
      if ((p.z > 0 && v.z > 0) || (p.z < -(kRows - 1) && v.z < 0)) v.z = -v.z;
      soldiers[i]->SetLocalPositionAndWorld(p + v * (1.0f / 60));  // as soldiers move
    }
    scene.triggers().Update();
  }

  struct EnterCounter : engine::Component {
    Listener* counter = nullptr;
    void OnTriggerEnter(engine::GameObject&) override { ++counter->contacts; }
  };
};

void BM_TriggersOnReferenceLoad(benchmark::State& state) {
  ReferenceLoad load(int(state.range(0)));
  long steps = 0, touching = 0;
  for (auto _ : state) {
    load.Step();
    ++steps;
    touching += long(load.scene.triggers().contactCount());
  }
  state.counters["contacts_per_step"] = double(touching) / double(steps);
  state.counters["begins_per_step"] = double(load.begins->contacts) / double(steps);
}
BENCHMARK(BM_TriggersOnReferenceLoad)->Arg(4000)->Iterations(600)->Unit(benchmark::kMicrosecond);  // the reference's 600 steps

}  // namespace
