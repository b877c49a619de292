#pragma once
// Every panel that covers a battle (the start screen, the settings and their difficulty
// selector, the guide picture, the mode menu, the level lists, the lower-difficulty offer)
// holds it: a battle never runs behind a panel, also one that starts while a panel is up.
// It goes on only when the last of them has closed, and only if it is still running: a
// finished battle stays stopped, or soldiers still walking would take a fort and the end
// of the battle would run a second time.
#include <vector>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

// A pausing panel has closed; the battle goes on if no other one is up.
struct PausingPanelClosed {
  bool heard = false;
};

class BattlePause : public engine::Component {
 public:
  std::vector<engine::GameObject*> panels;  // set by the scene

  void Awake() override;
  // Runs before the board's forts and soldiers: a panel that is up keeps the battle paused.
  // It also counts the battle's running time.
  void Update(float dt) override;
  bool AnyPanelShown() const;
  // Resumes a running battle when no panel is up any more.
  void Resume();

 private:
  engine::Subscription closed_, started_;
};

// Called by a pausing panel as it closes.
void ResumeRunningBattle(engine::Scene& scene);
