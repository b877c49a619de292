#pragma once
// The coin counter on screen.
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class CoinResh : public engine::Component {
 public:
  engine::GameObject* coinnum = nullptr;  // text showing the coin total; set by the scene
  void ReshCoin();
  // Shows the total when the program starts.
  void Awake() override;

 private:
  engine::Subscription startUp_;
  engine::Subscription spent_;
};
