/*
 * Switches a screen between its unlock panel and its choose button, and takes the price.
 * ShowUnlockOffer only reads the coins; PayUnlockPrice checks them again itself before taking any.
 * ShowUnlocked changes what is visible and nothing more, so recording the unlock is left to the
 * caller.
 */
#include "skills/unlock_offer.h"

#include "data/player_data.h"
#include "engine/event_hub.h"
#include "engine/scene.h"
#include "engine/ui_shortcuts.h"
#include "skills/subject_screen_events.h"

void ShowUnlockOffer(bool locked, engine::GameObject* unlockbtn, engine::GameObject* selectbtn,
                     engine::GameObject* nocointext) {
  SetShown(unlockbtn, locked);
  SetShown(selectbtn, !locked);
  const bool affordable = PlayerData::GetInstance().GetCoinGold() >= kUnlockPrice;
  if (engine::GameObject* coins = unlockbtn ? unlockbtn->Find("coinunlock") : nullptr) SetInteractable(*coins, affordable);
  // The notice belongs to the unlock panel: it goes with it.
  SetShown(nocointext, locked && !affordable);
}

bool PayUnlockPrice(engine::Scene& scene) {
  PlayerData& player = PlayerData::GetInstance();
  // Exactly 1000 coins are enough and leave 0.
  if (player.GetCoinGold() < kUnlockPrice) return false;
  player.AddCoinGold(-kUnlockPrice);
  // Published after the deduction, so listeners read the reduced total.
  scene.events().Publish(CoinsChanged{});
  return true;
}

void ShowUnlocked(engine::GameObject* entry, engine::GameObject* unlockbtn, engine::GameObject* selectbtn,
                  engine::GameObject* nocointext) {
  if (entry) SetShown(entry->Find("Ad"), false);
  SetShown(unlockbtn, false);
  SetShown(nocointext, false);
  SetShown(selectbtn, true);
}
