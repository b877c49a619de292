#pragma once
// What one generated level should hold: board size, forts per camp, tiles, walls and
// the header figures. The campaign ramps these up chapter by chapter.
#include <vector>

#include "tools/mapgen/map_grid.h"

// A fort the level needs at a given cell (scripted orders name these cells).
struct PlacedFort {
  int x = 0;
  int y = 0;
  int fortType = kNeutralFort;
};

struct LevelPlan {
  int level = 0;
  int width = 0;
  int height = 0;
  std::vector<int> enemyForts;       // forts per enemy camp, Enemy1 first
  int neutralForts = 0;
  std::vector<PlacedFort> fixedForts;  // when given, exactly these forts, region 01 first
  int tilesMin = 0;                  // ground tiles per region
  int tilesMax = 0;
  int homeTiles = 0;                 // tiles of the player's region (01); 0: tilesMax
  double wallShare = 0;              // part of the board turned into walls
  CampFigures growth;
  CampFigures limit;
};

// The levels the generator writes (1 to 5 are made by hand).
std::vector<int> GeneratedLevels();

// The plan of one of those levels.
LevelPlan PlanLevel(int level);
