/*
 * Puts a signed number beside each drag arrow that has a forecast, every frame and also while
 * paused. Refresh collects the boxes of the board's labels, then finds each arrow a spot clear of
 * them and of the captions placed before it. The text objects form a pool that is reused from
 * frame to frame; those not needed are hidden, not destroyed.
 */
#include "scene/arrow_forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "scene/board_palette.h"
#include "scene/forecast_spot.h"
#include "scene/ui_build.h"
#include "units/battle_rules.h"
#include "units/drag_arrows.h"
#include "units/enemy_ai.h"
#include "units/our_squar.h"

namespace {
constexpr int kFontSize = 52;  // reference pixels
constexpr int kSmallestLabelPixels = 12;  // the board's labels never show smaller, in screen pixels

// The tag's number is used directly as an index, so every tag passed in needs an entry in
// kCampColours.
engine::Color CampColour(const std::string& tag) {
  return board_palette::kCampColours[static_cast<size_t>(GameData::GetTagNum(tag))];
}

// What a caption covers: a sign and digits, each about half a letter wide, and a margin.
engine::Vec2 CaptionHalf(int forecast) {
  // The sign is counted apart from the digits: -12 makes 3 characters, so the half size is 0.3 *
  // 52 * 3 + 4 = 50.8 wide and 30 high.
  const int characters = 1 + static_cast<int>(std::to_string(std::abs(forecast)).size());
  return {0.3f * kFontSize * static_cast<float>(characters) + 4, kFontSize / 2.0f + 4};
}

// What the board's labels may cover, in reference pixels: a cell's width, and the letter
// height of the player's text size on as many lines as a name folds onto.
template <typename Reference>
std::vector<SpotBox> BoardLabelBoxes(engine::Scene& scene, float uiScale, Reference reference) {
  std::vector<SpotBox> boxes;
  engine::GameObject* grounds = scene.Find("Map/Grounds");
  if (!grounds) return boxes;
  const float textScale = scene.textSize().scale();
  // Screen pixels divided by the UI scale give reference pixels: at a scale of 0.5 the 12 pixels
  // become 24.
  const float smallest = uiScale > 0 ? kSmallestLabelPixels / uiScale : 0;
  for (engine::GameObject* fort : grounds->children())
    for (engine::GameObject* part : fort->children()) {
      const auto* label = part->GetComponent<engine::Label>();
      // Hidden or empty labels cover nothing, so captions may use their place.
      if (!label || !label->visible || label->text.empty() || !part->activeInHierarchy()) continue;
      const engine::Vec3 at = part->position();
      const engine::Vec2 centre = reference(at);
      // Projects a point half a unit to the side, so the box follows the camera's zoom.
      const engine::Vec2 side = reference(at + engine::Vec3{0.5f, 0, 0}) - centre;
      const float halfCell = std::hypot(side.x, side.y);
      const float lines = part->name() == "NameText" ? 2 : 1;
      // Twice halfCell is one world unit: a label of size 0.3 at scale 1 with halfCell 40 has
      // letters 24 high. Two such lines give a half height of 24.
      const float letter = std::max(label->size * std::fabs(part->lossyScale().y) * 2 * halfCell * textScale, smallest);
      boxes.push_back({centre, {halfCell, letter * lines / 2}});
    }
  return boxes;
}
}  // namespace

// The sign is written by hand because the minus is U+2212, not the hyphen std::to_string would
// give. Zero takes the minus as well.
std::string ArrowForecast::Caption(int forecast) {
  return (forecast > 0 ? "+" : "\u2212") + std::to_string(std::abs(forecast));
}

void ArrowForecast::Update(float /*dt*/) { Refresh(); }
void ArrowForecast::PausedUpdate() { Refresh(); }

// Grows the pool until entry i exists. Refresh must have removed dead handles first, since the
// entry is dereferenced unchecked.
engine::GameObject& ArrowForecast::Label(size_t i) {
  while (labels_.size() <= i) labels_.push_back(MakeText(gameObject(), "Forecast", "", {0, 0}, {160, 70}, kFontSize).handle());
  return *labels_[i];
}

void ArrowForecast::Refresh() {
  std::erase_if(labels_, [](const engine::Handle<engine::GameObject>& label) { return !label || label->destroying(); });
  size_t shown = 0;
  const engine::Camera* camera = scene().mainCamera();
  const EnemyAI* ai = SpData::GetInstance().GetEnemyAI();
  const DragArrows* arrows = ai ? ai->gameObject().GetComponent<DragArrows>() : nullptr;
  // When anything is missing the count stays 0, so the last loop hides every caption.
  if (arrows && camera && !arrows->arrowgolist.empty()) {
    const engine::ScreenSize screen = scene().screen();
    const float scale = scene().ui().ScaleFactor();
    auto reference = [&](engine::Vec3 world) {
      engine::Vec3 p = camera->WorldToScreenPoint(world);
      // Moves the origin to the screen's centre and undoes the UI scale: x 1500 on a screen 1920
      // wide at scale 1.5 becomes 360.
      return engine::Vec2{(p.x - screen.width / 2.0f) / scale, (p.y - screen.height / 2.0f) / scale};
    };
    std::vector<SpotBox> taken = BoardLabelBoxes(scene(), scale, reference);
    for (const auto& from : arrows->arrowgolist) {
      engine::GameObject* source = from.get();
      const auto* squad = source ? source->GetComponent<OurSquar>() : nullptr;
      engine::GameObject* aimed = squad ? squad->target.get() : nullptr;
      // Checked before Label is called, so a skipped arrow uses up no caption and the shown ones
      // stay at the front of the pool.
      if (!squad || !squad->isarrow || !squad->forecast || !aimed || aimed == source) continue;
      engine::GameObject& label = Label(shown++);
      const engine::Vec2 s = reference(source->position()), e = reference(aimed->position());
      const engine::Vec2 half = CaptionHalf(*squad->forecast);
      const engine::Vec2 spot = ForecastSpot(s, e, half, taken, {screen.width / 2.0f / scale, screen.height / 2.0f / scale});
      taken.push_back({spot, half});  // the next arrow's forecast keeps off this one
      if (auto* rect = label.GetComponent<engine::RectTransform>()) rect->anchoredPosition = spot;
      if (auto* text = label.GetComponent<engine::Text>()) {
        text->text = Caption(*squad->forecast);
        // A positive forecast takes the sending fort's colour; zero or less takes that of the fort
        // aimed at.
        text->color = CampColour(*squad->forecast > 0 ? source->tag() : aimed->tag());
      }
      if (!label.activeSelf()) label.SetActive(true);
    }
  }
  for (size_t i = shown; i < labels_.size(); ++i)
    if (labels_[i]->activeSelf()) labels_[i]->SetActive(false);
}
