/*
 * Turns a subject number into a behaviour component on a fort. A SubjectSkillWanted event reaches
 * the attacher, which calls AttachSubjectSkill and writes into the same event whether a behaviour
 * was added. Creation and SetPara happen in one call, so a caller does not receive a behaviour
 * without its cell and numbers.
 */
#include "skills/subject_skills.h"

#include <string>

#include "board/board_events.h"
#include "engine/game_object.h"
#include "engine/scene.h"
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

namespace {

// For a number without a case the fort is left as it was, with no component added.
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

}  // namespace

SubjectSkill* AttachSubjectSkill(engine::GameObject& fort, int skillnum, int row, int col) {
  SubjectSkill* skill = NewSkill(fort, skillnum);
  // SetPara reads the fort's tag and name, so both must be set before attaching.
  if (skill) skill->SetPara(row, col);
  return skill;
}

void SubjectSkillAttacher::Awake() {
  // The event must carry a valid fort, as it is dereferenced here. Holding the subscription in
  // wanted_ ties it to the attacher; requests published before Awake are not answered by it.
  wanted_ = scene().events().Subscribe<SubjectSkillWanted>([](SubjectSkillWanted& e) {
    e.attached = AttachSubjectSkill(*e.fort, e.skillnum, e.row, e.col) != nullptr;
  });
}
