#pragma once
// An interface element flying across the screen: from one point of the 1080x1920
// reference to another, easing out along a sine, then it is removed. Flights go on
// while the battle is paused.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

class UiFlight : public engine::Component {
 public:
  engine::Vec2 from{};
  engine::Vec2 to{};
  double seconds = 0.5;
  void Update(float dt) override;

 private:
  double elapsed_ = 0;
};

// The centre of an interface element on the reference screen.
engine::Vec2 ReferenceCentre(const engine::GameObject& element);
// A copy of a picture element (its size, colour and picture) under `parent`, centred
// at `from`, flying to `to`.
engine::GameObject& LaunchCopy(const engine::GameObject& element, engine::GameObject& parent, engine::Vec2 from,
                               engine::Vec2 to, double seconds);
