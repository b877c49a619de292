/*
 * Recounts the camp's main forts on a short timer, and at once when the camp changes, then adjusts
 * this fort's growth speed.
 */
#include "skills/math_skill.h"

#include <algorithm>

#include "board/num_change.h"
#include "data/game_data.h"

namespace {
constexpr float kRecountSeconds = 0.3f;
}

void MathSkill::RunningUpdate(float dt) {
  if (TrackCamp()) addtime = -1;  // recount in this frame
  addtime -= dt;
  if (addtime >= 0) return;
  addtime = kRecountSeconds;
  Recount();
}

void MathSkill::Recount() {
  NumChange* self = Fort();
  if (!self) return;
  int others = 0;
  // For a tag numbered 0 the other forts are not counted, which leaves held at 1.
  if (GameData::GetTagNum(Tag()) != 0)
    for (NumChange* fort : MainForts())
      if (fort != self && fort->gameObject().tag() == Tag()) ++others;
  const float held = static_cast<float>(others + 1);
  // With P0 = 5 and three forts held this is 0.5 * 3 * 3 = 4.5, unless P1 is lower.
  const float bonus = std::min(Tenth(skilpar[0]) * held * held, static_cast<float>(skilpar[1]));
  // The fort adds up what it is given, so only the difference is passed: going from 2 to 4.5 sends
  // 2.5.
  self->ChangeRoadAddSpeed(bonus - lastchangnum);
  lastchangnum = bonus;
}
