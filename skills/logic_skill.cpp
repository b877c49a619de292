/*
 * Enlarges arriving reinforcements by chance, through a hook that has no effect until the first
 * running frame sets isstrat.
 */
#include "skills/logic_skill.h"

#include "board/fort_hooks.h"
#include "engine/random.h"
#include "engine/services.h"

void LogicSkill::RunningUpdate(float) {
  isstrat = true;
  TrackCamp();
}

void LogicSkill::PlugIn() {
  Plug<ReinforcementArrives>([this](ReinforcementArrives& e) { e.amount = ChangedNum(e.amount); });
}

int LogicSkill::ChangedNum(int num) {
  if (!isstrat) return num;
  // The roll is 1 to 100, so a P0 of 30 succeeds on 1 to 30, 0 never succeeds and 100 always does.
  if (skilpar[0] < engine::Services::Get().random->RangeInclusive(1, 100)) return num;
  Flash("援兵 +" + std::to_string(skilpar[1]));
  return num + skilpar[1];
}
