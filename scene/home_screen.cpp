#include "scene/home_screen.h"

#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/game_object.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"

void ShowHomeScreen() {
  GameManage* game = SpData::GetInstance().GetGameManage();
  GameData& data = GameData::GetInstance();
  // While a map loads the start screen would offer its play button over a half-built board.
  if (!game || !game->startpanel || data.isloading) return;
  data.isstop = true;
  game->startpanel->SetActive(true);
  game->startpanel->SetAsLastSibling();
  SetShown(game->playBtn, true);
}
