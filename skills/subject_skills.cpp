#include "skills/subject_skills.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/services.h"
#include "skills/art_skil.h"
#include "skills/biology_skill.h"
#include "skills/chemistry_skill.h"
#include "skills/chinese_skill.h"
#include "skills/computer_skill.h"
#include "skills/dance_skill.h"
#include "skills/geography_skill.h"
#include "skills/geology_skill.h"
#include "skills/history_skill.h"
#include "skills/logic_skill.h"
#include "skills/math_skill.h"
#include "skills/medical_skill.h"
#include "skills/music_skill.h"
#include "skills/psychology_skill.h"
#include "skills/sports_skill.h"
#include "units/battle_rules.h"
#include "units/soldier.h"
#include "units/squad_dispatch.h"

namespace {

SubjectSkill* NewSkill(engine::GameObject& fort, int skillnum) {
  switch (skillnum) {
    case 1: return &fort.AddComponent<ChineseSkill>();
    case 2: return &fort.AddComponent<MathSkill>();
    case 4: return &fort.AddComponent<ChemistrySkill>();
    case 5: return &fort.AddComponent<BiologySkill>();
    case 6: return &fort.AddComponent<HistorySkill>();
    case 7: return &fort.AddComponent<GeographySkill>();
    case 8: return &fort.AddComponent<MusicSkill>();
    case 9: return &fort.AddComponent<ArtSkil>();
    case 10: return &fort.AddComponent<SportsSkill>();
    case 11: return &fort.AddComponent<DanceSkill>();
    case 12: return &fort.AddComponent<ComputerSkill>();
    case 13: return &fort.AddComponent<MedicalSkill>();
    case 14: return &fort.AddComponent<PsychologySkill>();
    case 16: return &fort.AddComponent<LogicSkill>();
    case 17: return &fort.AddComponent<GeologySkill>();
    default: return nullptr;  // 3 物理, 15 天文 and the random choice have no skill
  }
}

int Percent() { return engine::Services::Get().random->Range(0, 100); }

}  // namespace

SubjectSkill* AttachSubjectSkill(engine::GameObject& fort, int skillnum, int row, int col) {
  SubjectSkill* skill = NewSkill(fort, skillnum);
  if (skill) skill->SetPara(row, col);
  return skill;
}

bool GeographySupports(const engine::GameObject& sender, const engine::GameObject* target) {
  return target && NameHas(*target, "Fort") && target->tag() == sender.tag() && sender.GetComponent<GeographySkill>();
}

float GeographyRaise(const engine::GameObject& sender, const engine::GameObject* target, float value) {
  if (!GeographySupports(sender, target)) return value;
  const float percent = static_cast<float>(sender.GetComponent<GeographySkill>()->GetPara()[0]);
  return std::floor(value * (percent / 100.0f + 1.0f));
}

Soldier* SpawnWithSkills(engine::GameObject& sender, const engine::GameObject* target, int skin, engine::Vec3 localPos,
                         const std::vector<int>& path, bool ischangskin, float delay, int damage) {
  if (target && target->tag() != sender.tag())
    if (auto* calm = target->GetComponent<PsychologySkill>(); calm && Percent() < calm->GetPara()[0]) {
      calm->Flash("出师未捷");
      return nullptr;
    }
  if (auto* strong = sender.GetComponent<BiologySkill>(); strong && Percent() < strong->GetPara()[1]) {
    damage += strong->GetPara()[0];
    strong->Flash("强健 +" + std::to_string(strong->GetPara()[0]));
  }
  if (!GeographySupports(sender, target)) return SpawnSoldier(sender, skin, localPos, path, ischangskin, delay, damage);
  const int node = NodeOf(*target);
  Soldier* soldier = SpawnSoldier(sender, skin, localPos, {node, node + 1}, ischangskin, delay, damage);
  if (soldier) {
    engine::GameObject& moved = soldier->gameObject();
    const engine::Vec3 at = target->position();
    moved.SetPosition({at.x, moved.position().y, at.z});
  }
  return soldier;
}

bool FliesStraight(const engine::GameObject& soldier) {
  const engine::GameObject* source = soldier.parent();
  return source && source->GetComponent<DanceSkill>();
}
