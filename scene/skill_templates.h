#pragma once
// Templates of the subject skills' effects ("Prefabs/Effect/cheateffect1", the glow of a
// computer fort taking on the fastest growth).
#include "engine/scene.h"

void RegisterSkillTemplates(engine::Scene& scene);
