#pragma once
// The board's templates ("Prefabs/Fort/..." for the five camps, "Prefabs/Ground", "Prefabs/Wall") and
// the materials forts and tiles take their colours from.
#include "engine/scene.h"

void RegisterBoardTemplates(engine::Scene& scene);
