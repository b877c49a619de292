#pragma once
// The endless science: four lasting upgrades of endless runs bought with study points,
// and the exchange of coins for study points at 100 coins a point.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

class EndlessScience : public engine::Component {
 public:
  static constexpr int kCoinsPerPoint = 100;
  static constexpr int kMaxPrice = 999999;  // the price shown at the highest level

  int sciencenum = 4;
  int rownum = 5;
  float startXcoor = -300;
  float startYcoor = 30;
  float intervalXcoor = 150;
  float intervalYcoor = 200;
  int nowscience = 0;
  int nowlevelnum = 0;
  int nowupnum = 0;

  // Set by the scene.
  engine::GameObject* sciencelist = nullptr;
  std::string scienceitem;  // template path of a list item
  engine::GameObject* namemessage = nullptr;
  engine::GameObject* nowlevel = nullptr;
  engine::GameObject* nextlevel = nullptr;
  engine::GameObject* upnuminterface = nullptr;
  engine::GameObject* allpointinterface = nullptr;
  engine::GameObject* upbtn = nullptr;
  engine::GameObject* exchangeinter = nullptr;
  engine::GameObject* moneytext = nullptr;
  engine::GameObject* studytext = nullptr;
  engine::GameObject* changenum = nullptr;  // the amount to exchange (an input field)

  void ComeScienve();
  void ChooseOne(int num);
  void LevelUp();
  void Close();
  void OpenChangeInter();
  void CloseExchange();
  void Exchange();

  // A value of item `item` at `level` as the player reads it: "90.9%".
  static std::string ValueText(int item, int level);

 private:
  engine::GameObject* Item(int number) const;
  void ShowDetail();
  void ShowExchangeFigures();
};
