#pragma once
// The mode menu: shows which modes the campaign progress has opened and switches mode.
#include <array>

#include "engine/component.h"
#include "engine/game_object.h"

class GameMode : public engine::Component {
 public:
  static constexpr int kEndlessOpensAt = 10;  // campaign progress

  // Set by the scene.
  engine::GameObject* endlessbtn = nullptr;
  engine::GameObject* subbtn = nullptr;  // exam
  engine::GameObject* scufflebtn = nullptr;
  engine::GameObject* promote = nullptr;           // lock note over endless
  engine::GameObject* subjectinterface = nullptr;  // lock note over exam
  engine::GameObject* scufflepromote = nullptr;    // lock note over scuffle
  std::array<engine::GameObject*, 5> modeinterface{};  // modeinterface1 to modeinterface5
  engine::GameObject* levelmessage = nullptr;
  engine::GameObject* reshbtn = nullptr;
  engine::GameObject* bosschoose = nullptr;

  bool endlessisopen = false;
  bool mode3isopen = false;
  bool mode4isopen = false;  // nothing in the menu sets it; the scene does
  bool mode5isopen = false;

  void StartJudge();
  void ChangMode1();
  void ChangMode2();
  void ChangMode3();
  void ChangMode4();
  void ChangMode5(engine::GameObject* scusp);
  void CloseThis();

 private:
  // Pauses the battle, switches the mode and shows that mode's screen alone.
  void EnterMode(int mode);
  // A mode chosen from a level list: the battle controller opens that list.
  void EnterListMode(int mode);
};
