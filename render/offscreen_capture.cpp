/*
 * Looks for the font before opening a display, then renders one frame and saves it; Display::Open
 * and SavePng are handed the error pointer as it came.
 */
#include "render/offscreen_capture.h"

#include "render/chinese_font.h"
#include "render/display.h"
#include "render/scene_renderer.h"

namespace render {

bool CaptureScene(engine::Scene& scene, const std::string& assetsDir, const std::string& pngPath, std::string* error) {
  std::optional<FontFile> font = FindChineseFont();
  if (!font) {
    if (error) *error = kMissingFontMessage;
    return false;
  }
  engine::ScreenSize size = scene.screen();
  std::unique_ptr<Display> display = Display::Open({size.width, size.height, true}, error);
  if (!display) return false;
  // Declared after display, so it is destroyed first, while the SDL renderer it draws with still
  // exists.
  SceneRenderer renderer(display->renderer(), *font, assetsDir);
  renderer.Draw(scene);
  return display->SavePng(pngPath, error);
}

}  // namespace render
