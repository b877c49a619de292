#pragma once
// The pause, speed, send share and rewind buttons of a battle in a window: shown while a battle
// runs, no panel holding it, in a front end that steps by the scene's PlaySpeed; a battle
// that ends goes back to ×1, running.
#include "engine/component.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BattleTimeControls : public engine::Component {
 public:
  engine::GameObject* pauseButton = nullptr;  // "暂停", "继续" while paused
  engine::GameObject* speedButton = nullptr;  // "×1" -> "×2" -> "×4"
  engine::GameObject* shareButton = nullptr;  // the send share: "100%" -> "50%" -> "25%"
  engine::GameObject* rewindButton = nullptr; // "退回10秒", while the battle can be taken back
  void Update(float dt) override;
  void PausedUpdate() override;

 private:
  void Refresh();
};

void AddBattleTimeControls(engine::Scene& scene);
