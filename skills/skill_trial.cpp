/*
 * Puts two optional pauses into a campaign battle, driven by events: one before the board is built
 * and one after a win. ComeSkillTrial either offers a trial or builds the board; accepting and
 * declining both end in BuildBoard, so the battle starts either way. After a win, trialnum decides
 * whether the keep-it offer appears, and every path then leads to HandOnToQuiz with the stored
 * result buttons.
 */
#include "skills/skill_trial.h"

#include "board/map_scripts.h"
#include "board/trial_events.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui_shortcuts.h"
#include "services/ad_function_script.h"
#include "skills/result_button_events.h"

namespace {

constexpr int kKeepScene = 12;
constexpr double kPanelDelay = 0.5;
constexpr float kPanelGrowth = 0.5f;
constexpr double kGiveUpDelay = 2.5;  // after the panel starts to grow

// The panel appears from nothing and grows to its size.
void GrowIn(engine::Scene& scene, engine::GameObject* panel) {
  if (!panel) return;
  panel->SetLocalScale({0, 0, 0});
  scene.tweens().ScaleTo(*panel, {1, 1, 1}, kPanelGrowth);
}

}  // namespace

void SkillTrial::Awake() {
  wanted_ = scene().events().Subscribe<SkillTrialWanted>([this](SkillTrialWanted& e) {
    // Marks the event as handled, since from here on this class is the one that gets the board
    // built.
    e.taken = true;
    ComeSkillTrial();
  });
  won_ = scene().events().Subscribe<TrialOffered>([this](TrialOffered& e) {
    e.taken = true;
    WinGet(e.first, e.second);
  });
}

int SkillTrial::TrialSubject() const {
  return trialnum >= 0 && trialnum < static_cast<int>(trialsubnum.size()) ? trialsubnum[static_cast<size_t>(trialnum)] : 0;
}

void SkillTrial::ComeSkillTrial() {
  SetShown(trialmessage, false);
  SetShown(getintfer, false);
  const int a = PlayerData::GetInstance().getLevelInfo();
  SkillData& skills = SkillData::GetInstance();
  const int t = skills.GetSkillTrialNum();
  // Forgets the trial of the last battle; otherwise winning an ordinary battle would bring up its
  // keep-it offer.
  trialnum = -1;
  // The progress must equal the milestone exactly. With t = 1 the trial comes at progress 8, not
  // at 7 or 9.
  if (t >= 0 && t < static_cast<int>(triallevel.size()) && a == triallevel[static_cast<size_t>(t)]) {
    trialnum = t;
    // The counter moves on when the trial is offered, not when it is accepted, so a declined trial
    // is not offered again.
    skills.SetSkillTrialNum(t + 1);
    offering_ = true;
    StartSequence(TrialMessage());
    return;
  }
  BuildBoard();
}

engine::Sequence SkillTrial::TrialMessage() {
  co_await engine::Wait(kPanelDelay);
  const int subject = TrialSubject();
  SetShown(trialmessage, true);
  SetText(messagetext, "本局中你将拥有" + SkillData::GetSubName(subject) + "技能：" +
                           SkillData::GetInstance().GetSkillMessage(subject, 0));
  GrowIn(scene(), trialmessage);
}

void SkillTrial::SubSkillTry() {
  SetShown(trialmessage, false);
  // The lent subject is stored before the board is built, so that it is in place when initGrounds
  // runs.
  SkillData::GetInstance().SetSubRetry(TrialSubject());
  BuildBoard();
}

void SkillTrial::Close() {
  SetShown(trialmessage, false);
  // With -1 a later win goes straight to the quiz, without an offer to keep the subject.
  trialnum = -1;
  BuildBoard();
}

void SkillTrial::BuildBoard() {
  offering_ = false;
  if (MapScripts* map = SpData::GetInstance().GetMapScripts()) map->initGrounds();
}

void SkillTrial::WinGet(engine::GameObject* tn, engine::GameObject* tn2) {
  // Kept in members because the answer comes later, from a button or an ad callback that does not
  // carry them.
  Btn1 = tn;
  Btn2 = tn2;
  if (trialnum < 0) {
    HandOnToQuiz();
    return;
  }
  SetShown(getintfer, true);
  SetText(getintermessage, "是否永久获取" + SkillData::GetSubName(TrialSubject()) + "学科技能？");
  SetShown(giveupbtn, false);
  // The panel is already shown while KeepOffer waits, so it is shrunk to nothing here to avoid
  // flashing at full size before it grows.
  if (getintfer) getintfer->SetLocalScale({0, 0, 0});
  StartSequence(KeepOffer());
}

engine::Sequence SkillTrial::KeepOffer() {
  co_await engine::Wait(kPanelDelay);
  GrowIn(scene(), getintfer);
  co_await engine::Wait(kGiveUpDelay);
  // The button to decline appears 0.5 + 2.5 = 3 seconds after the win, well after the panel has
  // finished growing.
  SetShown(giveupbtn, true);
}

void SkillTrial::ADGetSubSkill() {
  AdFunctionScript::GetInstance().ShowRewardAd([this] { ADMessage(); }, kKeepScene);
}

void SkillTrial::ADMessage() {
  // Without a running trial the subject is 0 and nothing is unlocked, yet the player still moves
  // on to the quiz.
  if (const int subject = TrialSubject(); subject > 0) PlayerData::GetInstance().SetSubjectUnlock(subject, 1);
  SetShown(getintfer, false);
  HandOnToQuiz();
}

void SkillTrial::GiveUpSkill() {
  SetShown(getintfer, false);
  HandOnToQuiz();
}

void SkillTrial::HandOnToQuiz() {
  // When a subscriber takes the event, showing the buttons is its job. Without one they are shown
  // here, or the player would be stuck on the result.
  if (scene().events().Publish(QuizWanted{Btn1, Btn2}).taken) return;
  SetShown(Btn1, true);
  SetShown(Btn2, true);
}
