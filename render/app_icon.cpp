/*
 * Rasterises the badge into a pixel buffer and lends that buffer to an SDL surface, for the window
 * icon or the PNG writer.
 */
#include "render/app_icon.h"

#include "render/art_style.h"
#include "render/png_file.h"

namespace render {
namespace {

// A surface over the pixels, which must outlive it.
SDL_Surface* SurfaceOver(Pixels& pixels) {
  // SDL does not copy the buffer; a row is width * 4 bytes, four to a pixel.
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                            SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Pixels AppIcon(int size) { return RasteriseToken({TokenShape::Badge, size, size, 0, kIconColor, 1}); }

void SetWindowIcon(SDL_Window* window) {
  Pixels icon = AppIcon(64);
  SDL_Surface* surface = SurfaceOver(icon);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  // SDL_SetWindowIcon has made its own copy, so surface and pixels can both go.
  SDL_FreeSurface(surface);
}

bool WriteAppIconPng(int size, const std::string& path, std::string* error) {
  Pixels icon = AppIcon(size);
  SDL_Surface* surface = SurfaceOver(icon);
  const bool ok = WriteSurfacePng(surface, path, error);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace render
