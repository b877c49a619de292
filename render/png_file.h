#pragma once
// PNG files written from SDL surfaces.
#include <SDL.h>

#include <string>

namespace render {

// Writes the surface to `path`; false with "cannot write PATH: reason" in `error`.
bool WriteSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace render
