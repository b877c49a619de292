#include "modes/scu_skill5.h"

#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/triggers.h"
#include "engine/tween.h"
#include "engine/visual.h"
#include "units/battle_rules.h"

namespace {

// The cell spacing of the board being played (one unit without a map builder).
struct Spacing {
  float x = 1, z = 1;
};
Spacing BoardSpacing() {
  const MapScripts* map = SpData::GetInstance().GetMapScripts();
  return map ? Spacing{map->widht, map->height} : Spacing{};
}

}  // namespace

void ScuSkill5::Begin() {
  const NodeManager& grid = NodeManager::GetInstance();
  maxrow = grid.GetMaxY();
  maxcol = grid.GetMaxX();
  oneroundtime = skilpar[0] > 0 ? static_cast<float>(maxcol + 3) / static_cast<float>(skilpar[0]) : 0;
  SpanRows();
  MoveTowards(FarEnd(maxcol));
  isendpoint = true;
}

void ScuSkill5::RunningUpdate(float dt) {
  timer += dt;
  // The tween is not held by a pause, the timer is: after one the laser waits at its end.
  if (oneroundtime <= 0 || timer <= oneroundtime) return;
  timer -= oneroundtime;
  MoveTowards(isendpoint ? kNearEnd : FarEnd(maxcol));
  isendpoint = !isendpoint;
}

void ScuSkill5::MoveTowards(float cellX) {
  engine::GameObject& laser = gameObject();
  engine::Vec3 target = laser.localPosition();
  target.x = cellX * BoardSpacing().x;
  scene().tweens().MoveLocalTo(laser, target, oneroundtime);
}

// Rows 0 to maxrow - 1 lie at z = 0 down to -(maxrow - 1) spacings; the beam covers
// them with half a cell to spare at each end, where the soldiers' lanes run.
void ScuSkill5::SpanRows() {
  const float spacing = BoardSpacing().z;
  const float length = static_cast<float>(maxrow) * spacing;
  engine::GameObject& laser = gameObject();
  engine::Vec3 at = laser.localPosition();
  at.z = -static_cast<float>(maxrow - 1) * spacing / 2;
  laser.SetLocalPosition(at);
  if (auto* volume = laser.GetComponent<engine::Collider>()) volume->set_size({volume->size().x, volume->size().y, length});
  for (engine::GameObject* part : laser.children())
    if (auto* beam = part->GetComponent<engine::Visual>()) beam->size.z = length;
}

void ScuSkill5::OnTriggerEnter(engine::GameObject& other) {
  if (!NameHas(other, "Soldier") || other.destroying()) return;
  scene().Destroy(other);
}
