#pragma once
// Whether a headless battle may be played as asked, so that the board built is always the
// level named: its map file must exist, a campaign level must lie within the campaign,
// and on a player's save the battle must be one the menus would let that player start.
#include <string>

#include "engine/scene.h"

// Why the battle of the battle state's mode, level and subject cannot be played on the
// current progress; empty when it can. `onSave`: the progress is a player's save, not a
// stand-in prepared for this battle.
std::string WhyBattleNotPlayable(engine::Scene& scene, bool onSave);
