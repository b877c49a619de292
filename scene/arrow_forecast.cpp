#include "scene/arrow_forecast.h"

#include <cstdlib>

#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "scene/board_palette.h"
#include "scene/ui_build.h"
#include "units/battle_rules.h"
#include "units/drag_arrows.h"
#include "units/enemy_ai.h"
#include "units/our_squar.h"

namespace {
constexpr float kAbove = 56;  // reference pixels above the middle of the arrow

engine::Color CampColour(const std::string& tag) {
  return board_palette::kCampColours[static_cast<size_t>(GameData::GetTagNum(tag))];
}
}  // namespace

std::string ArrowForecast::Caption(int forecast) {
  return (forecast > 0 ? "+" : "\u2212") + std::to_string(std::abs(forecast));
}

void ArrowForecast::Update(float /*dt*/) { Refresh(); }
void ArrowForecast::PausedUpdate() { Refresh(); }

engine::GameObject& ArrowForecast::Label(size_t i) {
  while (labels_.size() <= i) labels_.push_back(MakeText(gameObject(), "Forecast", "", {0, 0}, {160, 70}, 52).handle());
  return *labels_[i];
}

void ArrowForecast::Refresh() {
  std::erase_if(labels_, [](const engine::Handle<engine::GameObject>& label) { return !label || label->destroying(); });
  size_t shown = 0;
  const engine::Camera* camera = scene().mainCamera();
  const EnemyAI* ai = SpData::GetInstance().GetEnemyAI();
  const DragArrows* arrows = ai ? ai->gameObject().GetComponent<DragArrows>() : nullptr;
  if (arrows && camera) {
    const engine::ScreenSize screen = scene().screen();
    const float scale = scene().ui().ScaleFactor();
    auto reference = [&](engine::Vec3 world) {
      engine::Vec3 p = camera->WorldToScreenPoint(world);
      return engine::Vec2{(p.x - screen.width / 2.0f) / scale, (p.y - screen.height / 2.0f) / scale};
    };
    for (const auto& from : arrows->arrowgolist) {
      engine::GameObject* source = from.get();
      const auto* squad = source ? source->GetComponent<OurSquar>() : nullptr;
      engine::GameObject* aimed = squad ? squad->target.get() : nullptr;
      if (!squad || !squad->isarrow || !squad->forecast || !aimed || aimed == source) continue;
      engine::GameObject& label = Label(shown++);
      const engine::Vec2 s = reference(source->position()), e = reference(aimed->position());
      if (auto* rect = label.GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {(s.x + e.x) / 2, (s.y + e.y) / 2 + kAbove};
      if (auto* text = label.GetComponent<engine::Text>()) {
        text->text = Caption(*squad->forecast);
        text->color = CampColour(*squad->forecast > 0 ? source->tag() : aimed->tag());
      }
      if (!label.activeSelf()) label.SetActive(true);
    }
  }
  for (size_t i = shown; i < labels_.size(); ++i)
    if (labels_[i]->activeSelf()) labels_[i]->SetActive(false);
}
