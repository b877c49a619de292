#pragma once
// Pausing panels (settings, difficulty selector, guide picture, subject and skin screens)
// pause the battle when they open. Closing one resumes only a battle that is running:
// a finished battle stays stopped, or soldiers still walking would take a fort and the
// end of the battle would run a second time.
#include "data/game_data.h"

inline void ResumeRunningBattle() {
  GameData& data = GameData::GetInstance();
  if (data.gameisstart) data.isstop = false;
}
