// The home button shows the start screen over the battle and holds it; play goes back.
#include <gtest/gtest.h>

#include <vector>

#include "flow_fixture.h"

TEST(HomeScreen, TheHomeButtonShowsTheStartScreenOverTheBattleAndPlayGoesBack) {
  FlowGame g;
  g.PlayAt(2);
  g.loop().RunSeconds(2);
  ASSERT_TRUE(g.Press("homebtn"));
  EXPECT_TRUE(g.Shown("startpanel"));
  EXPECT_TRUE(g.Shown("playBtn"));
  EXPECT_TRUE(g.OnTop("startpanel"));
  // One snapshot serves both comparisons: the counts must equal it after five seconds behind the
  // start screen and differ from it five seconds after play.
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
  g.PlayAt(2);
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("campaignbtn"));
  // Home is pressed with the chapter list open, so play has to bring back that list and not the
  // battle beneath it.
  ASSERT_TRUE(g.Press("homebtn"));
  EXPECT_TRUE(g.OnTop("startpanel")) << "over the chapter list";
  ASSERT_TRUE(g.Press("playBtn"));
  EXPECT_TRUE(g.Shown("chapterinterface"));
  EXPECT_TRUE(g.OnTop("chooselist"));
}
