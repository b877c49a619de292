/*
 * Cancels the departure of soldiers heading for the fort by setting the event's stopped flag when
 * a roll falls below P0.
 */
#include "skills/psychology_skill.h"

#include "board/fort_hooks.h"

void PsychologySkill::PlugIn() {
  Plug<SoldierSetsOffAgainst>([this](SoldierSetsOffAgainst& e) {
    if (Percent() >= skilpar[0]) return;
    Flash("出师未捷");
    e.stopped = true;
  });
}
