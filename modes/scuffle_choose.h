#pragma once
// The scuffle screen: the list of the five scenes, each closed behind a cover until it is
// unlocked, and the ten levels of the open scene, playable up to the scene's progress.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class ScuffleChoose : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* chapterinterface = nullptr;
  engine::GameObject* chapterlist = nullptr;
  std::string chapteritem;  // template of a scene item
  engine::GameObject* levelinterface = nullptr;
  engine::GameObject* levellist = nullptr;
  std::string levelitem;  // template of a level item
  std::array<engine::GameObject*, 2> chaptermes{};  // the scene's name and its effect

  int chapternum = 0;
  int chaptermaxnum = 5;
  int nownum = 0;
  engine::GameObject* nowgo = nullptr;

  static constexpr int kLevels = 10;
  static constexpr int kUnlockScene = 16;  // the reward gate's scene number for a scene unlock

  void Awake() override;
  void StartChange();
  void SetChapter();
  void ChooseChapter(int num);
  void ItemChoose(int num);
  void UnLockNowCapter(int num, engine::GameObject* go);
  void AdMessage();
  void ReturnChapter();
  void CloseChoose();

 private:
  void ClearList(engine::GameObject* list);
  engine::GameObject* CreateItem(const std::string& item, engine::GameObject* list, int number);
  void SetList();
  engine::Subscription wanted_;
};
