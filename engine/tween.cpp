/*
 * Moves and scales objects over time along easing curves. Starting a tween appends an entry to one
 * list; Advance adds the frame time to the entries of active objects, maps elapsed over duration
 * through Evaluate and writes the blended value to the object. An entry is stopped by resetting
 * its object handle, and DropStopped erases such entries only while Advance is not walking the
 * list, so callbacks may start or kill tweens.
 */
#include "engine/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %

// Four parabolas that meet at 1: at t = 1/d the first gives 1, and the second gives 7.5625 *
// (0.5/2.75)^2 + 0.75 = 1 too.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

constexpr std::array<std::pair<std::string_view, Ease>, 12> kNames{{
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},     {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic},
}};

Vec3 Read(const GameObject& object, Tweens::Property property) {
  switch (property) {
    case Tweens::Property::LocalPosition: return object.localPosition();
    case Tweens::Property::Position: return object.position();
    case Tweens::Property::LocalScale: return object.localScale();
  }
  return {};
}

void Write(GameObject& object, Tweens::Property property, Vec3 value) {
  switch (property) {
    case Tweens::Property::LocalPosition: object.SetLocalPosition(value); break;
    case Tweens::Property::Position: object.SetPosition(value); break;
    case Tweens::Property::LocalScale: object.SetLocalScale(value); break;
  }
}

}  // namespace

Ease EaseFromName(std::string_view name) {
  for (auto [n, ease] : kNames)
    if (n == name) return ease;
  return Ease::Linear;
}

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    // Negative until t is about 0.63, so the object first backs away from its target: t = 0.2
    // gives about -0.046.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return 1 + u * u * ((kBack + 1) * u + kBack); }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      // u runs 0..2, one unit per half; both halves give 0.5 at t = 0.5, so the curve has no jump.
      float u = 2 * t;
      if (u < 1) return u * u * ((c + 1) * u - c) / 2;
      u -= 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic:
      // The formula misses the end slightly, giving about 1.0005 at t = 1, so both ends are
      // returned exactly.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

void Tweens::MoveTo(GameObject& object, Vec3 worldTarget, float seconds, Ease ease, std::function<void()> done) {
  Add(object, Property::Position, worldTarget, seconds, ease, std::move(done));
}

void Tweens::MoveLocalTo(GameObject& object, Vec3 localTarget, float seconds, Ease ease, std::function<void()> done) {
  Add(object, Property::LocalPosition, localTarget, seconds, ease, std::move(done));
}

void Tweens::ScaleTo(GameObject& object, Vec3 target, float seconds, Ease ease, std::function<void()> done) {
  Add(object, Property::LocalScale, target, seconds, ease, std::move(done));
}

// A world move and a local move of one object drive the same thing, so each replaces the other.
void Tweens::Add(GameObject& object, Property property, Vec3 target, float seconds, Ease ease, std::function<void()> done) {
  // Sorts properties into moves and scales; a scale tween therefore runs alongside a move of the
  // same object.
  auto moves = [](Property p) { return p != Property::LocalScale; };
  for (Tween& t : tweens_)
    if (t.object.Is(&object) && moves(t.property) == moves(property)) t.object.reset();
  DropStopped();
  // The zero start value is a placeholder that Advance overwrites on the first run, while started
  // is still false.
  tweens_.push_back({object.handle(), property, Vec3{}, target, seconds, 0, ease, std::move(done), false});
}

void Tweens::Kill(const GameObject& object) {
  for (Tween& t : tweens_)
    if (t.object.Is(&object)) t.object.reset();
  DropStopped();
}

bool Tweens::IsTweening(const GameObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.object.Is(&object); });
}

void Tweens::Advance(float dt) {
  advancing_ = true;
  // By index over the count at the start: callbacks may add tweens (they start next
  // frame) and may reallocate the list.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    GameObject* object = tweens_[i].object.get();
    // An inactive object's tween gains no elapsed time, so it resumes where it paused.
    if (!object || !object->activeInHierarchy()) continue;
    Tween& t = tweens_[i];
    if (!t.started) {
      // Read when the tween first runs, not when it was asked for: whatever moved the
      // object in between is where it starts.
      t.from = Read(*object, t.property);
      t.started = true;
    }
    t.elapsed += dt;
    // The same microsecond of slack as timed sequences: a 0.1 s tween takes exactly 6
    // frames of 1/60 s.
    bool finished = t.elapsed >= t.duration - kFrameTimeTolerance;
    if (!finished) {
      float progress = static_cast<float>(t.elapsed / t.duration);
      // Evaluate may leave 0..1 on the Back and Elastic curves, which carries the value past
      // either end.
      Write(*object, t.property, t.from + (t.to - t.from) * Evaluate(t.ease, progress));
      continue;
    }
    // Writes the target itself, so no rounding or leftover frame time shows in the final value.
    Write(*object, t.property, t.to);
    // Taken out of the list first, because the callback may add a tween and reallocate it, leaving
    // t dangling. With the handle reset as well, the callback can start a new tween on this object
    // as if this one were gone.
    std::function<void()> done = std::move(t.done);
    t.object.reset();
    if (done) done();
  }
  advancing_ = false;
  // Must follow the clearing of advancing_, or nothing would be erased.
  DropStopped();
}

void Tweens::DropStopped() {
  // Erasing during the walk would shift later entries down and leave Advance's count n past the
  // end.
  if (!advancing_) std::erase_if(tweens_, [](const Tween& t) { return !t.object; });
}

}  // namespace engine
