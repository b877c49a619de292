#include "scene/menus.h"

#include "board/map_scripts.h"
#include "data/sp_data.h"
#include "flow/choose_level.h"
#include "flow/game_manage.h"

void BuildMenus(engine::Scene& scene) {
  engine::GameObject& canvas = BuildMainCanvas(scene);
  GameManage& game = BuildResultPanels(scene, canvas);
  ChooseLevel& levels = BuildLevelSelect(scene, canvas);
  game.chooselist = &levels.gameObject();
  // The start screen goes when the battle starts.
  if (MapScripts* builder = game.map ? game.map->GetComponent<MapScripts>() : nullptr) {
    builder->playBtn = game.playBtn;
    builder->background = game.backgroundlose;
  }
  BuildModeMenu(canvas, *levels.gameObject().parent());
  BuildNotice(canvas);
}

void StartGameScene(engine::Scene&) {
  if (GameManage* game = SpData::GetInstance().GetGameManage()) game->StartUp();
}
