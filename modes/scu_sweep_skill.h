#pragma once
// A scene effect that sweeps the whole grid every P0 seconds and acts on some forts of it,
// each after a short flash of its `effect` at the fort. The flashes are children of the
// effect object and their steps belong to it, so clearing the board ends them all.
#include <string>

#include "engine/game_object.h"
#include "engine/sequence.h"
#include "modes/scu_skill.h"

class NumChange;

class ScuSweepSkill : public ScuSkill {
 public:
  std::string effect;  // template of the flash shown at a fort before it changes
  int maxrow = 0;
  int maxcol = 0;
  float timer = 0;

  static constexpr double kFlashSeconds = 0.3;

  // One pass over the grid, as the timer makes it every P0 seconds.
  void Sweep();

 protected:
  using ScuSkill::ScuSkill;
  void Begin() override;
  void RunningUpdate(float dt) override;
  // The fort standing on a cell of the sweep: acts on it or leaves it.
  virtual void Visit(engine::GameObject& cell) = 0;
  // After the flash, on a fort that is still on the board.
  virtual void Change(NumChange& fort) = 0;
  // Shows the flash at the fort, then changes it.
  void StartFlash(engine::GameObject& fort);

 private:
  engine::Sequence Flash(engine::Handle<engine::GameObject> fort);
};
