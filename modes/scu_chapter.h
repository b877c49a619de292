#pragma once
// A scene item of the scuffle screen: its name, and the cover that unlocks the scene.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

class ScuChapter : public engine::Component {
 public:
  engine::GameObject* adinter = nullptr;             // the lock cover
  std::array<engine::GameObject*, 2> nametext{};     // the name on the item, the text on the cover

  void SetName(const std::string& str);
  void CheckThis();
  void AdUnlockMaxLevel();
};
