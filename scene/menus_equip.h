#pragma once
// The equipment screen, built into the endless screen's equipment panel.
#include <functional>

#include "engine/scene.h"

class EquipMain;

EquipMain& BuildEquipScreen(engine::Scene& scene, engine::GameObject& panel, std::function<void()> grantChanged);
