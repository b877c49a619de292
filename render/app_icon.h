#pragma once
// The game's icon, the same drawing for the window and the desktop menus: our camp's
// badge, drawn like the forts.
#include <SDL.h>

#include <string>

#include "render/token_art.h"

namespace render {

// The icon, `size` pixels square.
Pixels AppIcon(int size);
void SetWindowIcon(SDL_Window* window);
// Writes the icon of `size` pixels square to a PNG file; false with the reason in `error`.
bool WriteAppIconPng(int size, const std::string& path, std::string* error);

}  // namespace render
