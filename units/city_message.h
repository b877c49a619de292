#pragma once
// The fort information panel: tapping a fort during a running battle shows its name, its
// growth speed and its troop limit; the panel closes whenever the battle stops or pauses.
// One component in the scene, registered as SpData.citysp.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

class CityMessage : public engine::Component {
 public:
  engine::GameObject* messageui = nullptr;
  engine::GameObject* endmessage1 = nullptr;  // hidden with the panel outside endless mode
  engine::GameObject* endmessage2 = nullptr;
  engine::GameObject* cityname = nullptr;     // three texts
  engine::GameObject* speed = nullptr;
  engine::GameObject* limit = nullptr;

  void Update(float dt) override;
  void PausedUpdate() override { CloseMessage(); }
  // message: name, growth speed (cut to one decimal), limit, as the fort tells them.
  void ShowMessage(const std::array<std::string, 3>& message);
  void CloseMessage();
};
