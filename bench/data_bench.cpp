// Cost of dealing region names for one battle, of reading the name table at start-up,
// and of checking it.
#include <benchmark/benchmark.h>

#include "board/region_names.h"
#include "data/game_data.h"
#include "data/name_table_check.h"
#include "engine/data_folder.h"
#include "tests/fresh_state.h"

namespace {

void BM_GetRandName(benchmark::State& state) {
  FreshState fresh(XUEBA_ASSETS_DATA_DIR);
  RegionNames names;
  names.SetRandName();
  GameData::GetInstance().gamemode = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(names.GetRandName());
}
BENCHMARK(BM_GetRandName)->Arg(1)->Arg(4);

void BM_SetRandName(benchmark::State& state) {
  FreshState fresh(XUEBA_ASSETS_DATA_DIR);
  RegionNames names;
  for (auto _ : state) names.SetRandName();
}
BENCHMARK(BM_SetRandName);

void BM_CheckNameTableFile(benchmark::State& state) {
  const engine::DataFolder folder(XUEBA_ASSETS_DATA_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(CheckNameTableFile(folder));
}
BENCHMARK(BM_CheckNameTableFile);

}  // namespace
