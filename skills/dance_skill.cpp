/*
 * Makes the fort's soldiers fly straight and applies a matching growth change, which is swapped
 * when the camp changes.
 */
#include "skills/dance_skill.h"

#include "board/fort_hooks.h"
#include "board/num_change.h"

void DanceSkill::RunningUpdate(float) {
  NumChange* fort = Fort();
  if (!fort) return;
  if (isfirst) {
    isfirst = false;
    fort->ChangeRoadAddSpeed(Tenth(skilpar[0]));
  }
  // TrackCamp can change skilpar, so the amount to undo is saved first.
  const SkillTriple old = skilpar;
  if (!TrackCamp()) return;
  fort->ChangeRoadAddSpeed(-Tenth(old[0]));
  fort->ChangeRoadAddSpeed(Tenth(skilpar[0]));
}

void DanceSkill::PlugIn() {
  Plug<SoldierFlight>([](SoldierFlight& e) { e.straight = true; });
}
