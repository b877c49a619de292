// The home button shows the start screen over the battle and holds it; play goes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "flow_fixture.h"

namespace {

bool OnTop(FlowGame& g, const std::string& panel) {
  const engine::ScreenSize screen = g.scene().screen();
  engine::GameObject* top =
      g.scene().ui().ElementAt({static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2});
  return top && top->IsChildOf(*g.Find(panel));
}

}  // namespace

TEST(HomeScreen, TheHomeButtonShowsTheStartScreenOverTheBattleAndPlayGoesBack) {
  FlowGame g;
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  g.loop().RunSeconds(2);
  ASSERT_TRUE(g.Press("homebtn"));
  EXPECT_TRUE(g.Shown("startpanel"));
  EXPECT_TRUE(g.Shown("playBtn"));
  EXPECT_TRUE(OnTop(g, "startpanel"));
  const std::vector<int> held = g.Troops();
  g.loop().RunSeconds(5);
  EXPECT_EQ(g.Troops(), held) << "the battle waits behind the start screen";

  ASSERT_TRUE(g.Press("playBtn"));
  EXPECT_FALSE(g.Shown("startpanel"));
  EXPECT_FALSE(g.data().isstop);
  g.loop().RunSeconds(5);
  EXPECT_NE(g.Troops(), held) << "and goes on after play";
}

TEST(HomeScreen, FromAListTheStartScreenGoesBackToTheList) {
  FlowGame g;
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("campaignbtn"));
  ASSERT_TRUE(g.Press("homebtn"));
  EXPECT_TRUE(OnTop(g, "startpanel")) << "over the chapter list";
  ASSERT_TRUE(g.Press("playBtn"));
  EXPECT_TRUE(g.Shown("chapterinterface"));
  EXPECT_TRUE(OnTop(g, "chooselist"));
}
