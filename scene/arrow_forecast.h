#pragma once
// The arrival forecast at each drag arrow: "+4" in the player's colour where the fort
// aimed at would be taken, "−7" in the colour of the camp that would keep it.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

class ArrowForecast : public engine::Component {
 public:
  void Update(float dt) override;
  void PausedUpdate() override;

  // "+4" or "−7".
  static std::string Caption(int forecast);

 private:
  void Refresh();
  engine::GameObject& Label(size_t i);
  // Under the arrows' holder, which a battle's end clears: a label gone is made anew.
  std::vector<engine::Handle<engine::GameObject>> labels_;
};
