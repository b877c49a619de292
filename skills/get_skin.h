#pragma once
// The skin screen: the seven soldier skins with their locks and pictures, unlocking for
// coins or through the reward gate, and choosing the skin the player's soldiers wear.
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "skills/list_entry.h"
#include "skills/list_screen.h"

// The picture of skin n is this path followed by n.
inline constexpr const char* kSkinPicture = "Texture/Skin/skin";

class GetSkin : public ChoiceScreen {
 public:
  int subnum = 7;  // skins listed
  // Set by the scene.
  engine::GameObject* skinlist = nullptr;
  std::string skinitem;  // template of an entry
  engine::GameObject* skinimag = nullptr;
  engine::GameObject* unlockbtn = nullptr;  // holds "coinunlock" and the reward-gate button
  engine::GameObject* selectbtn = nullptr;
  engine::GameObject* nocointext = nullptr;

  // The entry of the chosen skin, of the current list only: a rebuild leaves none.
  engine::Handle<engine::GameObject> nowchooseskin;

  void ComeSkinChoose();
  void SelectSkin(int num, engine::GameObject& go);
  void ChooseSkin();
  void CoinUnlockSkin();
  void AdUnlockSkin();
  void AdMessage();
  void ReshSkinImage(int n);
  void Close();

 private:
  void SetList();
};

// An entry of the skin screen.
class SkinItem : public ListEntry {
 public:
  void CheckThis();
};
