#pragma once
// Tweens: move or scale an object to a target over a time along a named easing curve.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutBack, OutBounce, OutElastic };
// "Linear", "OutBack", ... (the enumerator names); Linear for an unknown name.
Ease EaseFromName(std::string_view name);
// Progress 0..1 mapped through the curve (0 -> 0, 1 -> 1).
float Evaluate(Ease ease, float t);

class Tweens {
 public:
  enum class Property { LocalPosition, Position, LocalScale };
  // Starts a tween; a running tween of the same object and property is replaced
  // (without calling its callback; a world and a local move count as one property). `done` runs once when the target is reached.
  // A duration of 0 or less reaches the target at the next Advance.
  void MoveTo(GameObject& object, Vec3 worldTarget, float seconds, Ease ease = Ease::Linear, std::function<void()> done = {});
  void MoveLocalTo(GameObject& object, Vec3 localTarget, float seconds, Ease ease = Ease::Linear, std::function<void()> done = {});
  void ScaleTo(GameObject& object, Vec3 target, float seconds, Ease ease = Ease::Linear, std::function<void()> done = {});
  // Stops every tween of the object (callbacks are not called).
  void Kill(const GameObject& object);
  bool IsTweening(const GameObject& object) const;
  // Advances all tweens; tweens of removed objects are dropped silently; a tween of an
  // inactive object waits. Callbacks may start or kill tweens.
  void Advance(float dt);
  size_t size() const { return tweens_.size(); }

 private:
  struct Tween {
    Handle<GameObject> object;
    Property property;
    Vec3 from, to;
    float duration;
    double elapsed;  // frame times summed in double, as timed sequences do
    Ease ease;
    std::function<void()> done;
    bool started;
  };
  void Add(GameObject& object, Property property, Vec3 target, float seconds, Ease ease, std::function<void()> done);
  // Forgets stopped tweens, unless Advance is walking the list.
  void DropStopped();
  std::vector<Tween> tweens_;
  bool advancing_ = false;  // callbacks run inside Advance: mark instead of erasing
};

}  // namespace engine
