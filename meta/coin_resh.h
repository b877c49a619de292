#pragma once
// The coin counter on screen.
#include "engine/component.h"
#include "engine/game_object.h"

class CoinResh : public engine::Component {
 public:
  engine::GameObject* coinnum = nullptr;  // text showing the coin total; set by the scene
  void ReshCoin();
};
