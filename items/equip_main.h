#pragma once
// The equipment screen: the four worn slots and the bag. The player opens a slot, wears a
// piece, takes one off, breaks one down into study points or gets an extra piece; worn
// favour (kind 10) pays six one-time gifts. While the bag is full, the add tile and the
// take-off button are hidden and the screen says so.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/equip_data.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

// A slot of the list (named with its number).
class EquipItem : public engine::Component {
 public:
  engine::GameObject* unlockgo = nullptr;
  engine::GameObject* choosego = nullptr;
  engine::GameObject* icon = nullptr;
  bool isunlock = false;
  void SetUnlcok(bool onoff);
  void SetChoose(bool onoff);
  void SetIcon(int num);
};

// A bag piece of the list (named with its place).
class EquipChooseitem : public engine::Component {
 public:
  engine::GameObject* icon = nullptr;
  engine::GameObject* choosego = nullptr;
  void SetChoose(bool onoff);
  void SetIcon(int num);
};

class EquipMain : public engine::Component {
 public:
  static constexpr float kListX = -321;
  static constexpr float kListY = 170;  // the middle row at the middle of the bag's window

  int equipnum = 4;
  std::vector<EquipData::Piece>* baglist = nullptr;
  int equipchoosenum = -1;
  int bagchoosenum = -1;
  float maxleft = kListX;
  float maxright = kListX;
  bool isdrag = false;
  engine::Vec2 startvec{}, endvec{};

  // Set by the scene.
  std::string equipitem, bagitem, addequipitem;  // templates
  engine::GameObject* equiplistinter = nullptr;
  engine::GameObject* baglistinter = nullptr;
  engine::GameObject* equipmestext = nullptr;
  std::array<engine::GameObject*, 4> btnlist{};  // open slot, take off, wear, break down
  engine::GameObject* getstudyinter = nullptr;
  engine::GameObject* getstudynumtext = nullptr;
  engine::GameObject* getequipinter = nullptr;
  engine::GameObject* beforeaddinter = nullptr;
  engine::GameObject* afteraddinter = nullptr;
  engine::GameObject* addequipnname = nullptr;
  engine::GameObject* addequipicon = nullptr;
  engine::GameObject* authorgiftinter = nullptr;
  engine::GameObject* lovenum = nullptr;
  engine::GameObject* gifttext = nullptr;
  engine::GameObject* gifticon = nullptr;
  engine::GameObject* bagfulltext = nullptr;  // "背包已满" while the bag holds 50
  std::function<void()> grantChanged;         // the endless screen's grant size, after kind 7 changes

  void Update(float dt) override;

  void ComeEquipChoose();
  void SetEquipList();
  void SetBagList();
  void ChooseEquip(int num, bool isunlock);
  void ChooseBag(int bagnum);
  void ADUnlock();
  void DownEquip();
  void UpEquip();
  void DecomposeEquip();
  void AddEquipInter();
  void ADAddEquip();
  void GetLift(int num);
  void CloseAddEquip();
  void CloseStudy();
  void CloseGetLift();
  void Close();

 private:
  void HideButtons();
  void ClearChoices();
  bool HasOpenEmptySlot() const;
  void PayFavourGifts();
  void KindChanged(int kind);
};
