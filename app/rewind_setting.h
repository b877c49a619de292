#pragma once
// How many times a battle in the window may be taken back: the key "rewinds_per_battle" of
// settings.ini in the config folder, a whole number from 0 to 1000 or "unlimited"; three when
// the key is absent. Any other value keeps three and says why.
#include <string>

#include "engine/paths.h"

struct RewindSetting {
  int perBattle;
  std::string problem;  // empty when the setting was absent or sound
};

RewindSetting ReadRewindSetting(const engine::EnvironmentLookup& environment);
