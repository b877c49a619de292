/*
 * Saves the chosen difficulty and lights its mark alone; ComeDif sends the stored value down the
 * same path.
 */
#include "flow/dif_setting.h"

#include "data/player_data.h"
#include "flow/battle_pause.h"
#include "flow/ui_helpers.h"

void DifSetting::ComeDif() { ChooseDifNum(PlayerData::GetInstance().GetDifSetting()); }

void DifSetting::ChooseDifNum(int num) {
  if (num < 1 || num > 3) return;
  PlayerData::GetInstance().SetDifSetting(num);
  for (int k = 1; k <= 3; ++k) {
    SetShown(difon[static_cast<size_t>(k - 1)], k == num);
    SetShown(difoff[static_cast<size_t>(k - 1)], k != num);
  }
}

void DifSetting::Close() {
  // Hidden first, since a panel still shown would keep the battle paused.
  gameObject().SetActive(false);
  ResumeRunningBattle(scene());
}
