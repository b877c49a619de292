/*
 * Shows a hand that tilts and then slides between two board points, over and over, to demonstrate
 * a move on early campaign maps. BoardBuilt first stops any running hand and then, if the map
 * qualifies, looks up the level's points and starts the Passes sequence. An own fort sending or
 * the battle being decided ends it through SetStopguide. World points become pixel offsets from
 * the screen's centre in ScreenOffset, and PlaceHand turns those into interface coordinates.
 */
#include "meta/guide.h"

#include <array>
#include <cmath>

#include "board/board_events.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/ui_helpers.h"
#include "units/sending_events.h"

namespace {

constexpr int kLastGuideProgress = 3;  // the hand shows while the campaign progress is at most this
constexpr float kTiltStep = 8;
constexpr float kTiltEnd = 40;
constexpr double kTiltSeconds = 0.03;
constexpr double kHoldSeconds = 0.3;
constexpr float kSlideStepPixels = 60;
constexpr double kSlideSeconds = 0.05;
constexpr double kRestSeconds = 1;
constexpr double kHiddenSeconds = 0.4;

struct LevelPoints {
  engine::Vec3 start, end;
};
constexpr std::array<LevelPoints, 5> kPoints = {
    LevelPoints{{3.5f, -0.25f, -6}, {0, -0.25f, -2.5f}}, LevelPoints{{3.5f, -0.25f, -8}, {6, -0.25f, -8}},
    LevelPoints{{0.5f, -0.25f, -7}, {5.3f, -0.25f, -7}}, LevelPoints{{4.5f, -0.25f, -8}, {3, -0.25f, -5.5f}},
    LevelPoints{{1.5f, -0.25f, -6}, {1.5f, -0.25f, -3.5f}}};

}  // namespace

std::optional<std::pair<engine::Vec3, engine::Vec3>> Guide::GuidePoints(int level) {
  if (level < 1 || level > static_cast<int>(kPoints.size())) return std::nullopt;
  const LevelPoints& p = kPoints[static_cast<size_t>(level - 1)];
  return std::make_pair(p.start, p.end);
}

void Guide::Awake() {
  built_ = scene().events().Subscribe<BoardBuilt>([this](BoardBuilt& e) {
    // The hand of the board before goes; campaign maps only get one, their points are
    // those of the campaign's first maps.
    SetStopguide(true);
    if (!e.refusal.empty() || GameData::GetInstance().gamemode != 1) return;
    // Two gates apply: progress may be at most 3, and the level being played must have an entry in
    // kPoints, which SetGuide checks next through GuidePoints.
    if (PlayerData::GetInstance().getLevelInfo() > kLastGuideProgress) return;
    stopguide = false;
    SetGuide();
  });
  sending_ = scene().events().Subscribe<OwnFortSending>([this](OwnFortSending&) { SetStopguide(true); });
  decided_ = scene().events().Subscribe<BattleDecided>([this](BattleDecided&) { SetStopguide(true); });
}

void Guide::SetGuide(bool on_off) {
  if (!on_off) return;
  stopguide = false;
  SetGuide();
}

void Guide::SetGuide() {
  const auto points = GuidePoints(GameData::GetInstance().nowlevel);
  if (!points) {
    SetShown(hand, false);
    return;
  }
  SetShown(hand, true);
  startvec = points->first;
  endvec = points->second;
  StartPasses();
}

void Guide::SetStopguide(bool on_off) {
  stopguide = on_off;
  if (!on_off) return;
  // The flag alone is read only at the end of a pass, so the sequence is stopped here to make the
  // hand vanish at once. Passing false clears the flag but starts nothing.
  StopAllSequences();
  SetShown(hand, false);
}

void Guide::StartPasses() {
  // Stopping first keeps a single pass running; two would move the same hand against each other.
  StopAllSequences();
  StartSequence(Passes());
}

engine::Vec2 Guide::ScreenOffset(engine::Vec3 world) const {
  const engine::Camera* camera = scene().mainCamera();
  if (!camera) return {};
  const engine::Vec3 point = camera->WorldToScreenPoint(world);
  // The halves are whole-number divisions, and PlaceHand adds the same halves back, so an odd size
  // loses nothing: a width of 1081 takes off 540 and adds 540.
  const engine::ScreenSize screen = scene().screen();
  return {std::floor(point.x) - static_cast<float>(screen.width / 2),
          std::floor(point.y) - static_cast<float>(screen.height / 2)};
}

void Guide::PlaceHand(engine::Vec2 offset) {
  auto* rect = hand ? hand->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Screen pixels into the reference the interface is laid out on.
  const engine::ScreenSize screen = scene().screen();
  const engine::Vec2 reference = scene().ui().ScreenToReference(
      {offset.x + static_cast<float>(screen.width / 2), offset.y + static_cast<float>(screen.height / 2)});
  rect->anchoredPosition = {reference.x - engine::kReferenceWidth / 2, reference.y - engine::kReferenceHeight / 2};
}

engine::Sequence Guide::Passes() {
  do {
    SetShown(hand, false);
    SetShown(hand, true);
    // Projected afresh in each pass, so a moved camera or resized screen is followed from the next
    // pass on.
    const engine::Vec2 s = ScreenOffset(startvec);
    const engine::Vec2 e = ScreenOffset(endvec);
    if (hand) hand->SetLocalEulerAngles({0, 0, 0});
    PlaceHand(s);
    for (float angle = 0; angle <= kTiltEnd; angle += kTiltStep) {
      if (hand) hand->SetLocalEulerAngles({0, 0, angle});
      co_await engine::Wait(kTiltSeconds);
    }
    co_await engine::Wait(kHoldSeconds);
    const engine::Vec2 way{e.x - s.x, e.y - s.y};
    // One step per full 60 pixels: a way of 300 by 400 is 500 pixels long and gives 8 steps, 0.4 s
    // in all. Since t runs from 0 to 7/8, the last position is 437.5 pixels along. Under 60 pixels
    // there are no steps, and the hand only tilts in place.
    const int steps = static_cast<int>(std::floor(std::hypot(way.x, way.y) / kSlideStepPixels));
    if (steps > 0) PlaceHand(s);
    for (int i = 0; i < steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      PlaceHand({s.x + way.x * t, s.y + way.y * t});
      co_await engine::Wait(kSlideSeconds);
    }
    co_await engine::Wait(kRestSeconds);
    SetShown(hand, false);
    co_await engine::Wait(kHiddenSeconds);
  } while (!stopguide);
}
