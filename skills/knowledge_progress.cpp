/*
 * Maps a condition type to one number read from the player's stored data, so that the caller can
 * compare it with a required amount.
 */
#include "skills/knowledge_progress.h"

#include "data/boss_data.h"
#include "data/endless_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "data/skill_data.h"
#include "data/skin_data.h"

namespace {

// Counts from id 1, so entry 0, which the pick screens show without a lock, adds no progress. Each
// comparison contributes 1 or 0.
template <class Unlocked>
int CountIds(Unlocked unlocked) {
  int count = 0;
  for (int id = 1; id <= SkillData::kSubjects; ++id) count += unlocked(id) > 0;
  return count;
}

}  // namespace

int KnowledgeProgress(int type, int subject, int param) {
  PlayerData& player = PlayerData::GetInstance();
  switch (type) {
    case 1: return player.GetSubjectLevelNum(subject);
    case 2: return EndlessData::GetInstance().GetEndlessmessage(3);  // the deepest layer reached
    case 3: return player.getLevelInfo();
    // Only types 4 and 8 read param, and only type 1 reads subject.
    case 4: return BossData::GetInstance().GetBossDamageHP(param);
    case 5: return CountIds([&player](int id) { return player.GetSubjectUnlock(id); });
    case 6: return CountIds([](int id) { return SkinData::GetInstance().GetSkinUnlock(id); });
    case 7: return player.GetAanswerRight();
    case 8: return ScuffleData::GetInstance().GetScuffleLevel(param);
    // SubSkillMessage shows a negative result as "--" instead of a number.
    default: return -1;
  }
}
