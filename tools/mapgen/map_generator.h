#pragma once
// Turns a level plan into a board: forts spread over their bands, ground tiles grown
// around each fort, walls in mirrored pairs that never cut a route between forts.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/mapgen/level_plan.h"
#include "tools/mapgen/map_grid.h"

// The seed the shipped maps were made with.
constexpr uint32_t kShippedMapSeed = 20261223;

// Deterministic: the same plan and seed always give the same grid.
MapGrid GenerateMap(const LevelPlan& plan, uint32_t seed);

// Writes "map1.csv" to "map<levels>.csv" of the plans into folder, made when missing;
// false when a file cannot be written.
bool WriteLevelMaps(const std::string& folder, int levels, const std::function<LevelPlan(int)>& plan, uint32_t seed);

// Writes "map<N>.csv" for every generated level into folder; false when a file cannot be written.
bool WriteGeneratedMaps(const std::string& folder, uint32_t seed);
