#pragma once
// Builds the game's scene in code: the board camera, the board with its map builder and
// holders, and the registry wiring. Other parts add theirs with one call line each.
#include "engine/scene.h"

void BuildGameScene(engine::Scene& scene);
