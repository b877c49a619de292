#pragma once
// The five scuffle scene effects and their flashes, as templates the map builder creates.
#include "engine/scene.h"

void RegisterScuffleTemplates(engine::Scene& scene);
