#pragma once
// What the player sees when a main fort changes hands: a score pop ("占领！") rises over a
// fort the player takes, and a fort the player loses says "失守" for two seconds. The pops
// live on the canvas under "scorepops", the marks on the board's effects holder; both
// holders are emptied with the board.
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

namespace engine {
class Scene;
}

inline constexpr const char* kScorePopPrefab = "Prefabs/Effect/scorepop";
inline constexpr const char* kLostMarkPrefab = "Prefabs/Effect/lostmark";
inline constexpr const char* kScorePopText = "占领！";
inline constexpr const char* kLostMarkText = "失守";

class CapturePops : public engine::Component {
 public:
  engine::GameObject* pops = nullptr;   // on the canvas
  engine::GameObject* marks = nullptr;  // on the board

  void Awake() override;
  // A pop rising from above the fort, where it shows on the screen.
  void PopOver(const engine::GameObject& fort);
  void MarkLost(const engine::GameObject& fort);

 private:
  engine::Subscription captured_;
};

// The score pop's and the lost mark's templates.
void RegisterCapturePopTemplates(engine::Scene& scene);
// The two templates, and the component on the board ("Map") over the canvas and the board's
// effects holder ("Map/Effects").
void AddCapturePops(engine::Scene& scene);
