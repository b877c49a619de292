#pragma once
// The start-subject screen: every subject of the display order with its lock, the skill
// of the one under the cursor, unlocking for coins or through the reward gate, choosing
// the subject the player's region carries, and the way to its upgrade screen.
#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "skills/list_entry.h"
#include "skills/list_screen.h"

class GetStartSub : public ChoiceScreen {
 public:
  std::array<int, 16> subnum{};  // the display order, 0 ("随机") first
  // Set by the scene.
  engine::GameObject* sublist = nullptr;
  std::string subitem;           // template of an entry
  engine::GameObject* skillmessage = nullptr;
  engine::GameObject* unlockbtn = nullptr;  // holds "coinunlock" and the reward-gate button
  engine::GameObject* selectbtn = nullptr;
  engine::GameObject* levelupbtn = nullptr;
  engine::GameObject* nocointext = nullptr;
  engine::GameObject* levelupinterface = nullptr;  // with SubSkillMessage

  // The entry of the chosen subject, of the current list only: a rebuild leaves none.
  engine::Handle<engine::GameObject> nowchoosenum;

  void ComeSubChoose();
  void SelectSub(int num, engine::GameObject& go);
  void ChooseSub();
  void CoinUnlockSub();
  void AdUnlockSub();
  void AdMessage();
  void ComeLevelUp();
  void ReshSkillMessage(int num);
  void Close();

 private:
  void SetList();
};

// An entry of the start-subject screen.
class StartSubItem : public ListEntry {
 public:
  void CheckThis();
};
