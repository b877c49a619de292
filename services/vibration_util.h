#pragma once
// The device's vibration when the player takes a fort, as the vibration setting allows.
// The battle owns the one in use and makes it current for its frames.
#include "engine/singleton.h"

class VibrationUtil : public engine::Singleton<VibrationUtil> {
 public:
  bool shockIsOn = true;

  // One short pulse of the device, unless vibration is switched off.
  void OnShock();
  void SetShockSwitch(bool on_off) { shockIsOn = on_off; }
};
