/*
 * Runs a timed pass over the grid and hands each live cell to Visit. A subclass picks cells there
 * by calling StartFlash, and its Change follows when the flash has ended.
 */
#include "modes/scu_sweep_skill.h"

#include "board/node_manager.h"
#include "board/num_change.h"
#include "engine/scene.h"

void ScuSweepSkill::Begin() {
  const NodeManager& grid = NodeManager::GetInstance();
  maxrow = grid.GetMaxY();
  maxcol = grid.GetMaxX();
}

void ScuSweepSkill::RunningUpdate(float dt) {
  timer += dt;
  const auto period = static_cast<float>(skilpar[0]);
  // A scene without a period would sweep every frame.
  if (period <= 0 || timer <= period) return;
  // Subtracting the period keeps the overshoot: with a period of 5, a timer of 5.02 goes on from
  // 0.02, so sweeps do not drift.
  timer -= period;
  Sweep();
}

void ScuSweepSkill::Sweep() {
  const NodeManager& grid = NodeManager::GetInstance();
  for (int row = 0; row < maxrow; ++row)
    for (int col = 0; col < maxcol; ++col)
      if (engine::GameObject* cell = grid.GetCube(col, row); cell && !cell->destroying()) Visit(*cell);
}

void ScuSweepSkill::StartFlash(engine::GameObject& fort) { StartSequence(Flash(fort.handle())); }

// Holds handles, not pointers, across the wait, because the fort or the flash may be destroyed in
// that time.
engine::Sequence ScuSweepSkill::Flash(engine::Handle<engine::GameObject> fort) {
  engine::GameObject* copy = scene().Instantiate(effect, &gameObject());
  if (copy) copy->SetPosition(fort->position());
  const engine::Handle<engine::GameObject> shown = copy ? copy->handle() : engine::Handle<engine::GameObject>{};
  co_await engine::Wait(kFlashSeconds);
  if (engine::GameObject* still = shown.get()) scene().Destroy(*still);
  // The board may have been cleared meanwhile: a fort that is gone is left alone.
  engine::GameObject* target = fort.get();
  if (!target || target->destroying() || gameObject().destroying()) co_return;
  if (auto* numbers = target->GetComponent<NumChange>()) Change(*numbers);
}
