/*
 * Builds the menus from the canvas outwards and ties them to the battle controller. Each builder
 * returns the component or objects that later steps hang their screens on or list as pausing
 * panels, so the order of calls matters.
 */
#include "scene/menus.h"

#include "data/sp_data.h"
#include "flow/battle_pause.h"
#include "flow/choose_level.h"
#include "flow/game_mode.h"
#include "meta/canvas_ui.h"
#include "modes/sub_choose.h"
#include "meta/level_gift.h"
#include "flow/game_manage.h"

void BuildMenus(engine::Scene& scene) {
  engine::GameObject& canvas = BuildMainCanvas(scene);
  GameManage& game = BuildResultPanels(scene, canvas);
  ChooseLevel& levels = BuildLevelSelect(scene, canvas);
  game.chooselist = &levels.gameObject();
  GameMode& modes = BuildModeMenu(canvas, *levels.gameObject().parent());
  // The mode menu's groups are the parents here: exams go under group 2, the endless screen under
  // group 1.
  SubChoose& exams = BuildExamSelect(scene, *modes.modeinterface[2]);
  game.subchooselist = &exams.gameObject();
  BuildEndlessScreen(scene, *modes.modeinterface[1], game);
  const SubjectScreens subjects = BuildSubjectScreens(scene, canvas);
  // The start screen stays until the play button: the board's own start leaves it up.
  auto& pause = game.gameObject().AddComponent<BattlePause>();
  pause.panels = {game.startpanel, game.losedir, &levels.gameObject(), &modes.gameObject(), canvas.Find("restartask")};
  pause.panels.push_back(&exams.gameObject());
  pause.panels.push_back(canvas.Find("scufflechoose/ScuffleChoose"));
  if (CanvasUI* canvasui = SpData::GetInstance().GetCanvasUI())
    pause.panels.insert(pause.panels.end(), {canvasui->SettingUI, canvasui->guideshow});
  if (LevelGift* gift = SpData::GetInstance().giftsp) {
    gift->gamesp = &game;
    pause.panels.push_back(gift->giftmeassge);
  }
  pause.panels.insert(pause.panels.end(), {subjects.start, subjects.skins});
  // Comes after BattlePause is added, because it looks that component up on the controller and
  // appends its own screen; any earlier, the boss screen would be missing from the panels.
  BuildBossScreen(scene, canvas);
  BuildNotice(canvas);
}

void StartGameScene(engine::Scene&) {
  if (GameManage* game = SpData::GetInstance().GetGameManage()) game->StartUp();
}
