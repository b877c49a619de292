/*
 * Hands a pressed level's number to the scuffle screen; without a screen nothing happens.
 */
#include "modes/scu_item.h"

#include "modes/scu_item_owner.h"

void ScuItem::CheckThis() {
  if (ScuffleChoose* screen = ScuffleScreenOf(gameObject())) screen->ItemChoose(ItemNumber(gameObject()));
}
