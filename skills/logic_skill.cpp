#include "skills/logic_skill.h"

#include "engine/random.h"
#include "engine/services.h"

void LogicSkill::RunningUpdate(float) {
  isstrat = true;
  TrackCamp();
}

int LogicSkill::ChangedNum(int num) {
  if (!isstrat) return num;
  if (skilpar[0] < engine::Services::Get().random->RangeInclusive(1, 100)) return num;
  Flash("援兵 +" + std::to_string(skilpar[1]));
  return num + skilpar[1];
}
