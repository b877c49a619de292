#pragma once
// Whether soldiers can walk between two forts on a normal route: over free cells and
// ground tiles only, since walls and main forts block; the goal itself is never entered.
#include "tools/mapgen/map_grid.h"

bool HasNormalRoute(const MapGrid& grid, int fromX, int fromY, int toX, int toY);

// Every pair of main forts is joined by a normal route.
bool AllFortsJoined(const MapGrid& grid);
