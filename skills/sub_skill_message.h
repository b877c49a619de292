#pragma once
// The upgrade screen of one subject: its skill now and at the next level, its fifteen
// knowledge points with their locks, the unlock panel of a point, and the level-up button,
// which opens once five points per level are unlocked.
#include <string>

#include "engine/game_object.h"
#include "skills/list_entry.h"
#include "skills/list_screen.h"

class SubSkillMessage : public ListScreen {
 public:
  int nowsubnum = 0;
  int nowskilllevel = 1;
  int nowunlocknum = 0;
  int nowchooseunlock = 0;  // point open in the unlock panel, 0 none
  int unlocktype = 0, unlocknum1 = 0, unlocknum2 = 0;
  int nowunlockprogress = -1;

  // Set by the scene.
  engine::GameObject* titlename = nullptr;
  engine::GameObject* nowskillmessage = nullptr;
  engine::GameObject* nextskillmessage = nullptr;
  engine::GameObject* knowledgenummessage = nullptr;
  engine::GameObject* levelupbtn = nullptr;
  engine::GameObject* knowledgelist = nullptr;
  std::string knowledgeitem;  // template of a point
  engine::GameObject* knowledgeinterface = nullptr;
  engine::GameObject* knowledgename = nullptr;
  engine::GameObject* knowledgecondition = nullptr;
  engine::GameObject* knowledgeprogress = nullptr;
  engine::GameObject* unlockbtn = nullptr;
  engine::GameObject* adunlockbtn = nullptr;

  // Shows subject `num` (1 to 17; any other is ignored).
  void StartChange(int num);
  void SkillLevelUp();
  void OpenUnlock(int chooseunlock, const std::string& name);
  void UnlockKnowledge();
  void ADUnlock();
  void CloseUnlock();
  void Close();

 private:
  void SetList();
  void ReshCounter();
  void ReshSkillTexts();
  bool CanLevelUp() const;
};

// A knowledge point of the upgrade screen.
class KnowledgeItem : public ListEntry {
 public:
  engine::GameObject* lockdis = nullptr;  // the lock overlay; set by the template
  void SetLock(bool on_off);
  void OpenUnlckMessage();
};
