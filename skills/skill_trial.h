#pragma once
// The skill trial: at six campaign milestones the player is lent a subject for one battle,
// and after winning that battle may keep it for good through the reward gate. The map
// builder asks for it before a campaign board is built; the battle controller hands it
// the result buttons of a won campaign battle, which it passes on to the quiz.
#include <array>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/sequence.h"

class SkillTrial : public engine::Component {
 public:
  std::array<int, 6> triallevel{3, 8, 11, 14, 17, 19};  // campaign progress of each trial
  std::array<int, 6> trialsubnum{1, 17, 11, 13, 16, 9};  // 语文, 地质, 舞蹈, 医学, 逻辑, 美术
  int trialnum = -1;                                     // trial of the current battle, -1 none

  // Set by the scene.
  engine::GameObject* trialmessage = nullptr;     // the offer
  engine::GameObject* messagetext = nullptr;
  engine::GameObject* getintfer = nullptr;        // the keep-it offer after a won trial
  engine::GameObject* getintermessage = nullptr;
  engine::GameObject* giveupbtn = nullptr;
  // The result buttons waiting for the quiz.
  engine::GameObject* Btn1 = nullptr;
  engine::GameObject* Btn2 = nullptr;

  void Awake() override;
  // Offers the trial of the stored progress, or builds the board when there is none.
  void ComeSkillTrial();
  // Accept: the player's region carries the trial subject in this battle.
  void SubSkillTry();
  // Decline: the battle is played without a trial.
  void Close();
  void WinGet(engine::GameObject* tn, engine::GameObject* tn2);
  void ADGetSubSkill();
  void ADMessage();
  void GiveUpSkill();
  // The trial subject of the running trial, 0 for none.
  int TrialSubject() const;
  // A trial is offered and the board waits for the player's answer.
  bool OfferPending() const { return offering_; }

 private:
  void BuildBoard();
  void HandOnToQuiz();
  engine::Sequence TrialMessage();
  engine::Sequence KeepOffer();
  bool offering_ = false;
  engine::Subscription wanted_;
  engine::Subscription won_;
};
