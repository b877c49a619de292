#include "render/display.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <cstring>

#include "engine/file_kind.h"
#include "render/art_style.h"
#include "render/token_art.h"

namespace render {
namespace {

// The window's icon: our camp's badge, drawn like the forts.
void SetIcon(SDL_Window* window) {
  Pixels badge = RasteriseToken({TokenShape::Badge, 64, 64, 0, kIconColor, 1});
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(badge.rgba.data(), badge.width, badge.height, 32,
                                                         badge.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* error) {
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    // Keep the window's pixels in plain memory; otherwise SDL may copy every frame through
    // an emulated OpenGL surface, which costs more than drawing the frame.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  if (!TTF_WasInit()) TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  std::unique_ptr<Display> display(new Display());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.offscreen ? SDL_WINDOW_HIDDEN : 0);
  display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (display->window_) {
    Uint32 renderFlags = options.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC;
    display->renderer_ = SDL_CreateRenderer(display->window_, -1, renderFlags | SDL_RENDERER_TARGETTEXTURE);
    // Without a hardware renderer the software one still plays.
    if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!display->renderer_) {
    if (error) *error = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  SetIcon(display->window_);
  return display;
}

Display::~Display() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::ScreenSize Display::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

float Display::PixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? float(DrawableSize().width) / float(w) : 1.0f;
}

void Display::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Display::SavePng(const std::string& path, std::string* error) const {
  // Opening a pipe to write waits for a reader, which would hold the program for good.
  if (engine::IsPipeOrSocket(path)) {
    if (error) *error = "cannot write " + path + ": not a regular file";
    return false;
  }
  engine::ScreenSize size = DrawableSize();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = surface &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (ok) {
    // Closed here, not by the writer: a full disk often shows only when the last buffered
    // bytes go out, and the writer would not say so.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    ok = file && IMG_SavePNG_RW(surface, file, 0) == 0;
    errno = 0;
    if (file && SDL_RWclose(file) != 0) {
      if (ok && errno) SDL_SetError("%s", std::strerror(errno));
      ok = false;
    }
  }
  if (!ok && error) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace render
