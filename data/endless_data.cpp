/*
 * Serves the endless run's six values through one getter and one setter, driven by a table that
 * ties each message type to a store key, a default and a field. The start layer, study points and
 * science levels go straight to the store without a field. The reward and science formulas at the
 * end work on plain numbers.
 */
#include "data/endless_data.h"

#include <algorithm>
#include <array>

#include "data/progress_store.h"

namespace {

struct RunValue {
  const char* key;
  int absentReads;  // what an absent or zero value reads as
  int EndlessData::*mirror;
};

// The order is the interface: message type n is entry n - 1, so a new value belongs at the end.
constexpr std::array<RunValue, 6> kRunValues = {{
    {"endlesslevel", 0, &EndlessData::endlesslevel},
    {"endlessenergy", 0, &EndlessData::endlessenergy},
    {"endlessmaxlevel", 1, &EndlessData::endlessmaxlevel},
    {"nowendlessmapnum", 1, &EndlessData::nowendlessmapnum},
    {"basetroops", 0, &EndlessData::basetroops},
    {"baserisespeed", 250, &EndlessData::baserisespeed},
}};

const RunValue* Value(int messagetype) {
  if (messagetype < 1 || messagetype > static_cast<int>(kRunValues.size())) return nullptr;
  return &kRunValues[static_cast<size_t>(messagetype - 1)];
}

// A message type, not a layer number.
constexpr int kDeepestLayer = 3;

bool IsScienceItem(int n) { return n >= 1 && n <= EndlessData::kScienceItems; }

}  // namespace

int EndlessData::GetEndlessmessage(int messagetype) {
  const RunValue* value = Value(messagetype);
  if (!value) return 0;
  const int stored = ProgressStore().Get(value->key);
  // Zero cannot be told from absent: a base growth stored as 0 reads back as 250.
  this->*value->mirror = stored == 0 ? value->absentReads : stored;
  return this->*value->mirror;
}

void EndlessData::SetEndlessmessage(int messagetype, int value) {
  const RunValue* run = Value(messagetype);
  if (!run) return;
  // The comparison uses the stored value, so a stale field cannot lower the record; an equal value
  // is not written again.
  if (messagetype == kDeepestLayer && value <= GetEndlessmessage(kDeepestLayer)) return;
  this->*run->mirror = value;
  ProgressStore().Set(run->key, value);
}

int EndlessData::GetStartLayer() { return ProgressStore().Get("StartLayer"); }
void EndlessData::SetStartLayer(int value) { ProgressStore().Set("StartLayer", value); }
int EndlessData::GetStudyPoint() { return ProgressStore().Get("StudyPoint"); }
void EndlessData::SetStudyPoint(int value) { ProgressStore().Set("StudyPoint", value); }
void EndlessData::AddStudyPoint(int num) { SetStudyPoint(SaturatingAdd(GetStudyPoint(), num)); }

int EndlessData::GetNowScienceLevel(int sciencenum) {
  return IsScienceItem(sciencenum) ? ProgressStore().Get(IndexedKey("ScienceLevel", sciencenum)) : 0;
}

void EndlessData::SetNowScienceLevel(int sciencenum, int num) {
  // Only the upper end is capped here, at levellimit.
  if (IsScienceItem(sciencenum)) ProgressStore().Set(IndexedKey("ScienceLevel", sciencenum), std::min(num, levellimit));
}

int EndlessData::GetLevelStudyPoint(int levelnum) {
  // A settlement pays nothing before the fifth layer after the start.
  if (levelnum < GetStartLayer() + 5) return 0;
  const float level = static_cast<float>(levelnum);
  // Layer 15 gives 15 + 625 * 0.01 = 21.25, cut to 21, less 2: 19 points.
  return static_cast<int>(level + (level + 10) * (level + 10) * 0.01f) - 2;
}

std::string EndlessData::GetScienceName(int num) {
  static constexpr std::array<const char*, kScienceItems> kNames = {
      "科技1-过关资源奖励增加：", "科技2-进行据点上限升级时，额外增加属性：",
      "科技3-进行据点增长速度升级时，额外增加属性：", "科技4-进行升级时，消耗兵力为原来的："};
  return IsScienceItem(num) ? kNames[static_cast<size_t>(num - 1)] : "";
}

int EndlessData::GetNowScienceMessage(int outtype, int levelnum) {
  const int l = levelnum;
  switch (outtype) {
    // A triangular number times a price that rises at level 30: level 10 costs 55 * 5 = 275, level
    // 30 costs 465 * 8 = 3720.
    case 1: return l * (l + 1) / 2 * (l < 30 ? 5 : 8);
    case 2: return l * 1000;
    case 3:
    case 4: return l * 2000;
    // A share that shrinks as the level grows: level 0 gives 10000, the full price, and level 5
    // gives 10000 / 1.5, cut to 6666.
    case 5: return static_cast<int>(10000.0f / (1 + static_cast<float>(l) * 0.1f));
    default: return 0;
  }
}
