/*
 * Fills the scene list and the level list of the scuffle screen from the saved progress, and
 * starts the chosen level. A request event opens the screen on the scene list; choosing a scene
 * stores its number in chapternum, which SetList and ItemChoose then read. An unlock goes through
 * a reward ad, whose callback finds its scene in nownum and nowgo.
 */
#include "modes/scuffle_choose.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/scuffle_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "flow/flow_events.h"
#include "flow/game_manage.h"
#include "flow/scuffle_events.h"
#include "flow/ui_helpers.h"
#include "modes/scu_chapter.h"
#include "services/ad_function_script.h"

void ScuffleChoose::Awake() {
  wanted_ = scene().events().Subscribe<ScuffleScreenWanted>([this](ScuffleScreenWanted& e) {
    e.taken = true;
    SetShown(gameObject().parent(), true);
    StartChange();
  });
}

void ScuffleChoose::StartChange() {
  // ItemChoose and CloseChoose switch this object off, so each opening has to switch it on again.
  gameObject().SetActive(true);
  SetShown(chapterinterface, true);
  SetShown(levelinterface, false);
  SetChapter();
}

void ScuffleChoose::ClearList(engine::GameObject* list) {
  if (!list) return;
  for (engine::GameObject* item : list->children()) scene().Destroy(*item);
}

// At the list's origin: the list lays its items out.
engine::GameObject* ScuffleChoose::CreateItem(const std::string& item, engine::GameObject* list, int number) {
  engine::GameObject* created = list ? scene().Instantiate(item, list) : nullptr;
  if (created) created->set_name(std::to_string(number));
  return created;
}

void ScuffleChoose::SetChapter() {
  ClearList(chapterlist);
  const ScuffleData& scuffle = ScuffleData::GetInstance();
  for (int n = 1; n <= chaptermaxnum; ++n) {
    engine::GameObject* item = CreateItem(chapteritem, chapterlist, n);
    if (!item) continue;
    // The cover goes once the scene is open, whatever the template showed.
    SetShown(item->Find("Ad"), scuffle.GetScuffleLevel(n) == 0);
    if (auto* chapter = item->GetComponent<ScuChapter>()) chapter->SetName(ScuffleData::GetScuffleName(n));
  }
}

void ScuffleChoose::ChooseChapter(int num) {
  // Must be set before SetList, which reads the progress of this scene.
  chapternum = num;
  SetShown(chapterinterface, false);
  SetShown(levelinterface, true);
  SetText(chaptermes[0], ScuffleData::GetScuffleName(num));
  SetText(chaptermes[1], "本次乱斗场景效果：" + ScuffleData::GetSkillMes(num));
  SetList();
}

void ScuffleChoose::SetList() {
  ClearList(levellist);
  const int progress = ScuffleData::GetInstance().GetScuffleLevel(chapternum);
  for (int k = 1; k <= kLevels; ++k) {
    engine::GameObject* item = CreateItem(levelitem, levellist, k);
    if (!item) continue;
    // Progress is the highest open level: at 3, levels 1 to 3 can be pressed and 4 to 10 cannot.
    SetInteractable(*item, progress >= k);
    SetChildText(*item, "Text1", std::to_string(k));
    SetChildText(*item, "Text2", "第" + std::to_string(k) + "关");
  }
}

void ScuffleChoose::ItemChoose(int num) {
  // Scene and level are both stored before initMap is called, since the call itself passes
  // neither.
  ScuffleData::GetInstance().scufflenum = chapternum;
  GameData::GetInstance().nowlevel = num;
  // The screen goes first: a map that is refused brings the mode menu straight back.
  gameObject().SetActive(false);
  if (GameManage* game = SpData::GetInstance().GetGameManage()) game->initMap();
}

void ScuffleChoose::UnLockNowCapter(int num, engine::GameObject* go) {
  // Kept in members because the reward callback takes no arguments.
  nownum = num;
  nowgo = go;
  AdFunctionScript::GetInstance().ShowRewardAd([this] { AdMessage(); }, kUnlockScene);
}

void ScuffleChoose::AdMessage() {
  // Opening a scene that is already open keeps the levels won in it.
  ScuffleData& scuffle = ScuffleData::GetInstance();
  // A closed scene goes from 0 to 1, which opens its first level; one at 4 stays at 4.
  scuffle.SetScuffleLevel(nownum, std::max(scuffle.GetScuffleLevel(nownum), 1));
  SetShown(nowgo, false);
}

// The scene list is shown as it was left, not rebuilt; AdMessage has already hidden the cover of a
// scene unlocked since.
void ScuffleChoose::ReturnChapter() {
  SetShown(chapterinterface, true);
  SetShown(levelinterface, false);
}

void ScuffleChoose::CloseChoose() {
  scene().events().Publish(CanvasWanted{CanvasWanted::What::ModeMenu});
  gameObject().SetActive(false);
}
