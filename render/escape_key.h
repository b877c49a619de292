#pragma once
// What the Esc key (or a phone's back button) does: the battle flow sets it to open the
// pause and settings panel or to go back one screen. Until then Esc does nothing.
#include <functional>

#include "engine/scene.h"

namespace render {

using EscapeHandler = std::function<void(engine::Scene&)>;

}  // namespace render
