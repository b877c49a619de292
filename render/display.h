#pragma once
// The SDL window and its renderer: a resizable, high-DPI, vsynced portrait window, or an
// offscreen one drawn by the software renderer for tests and screenshots.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene.h"

namespace render {

// Who draws a window. Auto takes the graphics card's renderer unless its OpenGL is itself
// a rasteriser on the processor: SDL's software renderer then draws faster, in a fraction
// of the memory, and shows its first frame sooner. An auto window opens software-drawn and
// turns to the accelerated renderer once a probe has found real OpenGL (see GlProbe).
enum class RendererChoice { kAuto, kSoftware, kAccelerated };

struct DisplayOptions {
  int width = 540;   // window size in screen points
  int height = 960;
  bool offscreen = false;  // no visible window; software renderer
  std::string title = "学霸争夺战";
  RendererChoice renderer = RendererChoice::kAuto;
  // A browser page's canvas: drawn at exactly width x height pixels whatever the screen's
  // density, and resized only when asked (SetPixelSize); the page stretches it.
  bool pageCanvas = false;
};

// Whether an OpenGL renderer name (GL_RENDERER) names a rasteriser that runs on the
// processor: Mesa's llvmpipe, softpipe and swrast, and SwiftShader (browsers without a
// usable graphics card).
bool IsSoftwareRasteriser(std::string_view glRenderer);

class Display {
 public:
  // nullptr with a reason in `error` when SDL cannot give a window and renderer.
  static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* error);
  // Makes window and renderer again, accelerated; false (and software-drawn as before)
  // when SDL gives no accelerated renderer. Every texture of the old renderer is gone.
  bool UseAccelerated();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // SDL's name of the renderer in use ("software", "opengl", ...).
  std::string rendererName() const;
  // Size of the drawing surface in pixels (larger than the window on high-DPI screens).
  engine::ScreenSize DrawableSize() const;
  // Window point -> drawing pixel.
  float PixelsPerPoint() const;
  // Fills the display's usable area, or gives the window back its size and place. The
  // window is asked for a size it really gets (no window manager needed), so what is drawn
  // always matches the window.
  void ToggleFullscreen();
  // Gives a page canvas another size in pixels.
  void SetPixelSize(int width, int height);
  // Writes what has been drawn (before Present) to a PNG file.
  bool SavePng(const std::string& path, std::string* error) const;

 private:
  Display() = default;
  // A window and a renderer as asked; false (and nothing left open) when SDL gives none.
  bool Create(bool software);
  void Close();
  DisplayOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool filled_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // size and place to go back to
};

}  // namespace render
