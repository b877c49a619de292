#pragma once
// A battle record shown in the game window: played again at the window's pace (pause and
// ×1/×2/×4 as in any battle), its checks compared as headless.
#include <string>

#include "app/battle_replay.h"

// Returns when the window is closed; the outcome so far (Same once the battle has ended
// as recorded, Differs at the first check that differs).
ReplayOutcome ShowReplayInWindow(const BattleRecord& record, const std::string& dataDir, int& windowCode);
