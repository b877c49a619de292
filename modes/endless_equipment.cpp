/*
 * Turns the sums of the worn equipment's attributes into effects on an endless run and pays out
 * new pieces when a run is settled. A kind's sum serves as a count, a percentage, a chance or an
 * addition to a camp attribute, and a sum of zero or less has no effect. Nothing is cached here:
 * each function asks EquipData again when it is called.
 */
#include "modes/endless_equipment.h"

#include "board/map_scripts.h"
#include "board/num_change.h"
#include "data/endless_data.h"
#include "data/equip_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/random.h"
#include "engine/services.h"
#include "units/enemy_ai.h"

namespace {

// A bag code is kind * 1000 + level, so kind 3 at level 2 is 3002; a level of 1000 or more would
// run into the kind.
constexpr int kCodeBase = 1000;
constexpr int kStudyPointsPerLevel = 10;  // what breaking a piece down pays per level

int Attr(int kind) { return EquipData::GetInstance().GetEquipAttr(kind); }

// int((percent / 100 + 1) * value), in single precision.
int RaisedByPercent(int value, int percent) {
  if (percent <= 0) return value;
  // The fraction is cut, not rounded: 25 per cent on 230 gives 287.5 and returns 287.
  return static_cast<int>((static_cast<float>(percent) / 100.0f + 1.0f) * static_cast<float>(value));
}

// Camp attribute `attribute` of the player raised by kind `kind`'s sum.
bool RaiseCamp(int kind, int attribute) {
  if (Attr(kind) <= 0) return false;
  SkillData::GetInstance().AddCampAttribute(attribute, 0, Attr(kind));
  return true;
}

}  // namespace

// Whole hundreds count: a sum of 250 skips 2 layers, a sum of 99 none.
int SkippedLayers() { return Attr(5) > 0 ? Attr(5) / 100 : 0; }

int RaisedGrant(int base) { return RaisedByPercent(base, Attr(7)); }

int RaisedStudyPoints(int points) { return RaisedByPercent(points, Attr(6)); }

std::string EquipLevelNote(int layer) {
  const int level = EquipData::GetInstance().JudgeEquipLevel(layer);
  return level > 0 ? "获得" + std::to_string(level) + "级神器。" : "";
}

void JudgeEquip() {
  if (Attr(1) > 0)
    if (MapScripts* map = SpData::GetInstance().GetMapScripts()) map->GetEquipSkill(1);
  // Only kinds 2 and 3 call for the re-read below, so only their results are kept; all four raises
  // come before it so that the forts see the new attributes.
  const bool limit = RaiseCamp(2, 4);
  const bool growth = RaiseCamp(3, 5);
  RaiseCamp(4, 6);
  RaiseCamp(8, 7);
  if (!limit && !growth) return;
  // The player's main forts re-read what each of their ground tiles adds.
  if (EnemyAI* ai = SpData::GetInstance().GetEnemyAI()) {
    ai->RefeshCamp(1);
    for (engine::GameObject* fort : ai->myCamp)
      if (auto* numbers = fort->GetComponent<NumChange>()) numbers->UpadateSmalpar();
  }
}

std::vector<PaidPiece> PaySettlementPieces(int layer) {
  EquipData& equip = EquipData::GetInstance();
  const int level = equip.JudgeEquipLevel(layer);
  if (level <= 0) return {};
  engine::Random& random = *engine::Services::Get().random;
  int count = 1;
  // The draw runs from 0 to 99, so a sum of 30 wins on 0 to 29 and a sum of 100 or more pays two
  // every time.
  if (Attr(9) > 0 && random.RangeInclusive(0, 99) < Attr(9)) count = 2;
  std::vector<PaidPiece> pieces;
  for (int i = 0; i < count; ++i) {
    PaidPiece piece;
    piece.kind = random.RangeInclusive(1, EquipData::kKinds);
    piece.level = level;
    piece.caption = EquipData::GetEquipName(piece.kind) + "LV." + std::to_string(level);
    // A refused piece still goes into the result list, marked as broken down; at level 3 it adds
    // 30 study points here, apart from the settlement's own.
    if (!equip.AddBagList(piece.kind * kCodeBase + level)) {
      piece.brokenDown = true;
      const int points = level * kStudyPointsPerLevel;
      EndlessData::GetInstance().AddStudyPoint(points);
      piece.caption += "（背包已满，分解为" + std::to_string(points) + "学分）";
    }
    pieces.push_back(piece);
  }
  return pieces;
}
