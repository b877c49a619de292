#pragma once
// What a battle's feedback adds to a drawn frame now and then, over a drawing bench's board:
// the game's canvas with the fort information panel (hidden, as it mostly is, or shown
// with a fort's name, growth and limit) and, when shown, ten score pops over forts.
#include <memory>
#include <vector>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "scene/battle.h"
#include "scene/capture_pops.h"
#include "scene/city_panel.h"
#include "units/city_message.h"

namespace render_bench {

// The pops, for the caller to move as they rise; none when `shown` is false.
inline std::vector<engine::RectTransform*> AddFeedbackOverlay(engine::Scene& scene, bool shown, int pops = 10) {
  if (!scene.state()) scene.SetState(std::make_unique<Battle>());
  engine::SceneActivation active(scene);
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  BuildCityPanel(scene);
  RegisterCapturePopTemplates(scene);
  std::vector<engine::RectTransform*> rising;
  if (!shown) return rising;
  SpData::GetInstance().citysp->ShowMessage({"勾股定理", "1.2", "30"});
  engine::GameObject& holder = canvas.CreateChild("scorepops");
  const engine::Camera* camera = scene.mainCamera();
  for (int i = 0; i < pops; ++i) {
    engine::GameObject* pop = scene.Instantiate(kScorePopPrefab, &holder);
    auto* rect = pop ? pop->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // Over every eighth cell of the board, where its main forts stand.
    const engine::Vec3 at = camera ? camera->WorldToScreenPoint({float(i * 2 % 15), 1, -float(i / 2 * 2)}) : engine::Vec3{};
    const engine::Vec2 reference = scene.ui().ScreenToReference({at.x, at.y});
    rect->anchoredPosition = {reference.x - engine::kReferenceWidth / 2, reference.y - engine::kReferenceHeight / 2};
    rising.push_back(rect);
  }
  return rising;
}

}  // namespace render_bench
