#include "meta/coin_resh.h"

#include <string>

#include "data/player_data.h"
#include "engine/scene.h"
#include "flow/flow_events.h"
#include "flow/ui_helpers.h"

void CoinResh::ReshCoin() { SetText(coinnum, std::to_string(PlayerData::GetInstance().GetCoinGold())); }

void CoinResh::Awake() {
  startUp_ = scene().events().Subscribe<CanvasWanted>([this](CanvasWanted& e) {
    if (e.what == CanvasWanted::What::StartUp) ReshCoin();
  });
}
