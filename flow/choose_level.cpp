/*
 * Builds the campaign's chapter and level lists from the player's saved numbers and starts the
 * battle of a pressed level. StartChange rebuilds the chapters, ChooseChapter fills the levels of
 * one chapter, and ItemChoose turns a press into a campaign-wide level number for the battle
 * controller. Two saved values drive the entries: the unlock level decides the locks, while the
 * campaign progress decides the won and current marks and the reward cover. The chosen chapter in
 * chapternum is shared state that the level steps check before they index the tables.
 */
#include "flow/choose_level.h"

#include <string>

#include "data/difficulty_table.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/flow_events.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"
#include "services/ad_function_script.h"

namespace {

constexpr int kUnlockScene = 1;
// Keeps chapter 1 without a cover: 20 * c - 10 would match it at progress 10. Chapters 2 and 3
// match at 30 and 50.
constexpr int kFirstAdProgress = 20;

// Indexed by chapternum - 1 after a check against levelin only, so it needs at least as many
// titles as levelin has chapters.
const char* const kChapterTitles[] = {"第一章", "第二章", "第三章", "第四章"};

}  // namespace

void ChooseLevel::StartChange() {
  SetShown(chapterinterface, true);
  SetShown(levelinterface, false);
  SetChapter();
}

// A chapter is open when the unlock level lies past the levels before it: at 31, chapter 2 opens
// (30 < 31) and chapter 3 stays locked (50). For levels at 35, chapter 2 has its first five open.
// An invalid chapternum leaves all of them locked.
std::array<bool, 30> ChooseLevel::ChapterIsChoose(int nowtype) {
  std::array<bool, 30> open{};
  const int u = PlayerData::GetInstance().GetUnlockLevel();
  if (nowtype == 1) {
    int before = 0;
    for (size_t c = 0; c < levelin.size(); ++c) {
      open[c] = before < u;
      before += levelin[c];
    }
    return open;
  }
  if (chapternum < 1 || chapternum > static_cast<int>(levelin.size())) return open;
  const int before = beforelevel[static_cast<size_t>(chapternum - 1)];
  for (int k = 1; k <= static_cast<int>(open.size()); ++k) open[static_cast<size_t>(k - 1)] = before + k <= u;
  return open;
}

// The lock note speaks of an entry about to go, so it is hidden along with the list.
void ChooseLevel::ClearList(engine::GameObject* list) {
  SetShown(locknote ? locknote->parent() : nullptr, false);
  ClearListEntries(list);
}

engine::GameObject* ChooseLevel::CreateEntry(const std::string& item, engine::GameObject* list, int number, float x,
                                             float y) {
  return list ? CreateListEntry(item, *list, number, x, y) : nullptr;
}

void ChooseLevel::SetChapter() {
  ClearList(chapterlist);
  const int p = PlayerData::GetInstance().getLevelInfo();
  const auto open = ChapterIsChoose(1);
  // More chapters than there are chapter sizes would index past the tables.
  const int chapters = std::min(chaptermaxnum, static_cast<int>(levelin.size()));
  for (int c = 1; c <= chapters; ++c) {
    const float x = startXcoor + intervalXcoor * static_cast<float>(c % rownum);
    const float y = startYcoor - intervalYcoor * static_cast<float>(c / rownum);
    engine::GameObject* entry = CreateEntry(chapteritem, chapterlist, c, x, y);
    if (!entry) continue;
    // The player stands at the last level of the block before chapter c.
    SetShown(entry->Find("Ad"), p >= kFirstAdProgress && p == 20 * c - 10);
    SetInteractable(*entry, open[static_cast<size_t>(c - 1)]);
    SetShown(entry->Find("Lock"), !open[static_cast<size_t>(c - 1)]);
    SetChildText(*entry, "Text", "第" + std::to_string(c) + "章");
  }
}

// SetChapterName must run before SetList, which takes its entry count from chapterlevelnum.
void ChooseLevel::ChooseChapter(int num) {
  chapternum = num;
  SetShown(chapterinterface, false);
  SetShown(levelinterface, true);
  SetChapterName();
  SetList();
}

void ChooseLevel::SetChapterName() {
  if (chapternum < 1 || chapternum > static_cast<int>(levelin.size())) return;
  SetText(chaptername, kChapterTitles[chapternum - 1]);
  chapterlevelnum = levelin[static_cast<size_t>(chapternum - 1)];
}

void ChooseLevel::SetList() {
  ClearList(levellist);
  const auto open = ChapterIsChoose(2);
  // The open flags have 30 slots; a longer chapter is cut there.
  const int levels = std::min(chapterlevelnum, static_cast<int>(open.size()));
  const int before = chapternum >= 1 && chapternum <= static_cast<int>(levelin.size())
                         ? beforelevel[static_cast<size_t>(chapternum - 1)]
                         : 0;
  const int progress = PlayerData::GetInstance().getLevelInfo();
  // Marks from the bot's play; a folder without the table shows none.
  const DifficultyTable difficulty = ReadDifficultyTable(LocalData::CutLines(LocalData::GetInstance().LoadFile(kDifficultyFile)));
  for (int k = 1; k <= levels; ++k) {
    // Fills rows from the left: with the default spacing, level 7 lands in the second column of
    // the second row, at (-150, 200).
    const float x = startXcoor1 + intervalXcoor1 * static_cast<float>((k - 1) % rownum1);
    const float y = startYcoor1 - intervalYcoor1 * static_cast<float>((k - 1) / rownum1);
    engine::GameObject* entry = CreateEntry(levelitem, levellist, k, x, y);
    if (!entry) continue;
    SetInteractable(*entry, open[static_cast<size_t>(k - 1)]);
    SetShown(entry->Find("Lock"), !open[static_cast<size_t>(k - 1)]);
    // The campaign progress is the level to play next: every level below it is won.
    const int level = before + k;
    SetShown(entry->Find("Won"), level < progress);
    SetShown(entry->Find("Now"), level == progress);
    const auto marks = difficulty.marks.find(level);
    SetShown(entry->Find("Difficulty"), marks != difficulty.marks.end());
    for (int bar = kFewestMarks; bar <= kMostMarks; ++bar)
      SetShown(entry->Find("Difficulty/Bar" + std::to_string(bar)), marks != difficulty.marks.end() && bar <= marks->second);
    SetChildText(*entry, "Text1", std::to_string(k));
    SetChildText(*entry, "Text2", "第" + std::to_string(k) + "关");
  }
}

// A nowtype of 1 means a level here and in LockedPressed, but the chapters in ChapterIsChoose.
void ChooseLevel::ItemChoose(int nowtype, int num) {
  if (nowtype != 1) {
    ChooseChapter(num);
    return;
  }
  if (chapternum < 1 || chapternum > static_cast<int>(levelin.size())) return;
  // Level 5 of chapter 2 becomes 35. It must be stored before initMap, which reads it for the
  // level label.
  GameData::GetInstance().nowlevel = num + beforelevel[static_cast<size_t>(chapternum - 1)];
  // The list goes first: a map that is refused brings it straight back.
  gameObject().SetActive(false);
  if (GameManage* game = SpData::GetInstance().GetGameManage()) game->initMap();
}

void ChooseLevel::LockedPressed(int nowtype, int num) {
  // Level 5 of chapter 2 names level 34; chapter 3 names level 50. The first level and the first
  // chapter give 0 and show no note.
  int opener = 0;  // the level whose victory opens the entry
  if (nowtype == 1 && chapternum >= 1 && chapternum <= static_cast<int>(levelin.size()))
    opener = beforelevel[static_cast<size_t>(chapternum - 1)] + num - 1;
  else if (nowtype != 1 && num >= 1 && num <= static_cast<int>(levelin.size()))
    opener = beforelevel[static_cast<size_t>(num - 1)];
  if (opener < 1) return;
  SetText(locknote, "通过第" + std::to_string(opener) + "关解锁");
  SetShown(locknote ? locknote->parent() : nullptr, true);
}

void ChooseLevel::UnLockMaxLev(int num, engine::GameObject* go) {
  if (num < 1 || num > static_cast<int>(unlocklevelmax.size())) return;
  // The reward callback reads these two members when it runs, not the arguments.
  nownum = num;
  nowgo = go;
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        PlayerData& player = PlayerData::GetInstance();
        player.SetMaxUnlocklevel(unlocklevelmax[static_cast<size_t>(nownum - 1)]);
        // Winning a block's last playable level leaves the progress on it, so the reward takes the
        // step: for chapter 2, from 30 to 31.
        player.setLevelInfo(player.getLevelInfo() + 1);
        SetShown(nowgo, false);
      },
      kUnlockScene);
}

void ChooseLevel::CloseChoose() {
  scene().events().Publish(CanvasWanted{CanvasWanted::What::ModeMenu});
  gameObject().SetActive(false);
}

// Only swaps the panels; the chapter entries stay as SetChapter last built them.
void ChooseLevel::ReturnChapter() {
  SetShown(chapterinterface, true);
  SetShown(levelinterface, false);
}
