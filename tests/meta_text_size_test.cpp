// The settings panel's text-size switch: stored in the player's settings, restored at
// start-up, and the scene's text size follows it at once.
#include <gtest/gtest.h>

#include "flow_fixture.h"

namespace {

TEST(TextSizeSetting, TheSwitchStoresTheChoiceAndTheSceneFollowsAtOnce) {
  FlowGame g;
  g.StartUp();
  ASSERT_TRUE(g.Press("settingopen"));
  EXPECT_FALSE(g.scene().textSize().large);
  EXPECT_FALSE(g.Shown("TextLarge"));
  ASSERT_TRUE(g.Press("TextNormal"));
  EXPECT_TRUE(g.scene().textSize().large);
  EXPECT_EQ(g.store().Get("setting2"), 1);
  EXPECT_TRUE(g.Shown("TextLarge"));
  EXPECT_FALSE(g.Shown("TextNormal"));
  ASSERT_TRUE(g.Press("TextLarge"));
  EXPECT_FALSE(g.scene().textSize().large);
  EXPECT_EQ(g.store().Get("setting2"), 0);
  EXPECT_TRUE(g.Shown("TextNormal"));
  // The sound and vibration switches keep their own slots.
  EXPECT_EQ(g.store().Get("setting0"), 0);
  EXPECT_EQ(g.store().Get("setting1"), 0);
}

TEST(TextSizeSetting, StartUpRestoresTheStoredChoiceOverTheWindowsStartValue) {
  struct Case {
    int stored;
    bool startedLarge, large;
  };
  for (const Case c : {Case{0, false, false}, Case{1, false, true}, Case{0, true, true}, Case{1, true, true}}) {
    FlowGame g;
    g.store().Set("setting2", c.stored);
    g.scene().textSize().large = c.startedLarge;  // what --large-text sets
    g.StartUp();
    EXPECT_EQ(g.scene().textSize().large, c.large) << c.stored << " " << c.startedLarge;
    ASSERT_TRUE(g.Press("settingopen"));
    EXPECT_EQ(g.Shown("TextLarge"), c.large) << c.stored << " " << c.startedLarge;
    EXPECT_EQ(g.Shown("TextNormal"), !c.large) << c.stored << " " << c.startedLarge;
  }
}

}  // namespace
