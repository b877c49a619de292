#pragma once
// The exam maps: ten levels per exam subject, sub<S>/map1.csv to map10.csv. Each chapter
// ramps from a small board with one opponent to a large one with two doubled-up ones,
// and every subject's boards are shaped so that its skill matters.
#include <cstdint>
#include <string>

#include "tools/mapgen/level_plan.h"

// The plan of exam level 1 to 10 of an exam subject.
LevelPlan PlanExamLevel(int subject, int level);

// Writes "sub<S>/map<N>.csv" for every exam subject and level into the data folder
// (making the sub<S> folders); false when a file cannot be written.
bool WriteExamMaps(const std::string& dataFolder, uint32_t seed);
