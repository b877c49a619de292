#pragma once
// The exam screen: the chapter list (one chapter per exam subject, closed ones under a
// reward cover), then the ten levels of the chosen chapter, open as far as the subject's
// exam progress, and the start of the level chosen with that subject's skill.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class SubChoose : public engine::Component {
 public:
  std::array<int, 16> subnum{};  // the subject display order, taken as the screen opens
  int chapternum = 0;            // subject id of the open chapter
  int nownum = 0;                // the chapter being unlocked
  engine::GameObject* nowgo = nullptr;  // and its cover

  int rownum = 5;
  float startXcoor = -300, startYcoor = 30, intervalXcoor = 300, intervalYcoor = 300;
  int rownum1 = 5;
  float startXcoor1 = -300, startYcoor1 = 30, intervalXcoor1 = 150, intervalYcoor1 = 200;

  // Set by the scene.
  engine::GameObject* chapterinterface = nullptr;
  engine::GameObject* chapterlist = nullptr;
  std::string chapteritem;  // template path
  engine::GameObject* levelinterface = nullptr;
  engine::GameObject* levellist = nullptr;
  std::string levelitem;  // template path
  engine::GameObject* chaptername = nullptr;
  engine::GameObject* chaptermessage1 = nullptr;
  engine::GameObject* chaptermessage2 = nullptr;

  // Hears the battle controller's way back and the presses of its entries.
  void Awake() override;

  void StartChange();
  void SetChapter();
  void ChooseChapter(int num);
  void SetList();
  // nowtype 1: start level num of the open chapter; otherwise open chapter num.
  void ItemChoose(int nowtype, int num);
  void UnLockMaxLev(int num, engine::GameObject* go);
  // The reward for the chapter being unlocked: its first level opens.
  void AdMessage();
  void ReturnChapter();
  void CloseChoose();

 private:
  engine::Subscription wanted_, pressed_, covered_;
};
