#pragma once
// The loading indicator the map builder shows while it lays out the board row by row:
// a paper card with a caption and a bar that fills as the rows are built.
#include "engine/game_object.h"

class MapScripts;

// Fills `holder` (the map builder's loading object) with the indicator.
void AddLoadingIndicator(engine::GameObject& holder, MapScripts& map);
