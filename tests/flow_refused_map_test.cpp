// A map the board refuses: nothing is built, no battle starts, the player is told and
// finds the mode's list open again, and the developer log says why.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui.h"
#include "flow_fixture.h"

namespace {

// maps/map1.csv is malformed (a short grid row); maps/map2.csv is a sound two-fort map.
std::string FlowData() { return std::string(XUEBA_FIXTURES_DIR) + "/flow"; }
constexpr const char* kReason = "maps/map1.csv:5: grid row has 3 fields, the first has 4";

void ExpectRefused(FlowGame& g) {
  EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
  EXPECT_FALSE(g.map().startup);
  EXPECT_FALSE(g.data().gameisstart);
  EXPECT_FALSE(g.data().isloading);
  EXPECT_TRUE(g.Shown("notice"));
  EXPECT_EQ(g.Find("notice")->Find("Text")->GetComponent<engine::Text>()->text, "这一关的地图有误，无法开始");
  EXPECT_TRUE(g.Shown("chooselist"));
  EXPECT_TRUE(g.Shown("chapterinterface"));
  EXPECT_FALSE(g.Shown("playBtn"));
  EXPECT_TRUE(g.services().log.Contains(kReason));
}

}  // namespace

TEST(RefusedMap, AtStartUpTheLevelSelectOpensInsteadOfThePlayButton) {
  FlowGame g(FlowData());
  g.StartUp();
  g.loop().Step();
  ExpectRefused(g);
  EXPECT_FALSE(g.Shown("backgroundlose"));
}

TEST(RefusedMap, PickedFromTheListClearsTheOldBoardAndReopensTheList) {
  FlowGame g(FlowData());
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  ASSERT_GT(g.LiveEntries("Grounds"), 0u);
  ASSERT_TRUE(g.data().gameisstart);
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("campaignbtn"));
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  ASSERT_TRUE(g.Press(g.Entry("levellist", 1)));
  g.loop().Step();
  ExpectRefused(g);
  EXPECT_EQ(g.map().lastMapError(), kReason);

  // The notice goes by itself; the list stays usable and a sound map builds.
  g.loop().RunSeconds(2.1);
  EXPECT_FALSE(g.Shown("notice"));
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  ASSERT_TRUE(g.Press(g.Entry("levellist", 2)));
  g.FinishBuild();
  EXPECT_FALSE(g.map().mapRefused());
  EXPECT_TRUE(g.data().gameisstart);
  EXPECT_GT(g.LiveEntries("Grounds"), 0u);
  EXPECT_FALSE(g.Shown("chooselist"));
}

TEST(RefusedMap, ANoticeShownAgainStaysTheFullTime) {
  FlowGame g(FlowData());
  g.StartUp();
  g.loop().RunSeconds(1.5);
  ASSERT_TRUE(g.Shown("notice"));
  g.game().initMap();  // the same map, refused again
  g.loop().RunSeconds(1.5);
  EXPECT_TRUE(g.Shown("notice"));
  g.loop().RunSeconds(0.6);
  EXPECT_FALSE(g.Shown("notice"));
}

TEST(RefusedMap, AnExamGoesBackToTheExamListAndAScuffleToTheScuffleScreen) {
  // An exam whose map is missing returns to the exam chapters; a scuffle to its scenes.
  struct Case {
    int mode;
    std::string missing, shown;
  };
  for (const Case& c : {Case{3, "sub2/map4.csv:", "subchooselist"}, Case{5, "Scuffle/scuffle0/map4.csv:", "scuchapterinterface"}}) {
    FlowGame g(FlowData());
    g.store().Set("levelInfo", 2);
    g.StartUp();
    g.FinishBuild();
    g.data().gamemode = c.mode;
    g.data().mainsubnum = 2;
    g.data().nowlevel = 4;
    g.game().initMap();
    EXPECT_EQ(g.map().lastMapError().rfind(c.missing, 0), 0u) << g.map().lastMapError();
    EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
    EXPECT_FALSE(g.data().gameisstart);
    EXPECT_TRUE(g.Shown("notice"));
    EXPECT_TRUE(g.Shown(c.shown)) << c.mode;
    EXPECT_FALSE(g.Shown("chooselist"));
  }
}
