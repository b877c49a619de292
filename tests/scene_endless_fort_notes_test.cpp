// The fort information panel's two further messages: during an endless layer they show the
// run's base troops and growth beside the layer labels; they go with the layer, and outside
// endless mode the panel's closing keeps them hidden.
#include <gtest/gtest.h>

#include "endless_fixture.h"
#include "scene/endless_fort_notes.h"

namespace {

TEST(EndlessFortNotes, ALayerShowsTheRunsBaseTroopsAndGrowthUntilItEnds) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 4}, {"basetroops", 65}, {"baserisespeed", 310}, {"nowendlessmapnum", 12}});
  EXPECT_FALSE(g.Shown("endmessage1")) << "not between layers";
  EXPECT_FALSE(g.Shown("endmessage2"));
  ASSERT_TRUE(g.Press("playbtn"));
  g.loop().Step();
  ASSERT_TRUE(g.Shown("endmessage1"));
  ASSERT_TRUE(g.Shown("endmessage2"));
  EXPECT_EQ(TextOf(g, "endmessage1"), "基础兵力: 65");
  EXPECT_EQ(TextOf(g, "endmessage2"), "基础增长: 3.1/秒");
  g.loop().RunSeconds(1);
  EXPECT_TRUE(g.Shown("endmessage1")) << "the panel closing on a pause leaves them in endless mode";
  g.EndBattle(true);
  g.loop().RunSeconds(2);
  ASSERT_TRUE(g.Press("endBtn"));
  g.loop().Step();
  EXPECT_FALSE(g.Shown("endmessage1")) << "gone with the layer labels";
  EXPECT_FALSE(g.Shown("endmessage2"));
}

TEST(EndlessFortNotes, ACampaignBattlePickedMidLayerHidesThem) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 2}});
  ASSERT_TRUE(g.Press("playbtn"));
  g.loop().Step();
  ASSERT_TRUE(g.Shown("endmessage1"));
  g.PickLevel(1);
  g.loop().RunSeconds(1);
  ASSERT_EQ(g.data().gamemode, 1);
  EXPECT_FALSE(g.Shown("endmessage1"));
  EXPECT_FALSE(g.Shown("endmessage2"));
}

}  // namespace
