/*
 * Raises the fort's growth speed in timed steps up to a ceiling, and cuts the bonus back when the
 * ceiling falls.
 */
#include "skills/history_skill.h"

#include "board/num_change.h"

void HistorySkill::RunningUpdate(float dt) {
  // A step of 0 adds nothing but applies the new camp's ceiling at once. With 5 gained and a
  // ceiling of 3, amount becomes 3 - 5 = -2.
  if (TrackCamp()) AddStep(0);
  addtime += dt;
  if (addtime > static_cast<float>(skilpar[0])) {
    addtime -= static_cast<float>(skilpar[0]);
    AddStep(Tenth(skilpar[1]));
  }
}

void HistorySkill::AddStep(float amount) {
  const float before = nowaddnum;
  const auto most = static_cast<float>(skilpar[2]);
  nowaddnum += amount;
  if (nowaddnum >= most) {
    amount = most - before;
    nowaddnum = most;
  }
  if (NumChange* fort = Fort()) fort->ChangeRoadAddSpeed(amount);
}
