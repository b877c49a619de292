// The mode menu over the board.
#include <functional>
#include <string>

#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/ui.h"
#include "flow/battle_pause.h"
#include "flow/game_manage.h"
#include "flow/game_mode.h"
#include "meta/canvas_ui.h"
#include "scene/menus.h"
#include "scene/restart_offer.h"
#include "scene/ui_build.h"

namespace {

// Mode buttons are paper-white cards with ink captions: the menu tints a locked one grey.
engine::GameObject& ModeButton(engine::GameObject& panel, const char* name, const char* caption, float y,
                               std::function<void()> onClick) {
  engine::GameObject& button = MakeButton(panel, name, caption, {0, y}, {480, 140}, std::move(onClick));
  button.GetComponent<engine::Image>()->color = {1, 1, 1, 1};
  button.Find("Text")->GetComponent<engine::Text>()->color = menu_colors::kInk;
  return button;
}

engine::GameObject& LockNote(engine::GameObject& button, const char* text) {
  // White on the locked card's grey reads at 5:1; ink on it did not.
  return MakeText(button, "lock", text, {0, 50}, {420, 40}, 26, menu_colors::kWhiteInk);
}

}  // namespace

GameMode& BuildModeMenu(engine::GameObject& canvas, engine::GameObject& levelSelect) {
  engine::GameObject& panel = MakePanel(canvas, "gamemodeselect", {0, 0}, {900, 1300}, menu_colors::kPaper, false);
  auto& menu = panel.AddComponent<GameMode>();
  // Boss fights are open from the start.
  menu.mode4isopen = true;
  MakeText(panel, "Title", "选择模式", {0, -540}, {700, 120}, 64);
  ModeButton(panel, "campaignbtn", "闯关模式", -360, [&menu] { menu.ChangMode1(); });
  menu.endlessbtn = &ModeButton(panel, "endlessbtn", "无尽模式", -190, [&menu] { menu.ChangMode2(); });
  menu.promote = &LockNote(*menu.endlessbtn, "第10关解锁");
  menu.subbtn = &ModeButton(panel, "subbtn", "考试模式", -20, [&menu] { menu.ChangMode3(); });
  menu.subjectinterface = &LockNote(*menu.subbtn, "第20关解锁");
  ModeButton(panel, "bossbtn", "挑战模式", 150, [&menu] { menu.ChangMode4(); });
  engine::GameObject& scuffle = MakeGroup(canvas, "scufflechoose", false);
  BuildScuffleChoose(canvas.scene(), scuffle);
  menu.scufflebtn = &ModeButton(panel, "scufflebtn", "乱斗模式", 320, [&menu, &scuffle] { menu.ChangMode5(&scuffle); });
  menu.scufflepromote = &LockNote(*menu.scufflebtn, "第30关解锁");
  engine::GameObject& close = MakeButton(panel, "close", "关闭", {0, 520}, {300, 110}, [&menu] { menu.CloseThis(); });

  // The five mode screens: the campaign's is the level select; the others come with their modes.
  menu.modeinterface[0] = &levelSelect;
  for (size_t i = 1; i < menu.modeinterface.size(); ++i)
    menu.modeinterface[i] = &MakeGroup(canvas, "modeinterface" + std::to_string(i + 1), false);
  menu.modeinterface[4] = &scuffle;
  menu.levelmessage = canvas.Find("levelText");
  // Beside the level text: replay the level, or after repeated replays offer a lower
  // difficulty; it asks first, for a battle thrown away is lost.
  engine::GameObject& ask = MakePanel(canvas, "restartask", {0, 0}, {860, 560}, menu_colors::kPaper, false);
  MakeText(ask, "Text", "放弃这一局，从头再来吗？", {0, -140}, {780, 120}, 52);
  MakeButton(ask, "restartyes", "重来", {-200, 130}, {340, 130}, [&ask] {
    ask.SetActive(false);
    if (GameManage* game = SpData::GetInstance().GetGameManage()) game->ReduceDif();
  });
  MakeButton(ask, "restartno", "继续", {200, 130}, {340, 130}, [&ask] {
    ask.SetActive(false);
    ResumeRunningBattle(ask.scene());
  });
  menu.reshbtn = &MakeButton(canvas, "reshbtn", "重来", {220, -760}, {160, 100}, [&ask] {
    GameData::GetInstance().isstop = true;
    ask.SetActive(true);
  }, false);
  auto& offer = canvas.AddComponent<RestartOffer>();
  offer.button = menu.reshbtn;
  if (engine::GameObject* grounds = canvas.scene().Find("Map/Grounds")) offer.grounds = grounds->handle();
  menu.bosschoose = menu.modeinterface[3];

  SpData::GetInstance().gamemodesp = &menu;
  if (CanvasUI* canvasui = SpData::GetInstance().GetCanvasUI()) {
    canvasui->gamemodeselect = &panel;
    canvasui->gamemodeselectclosebtn = &close;
  }
  return menu;
}
