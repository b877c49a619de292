// The mode menu opened from any mode's screen shows over that screen, and a notice over both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "flow_fixture.h"
#include "meta/screen_notice.h"

// Walks from the mode menu into each mode's screen, opens the menu again from there and checks
// that it lies on top. Every case gets a game of its own, so a screen left open by one mode cannot
// affect the next.
TEST(ModeMenuOnTop, TheModeMenuOpensOverTheScreenOfEveryMode) {
  struct Case {
    const char* mode;
    std::vector<const char*> presses;  // from the mode menu to the mode's screen
    const char* screen;
  };
  const std::vector<Case> cases = {
      {"campaign", {"campaignbtn"}, "chooselist"},
      {"endless", {"endlessbtn"}, "startmessage"},
      {"exam", {"subbtn"}, "subchooselist"},
      {"boss", {"bossbtn"}, "bossinterface"},
      {"scuffle", {"scufflebtn"}, "ScuffleChoose"},
  };
  for (const Case& c : cases) {
    FlowGame g;
    g.PlayAt(35);
    ASSERT_TRUE(g.Press("modebtn")) << c.mode;
    for (const char* press : c.presses) ASSERT_TRUE(g.Press(press)) << c.mode << " " << press;
    g.FinishBuild();
    ASSERT_TRUE(g.Shown(c.screen)) << c.mode;
    ASSERT_TRUE(g.Press("modebtn")) << c.mode;
    EXPECT_TRUE(g.OnTop("gamemodeselect")) << c.mode << ": the menu shows under the " << c.screen;
  }
}

TEST(ModeMenuOnTop, ANoticeShowsOverTheModeMenu) {
  FlowGame g;
  g.PlayAt(35);
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("endlessbtn"));
  // The menu now lies over the endless screen, so the notice has two layers to cover.
  ASSERT_TRUE(g.Press("modebtn"));
  engine::GameObject* notice = g.scene().FindDeep("notice");
  ASSERT_TRUE(notice);
  notice->GetComponent<ScreenNotice>()->Show("存档失败");
  engine::GameObject* top = nullptr;
  // Later children lie over earlier ones, so the last active child is the one on top.
  for (engine::GameObject* child : notice->parent()->children())
    if (child->activeSelf()) top = child;
  EXPECT_EQ(top, notice) << "the notice is the last of the canvas's shown screens";
}

TEST(ModeMenuOnTop, TheScuffleButtonNamesTheModeAsItsScreenDoes) {
  FlowGame g;
  auto text = [&g](const std::string& name) { return g.Find(name)->GetComponent<engine::Text>()->text; };
  // Both names come from the scene, so the test holds whatever the mode is called, as long as they
  // agree.
  EXPECT_EQ(text("scufflebtn/Text"), text("ScuffleChoose/scuchapterinterface/Title"));
}
