#pragma once
// The soldiers' looks the player owns and wears: the chosen skin (0 to 6) and the unlock
// flags of skins 1 to 6 in the persistent store. Skin 0 is always available.
#include <string>

#include "engine/singleton.h"

class SkinData : public engine::Singleton<SkinData> {
 public:
  static constexpr int kSkins = 7;  // skins 0 to 6

  int skinnum = 0;  // copy of the last chosen skin read or written

  int GetSkinNum();
  void SetSkinNum(int value);
  // Above 0 means unlocked; skin n is kept under "skinunlock" + (n - 1). Skin 0 reads 1,
  // numbers outside 1 to 6 read 0 and are not written.
  int GetSkinUnlock(int n);
  void SetSkinUnlock(int n, int value);
  static std::string GetSkinName(int n);
};
