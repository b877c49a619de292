/*
 * Names a scene item and passes its presses, with the item's number, to the scuffle screen above
 * it.
 */
#include "modes/scu_chapter.h"

#include "flow/ui_helpers.h"
#include "modes/scu_item_owner.h"

void ScuChapter::SetName(const std::string& str) {
  SetText(nametext[0], str);
  SetText(nametext[1], str + "解锁");
}

void ScuChapter::CheckThis() {
  if (ScuffleChoose* screen = ScuffleScreenOf(gameObject())) screen->ChooseChapter(ItemNumber(gameObject()));
}

void ScuChapter::AdUnlockMaxLevel() {
  // The cover goes along, so the screen knows which one belongs to this scene.
  if (ScuffleChoose* screen = ScuffleScreenOf(gameObject())) screen->UnLockNowCapter(ItemNumber(gameObject()), adinter);
}
