// The battle's hint in a window's campaign battle: the press draws the next sending as a
// dashed arrow for two seconds, three times a battle, and sends nothing itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/battle_runner.h"
#include "app/button_press.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "scene/battle_hint.h"
#include "scene/board_sight.h"
#include "tests/player_sendings.h"

namespace {
// Runs a level 3 battle that no bot plays, so a sending in the trace could only come from pressing
// the hint. The constructor begins the battle, marks it as a window's, finds the button and the
// hint component, and steps 300 frames. Tests then alternate Press and Frames, and read the
// dashes, the hints left and the text beside the button. The last test builds a plain runner
// instead, to show the button stays hidden there.
struct HintBattle {
  std::vector<std::string> trace;
  std::unique_ptr<BattleRunner> runner;
  BattleHint* hint = nullptr;
  engine::GameObject* button = nullptr;

  HintBattle() {
    BattleOptions options;
    options.level = 3;
    options.bot = "";  // nobody plays: only the hint's presses reach the battle
    options.dataDir = XUEBA_ASSETS_DATA_DIR;
    // The callback holds this object's address, so a HintBattle must stay where it was built.
    options.trace = [this](const std::string& line) { trace.push_back(line); };
    runner = std::make_unique<BattleRunner>(options);
    EXPECT_EQ(runner->Begin(), BattleRunner::Result::Running) << runner->refusal();
    runner->scene().playSpeed().offered = true;  // a window's battle
    button = runner->scene().Find("HintCanvas/HintButton");
    hint = runner->scene().Find("HintCanvas")->GetComponent<BattleHint>();
    // A few seconds in, so the forts' growth has been watched.
    for (int frame = 0; frame < 300; ++frame) runner->Step();
  }
  std::string Press() {
    // Keeps the runner active for the whole press and releases it on return.
    BattleRunner::Active active(*runner);
    return PressButton(runner->scene(), runner->loop(), button, "提示");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Step();
  }
};
}  // namespace

TEST(BattleHint, APressDrawsTheNextSendingForTwoSecondsAndSendsNothing) {
  HintBattle b;
  ASSERT_TRUE(b.button && b.hint);
  ASSERT_TRUE(b.button->activeSelf());
  EXPECT_EQ(b.hint->dashesShown(), 0u);
  ASSERT_EQ(b.Press(), "");
  b.Frames(1);
  EXPECT_EQ(b.hint->hintsLeft(), 2);
  EXPECT_GE(b.hint->dashesShown(), 3u) << "a dash of the shaft at least, and the head's two strokes";
  EXPECT_EQ(b.runner->scene().Find("HintCanvas/HintsLeft")->GetComponent<engine::Text>()->text, "还剩2次");
  // The arrow starts at a fort of the player's.
  const engine::GameObject* first = b.runner->scene().Find("HintCanvas/HintArrows")->children().front();
  const engine::Rect dash = first->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vec2 at{dash.x + dash.w / 2, dash.y + dash.h / 2};
  // Starts far beyond any screen distance, so the check below also fails when no fort of the
  // player's is seen.
  double nearest = 1e9;
  for (const SeenFort& f : SeeForts(b.runner->scene()))
    if (f.camp == "Our") nearest = std::min<double>(nearest, std::hypot(f.screen.x - at.x, f.screen.y - at.y));
  EXPECT_LT(nearest, 40);
  // At sixty frames a second two seconds are 120 frames: this reaches frame 101, with the arrow
  // still up, and the next 30 reach 131, when it must be gone.
  b.Frames(100);
  EXPECT_GT(b.hint->dashesShown(), 0u);
  b.Frames(30);
  EXPECT_EQ(b.hint->dashesShown(), 0u) << "gone after two seconds";
  EXPECT_EQ(PlayerSendings(b.trace), 0) << "the player still makes the drag";
}

TEST(BattleHint, ThreeHintsABattleAndAHintThatFindsNothingIsNotUsedUp) {
  HintBattle b;
  // Presses that find nothing use up no hint, so more than three may be needed; 20 bounds the
  // wait.
  for (int press = 0; press < 20 && b.hint->hintsLeft() > 0; ++press) {
    const int before = b.hint->hintsLeft();
    ASSERT_EQ(b.Press(), "") << press;
    b.Frames(1);
    const std::string said = b.runner->scene().Find("HintCanvas/HintsLeft")->GetComponent<engine::Text>()->text;
    if (b.hint->dashesShown() > 0)
      EXPECT_EQ(b.hint->hintsLeft(), before - 1);
    else
      EXPECT_TRUE(said == "此刻宜等待" && b.hint->hintsLeft() == before) << said;
    // Longer than an arrow lasts, so dashes seen after the next press belong to that press.
    b.Frames(150);
  }
  EXPECT_EQ(b.hint->hintsLeft(), 0);
  EXPECT_FALSE(b.button->activeSelf());
}

TEST(BattleHint, NoHintOutsideAWindow) {
  BattleOptions options;
  options.level = 3;
  options.dataDir = XUEBA_ASSETS_DATA_DIR;
  BattleRunner runner(options);
  ASSERT_EQ(runner.Begin(), BattleRunner::Result::Running);
  for (int frame = 0; frame < 300; ++frame) runner.Step();
  EXPECT_FALSE(runner.scene().Find("HintCanvas/HintButton")->activeSelf());
}
