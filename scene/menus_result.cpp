// The start screen and the end-of-battle panels, and the battle controller that owns them.
#include "data/sp_data.h"
#include "engine/scene.h"
#include "flow/game_manage.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

// Creates the controller first, because the button handlers below capture it by reference and so
// hold good only while it lives. The lookup of "Map" runs once, here, so that object has to exist
// before this call for game.map to be set.
GameManage& BuildResultPanels(engine::Scene& scene, engine::GameObject& canvas) {
  engine::GameObject& holder = scene.CreateObject("GameManage");
  auto& game = holder.AddComponent<GameManage>();
  game.map = scene.Find("Map");
  game.canvas = &canvas;
  game.levelText = &MakeText(canvas, "levelText", "关卡: 1", {-360, -880}, {360, 80}, 44);

  // Both end panels start hidden and share one place and size, so they would cover each other if
  // both were shown. Their labels are children and show or hide with them.
  game.backgroundlose = &MakePanel(canvas, "backgroundlose", {0, 0}, {900, 900}, menu_colors::kPaper, false);
  game.backgroundwin = &MakePanel(canvas, "backgroundwin", {0, 0}, {900, 900}, menu_colors::kPaper, false);
  game.youwon = &MakeText(*game.backgroundwin, "youwon", "胜利！", {0, -250}, {700, 160}, 96, menu_colors::kChalk);
  game.gameOver = &MakeText(*game.backgroundlose, "gameOver", "失败了", {0, -250}, {700, 160}, 96);
  game.battlestats = &MakeText(*game.backgroundwin, "battlestats", "", {0, -90}, {820, 160}, 44);
  game.takeall = &MakeText(*game.backgroundwin, "takeall", "", {0, -80}, {700, 100}, 48);
  // Its box (y -80, 100 high) lies within that of battlestats (y -90, 160 high), so the two texts
  // would overlap if both were shown.
  game.takeall->SetActive(false);

  // The start screen: the game's name, and the play button once the first board stands.
  game.startpanel = &MakePanel(canvas, "startpanel", {0, 0}, {1080, 1920}, menu_colors::kPaper, false);
  MakeText(*game.startpanel, "title", "学霸争夺战", {0, -420}, {1000, 200}, 128, menu_colors::kChalk);
  MakeText(*game.startpanel, "subtitle", "派兵占领据点，赢下每一场考试", {0, -250}, {1000, 90}, 48);
  game.playBtn = &MakeButton(*game.startpanel, "playBtn", "开始游戏", {0, 300}, {480, 160}, [&game] { game.StartGame(); }, false);
  // These four buttons hang on the canvas, not on the end panels, so hiding a panel leaves them as
  // they are: each has to be shown and hidden by itself.
  game.rePlayBtn = &MakeButton(canvas, "rePlayBtn", "再来一次", {-220, 120}, {400, 140}, [&game] { game.Replay(); }, false);
  game.levelbackBtn = &MakeButton(canvas, "levelbackBtn", "返回关卡", {220, 120}, {400, 140}, [&game] { game.ReturnChoose(); }, false);
  game.nextBtn = &MakeButton(canvas, "nextBtn", "下一关", {0, 60}, {420, 140}, [&game] { game.initMap(); }, false);
  game.endBtn = &MakeButton(canvas, "endBtn", "返回", {0, 240}, {420, 140}, [&game] { game.ReturnChoose(); }, false);

  engine::GameObject& losedir = MakePanel(canvas, "losedir", {0, 0}, {860, 600}, menu_colors::kPaper, false);
  MakeText(losedir, "Text", "要降低难度吗？", {0, -160}, {760, 120}, 56);
  // Both answers go to one method, told apart by the flag; the buttons appear together with their
  // panel.
  MakeButton(losedir, "yes", "降低难度", {-200, 120}, {340, 130}, [&game] { game.IsReduceDif(true); });
  MakeButton(losedir, "no", "不用了", {200, 120}, {340, 130}, [&game] { game.IsReduceDif(false); });
  game.losedir = &losedir;

  engine::GameObject& damage = MakePanel(canvas, "damagedir", {0, 0}, {860, 600}, menu_colors::kPaper, false);
  MakeText(damage, "Text", "本次伤害", {0, -160}, {760, 120}, 56);
  game.bossdamagenum = &MakeText(damage, "bossdamagenum", "0", {0, 0}, {760, 120}, 72);
  MakeButton(damage, "back", "返回", {0, 180}, {340, 130}, [&game] { game.ReturnBossDir(); });
  game.damagedir = &damage;

  // Published last, so that code reading gamesp finds the fields above already filled.
  SpData::GetInstance().gamesp = &game;
  return game;
}
