#pragma once
// The SDL window and its renderer: a resizable, high-DPI, vsynced portrait window, or an
// offscreen one drawn by the software renderer for tests and screenshots.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/scene.h"

namespace render {

struct DisplayOptions {
  int width = 540;   // window size in screen points
  int height = 960;
  bool offscreen = false;  // no visible window; software renderer
  std::string title = "学霸争夺战";
};

class Display {
 public:
  // nullptr with a reason in `error` when SDL cannot give a window and renderer.
  static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Size of the drawing surface in pixels (larger than the window on high-DPI screens).
  engine::ScreenSize DrawableSize() const;
  // Window point -> drawing pixel.
  float PixelsPerPoint() const;
  // Fills the display's usable area, or gives the window back its size and place. The
  // window is asked for a size it really gets (no window manager needed), so what is drawn
  // always matches the window.
  void ToggleFullscreen();
  // Writes what has been drawn (before Present) to a PNG file.
  bool SavePng(const std::string& path, std::string* error) const;

 private:
  Display() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool filled_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // size and place to go back to
};

}  // namespace render
