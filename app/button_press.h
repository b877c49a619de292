#pragma once
// Pressing an interface button as a finger does: down and up at its middle, one frame
// each, through the scene's pointer input.
#include <string>

#include "engine/frame_loop.h"
#include "engine/scene.h"

// Why the button cannot be pressed now (missing, hidden, no button, not interactive,
// covered by another element), or an empty text when a press would reach it. `what`
// names it in the text.
std::string WhyNotPressable(engine::Scene& scene, engine::GameObject* button, const std::string& what);

// A finger down and up at a screen point, one frame each, whatever lies there.
void PressAt(engine::Scene& scene, engine::FrameLoop& loop, engine::Vec2 point);

// Why the button cannot be pressed, or an empty text once it was pressed.
std::string PressButton(engine::Scene& scene, engine::FrameLoop& loop, engine::GameObject* button,
                        const std::string& what);
