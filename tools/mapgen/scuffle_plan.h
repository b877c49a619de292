#pragma once
// The scuffle maps: ten levels for each of the five scenes, each scene's boards shaped for
// its effect (tiles to revert, walls to walk through, big counts to double and halve, a
// narrow board for the laser), ramping from level 1 to 10.
#include <cstdint>
#include <string>

#include "tools/mapgen/level_plan.h"

constexpr int kScuffleScenes = 5;
constexpr int kScuffleLevels = 10;

LevelPlan PlanScuffleLevel(int scene, int level);

// Writes "scuffle<S>/map<N>.csv" for every scene and level under folder (the folders are
// made); false when a file cannot be written.
bool WriteScuffleMaps(const std::string& folder, uint32_t seed);
