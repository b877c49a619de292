#pragma once
// The main screen layer over the board: the entry points that open the mode menu and
// the guide picture, the settings panel with its sound, vibration and text-size switches, the quiz
// that pays coins after a won battle, and a one-time rescale of chosen interface
// elements to the device's screen.
#include <array>
#include <cstdint>
#include <vector>

#include "data/question_table.h"

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/sequence.h"

class CanvasUI : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* SettingUI = nullptr;
  engine::GameObject* AudioOFF = nullptr;
  engine::GameObject* AudioON = nullptr;
  engine::GameObject* ShakeOFF = nullptr;
  engine::GameObject* ShakeON = nullptr;
  engine::GameObject* TextNormal = nullptr;  // shown while the board's labels are normal: a press makes them large
  engine::GameObject* TextLarge = nullptr;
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

  // The quiz, set by the scene: the question panel and its four answer buttons (each
  // with a child "Text"), the result panel with its verdict, coin and amount, the coin
  // total the coins fly to, and the plain and tripled reward buttons.
  engine::GameObject* questioninterface = nullptr;
  std::array<engine::GameObject*, 4> chooseitem{};
  engine::GameObject* adinterface = nullptr;
  engine::GameObject* isrighttext = nullptr;
  engine::GameObject* goldicon = nullptr;
  engine::GameObject* goldnum = nullptr;
  engine::GameObject* allgold = nullptr;
  engine::GameObject* noshowadbtn = nullptr;
  engine::GameObject* yesshowadbtn = nullptr;
  // Questions not yet asked in this cycle; the one on screen and its right answer (1 to 4).
  std::vector<QuizQuestion> questionlist;
  QuizQuestion nowquestion;
  int32_t rightchoose = 0;
  // The calling screen's buttons, hidden during the quiz and shown again after it.
  engine::GameObject* backbtn1 = nullptr;
  engine::GameObject* backbtn2 = nullptr;
  int32_t normalreward = 100;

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

  // Asks a question; Btn and Btn2 show again once the reward is paid. With no question
  // to ask they show at once and nothing is paid.
  void ShowQuestionAction(engine::GameObject* Btn, engine::GameObject* Btn2);
  // num is the answer button pressed, 1 to 4; any other number is a wrong answer.
  void AnswerQuestion(int num);
  // isad 0 pays the plain reward; otherwise the reward gate triples it first.
  void CloseAdinterface(int isad);
  void ShowNoBtn();
  void CloseGo(engine::GameObject* go);
  void LoadAd() {}
  void ShowAd() {}

 private:
  void SetSound(bool on);
  void SetShake(bool on);
  void SetTextSize(bool large);
  void ListenForQuiz();
  // Picks nowquestion; false when the table has no question to ask.
  bool ChooseQuestion();
  void PayReward();
  engine::Sequence CoinFlight();
  engine::Sequence ShowNoBtnLater();
  engine::Subscription wanted_;
  engine::Subscription quiz_;
  engine::Subscription screenClosed_;
};
