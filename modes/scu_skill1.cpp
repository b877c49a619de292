/*
 * Flashes ground tiles by chance; a changed tile takes the tag "Fort", by which Visit passes it
 * over in later sweeps.
 */
#include "modes/scu_skill1.h"

#include "board/num_change.h"
#include "engine/random.h"
#include "engine/services.h"
#include "units/battle_rules.h"

void ScuSkill1::Visit(engine::GameObject& cell) {
  if (!NameHas(cell, "Ground") || cell.tag() == "Fort") return;
  if (engine::Services::Get().random->Range(0, 100) < skilpar[1]) StartFlash(cell);
}

void ScuSkill1::Change(NumChange& tile) {
  tile.gameObject().set_tag("Fort");
  tile.ChangeGround();
}
