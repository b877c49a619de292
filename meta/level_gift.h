#pragma once
// The level gift's icon and panel: a gift that becomes due opens its panel by itself the
// first time, and afterwards its icon stays until the gift is taken through the reward
// gate (500 coins, a subject and its skin, with a shower of coins to the coin total).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/sequence.h"

class GameManage;

class LevelGift : public engine::Component {
 public:
  int giftnum = 0;           // the gift due now, 0 for none
  bool isreshlevel = false;  // the board must be prepared again when the panel goes away
  // Set by the scene.
  GameManage* gamesp = nullptr;
  engine::GameObject* icon = nullptr;
  engine::GameObject* giftmeassge = nullptr;
  engine::GameObject* giftbg = nullptr;     // its picture shows the gift
  engine::GameObject* effect = nullptr;     // the picture each reward copy is made of
  engine::GameObject* effectstart = nullptr;
  std::vector<engine::GameObject*> effectend;  // one reward copy flies to each

  // Works out the gift due; 1 when its panel has just opened by itself, else 0.
  int ComeLevelGift(int cometype);
  int ShowGift();
  // isicon 1: opened from the icon, so there is no board to prepare afterwards.
  void ShowMessage(int isicon);
  void ADGetGift();
  void Close();

  static std::string GiftPicture(int giftnum);

 private:
  engine::Sequence RewardEffect();
  void PrepareBoardIfCleared();
};
