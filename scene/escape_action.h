#pragma once
// What Esc (or a phone's back key) does in the game's menus: the same as the player's
// own press on the settings button, or on the settings' close button while they are open.
#include "engine/scene.h"

void PressEscapeInMenus(engine::Scene& scene);
