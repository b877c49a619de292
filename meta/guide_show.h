#pragma once
// The explanation picture of the first level; it pauses the battle while it is open. It
// explains the board it was opened over: when another board begins to build (the player
// went on to another mode or level from the menus), it closes, so it never holds that battle.
#include "engine/component.h"
#include "engine/event_hub.h"

class GuideShow : public engine::Component {
 public:
  void Awake() override;
  // Hides the picture and resumes the battle, if one is running.
  void Close();

 private:
  engine::Subscription buildBegins_;
};
