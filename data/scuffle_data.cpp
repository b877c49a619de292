/*
 * Joins a fixed scene catalogue, compiled in, with per-scene progress kept in the store. The
 * catalogue getters go through Entry, which turns a scene number into a row or null, and each
 * supplies its own fallback. Progress bypasses the catalogue and uses the scene number unshifted
 * in its key, so scene 1 is "ScuffleLevel1".
 */
#include "data/scuffle_data.h"

#include <array>

#include "data/progress_store.h"

namespace {

struct SceneEntry {
  const char* name;
  const char* effect;
  SkillTriple numbers;
};

// Row order is the scene number less one. The numbers repeat figures in the text, such as 8
// seconds and 10 percent in the first row, so change both together.
constexpr std::array<SceneEntry, ScuffleData::kScenes> kScenes{{
    {"天降正义", "每过8秒，场上的所有小据点有10%概率变回中立。", {8, 10, 0}},
    {"闪电战", "场上所有士兵的移动速度提升50%。", {50, 0, 0}},
    {"横冲直撞", "场上所有士兵移动无视地形。", {50, 0, 0}},
    {"奇偶相生", "每过8秒，场上所有大据点的数值如果处于奇数则加倍，如果处于偶数则减半。最高数值不超过200。", {8, 200, 0}},
    {"躲猫猫", "场上会出现激光杀死碰触的士兵。", {1, 0, 0}},
}};

const SceneEntry* Entry(int n) {
  if (n < 1 || n > ScuffleData::kScenes) return nullptr;
  return &kScenes[static_cast<size_t>(n - 1)];
}

}  // namespace

int ScuffleData::GetScuffleLevel(int n) const { return ProgressStore().Get(IndexedKey("ScuffleLevel", n)); }

void ScuffleData::SetScuffleLevel(int n, int value) { ProgressStore().Set(IndexedKey("ScuffleLevel", n), value); }

std::string ScuffleData::GetScuffleName(int n) {
  const SceneEntry* entry = Entry(n);
  return entry ? entry->name : "";
}

std::string ScuffleData::GetSkillMes(int n) {
  const SceneEntry* entry = Entry(n);
  return entry ? entry->effect : "";
}

SkillTriple ScuffleData::GetSkillPare(int n) {
  const SceneEntry* entry = Entry(n);
  return entry ? entry->numbers : SkillTriple{0, 0, 0};
}
