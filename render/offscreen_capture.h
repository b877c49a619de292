#pragma once
// Draws a scene once, offscreen with the software renderer, at the scene's screen size,
// and writes the picture to a PNG file.
#include <string>

#include "engine/scene.h"

namespace render {

// false with the reason in `error` (no font, no offscreen display, unwritable file).
bool CaptureScene(engine::Scene& scene, const std::string& assetsDir, const std::string& pngPath, std::string* error);

}  // namespace render
