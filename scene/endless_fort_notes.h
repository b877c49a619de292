#pragma once
// The two further messages of the fort information panel (`endmessage1`, `endmessage2`):
// during an endless layer they tell what the run has bought for the player's main forts,
// their base troops and their base growth, beside the layer labels; outside endless mode
// the panel's closing hides them.
#include "engine/component.h"
#include "engine/game_object.h"

class CityMessage;

class EndlessFortNotes : public engine::Component {
 public:
  static constexpr const char* kTroopsCaption = "基础兵力: ";
  static constexpr const char* kGrowthCaption = "基础增长: ";

  CityMessage* panel = nullptr;

  // Shown exactly while the layer labels are, so they come and go with the layer.
  void Update(float dt) override;
  void PausedUpdate() override { Update(0); }
};
