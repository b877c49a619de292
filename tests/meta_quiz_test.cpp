// The quiz after a won battle: what it asks, how it judges, what it pays and when the
// calling screen's buttons come back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui.h"
#include "flow/ui_helpers.h"
#include "flow_fixture.h"
#include "meta/canvas_ui.h"
#include "shipped_data_copy.h"

namespace {

// Runs the quiz in a whole game on a copy of the shipped data, where each test supplies or removes
// the question table. ShowQuestionAction takes the two result buttons, hides them and shows a
// question. An answer leads to the reward panel, and a reward is stored at once, while the counter
// and the two buttons wait until the flying coin lands. With nothing to ask, the buttons show
// straight away.
constexpr const char* kHeader = "id,question,answer,a1,a2,a3,a4\n";

// A missing object or text component reads as an empty string, so a failed lookup shows up as a
// wrong text instead of a crash.
std::string TextOf(engine::GameObject* object) {
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}
std::string ChildText(engine::GameObject* object, const char* child) {
  return object ? TextOf(object->Find(child)) : "";
}

// The whole game over a copy of the shipped data with its own quiz table (nullptr: none).
struct QuizGame {
  // The table has to be in the folder before the game is made on it. That is why the game is a
  // pointer filled here and not a plain member, which would be built before this body runs.
  explicit QuizGame(const char* table) {
    if (table)
      data.Write("question.csv", table);
    else
      data.Remove("question.csv");
    game = std::make_unique<FlowGame>(data.path());
    game->store().Set("LevleGiftNum", 6);  // no gift after the flight
    game->StartUp();
    game->FinishBuild();
  }
  FlowGame& g() { return *game; }
  CanvasUI& canvas() { return *SpData::GetInstance().GetCanvasUI(); }
  // The result panel's next and back buttons, shown as a won battle shows them.
  void Ask() {
    SetShown(g().Find("nextBtn"), true);
    SetShown(g().Find("endBtn"), true);
    canvas().ShowQuestionAction(g().Find("nextBtn"), g().Find("endBtn"));
  }
  std::string Question() { return ChildText(g().Find("questioninterface"), "Text"); }
  int Coins() { return g().store().Get("CoinGold"); }
  std::string Counter() { return TextOf(g().Find("coinnum")); }
  ShippedDataCopy data;
  // Declared after the data copy, so the game is destroyed first, while its data still exists.
  std::unique_ptr<FlowGame> game;
};

constexpr const char* kOneQuestion = "1,一加一等于几？,2,一,二,三,四";

}  // namespace

TEST(Quiz, AOneQuestionTableAsksThatQuestionEveryTime) {
  QuizGame q((std::string(kHeader) + kOneQuestion).c_str());
  // With a single question the list is always short of two before a draw, so every round depends
  // on the table being appended again.
  for (int round = 0; round < 4; ++round) {
    q.Ask();
    ASSERT_TRUE(q.g().Shown("questioninterface")) << round;
    EXPECT_EQ(q.Question(), "一加一等于几？") << round;
    EXPECT_EQ(ChildText(q.g().Find("choose3"), "Text"), "三");
    EXPECT_FALSE(q.g().Shown("nextBtn"));
    EXPECT_FALSE(q.g().Shown("endBtn"));
    EXPECT_TRUE(q.g().Press("choose1"));
  }
}

TEST(Quiz, EachQuestionIsDrawnOnceUntilFewerThanTwoAreLeft) {
  std::string table = kHeader;
  for (int i = 1; i <= 6; ++i) table += std::to_string(i) + ",问题" + std::to_string(i) + "？,1,甲,乙,丙,丁\n";
  // Drops the last line break, so the table ends with question 6 and not with an empty line.
  table.pop_back();
  QuizGame q(table.c_str());
  std::set<std::string> asked;
  for (int round = 0; round < 5; ++round) {
    q.Ask();
    asked.insert(q.Question());
    // A question leaves the list when it is drawn, not when it is answered: 5 are left after round
    // 0 and 1 after round 4.
    EXPECT_EQ(q.canvas().questionlist.size(), static_cast<size_t>(5 - round));
    EXPECT_TRUE(q.g().Press("choose1"));
  }
  EXPECT_EQ(asked.size(), 5u) << "a question came twice in one cycle";
  q.Ask();  // one left: the table is appended again before the draw
  // 1 left, 6 appended and 1 drawn make 6.
  EXPECT_EQ(q.canvas().questionlist.size(), 6u);
}

TEST(Quiz, TheVerdictNamesTheRightAnswerAndOnlyARightAnswerCounts) {
  struct Case { int pressed; bool right; };
  // 0, 5 and -2 lie outside the four answers and must be judged wrong like any other miss. -2 has
  // the right number with the wrong sign.
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{4, false}, Case{0, false}, Case{5, false}, Case{-2, false}}) {
    QuizGame q((std::string(kHeader) + kOneQuestion).c_str());
    // Starting from 7 tells a count raised by one from a count set to 1 or reset.
    q.g().store().Set("answerright", 7);
    q.Ask();
    q.canvas().AnswerQuestion(c.pressed);
    EXPECT_EQ(TextOf(q.g().Find("isrighttext")), c.right ? "回答正确！" : "回答错误！") << c.pressed;
    EXPECT_EQ(ChildText(q.g().Find("adinterface"), "Text"), c.right ? "答案就是二" : "很遗憾！正确答案为二") << c.pressed;
    EXPECT_EQ(q.g().store().Get("answerright"), c.right ? 8 : 7) << c.pressed;
    EXPECT_FALSE(q.g().Shown("questioninterface"));
    EXPECT_TRUE(q.g().Shown("adinterface"));
    EXPECT_EQ(TextOf(q.g().Find("goldnum")), "x100");
    EXPECT_TRUE(q.g().Shown("yesshowadbtn"));
    EXPECT_FALSE(q.g().Shown("noshowadbtn"));
  }
}

TEST(Quiz, ThePlainRewardButtonComesASecondAfterTheAnswer) {
  QuizGame q((std::string(kHeader) + kOneQuestion).c_str());
  q.Ask();
  EXPECT_TRUE(q.g().Press("choose2"));
  q.g().loop().RunSeconds(0.95);
  EXPECT_FALSE(q.g().Shown("noshowadbtn"));
  q.g().loop().RunSeconds(0.1);
  EXPECT_TRUE(q.g().Shown("noshowadbtn"));
}

TEST(Quiz, EachRewardIsPaidOnceAndTheCounterFollowsTheFlight) {
  struct Case { const char* button; int coins; };
  for (const Case& c : {Case{"noshowadbtn", 100}, Case{"yesshowadbtn", 300}}) {
    QuizGame q((std::string(kHeader) + kOneQuestion).c_str());
    q.g().store().Set("CoinGold", 50);
    q.Ask();
    // Choice 1 is wrong here, as the right answer is 2, so the amounts below are paid whatever the
    // verdict.
    EXPECT_TRUE(q.g().Press("choose1"));
    // Long enough for the plain reward button to appear, which comes a second after the answer.
    q.g().loop().RunSeconds(1.1);
    const std::string before = q.Counter();
    engine::GameObject* button = q.g().Find(c.button);
    EXPECT_TRUE(q.g().Press(button)) << c.button;
    EXPECT_EQ(q.Coins(), 50 + c.coins) << c.button;
    EXPECT_FALSE(q.g().Press(button)) << c.button << " pays a second time";
    // Calls both rewards directly, past the buttons, to show that the one payment closes the other
    // way in too: the total stays at 150 or 350.
    q.canvas().CloseAdinterface(0);
    q.canvas().CloseAdinterface(1);
    EXPECT_EQ(q.Coins(), 50 + c.coins) << c.button;
    EXPECT_NE(q.g().Find("goldicon(Clone)"), nullptr) << "a coin flies";
    // The stored total has already changed at this point; only the number on screen lags behind.
    EXPECT_EQ(q.Counter(), before) << "the counter waits for the coin";
    EXPECT_FALSE(q.g().Shown("nextBtn"));
    q.g().loop().RunSeconds(0.55);
    EXPECT_EQ(q.Counter(), std::to_string(50 + c.coins)) << c.button;
    EXPECT_EQ(q.g().Find("goldicon(Clone)"), nullptr) << "the coin has landed";
    EXPECT_TRUE(q.g().Shown("nextBtn"));
    EXPECT_TRUE(q.g().Shown("endBtn"));
  }
}

TEST(Quiz, TheCoinLandsOnTheCoinTotal) {
  QuizGame q((std::string(kHeader) + kOneQuestion).c_str());
  q.Ask();
  EXPECT_TRUE(q.g().Press("choose1"));
  EXPECT_TRUE(q.g().Press("yesshowadbtn"));
  engine::GameObject* coin = q.g().Find("goldicon(Clone)");
  ASSERT_NE(coin, nullptr);
  const engine::Rect total = q.g().Find("allgold")->GetComponent<engine::RectTransform>()->ReferenceRect();
  q.g().loop().RunSeconds(0.25);
  const engine::Rect halfway = coin->GetComponent<engine::RectTransform>()->ReferenceRect();
  // Out-sine: past the middle of the way at half the time.
  const engine::Rect start = q.g().Find("goldicon")->GetComponent<engine::RectTransform>()->ReferenceRect();
  const float way = (total.x + total.w / 2) - (start.x + start.w / 2);
  // Halfway through the flight an out-sine has covered sin(45°), about 0.71 of the way, while an
  // even speed would give 0.5. The bound of 0.6 tells them apart.
  EXPECT_GT((halfway.x + halfway.w / 2) - (start.x + start.w / 2), 0.6f * way);
  // Frame by frame until it is gone: its last place is the coin total.
  const auto flying = coin->handle();
  engine::Rect landed = halfway;
  for (int frame = 0; frame < 60 && flying; ++frame) {
    landed = flying->GetComponent<engine::RectTransform>()->ReferenceRect();
    q.g().loop().Step();
  }
  EXPECT_FALSE(flying) << "the coin stays after its flight";
  EXPECT_NEAR(landed.x + landed.w / 2, total.x + total.w / 2, 2);
  EXPECT_NEAR(landed.y + landed.h / 2, total.y + total.h / 2, 2);
}

TEST(Quiz, ATableWithNothingToAskShowsTheButtonsAtOnceAndPaysNothing) {
  struct Case { const char* what; const char* table; };
  // The short line has five of the seven fields, so it leaves no question to ask, just like a
  // table with a header alone or no table.
  for (const Case& c : {Case{"header only", kHeader}, Case{"a short line", "id\n1,几？,2,一,二"}, Case{"no table", nullptr}}) {
    QuizGame q(c.table);
    // Hidden first, so that its showing below must come from ShowQuestionAction.
    SetShown(q.g().Find("nextBtn"), false);
    q.canvas().ShowQuestionAction(q.g().Find("nextBtn"), q.g().Find("endBtn"));
    EXPECT_FALSE(q.g().Shown("questioninterface")) << c.what;
    EXPECT_TRUE(q.g().Shown("nextBtn")) << c.what;
    EXPECT_TRUE(q.g().Shown("endBtn")) << c.what;
    // With no question open, neither an answer nor a claim may pay.
    q.canvas().AnswerQuestion(1);
    q.canvas().CloseAdinterface(0);
    q.g().loop().RunSeconds(1);
    EXPECT_EQ(q.Coins(), 0) << c.what;
  }
}

TEST(Quiz, ShortLinesAndAnEmptyLastLineAreNeverAsked) {
  // Around the one good question stand a line with five fields, a full line whose answer 7 is not
  // among the four, and an empty last line. None of them may be drawn in four rounds.
  QuizGame q((std::string(kHeader) + "1,短？,1,甲,乙\n" + kOneQuestion + "\n2,错？,7,甲,乙,丙,丁\n").c_str());
  for (int round = 0; round < 4; ++round) {
    q.Ask();
    EXPECT_EQ(q.Question(), "一加一等于几？") << round;
    EXPECT_TRUE(q.g().Press("choose1"));
  }
}

TEST(Quiz, AnExamVictoryAsksBeforeTheNextButtonShows) {
  QuizGame q((std::string(kHeader) + kOneQuestion).c_str());
  q.g().data().gamemode = 3;
  q.g().data().nowlevel = 2;
  q.g().game().showNextLevel();
  EXPECT_TRUE(q.g().Shown("questioninterface"));
  EXPECT_FALSE(q.g().Shown("nextBtn"));
  q.g().TakeQuiz();
  EXPECT_TRUE(q.g().Shown("nextBtn"));
  // TakeQuiz ends with the plain reward of 100, and the next button is back by then.
  EXPECT_EQ(q.Coins(), 100);
}

TEST(CanvasUI, AScreenWithoutWidthOrHeightLeavesTheScaleAlone) {
  for (const engine::ScreenSize screen : {engine::ScreenSize{0, 1920}, engine::ScreenSize{1080, 0}, engine::ScreenSize{-5, 800}}) {
    FlowGame g;
    g.scene().SetScreen(screen);
    CanvasUI& canvasui = *SpData::GetInstance().GetCanvasUI();
    engine::GameObject& top = g.scene().CreateObject("top");
    top.AddComponent<engine::RectTransform>().anchorMax = {0.5f, 1};
    top.SetLocalPosition({10, 100, 0});
    // Makes the probe object the only one that ChangeScale works on. A screen side of zero or less
    // gives no usable ratio, so its scale of 1 and height of 100 must stay.
    canvasui.changgo = {&top};
    canvasui.ChangeScale();
    EXPECT_FLOAT_EQ(top.localScale().x, 1) << screen.width << "x" << screen.height;
    EXPECT_FLOAT_EQ(top.localPosition().y, 100);
  }
}
