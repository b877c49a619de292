#pragma once
// The class items' part of the scene: the two item buttons of the battle screen with their
// stock, reward covers and icons; the unlock panel; the pointing hand, its anchors and the
// two backdrops; the effect templates and the items' pictures. The buttons show while a
// battle runs, of every mode, and while the guide's hand holds the battle.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"

class CheatGuide;
class MapScripts;

class ClassItemLayer : public engine::Component {
 public:
  CheatGuide* guide = nullptr;
  engine::GameObject* items = nullptr;  // everything of the class items on the screen
  void Update(float dt) override;
  void PausedUpdate() override;

 private:
  void Refresh();
};

// Template paths and picture paths the class items use.
inline constexpr const char* kCheatEffect1Prefab = "Prefabs/Effect/cheat1";
inline constexpr const char* kCheatEffect2Prefab = "Prefabs/Effect/cheat2";
inline constexpr const char* kCheatHandPrefab = "Prefabs/UI/cheathand";

// Needs the board ("Map") and the menus to exist.
void AddClassItems(engine::Scene& scene, MapScripts& map);
