// The first level's explanation, opened by the play button of a new save, never holds a
// battle the player goes on to from the menus.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/player_data.h"
#include "flow_fixture.h"
#include "modes/boss_choose.h"

namespace {

constexpr double kWatchSeconds = 12;

}  // namespace

TEST(GuideShow, GoingFromTheExplanationToAnotherBattleClosesItAndThatBattleRuns) {
  struct Case {
    const char* what;
    std::function<void(FlowGame&)> goOn;  // from the mode menu to a built board
  };
  const std::vector<Case> cases = {
      {"a boss fight",
       [](FlowGame& g) {
         EXPECT_TRUE(g.Press("bossbtn"));
         EXPECT_TRUE(g.Press(g.Entry("bosslist", 1)));
         EXPECT_TRUE(g.Press(SpData::GetInstance().GetBossChoose()->levelinterface->Find("JudgeNum")));
       }},
      {"a level from the chapter list",
       [](FlowGame& g) {
         EXPECT_TRUE(g.Press("campaignbtn"));
         EXPECT_TRUE(g.Press(g.Entry("chapterlist", 1)));
         EXPECT_TRUE(g.Press(g.Entry("levellist", 1)));
       }},
  };
  for (const Case& c : cases) {
    FlowGame g;  // a new save: level 1
    g.StartUp();
    g.FinishBuild();
    ASSERT_TRUE(g.Press("playBtn")) << c.what;
    ASSERT_TRUE(g.Shown("guideshow")) << c.what;
    EXPECT_TRUE(g.Press("modebtn")) << c.what;
    c.goOn(g);
    g.FinishBuild();
    ASSERT_TRUE(g.data().gameisstart) << c.what;
    EXPECT_FALSE(g.Shown("guideshow")) << c.what;
    EXPECT_FALSE(g.data().isstop) << c.what;
    const std::vector<int> before = g.Troops();
    g.loop().RunSeconds(kWatchSeconds);
    EXPECT_NE(g.Troops(), before) << c.what << ": the battle runs without the explanation being closed";
  }
}
