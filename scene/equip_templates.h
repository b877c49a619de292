#pragma once
// Templates of the pencil strike: the strike object ("Prefabs/scuskill/equipskill"), its
// projectile ("Prefabs/scuskill/skill1") and its hit effect.
#include "engine/scene.h"

void RegisterEquipTemplates(engine::Scene& scene);
