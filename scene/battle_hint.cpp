/*
 * Turns a button press into dashed arrows over the battle, or into a short caption when there is
 * nothing to send. Ask only records the press; the next Update or PausedUpdate calls Answer, which
 * reads the forts, consults eye_ and draws through Show, DrawArrow and Dash. Refresh runs first in
 * both, since it settles whether a battle is on, resets the state for a new one and takes old
 * arrows down. Between presses Update keeps eye_ fed, so that an answer has earlier looks to build
 * on.
 */
#include "scene/battle_hint.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "scene/ui_build.h"

namespace {
constexpr int kLookEvery = 30;     // frames between the growth watches, as the expert bot looks
constexpr float kDashLength = 30;  // reference pixels
constexpr float kDashGap = 14;
constexpr float kDashThickness = 16;
constexpr float kHeadLength = 46;
constexpr float kHeadAngle = 0.55f;  // radians off the shaft
constexpr float kShortOfTarget = 30;  // the head stops short of the fort's middle, its count stays readable
const engine::Color kHintColour{0.95f, 0.42f, 0.05f, 1.0f};
constexpr float kPi = 3.14159265f;

std::string LeftText(int hints) { return "还剩" + std::to_string(hints) + "次"; }
}  // namespace

void BattleHint::Update(float /*dt*/) {
  const engine::PlaySpeed& pace = scene().playSpeed();
  // At ×4 each Update counts a quarter of a frame step, so the arrow's time stays real time; the
  // max keeps a speed of 0 from dividing by zero.
  Refresh(engine::kFrameStep / static_cast<float>(std::max(1, pace.speed)));
  if (!in_battle_) return;
  // Asked between frames: the soldiers have walked one frame since the last glance.
  if (asked_) Answer();
  // Must follow Answer: Ask has already taken the last hint off the count, so testing for 0
  // earlier would leave the third press unanswered while the battle runs.
  if (hints_left_ <= 0) return;  // no hint can be asked any more: nothing to watch for one
  // The count's growth is watched all battle long, so a hint knows it when asked.
  if (++frames_since_look_ >= kLookEvery) {
    // Watch is given the seconds since the last look, here 30 frame steps.
    eye_.Watch(SeeForts(scene()), frames_since_look_ * static_cast<double>(engine::kFrameStep));
    frames_since_look_ = 0;
  }
  eye_.Glance(scene());
}

void BattleHint::PausedUpdate() {
  Refresh(engine::kFrameStep);
  // Nothing walks while the battle stands still: the soldiers' ways are not read.
  if (asked_ && in_battle_) Answer();
}

void BattleHint::Refresh(float realSeconds) {
  const GameData& data = GameData::GetInstance();
  const engine::PlaySpeed& pace = scene().playSpeed();
  const bool battle = pace.inBattle && data.GetGameMode() == 1;
  // Only the step from no battle to battle resets, so in_battle_ must still hold the last frame's
  // value here.
  if (battle && !in_battle_) {
    hints_left_ = kHintsPerBattle;
    asked_ = false;
    eye_ = ExpertEye();
    frames_since_look_ = 0;
  }
  in_battle_ = battle;
  const bool shown = battle && !data.isstop && hints_left_ > 0;
  if (button && button->activeSelf() != shown) button->SetActive(shown);
  if (left && left->activeSelf() != shown) left->SetActive(shown);
  if (auto* text = left ? left->GetComponent<engine::Text>() : nullptr) {
    std::string caption = waiting_ ? "此刻宜等待" : LeftText(hints_left_);
    if (text->text != caption) text->text = std::move(caption);
  }
  // Runs only while something is on show. A battle that ends or is stopped takes the arrow or
  // caption down at once, before its time is over.
  if (dashes_used_ > 0 || waiting_) {
    shown_for_ += realSeconds;
    if (shown_for_ >= kShownSeconds || !battle || data.isstop) {
      for (auto& dash : dashes_)
        if (dash) dash->SetActive(false);
      dashes_used_ = 0;
      waiting_ = false;
    }
  }
}

// The hint is paid for at the press, and a second press before the answer is ignored, so one
// answer never costs two hints.
void BattleHint::Ask() {
  if (!in_battle_ || hints_left_ <= 0 || asked_) return;
  --hints_left_;
  asked_ = true;
}

void BattleHint::Answer() {
  asked_ = false;
  const std::vector<SeenFort> forts = SeeForts(scene());
  const double seconds = frames_since_look_ * static_cast<double>(engine::kFrameStep);
  // An answer counts as a look too: without this reset the next Watch would be given the same
  // seconds again.
  frames_since_look_ = 0;
  const std::optional<PlanSend> send = eye_.Advise(scene(), forts, seconds);
  // Hides the former hint's dashes first, so a shorter arrow leaves none of them behind.
  for (auto& dash : dashes_)
    if (dash) dash->SetActive(false);
  dashes_used_ = 0;
  shown_for_ = 0;
  if (send) {
    Show(forts, *send);
    return;
  }
  // Nothing is worth sending now: the hint is not used up, and the count says so.
  ++hints_left_;
  waiting_ = true;
}

size_t BattleHint::dashesShown() const {
  size_t shown = 0;
  for (const auto& dash : dashes_) shown += dash && dash->activeSelf();
  return shown;
}

// Moves the origin to the screen's middle and divides by the canvas scale: on a 1920 by 1080
// screen at scale 2, pixel (1160, 640) becomes (100, 50).
engine::Vec2 BattleHint::Reference(engine::Vec2 screen) const {
  const engine::ScreenSize size = scene().screen();
  const float scale = scene().ui().ScaleFactor();
  return {(screen.x - static_cast<float>(size.width) / 2) / scale, (screen.y - static_cast<float>(size.height) / 2) / scale};
}

// The plan's source and target are indices into forts, so this must be the very list that Advise
// was given.
void BattleHint::Show(const std::vector<SeenFort>& forts, const PlanSend& send) {
  const engine::Vec2 target = Reference(forts[size_t(send.target)].screen);
  for (int source : send.sources) DrawArrow(Reference(forts[size_t(source)].screen), target);
}

// Dashes are kept and reused from hint to hint; new ones are made only when an answer needs more
// than any before it.
engine::GameObject& BattleHint::Dash(size_t i) {
  while (dashes_.size() <= i) {
    engine::GameObject& dash = arrows->CreateChild("HintDash");
    auto& rect = dash.AddComponent<engine::RectTransform>();
    rect.pivot = {0.5f, 0.5f};
    auto& image = dash.AddComponent<engine::Image>();
    image.color = kHintColour;
    // Keeps the dashes out of pointer hits, so a drag can start on a fort beneath them.
    image.raycastTarget = false;
    dashes_.push_back(dash.handle());
  }
  return *dashes_[i];
}

void BattleHint::DrawArrow(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 d = to - from;
  const float length = std::hypot(d.x, d.y) - kShortOfTarget;
  // Forts whose middles are 60 or less apart get no arrow, which also keeps the division below
  // away from zero.
  if (length <= kDashLength || !arrows) return;
  const engine::Vec2 unit = d * (1 / std::hypot(d.x, d.y));
  const float angle = std::atan2(d.y, d.x);
  auto place = [this](engine::Vec2 centre, float along, float radians) {
    engine::GameObject& dash = Dash(dashes_used_++);
    auto* rect = dash.GetComponent<engine::RectTransform>();
    rect->anchoredPosition = centre;
    rect->sizeDelta = {along, kDashThickness};
    dash.SetLocalEulerAngles({0, 0, radians * 180 / kPi});
    dash.SetActive(true);
  };
  // Only whole dashes are laid. For middles 200 apart the length is 170, so dashes start at 0, 44,
  // 88 and 132; one at 176 would pass the tip.
  for (float at = 0; at + kDashLength <= length; at += kDashLength + kDashGap)
    place(from + unit * (at + kDashLength / 2), kDashLength, angle);
  // The head: two strokes back from the tip.
  const engine::Vec2 tip = from + unit * length;
  for (float side : {-1.0f, 1.0f}) {
    // Half a turn points back along the shaft, and each side swings about 31.5 degrees off it.
    // Centring the stroke half its length from the tip makes both strokes meet there.
    const float a = angle + kPi + side * kHeadAngle;
    const engine::Vec2 back{std::cos(a), std::sin(a)};
    place(tip + back * (kHeadLength / 2), kHeadLength, a);
  }
}

void AddBattleHint(engine::Scene& scene) {
  engine::GameObject& layer = scene.CreateObject("HintCanvas");
  layer.set_layer(scene.LayerNumber("UI"));
  layer.AddComponent<engine::Canvas>().sortOrder = 2;
  layer.AddComponent<engine::RectTransform>().Stretch();
  auto& hint = layer.AddComponent<BattleHint>();
  hint.arrows = &MakeGroup(layer, "HintArrows", true);
  hint.button = &MakeButton(layer, "HintButton", "提示", {455, -80}, {150, 100}, [&hint] { hint.Ask(); }, false);
  hint.left = &MakeText(layer, "HintsLeft", LeftText(BattleHint::kHintsPerBattle), {455, -10}, {150, 40}, 26);
  hint.left->SetActive(false);
}
