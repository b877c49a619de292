// Cost of dealing region names for one battle, of reading the name table at start-up,
// and of checking it.
#include <benchmark/benchmark.h>

#include "board/region_names.h"
#include "data/game_data.h"
#include "data/name_table_check.h"
#include "engine/services.h"
#include "engine/singleton.h"

namespace {

void BM_GetRandName(benchmark::State& state) {
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR);
  engine::ResetSingletons();
  RegionNames names;
  names.SetRandName();
  GameData::GetInstance().gamemode = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(names.GetRandName());
  engine::ResetSingletons();
}
BENCHMARK(BM_GetRandName)->Arg(1)->Arg(4);

void BM_SetRandName(benchmark::State& state) {
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR);
  engine::ResetSingletons();
  RegionNames names;
  for (auto _ : state) names.SetRandName();
  engine::ResetSingletons();
}
BENCHMARK(BM_SetRandName);

void BM_CheckNameTableFile(benchmark::State& state) {
  const engine::DataFolder folder(XUEBA_ASSETS_DATA_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(CheckNameTableFile(folder));
}
BENCHMARK(BM_CheckNameTableFile);

}  // namespace
