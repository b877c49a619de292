#pragma once
// The campaign level select: the chapter list, then the levels of the chosen chapter,
// locked entries not pressable (pressing one says what opens it), won levels and the
// current one marked, and a reward button that opens the next block of levels.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

class ChooseLevel : public engine::Component {
 public:
  std::array<int, 4> levelin{30, 20, 20, 20};                   // levels in chapters 1 to 4
  std::array<int, 6> beforelevel{0, 30, 50, 70, 90, 110};       // levels before chapter c (c - 1)
  std::array<int, 6> unlocklevelmax{0, 31, 51, 71, 91, 111};    // range opened by reward (c - 1)
  int chaptermaxnum = 3;
  int chapternum = 0;
  int chapterlevelnum = 0;
  float startXcoor = 0, startYcoor = 350, intervalXcoor = 0, intervalYcoor = 150;
  int rownum = 1;
  float startXcoor1 = -300, startYcoor1 = 400, intervalXcoor1 = 150, intervalYcoor1 = 200;
  int rownum1 = 5;
  int nownum = 0;                    // chapter of a pending reward unlock
  engine::GameObject* nowgo = nullptr;  // its "Ad" cover

  // Set by the scene.
  engine::GameObject* chapterinterface = nullptr;
  engine::GameObject* chapterlist = nullptr;
  std::string chapteritem;  // template path
  engine::GameObject* levelinterface = nullptr;
  engine::GameObject* levellist = nullptr;
  std::string levelitem;  // template path
  engine::GameObject* chaptername = nullptr;
  engine::GameObject* locknote = nullptr;  // says what opens a locked entry that was pressed

  void StartChange();
  void ChooseChapter(int num);
  void ReturnChapter();
  void ItemChoose(int nowtype, int num);
  void UnLockMaxLev(int num, engine::GameObject* go);
  void CloseChoose();
  void SetChapter();
  void SetList();
  void SetChapterName();
  // A locked chapter (nowtype other than 1) or level `num` was pressed: the lock note says
  // which level's victory opens it.
  void LockedPressed(int nowtype, int num);
  // nowtype 1: whether each chapter is open; otherwise whether each level of chapternum is.
  std::array<bool, 30> ChapterIsChoose(int nowtype);

 private:
  void ClearList(engine::GameObject* list);
  engine::GameObject* CreateEntry(const std::string& item, engine::GameObject* list, int number, float x, float y);
};
