#pragma once
// Opaque pictures drawn once and copied to the screen each frame (the board's ground, the
// inside of a panel with its texts) are kept in the window's own format.
#include <SDL.h>

namespace render {

// The window's own format when the renderer can draw into it: copying an opaque layer to
// the screen is then a plain copy instead of a conversion, and what is drawn into it is
// blended exactly as it is on the screen. ARGB8888 otherwise.
Uint32 OpaqueLayerFormat(SDL_Renderer* renderer);

}  // namespace render
