#pragma once
// The stage display of a boss fight: which stage the boss has reached and what it does.
#include <string>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class BossLevelMessage : public engine::Component {
 public:
  engine::GameObject* bossmessage = nullptr;  // set by the scene

  // Closes itself when a fight ends or its board is cleared.
  void Awake() override;
  void SetBossMessage(int num, const std::string& str);
  void CloseBossMessage();

 private:
  engine::Subscription ended_;
};
