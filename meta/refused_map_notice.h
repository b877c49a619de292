#pragma once
// Tells the player that the board of the level just picked could not be built; the reason
// went to the developer log, the player only needs to know to pick again.
#include "engine/component.h"
#include "engine/event_hub.h"

class ScreenNotice;

class RefusedMapNotice : public engine::Component {
 public:
  ScreenNotice* notice = nullptr;  // set by the scene
  void Awake() override;

 private:
  engine::Subscription built_;
};
