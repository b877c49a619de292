// A battle never runs behind a panel: every panel over it holds its troops still, and the
// battle goes on only when the last of them has closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "flow_fixture.h"
#include "data/game_data.h"
#include "scene/escape_action.h"
#include "units/enemy_ai.h"

namespace {

// Long enough for the opponents of every case to send and the forts to grow.
constexpr double kWatchSeconds = 12;

// A battle of level 2 (no explanation opens) that runs after the play button.
void StartPlaying(FlowGame& g) {
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.Play();
}

// Whether the topmost element at the middle of the screen belongs to `panel`.
bool OnTop(FlowGame& g, const std::string& panel) {
  const engine::ScreenSize screen = g.scene().screen();
  engine::GameObject* top = g.scene().ui().ElementAt(
      {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2});
  return top && top->IsChildOf(*g.Find(panel));
}

// A button under another screen, clicked as the lists did before the settings came on top.
void ClickCovered(engine::GameObject* entry) {
  ASSERT_TRUE(entry);
  entry->GetComponent<engine::Button>()->Click();
}

}  // namespace

TEST(BattlePause, NoBattleRunsBehindAPanelAndTheLastPanelClosedLetsItGoOn) {
  struct Case {
    const char* what;
    std::function<void(FlowGame&)> putUp;  // leaves a battle under one or more panels
    std::function<void(FlowGame&)> close;  // closes the last of them
  };
  const std::vector<Case> cases = {
      {"the start screen waits for its play button",
       [](FlowGame& g) {
         g.store().Set("levelInfo", 2);
         g.StartUp();
         g.FinishBuild();
         EXPECT_TRUE(g.Shown("startpanel"));
       },
       [](FlowGame& g) { EXPECT_TRUE(g.Press("playBtn")); }},
      {"level 1 opens its explanation on play",
       [](FlowGame& g) {
         g.StartUp();
         g.FinishBuild();
         EXPECT_TRUE(g.Press("playBtn"));
         EXPECT_TRUE(g.Shown("guideshow"));
       },
       [](FlowGame& g) { EXPECT_TRUE(g.Press(g.Find("guideshow")->Find("Close"))); }},
      {"the difficulty selector closed while the settings stay open",
       [](FlowGame& g) {
         StartPlaying(g);
         EXPECT_TRUE(g.Press("settingopen"));
         EXPECT_TRUE(g.Press("difopen"));
         EXPECT_TRUE(g.Press("CloseDif"));
         EXPECT_TRUE(g.Shown("SettingUI"));
       },
       [](FlowGame& g) { EXPECT_TRUE(g.Press("CloseButton")); }},
      {"the mode menu",
       [](FlowGame& g) {
         StartPlaying(g);
         EXPECT_TRUE(g.Press("modebtn"));
       },
       [](FlowGame& g) { EXPECT_TRUE(g.Press(g.Find("gamemodeselect")->Find("close"))); }},
      {"a level started under the settings opened over the chapter list",
       [](FlowGame& g) {
         StartPlaying(g);
         EXPECT_TRUE(g.Press("modebtn"));
         EXPECT_TRUE(g.Press("campaignbtn"));
         PressEscapeInMenus(g.scene());
         EXPECT_TRUE(OnTop(g, "SettingUI")) << "Esc opens the settings over the list";
         ClickCovered(g.Entry("chapterlist", 1));
         ClickCovered(g.Entry("levellist", 2));
         g.FinishBuild();
         EXPECT_TRUE(g.data().gameisstart);
       },
       [](FlowGame& g) { EXPECT_TRUE(g.Press("CloseButton")); }},
      {"the question before a restart",
       [](FlowGame& g) {
         StartPlaying(g);
         g.PickLevel(2);
         EXPECT_TRUE(g.Press("reshbtn"));
       },
       [](FlowGame& g) { EXPECT_TRUE(g.Press("restartno")); }},
      {"the lower-difficulty offer after two replays",
       [](FlowGame& g) {
         StartPlaying(g);
         g.PickLevel(2);
         EXPECT_TRUE(g.Press("reshbtn"));
         EXPECT_TRUE(g.Press("restartyes"));
         g.FinishBuild();
         EXPECT_TRUE(g.Press("reshbtn"));
         EXPECT_TRUE(g.Press("restartyes"));
         EXPECT_TRUE(g.Shown("losedir"));
       },
       [](FlowGame& g) {
         EXPECT_TRUE(g.Press("no"));
         g.FinishBuild();
       }},
  };
  for (const Case& c : cases) {
    FlowGame g;
    c.putUp(g);
    const std::vector<int> before = g.Troops();
    ASSERT_FALSE(before.empty()) << c.what;
    g.loop().RunSeconds(kWatchSeconds);
    EXPECT_EQ(g.Troops(), before) << c.what;
    c.close(g);
    EXPECT_FALSE(g.data().isstop) << c.what;
    const std::vector<int> resumed = g.Troops();
    g.loop().RunSeconds(kWatchSeconds);
    EXPECT_NE(g.Troops(), resumed) << c.what << ": the battle goes on once the last panel is closed";
  }
}

TEST(BattlePause, ABoardBuiltBehindTheStartScreenRunsNotOneFrameOfItsBattle) {
  FlowGame g;
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.loop().RunSeconds(1);
  ASSERT_TRUE(g.Shown("startpanel"));
  const EnemyAI* ai = g.scene().root().GetComponentInChildren<EnemyAI>();
  ASSERT_TRUE(ai);
  // Neither the opponents' clocks nor the battle's time have moved.
  EXPECT_EQ(ai->StartTime, 2.0f);
  EXPECT_EQ(ai->aitimenext, 0.0f);
  EXPECT_EQ(GameData::GetInstance().tally.seconds, 0.0f);
}

TEST(BattleController, TheBoardBehindTheStartScreenHasTheOpponentsPaceOfItsLevel) {
  FlowGame g;  // a new player at level 1: the opponents decide every 3 s there
  g.StartUp();
  g.FinishBuild();
  const EnemyAI* ai = g.scene().root().GetComponentInChildren<EnemyAI>();
  ASSERT_TRUE(ai);
  EXPECT_EQ(ai->nornext, 3.0f);
}
