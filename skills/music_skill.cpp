/*
 * Strikes the surrounding cells at a fixed interval, taking troops from the objects of other
 * camps.
 */
#include "skills/music_skill.h"

#include "board/node_manager.h"
#include "board/num_change.h"
#include "engine/game_object.h"

void MusicSkill::RunningUpdate(float dt) {
  TrackCamp();
  addtime += dt;
  if (addtime > static_cast<float>(skilpar[0])) {
    // Subtracting the interval instead of zeroing the timer carries the overshoot into the next
    // pulse, so the rhythm does not drift.
    addtime -= static_cast<float>(skilpar[0]);
    Pulse();
  }
}

void MusicSkill::Pulse() {
  const NodeManager& grid = NodeManager::GetInstance();
  const int reach = skilpar[2];
  int hit = 0;
  for (int row = myrow - reach; row <= myrow + reach; ++row)
    for (int col = mycol - reach; col <= mycol + reach; ++col) {
      // Cells off the board are skipped before GetCube is asked, and so is the fort's own cell. A
      // reach of 1 covers up to 8 cells, corners included.
      if (row < 0 || row >= maxrow || col < 0 || col >= maxcol || (row == myrow && col == mycol)) continue;
      // GetCube takes the column first, the reverse of the loop order.
      engine::GameObject* object = grid.GetCube(col, row);
      if (!object || object->tag() == Tag()) continue;
      if (auto* fort = object->GetComponent<NumChange>()) {
        fort->DelNum(skilpar[1]);
        ++hit;
      }
    }
  if (hit > 0) Flash("音波 -" + std::to_string(skilpar[1]));
}
