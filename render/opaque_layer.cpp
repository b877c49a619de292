/*
 * Looks for the window's pixel format among the texture formats the renderer lists, and falls back
 * to ARGB8888, also when the renderer has no window.
 */
#include "render/opaque_layer.h"

namespace render {

Uint32 OpaqueLayerFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 screen = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
  SDL_RendererInfo info;
  if (screen != SDL_PIXELFORMAT_UNKNOWN && SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == screen) return screen;
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace render
