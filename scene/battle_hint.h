#pragma once
// The "提示" button of a campaign battle in a window: three times a battle it draws the
// sending the expert would make next as a dashed arrow from each sending fort to the fort
// it goes to, for two seconds; the player still makes the drag. When nothing is worth
// sending it says "此刻宜等待" instead, and the hint is not used up.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "scene/expert_eye.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BattleHint : public engine::Component {
 public:
  static constexpr int kHintsPerBattle = 3;
  static constexpr float kShownSeconds = 2;

  engine::GameObject* button = nullptr;  // "提示"
  engine::GameObject* left = nullptr;    // "还剩3次"
  engine::GameObject* arrows = nullptr;  // the dashes' holder

  void Update(float dt) override;
  void PausedUpdate() override;
  // The button's press: one hint fewer, and the next sending drawn with the next frame.
  void Ask();
  int hintsLeft() const { return hints_left_; }
  // The dashes drawn now (none once the two seconds are over).
  size_t dashesShown() const;

 private:
  void Refresh(float realSeconds);
  void Answer();
  void Show(const std::vector<SeenFort>& forts, const PlanSend& send);
  void DrawArrow(engine::Vec2 from, engine::Vec2 to);
  engine::GameObject& Dash(size_t i);
  engine::Vec2 Reference(engine::Vec2 screen) const;

  ExpertEye eye_;
  int hints_left_ = kHintsPerBattle;
  bool in_battle_ = false;
  bool asked_ = false;
  bool waiting_ = false;  // the last hint found nothing worth sending
  int frames_since_look_ = 0;
  float shown_for_ = 0;  // seconds the arrow has been up, real time
  size_t dashes_used_ = 0;
  std::vector<engine::Handle<engine::GameObject>> dashes_;
};

void AddBattleHint(engine::Scene& scene);
