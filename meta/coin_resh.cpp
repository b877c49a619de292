#include "meta/coin_resh.h"

#include <string>

#include "data/player_data.h"
#include "flow/ui_helpers.h"

void CoinResh::ReshCoin() { SetText(coinnum, std::to_string(PlayerData::GetInstance().GetCoinGold())); }
