/*
 * Gates a scene effect on a running battle, with one-time setup in the first such frame.
 */
#include "modes/scu_skill.h"

#include "data/scuffle_data.h"
#include "units/battle_rules.h"

void ScuSkill::Update(float dt) {
  if (!BattleRunning()) return;
  if (isstart) {
    isstart = false;
    skilpar = ScuffleData::GetSkillPare(scene_);
    Begin();
  }
  RunningUpdate(dt);
}
