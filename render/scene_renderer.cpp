#include "render/scene_renderer.h"

#include "engine/camera.h"
#include "render/art_style.h"

namespace render {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontFile font, std::string assetsDir)
    : texts_(renderer, std::move(font)),
      tokens_(renderer),
      pictures_(renderer, std::move(assetsDir)),
      world_(renderer, tokens_, texts_, pictures_),
      ui_(renderer, tokens_, texts_, pictures_) {}

void SceneRenderer::Draw(engine::Scene& scene) {
  contents_.Collect(scene.root());
  const engine::Camera* camera = scene.mainCamera();
  if (camera && !camera->isActiveAndEnabled()) camera = nullptr;
  engine::Color background = camera ? camera->background : kPaper;
  engine::ScreenSize screen = scene.screen();
  world_.SetTextScale(scene.textSize().scale());  // the player may switch it at any time
  // The board is left out under the interface's solid panels, which paint over it.
  const SDL_Rect covered = ui_.Covered(contents_.canvases, scene.ui(), scene.resources());
  world_.Draw(contents_, camera, scene.resources(), background, screen.width, screen.height, covered);
  ui_.Draw(contents_.canvases, scene.ui(), scene.resources());
  ui_.EndFrame();
  texts_.EndFrame();
  tokens_.EndFrame();
}

}  // namespace render
