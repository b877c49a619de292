/*
 * Raises a departing soldier's damage when a percent roll falls below the configured chance.
 */
#include "skills/biology_skill.h"

#include <string>

#include "board/fort_hooks.h"

void BiologySkill::PlugIn() {
  Plug<SoldierSetsOff>([this](SoldierSetsOff& e) {
    if (Percent() >= skilpar[1]) return;
    e.damage += skilpar[0];
    Flash("强健 +" + std::to_string(skilpar[0]));
  });
}
