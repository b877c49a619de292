// The closing camera after a won or lost battle belongs to the board it was started for:
// a replay or another level chosen while it runs must not pay for the new board or put a
// result panel over the new battle.
#include <gtest/gtest.h>

#include <string>

#include "flow_fixture.h"

namespace {

constexpr int kProgress = 9;  // levels 1 to 9 are open
constexpr int kPlayed = 5;

void PickLevel(FlowGame& g, int level) {
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("campaignbtn"));
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  ASSERT_TRUE(g.Press(g.Entry("levellist", level)));
}

void ExpectRunningBattleWithoutPanels(FlowGame& g, const std::string& label) {
  EXPECT_TRUE(g.data().gameisstart) << label;
  EXPECT_FALSE(g.data().isstop) << label;
  for (const char* panel :
       {"backgroundwin", "backgroundlose", "youwon", "gameOver", "nextBtn", "endBtn", "rePlayBtn", "SettingUI"})
    EXPECT_FALSE(g.Shown(panel)) << label << ": " << panel;
}

}  // namespace

TEST(ClosingCamera, EndsWithTheBoardItWasStartedFor) {
  // OfferThenReplay: a second replay request in a row offers the lower difficulty first.
  enum class Then { Replay, OfferThenReplay, OtherLevel };
  struct Case {
    const char* label;
    bool won;
    Then then;
    int level;  // the level of the new battle
  };
  for (const Case& c : {Case{"won, replay", true, Then::Replay, kPlayed},
                        Case{"won, offer, replay", true, Then::OfferThenReplay, kPlayed},
                        Case{"won, level 9", true, Then::OtherLevel, 9},
                        Case{"lost, replay", false, Then::Replay, kPlayed},
                        Case{"lost, offer, replay", false, Then::OfferThenReplay, kPlayed},
                        Case{"lost, level 9", false, Then::OtherLevel, 9}}) {
    const std::string label = c.label;
    FlowGame g;
    g.store().Set("levelInfo", kProgress);
    g.StartUp();
    g.FinishBuild();
    g.Play();
    PickLevel(g, kPlayed);
    g.FinishBuild();
    if (c.then == Then::OfferThenReplay) {  // the first request replays at once
      ASSERT_TRUE(g.Press("settingopen")) << label;
      ASSERT_TRUE(g.Press("RePlay")) << label;
      g.FinishBuild();
    }
    ASSERT_TRUE(g.data().gameisstart) << label;

    g.EndBattle(c.won);
    ASSERT_FALSE(g.data().gameisstart) << label;
    g.loop().RunFrames(6);  // well inside the camera move (0.3 s lost, 0.7 s won)
    if (c.then == Then::OtherLevel) {
      PickLevel(g, c.level);
    } else {
      ASSERT_TRUE(g.Press("settingopen")) << label;
      ASSERT_TRUE(g.Press("RePlay")) << label;
    }
    if (c.then == Then::OfferThenReplay) {
      g.loop().RunSeconds(1);  // past the camera move
      EXPECT_TRUE(g.Shown("losedir")) << label;
      EXPECT_FALSE(g.Shown("youwon")) << label;
      EXPECT_FALSE(g.Shown("gameOver")) << label;
      EXPECT_EQ(g.data().nowlevel, kPlayed) << label;
      ASSERT_TRUE(g.Press("no")) << label;
    }
    g.FinishBuild();
    g.loop().RunSeconds(1);

    EXPECT_EQ(g.store().Get("levelInfo"), kProgress) << label;
    EXPECT_EQ(g.data().nowlevel, c.level) << label;
    ExpectRunningBattleWithoutPanels(g, label);
  }
}
