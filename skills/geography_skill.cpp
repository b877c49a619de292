/*
 * Answers the dispatch hooks for soldiers bound for a main fort of the same camp.
 */
#include "skills/geography_skill.h"

#include <cmath>

#include "board/fort_hooks.h"
#include "engine/game_object.h"
#include "units/battle_rules.h"

bool GeographySkill::Supports(const engine::GameObject* target) const {
  return target && NameHas(*target, "Fort") && target->tag() == Tag();
}

void GeographySkill::PlugIn() {
  Plug<SoldierSetsOff>([this](SoldierSetsOff& e) {
    if (Supports(e.target)) e.arrivesAtOnce = true;
  });
  Plug<DispatchRate>([this](DispatchRate& e) {
    // The result is rounded down: a rate of 5 with 30 percent gives 6.5, hence 6.
    if (Supports(e.target)) e.rate = std::floor(e.rate * (static_cast<float>(skilpar[0]) / 100.0f + 1.0f));
  });
}
