#pragma once
// The top bar's replay button asks to give up the battle on the board; with no board
// standing (a list shown over a cleared board) there is nothing to give up, and the
// button shows as not pressable until a board stands again.
#include "engine/component.h"
#include "engine/game_object.h"

class RestartOffer : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* button = nullptr;   // "reshbtn"
  engine::Handle<engine::GameObject> grounds;  // the board's forts and tiles

  void Update(float dt) override;
  void PausedUpdate() override;

 private:
  void Refresh();
};
