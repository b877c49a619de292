// The replay button offers to give up the battle on the board, and only while one stands.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "flow_fixture.h"

namespace {

bool Pressable(FlowGame& g) { return g.Find("reshbtn")->GetComponent<engine::Button>()->interactable; }

}  // namespace

TEST(RestartOffer, TheReplayButtonAsksNothingOverAClearedBoardAndAsksAgainOnceABoardStands) {
  FlowGame g;
  g.PlayAt(3);
  g.PickLevel(2);
  ASSERT_TRUE(g.Shown("reshbtn"));
  EXPECT_TRUE(Pressable(g));

  // The mode menu's campaign clears the board and shows the chapter list.
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("campaignbtn"));
  g.loop().Step();
  ASSERT_EQ(g.LiveEntries("Grounds"), 0u);
  ASSERT_TRUE(g.Shown("reshbtn"));
  EXPECT_FALSE(g.Press("reshbtn")) << "nothing to give up";
  EXPECT_FALSE(g.Shown("restartask"));
  EXPECT_EQ(g.LiveEntries("Grounds"), 0u) << "no board is built behind the list";

  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  ASSERT_TRUE(g.Press(g.Entry("levellist", 3)));
  g.FinishBuild();
  EXPECT_TRUE(g.Press("reshbtn"));
  EXPECT_TRUE(g.Shown("restartask"));
}
