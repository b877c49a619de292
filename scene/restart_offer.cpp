/*
 * Runs the same check from Update and PausedUpdate: the button is pressable while the board has a
 * piece not being destroyed, and a missing board counts as empty.
 */
#include "scene/restart_offer.h"

#include "engine/ui.h"

void RestartOffer::Update(float) { Refresh(); }
void RestartOffer::PausedUpdate() { Refresh(); }

void RestartOffer::Refresh() {
  auto* press = button ? button->GetComponent<engine::Button>() : nullptr;
  const engine::GameObject* board = grounds.get();
  if (!press) return;
  bool standing = false;
  if (board)
    for (const engine::GameObject* piece : board->children()) standing = standing || !piece->destroying();
  press->interactable = standing;
}
