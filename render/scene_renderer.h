#pragma once
// Draws a whole scene: the board through its main camera, then the interface.
#include <SDL.h>

#include <string>

#include "engine/scene.h"
#include "render/chinese_font.h"
#include "render/picture_cache.h"
#include "render/scene_contents.h"
#include "render/text_cache.h"
#include "render/token_cache.h"
#include "render/ui_painter.h"
#include "render/world_painter.h"

namespace render {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontFile font, std::string assetsDir);
  // Draws into the renderer's current target, which must be the scene's screen size.
  void Draw(engine::Scene& scene);

  const TextCache& texts() const { return texts_; }
  uint64_t groundRedraws() const { return world_.groundRedraws(); }
  // Pictures made of solid panels' insides with their texts (see PanelInsides).
  uint64_t panelInsidesMade() const { return ui_.panelInsidesMade(); }
  size_t standingCopies() const { return world_.standingCopies(); }
  // The world labels as the latest frame laid them out.
  const std::vector<LaidOutLabel>& laidLabels() const { return world_.laidLabels(); }

 private:
  TextCache texts_;
  TokenCache tokens_;
  PictureCache pictures_;
  WorldPainter world_;
  UiPainter ui_;
  SceneContents contents_;
};

}  // namespace render
