/*
 * Redraws the coin total from PlayerData at the StartUp event and at each CoinsChanged; the quiz
 * calls ReshCoin directly once its coin flight is over.
 */
#include "meta/coin_resh.h"

#include <string>

#include "data/player_data.h"
#include "engine/scene.h"
#include "flow/flow_events.h"
#include "flow/ui_helpers.h"
#include "skills/subject_screen_events.h"

void CoinResh::ReshCoin() { SetText(coinnum, std::to_string(PlayerData::GetInstance().GetCoinGold())); }

void CoinResh::Awake() {
  startUp_ = scene().events().Subscribe<CanvasWanted>([this](CanvasWanted& e) {
    if (e.what == CanvasWanted::What::StartUp) ReshCoin();
  });
  spent_ = scene().events().Subscribe<CoinsChanged>([this](CoinsChanged&) { ReshCoin(); });
}
