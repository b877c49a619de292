/*
 * Builds the chapter and level grids of the exam screen and routes the presses on their entries.
 * Chapters are numbered by their place in subnum, and ExamSubjectOfChapter turns that number into
 * a subject id. ChooseChapter keeps the id in chapternum, which SetList and ItemChoose use from
 * then on. An unlock waits for a reward ad, then raises the subject's progress and opens the
 * chapter.
 */
#include "modes/sub_choose.h"

#include "data/exam_chapters.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "flow/exam_events.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"
#include "meta/canvas_ui.h"
#include "services/ad_function_script.h"

namespace {

constexpr int kUnlockScene = 4;

// Item m (from 1) of a grid of `row` a row.
float GridX(float start, float interval, int row, int m) { return start + interval * static_cast<float>((m - 1) % row); }
// The integer division comes before the cast, so y moves by whole rows: with start 30, interval
// 300 and 5 a row, item 7 is in the second row at -270.
float GridY(float start, float interval, int row, int m) { return start - interval * static_cast<float>((m - 1) / row); }

}  // namespace

void SubChoose::Awake() {
  wanted_ = scene().events().Subscribe<ExamListWanted>([this](ExamListWanted&) { StartChange(); });
  pressed_ = scene().events().Subscribe<ExamEntryPressed>([this](ExamEntryPressed& e) {
    // Events reach every subscriber in the scene; the owner check drops presses that belong to
    // another object.
    if (e.owner == &gameObject()) ItemChoose(e.itemtype, e.number);
  });
  covered_ = scene().events().Subscribe<ExamCoverPressed>([this](ExamCoverPressed& e) {
    if (e.owner == &gameObject()) UnLockMaxLev(e.number, e.cover);
  });
}

void SubChoose::StartChange() {
  // Taken before SetChapter, and kept as a copy so that chapter numbers mean the same subjects for
  // as long as the lists are shown.
  subnum = SkillData::GetInstance().GetNowSubOrder();
  SetShown(chapterinterface, true);
  SetShown(levelinterface, false);
  SetChapter();
}

void SubChoose::SetChapter() {
  ClearListEntries(chapterlist);
  // A row length of 0 would divide by zero in GridX and GridY.
  if (!chapterlist || rownum < 1) return;
  PlayerData& player = PlayerData::GetInstance();
  for (int i = 1; i <= kExamChapters; ++i) {
    engine::GameObject* entry = CreateListEntry(chapteritem, *chapterlist, i, GridX(startXcoor, intervalXcoor, rownum, i),
                                                GridY(startYcoor, intervalYcoor, rownum, i));
    if (!entry) continue;
    const int subject = ExamSubjectOfChapter(subnum, i);
    const std::string name = SkillData::GetSubName(subject);
    engine::GameObject* cover = entry->Find("Ad");
    // Progress 0 means closed, so the cover stays up until the first level is open.
    SetShown(cover, player.GetSubjectLevelNum(subject) == 0);
    SetChildText(*entry, "Text", name);
    if (cover) SetChildText(*cover, "Text", name + "解锁");
  }
}

void SubChoose::ChooseChapter(int num) {
  const int subject = ExamSubjectOfChapter(subnum, num);
  // Subject 0 stands for no subject at this number; the screen then stays as it is.
  if (subject == 0) return;
  SetShown(chapterinterface, false);
  SetShown(levelinterface, true);
  const std::string name = SkillData::GetSubName(subject);
  SetText(chaptername, name);
  SetText(chaptermessage1, "本次会考科目：" + name);
  SetText(chaptermessage2, "本次会考技能：" + SkillData::GetInstance().GetSkillMessage(subject, 0));
  // The subject id, not the chapter number passed in. SetList reads it, so it has to be set first.
  chapternum = subject;
  SetList();
}

void SubChoose::SetList() {
  ClearListEntries(levellist);
  if (!levellist || rownum1 < 1) return;
  const int progress = PlayerData::GetInstance().GetSubjectLevelNum(chapternum);
  for (int n = 1; n <= kExamLevels; ++n) {
    engine::GameObject* entry = CreateListEntry(levelitem, *levellist, n, GridX(startXcoor1, intervalXcoor1, rownum1, n),
                                                GridY(startYcoor1, intervalYcoor1, rownum1, n));
    if (!entry) continue;
    // With progress 3, levels 1 to 3 can be pressed and the rest cannot.
    SetInteractable(*entry, progress >= n);
    SetChildText(*entry, "Text1", std::to_string(n));
    SetChildText(*entry, "Text2", "第" + std::to_string(n) + "关");
  }
}

void SubChoose::ItemChoose(int nowtype, int num) {
  if (nowtype != 1) {
    ChooseChapter(num);
    return;
  }
  // chapternum is 0 until a chapter has been opened, and without one there is no subject to play.
  if (chapternum == 0 || num < 1 || num > kExamLevels) return;
  GameData& data = GameData::GetInstance();
  data.mainsubnum = chapternum;
  data.nowlevel = num;
  // The screen goes first: a map that is refused brings it straight back.
  gameObject().SetActive(false);
  if (GameManage* game = SpData::GetInstance().GetGameManage()) game->initMap();
}

void SubChoose::UnLockMaxLev(int num, engine::GameObject* go) {
  if (ExamSubjectOfChapter(subnum, num) == 0) return;
  // The reward callback reads both members when it runs, not when the ad is asked for.
  nownum = num;
  nowgo = go;
  // A chapter just paid for opens at once: the player pressed it to play it.
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        // This goes first: ChooseChapter builds the level list from the progress, and at 0 even
        // level 1 would be shown locked.
        AdMessage();
        ChooseChapter(nownum);
      },
      kUnlockScene);
}

void SubChoose::AdMessage() {
  PlayerData::GetInstance().SetSubjectLevelNum(ExamSubjectOfChapter(subnum, nownum), 1);
  SetShown(nowgo, false);
}

void SubChoose::ReturnChapter() {
  SetShown(chapterinterface, true);
  SetShown(levelinterface, false);
}

void SubChoose::CloseChoose() {
  if (CanvasUI* canvas = SpData::GetInstance().GetCanvasUI()) canvas->OpenModeSelect(2);
  gameObject().SetActive(false);
}
