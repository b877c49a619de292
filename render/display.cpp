/*
 * Opens the SDL window with its renderer, replaces the pair on request, and measures, resizes or
 * saves what it shows. Open starts SDL and calls Create, falling back to software drawing if
 * acceleration fails; UseAccelerated closes the pair and goes through Create again. Window and
 * renderer are made and destroyed together, so pointers taken from the accessors do not outlive a
 * switch.
 */
#include "render/display.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "render/app_icon.h"
#include "render/png_file.h"

namespace render {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string name(glRenderer);
  // Lower-cased so that "SwiftShader" matches "swiftshader"; tolower needs the unsigned char, as a
  // negative value is undefined there.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "swiftshader"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* error) {
  // An auto window counts as software here; only an explicit kAccelerated tries the graphics card
  // at once.
  const bool software = options.offscreen || options.renderer != RendererChoice::kAccelerated;
  if (options.offscreen) {
    // Both hints have to be set before SDL starts video and makes a renderer, because the drivers
    // are chosen at those points.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  if (!TTF_WasInit()) TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  // From here on the destructor balances SDL_InitSubSystem, also when Create fails below.
  std::unique_ptr<Display> display(new Display());
  // Create reads size, title and flags from options_, so they are stored first.
  display->options_ = options;
  // Without a hardware renderer the software one still plays.
  if (!display->Create(software) && (software || !display->Create(true))) {
    if (error) *error = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  SetWindowIcon(display->window_);
  return display;
}

bool Display::UseAccelerated() {
  Close();
  if (Create(false)) {
    SetWindowIcon(window_);
    return true;
  }
  // The old pair is already closed, so the software one has to be made anew.
  Create(true);
  SetWindowIcon(window_);
  return false;
}

bool Display::Create(bool software) {
  // Keep a software-drawn window's pixels in plain memory; otherwise SDL may copy every
  // frame through an emulated OpenGL surface, which costs more than drawing the frame.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1", SDL_HINT_OVERRIDE);
  // Without the high-DPI flag a page canvas keeps one pixel per point, and without the resizable
  // flag the user cannot change its size.
  const Uint32 sizing = options_.pageCanvas ? 0u : Uint32(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  Uint32 flags = sizing | (options_.offscreen ? SDL_WINDOW_HIDDEN : 0);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (window_) {
    Uint32 renderFlags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, renderFlags | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer_) return true;
  // A window may exist without its renderer; closing it lets the next attempt start from nothing.
  Close();
  return false;
}

void Display::Close() {
  // The renderer draws into the window, so it is destroyed first. The null pointers below make a
  // second Close harmless.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

std::string Display::rendererName() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

Display::~Display() {
  Close();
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
  // A window 540 points wide with a surface of 1080 pixels gives 2; a width of 0 gives 1 instead
  // of a division by zero.
  return w > 0 ? float(DrawableSize().width) / float(w) : 1.0f;
}

void Display::ToggleFullscreen() {
  // SDL's desktop fullscreen reports the screen's size at once, also where no window
  // manager ever hands that size to the window: the picture was then drawn for a window
  // four times larger than the one shown.
  if (filled_) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    filled_ = false;
    return;
  }
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &area) != 0) return;
  // Place and size are saved before the window moves, as the next toggle restores them. When the
  // usable area is unknown, the return above leaves everything as it was.
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowPosition(window_, area.x, area.y);
  SDL_SetWindowSize(window_, area.w, area.h);
  filled_ = true;
}

void Display::SetPixelSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

bool Display::SavePng(const std::string& path, std::string* error) const {
  // Measured in pixels, not window points, so that a high-DPI picture is read whole.
  engine::ScreenSize size = DrawableSize();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
  const bool read =
      surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  // After a failed read the writer gets a null surface, so an unfilled picture is not passed on.
  const bool ok = WriteSurfacePng(read ? surface : nullptr, path, error);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace render
