/*
 * Keeps the worn skin and the unlock flags in the store, with skinnum as a copy refreshed by both
 * GetSkinNum and SetSkinNum. Code reading the field directly sees only the last value passed
 * through them.
 */
#include "data/skin_data.h"

#include <array>

#include "data/progress_store.h"

namespace {

// Skin 0 is excluded: it has no stored flag, and its key index would be -1. Skin 1 uses
// "skinunlock0".
bool IsUnlockableSkin(int n) { return n >= 1 && n < SkinData::kSkins; }

}  // namespace

int SkinData::GetSkinNum() {
  skinnum = ProgressStore().Get("skinnum");
  return skinnum;
}

void SkinData::SetSkinNum(int value) {
  skinnum = value;
  ProgressStore().Set("skinnum", value);
}

int SkinData::GetSkinUnlock(int n) {
  if (n == 0) return 1;
  return IsUnlockableSkin(n) ? ProgressStore().Get(IndexedKey("skinunlock", n - 1)) : 0;
}

void SkinData::SetSkinUnlock(int n, int value) {
  if (IsUnlockableSkin(n)) ProgressStore().Set(IndexedKey("skinunlock", n - 1), value);
}

std::string SkinData::GetSkinName(int n) {
  static constexpr std::array<const char*, kSkins> kNames = {"圆球",     "体育足球", "化学烧杯", "音乐音符",
                                                             "数学PI",   "生物DNA",  "医学针管"};
  return n >= 0 && n < kSkins ? kNames[static_cast<size_t>(n)] : "";
}
