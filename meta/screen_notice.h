#pragma once
// A short message over the main canvas (a map that could not be opened, ...): it shows
// for a moment and then hides itself, without taking the pointer from what lies below.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

class ScreenNotice : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* text = nullptr;
  double showSeconds = 2;

  // Shows the message anew, for the full time, even over one still showing.
  void Show(const std::string& message);
  void Update(float dt) override;

 private:
  double shown_ = 0;  // seconds on screen so far, counted in frames
};
