// A bag change on a real save: adding the piece that sorts first rewrites all 50 places,
// taking it out again rewrites 49 and clears one; each change is one transaction. Against
// it, the same 50 places written as 50 separate sets.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/equip_data.h"
#include "engine/kv_store.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "items/equip_main.h"
#include "scene/game_progress.h"
#include "scene/menus_equip.h"
#include "tests/temp_folder.h"

namespace {

struct SaveWithBag {
  SaveWithBag() {
    engine::Services services = engine::Services::Get();
    services.store = store.get();
    previous = engine::Services::Install(services);
    for (int level = 49; level >= 1; --level) EquipData::GetInstance().AddBagList(1000 + level);
  }
  ~SaveWithBag() { engine::Services::Install(previous); }
  TempFolder temp;
  engine::StreamLog log;
  std::unique_ptr<engine::SqliteKvStore> store = engine::SqliteKvStore::Open(temp / "save.db", log);
  engine::Services previous;
  GameProgress progress;
  ProgressScope active{progress};
};

// Commits to the file per iteration: one for a bag change, one per set outside a batch.
void CountCommits(benchmark::State& state, const SaveWithBag& save, uint64_t before) {
  state.counters["commits"] =
      benchmark::Counter(static_cast<double>(save.store->commits() - before), benchmark::Counter::kAvgIterations);
}

void BM_BagChangeRewritingFiftyPlacesOnASave(benchmark::State& state) {
  SaveWithBag save;
  const uint64_t before = save.store->commits();
  bool add = true;
  for (auto _ : state) {
    if (add)
      EquipData::GetInstance().AddBagList(10999);
    else
      EquipData::GetInstance().DelBagList(0);
    add = !add;
  }
  CountCommits(state, save, before);
}
BENCHMARK(BM_BagChangeRewritingFiftyPlacesOnASave)->Unit(benchmark::kMillisecond);

void BM_FiftySeparateSetsOnASave(benchmark::State& state) {
  SaveWithBag save;
  const uint64_t before = save.store->commits();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int place = 0; place < EquipData::kBagPlaces; ++place)
      save.store->Set("BagEquip" + std::to_string(place), 1000 + (place + round) % 50 + 1);
  }
  CountCommits(state, save, before);
}
BENCHMARK(BM_FiftySeparateSetsOnASave)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Opening the equipment screen over a bag of 50: both lists rebuilt, the removed entries
// gone at the end of the frame.
void BM_EquipScreenRebuildWithFiftyPieces(benchmark::State& state) {
  engine::FakeServices services;
  GameProgress progress;
  ProgressScope active(progress);
  for (int place = 0; place < EquipData::kBagPlaces; ++place)
    services.store.Set("BagEquip" + std::to_string(place), (place % 10 + 1) * 1000 + 1 + place / 10);
  engine::Scene scene;
  engine::SceneActivation activation(scene);
  engine::FrameLoop loop(scene);
  engine::GameObject& panel = scene.CreateObject("artifactpanel");
  EquipMain& screen = BuildEquipScreen(scene, panel, [] {});
  for (auto _ : state) {
    screen.ComeEquipChoose();
    loop.Step();
  }
  state.SetLabel(std::to_string(screen.baglistinter->childCount()) + " bag tiles");
}
BENCHMARK(BM_EquipScreenRebuildWithFiftyPieces)->Unit(benchmark::kMillisecond);

}  // namespace
