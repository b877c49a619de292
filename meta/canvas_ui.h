#pragma once
// The main screen layer over the board: the entry points that open the mode menu and
// the guide picture, the settings panel with its sound and vibration switches, and a
// one-time rescale of chosen interface elements to the device's screen.
#include <vector>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class CanvasUI : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* SettingUI = nullptr;
  engine::GameObject* AudioOFF = nullptr;
  engine::GameObject* AudioON = nullptr;
  engine::GameObject* ShakeOFF = nullptr;
  engine::GameObject* ShakeON = nullptr;
  engine::GameObject* gamemodeselect = nullptr;
  engine::GameObject* gamemodeselectclosebtn = nullptr;
  engine::GameObject* difchoose = nullptr;
  engine::GameObject* guideshow = nullptr;
  engine::GameObject* skinbtn = nullptr;
  engine::GameObject* guidebtn = nullptr;
  engine::GameObject* modebtn = nullptr;
  engine::GameObject* homebtn = nullptr;
  engine::GameObject* subjectbtn = nullptr;     // opens the start-subject screen
  engine::GameObject* subinterface = nullptr;   // the start-subject screen (GetStartSub)
  engine::GameObject* skininterface = nullptr;  // the skin screen (GetSkin)
  std::vector<engine::GameObject*> changgo;  // rescaled at start-up

  // Answers what the battle controller and the level lists ask of the canvas.
  void Awake() override;
  void ChangeScale();
  void RestSetting();
  void SetSkinbtn();
  // opentype 1 shows the menu's close button, anything else hides it.
  void OpenModeSelect(int opentype);
  void OpenShowInterface();
  // The start-subject and skin screens hold the battle while they are up; neither opens
  // while a map loads.
  void OpenSubInterface();
  void OpenSkinInterface();
  // The settings panel's buttons, told apart by the pressed object's name.
  void SiwtchBtnState(engine::GameObject& switchOb);

 private:
  void SetSound(bool on);
  void SetShake(bool on);
  engine::Subscription wanted_;
  engine::Subscription screenClosed_;
};
