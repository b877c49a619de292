#pragma once
// The three-way difficulty selector in the settings panel.
#include <array>

#include "engine/component.h"
#include "engine/game_object.h"

class DifSetting : public engine::Component {
 public:
  // Pair k shows whether setting k + 1 is chosen. Set by the scene.
  std::array<engine::GameObject*, 3> difon{};
  std::array<engine::GameObject*, 3> difoff{};

  void ComeDif();
  void ChooseDifNum(int num);
  // Hides the selector and resumes the battle, if one is running.
  void Close();
};
