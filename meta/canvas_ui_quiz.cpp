// The quiz of the main canvas: after a won battle it asks one question of the table,
// tells whether the answer was right, pays 100 coins (300 through the reward gate), flies
// a coin to the coin total and hands the calling screen's buttons back, or, when a level
// gift has just opened, clears the finished board for the gift's panel.
#include <string>

#include "data/local_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"
#include "meta/canvas_ui.h"
#include "meta/coin_resh.h"
#include "meta/level_gift.h"
#include "meta/ui_flight.h"
#include "services/ad_function_script.h"
#include "skills/result_button_events.h"

namespace {

constexpr int kPlainReward = 100;
constexpr int kAdRewardFactor = 3;
constexpr int kRewardAdScene = 11;
constexpr double kFlightSeconds = 0.5;
constexpr double kNoBtnDelay = 1;

}  // namespace

void CanvasUI::ListenForQuiz() {
  quiz_ = scene().events().Subscribe<QuizWanted>([this](QuizWanted& e) {
    e.taken = true;
    ShowQuestionAction(e.first, e.second);
  });
}

bool CanvasUI::ChooseQuestion() {
  if (questionlist.size() < 2) {
    // Read afresh at each refill; a missing table has nothing to ask.
    const std::string text = LocalData::GetInstance().LoadFile(LocalData::TablePath("question", 0));
    for (QuizQuestion& question : AskableQuestions(LocalData::CutLines(text))) questionlist.push_back(std::move(question));
  }
  if (questionlist.empty()) return false;
  const int drawn = engine::Services::Get().random->Range(0, static_cast<int>(questionlist.size()));
  nowquestion = std::move(questionlist[static_cast<size_t>(drawn)]);
  questionlist.erase(questionlist.begin() + drawn);
  return true;
}

void CanvasUI::ShowQuestionAction(engine::GameObject* Btn, engine::GameObject* Btn2) {
  backbtn1 = Btn;
  backbtn2 = Btn2;
  if (!ChooseQuestion()) {
    SetShown(backbtn1, true);
    SetShown(backbtn2, true);
    return;
  }
  SetShown(backbtn1, false);
  SetShown(backbtn2, false);
  SetShown(questioninterface, true);
  if (questioninterface) {
    questioninterface->SetAsLastSibling();
    SetChildText(*questioninterface, "Text", nowquestion[1]);
  }
  for (size_t i = 0; i < chooseitem.size(); ++i)
    if (chooseitem[i]) SetChildText(*chooseitem[i], "Text", nowquestion[i + 3]);
  rightchoose = RightAnswer(nowquestion).value_or(0);
}

void CanvasUI::AnswerQuestion(int num) {
  if (nowquestion.size() < static_cast<size_t>(kQuestionFields)) return;  // no question on screen
  SetShown(goldnum, true);
  SetShown(goldicon, true);
  std::string prefix;
  if (num == rightchoose) {
    SetText(isrighttext, "回答正确！");
    PlayerData& player = PlayerData::GetInstance();
    player.SetAanswerRight(player.GetAanswerRight() + 1);
    prefix = "答案就是";
  } else {
    SetText(isrighttext, "回答错误！");
    prefix = "很遗憾！正确答案为";
  }
  if (adinterface) SetChildText(*adinterface, "Text", prefix + nowquestion[static_cast<size_t>(rightchoose) + 2]);
  nowquestion.clear();
  SetShown(questioninterface, false);
  SetShown(adinterface, true);
  if (adinterface) adinterface->SetAsLastSibling();
  SetShown(backbtn2, false);
  SetShown(noshowadbtn, false);
  SetShown(yesshowadbtn, true);
  normalreward = kPlainReward;
  SetText(goldnum, "x" + std::to_string(normalreward));
  StartSequence(ShowNoBtnLater());
}

engine::Sequence CanvasUI::ShowNoBtnLater() {
  co_await engine::Wait(kNoBtnDelay);
  ShowNoBtn();
}

void CanvasUI::ShowNoBtn() { SetShown(noshowadbtn, true); }

void CanvasUI::CloseGo(engine::GameObject* go) { SetShown(go, false); }

void CanvasUI::CloseAdinterface(int isad) {
  // Each reward is paid once: the panel's buttons go with the first press.
  if (!adinterface || !adinterface->activeSelf()) return;
  if (isad == 0) {
    PayReward();
    return;
  }
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        normalreward *= kAdRewardFactor;
        SetShown(yesshowadbtn, false);
        SetText(goldnum, "x" + std::to_string(normalreward));
        PayReward();
      },
      kRewardAdScene);
}

void CanvasUI::PayReward() {
  PlayerData::GetInstance().AddCoinGold(normalreward);
  StartSequence(CoinFlight());
}

engine::Sequence CanvasUI::CoinFlight() {
  SetShown(adinterface, false);
  SetShown(goldnum, false);
  if (goldicon && allgold) {
    engine::GameObject* holder = goldicon->parent() ? goldicon->parent()->parent() : nullptr;
    if (holder) LaunchCopy(*goldicon, *holder, ReferenceCentre(*goldicon), ReferenceCentre(*allgold), kFlightSeconds);
  }
  SetShown(goldicon, false);
  co_await engine::Wait(kFlightSeconds);
  if (CoinResh* coins = SpData::GetInstance().GetCoinResh()) coins->ReshCoin();
  LevelGift* gift = SpData::GetInstance().giftsp;
  if (gift && gift->ComeLevelGift(1) == 1) {
    // The gift's panel takes the screen; the board is prepared again when it goes.
    if (GameManage* game = SpData::GetInstance().GetGameManage()) {
      game->cleanMap();
      game->initUI();
      game->ClearEnemyAI();
    }
    co_return;
  }
  SetShown(backbtn1, true);
  SetShown(backbtn2, true);
}
