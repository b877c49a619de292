#pragma once
// Pressing an interface button as a finger does: down and up at its middle, one frame
// each, through the scene's pointer input.
#include <string>

#include "engine/frame_loop.h"
#include "engine/scene.h"

// Why the button cannot be pressed (missing, hidden, no button, not interactive, covered
// by another element), or an empty text once it was pressed. `what` names it in the text.
std::string PressButton(engine::Scene& scene, engine::FrameLoop& loop, engine::GameObject* button,
                        const std::string& what);
