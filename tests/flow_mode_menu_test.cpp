/*
 * Walks the menus as a player does, from the mode selector through the chapter and level lists to
 * a built board, and checks what the stored progress opens on the way. Progress is written to the
 * store before OpenMenu(), whose StartUp() reads it. The last test needs no start-up and works on
 * the difficulty selector of the freshly built scene.
 */
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "flow/dif_setting.h"
#include "flow_fixture.h"

namespace {

engine::Color Tint(FlowGame& g, const char* name) { return g.Find(name)->GetComponent<engine::Image>()->color; }
bool Pressable(engine::GameObject* entry) { return entry->GetComponent<engine::Button>()->interactable; }

// An ASSERT that fails in here ends only this helper; the calling test runs on.
void OpenMenu(FlowGame& g) {
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Shown("gamemodeselect"));
}

}  // namespace

// The three values stand on either side of the openings: 9 is too low for the endless, exam and
// scuffle modes, 20 opens the first two and 30 the scuffle as well. Mode 4 is open in each case.
TEST(GameMode, ModesOpenWithTheCampaignProgress) {
  struct Case { int progress; bool endless, exam, scuffle; };
  for (const Case& c : {Case{9, false, false, false}, Case{20, true, true, false}, Case{30, true, true, true}}) {
    FlowGame g;
    g.store().Set("levelInfo", c.progress);
    OpenMenu(g);
    EXPECT_EQ(g.menu().endlessisopen, c.endless) << c.progress;
    EXPECT_EQ(g.menu().mode3isopen, c.exam) << c.progress;
    EXPECT_EQ(g.menu().mode5isopen, c.scuffle) << c.progress;
    EXPECT_TRUE(g.menu().mode4isopen);
    // 0.43529412 is 111 / 255, the red of the darkened button of a locked mode.
    EXPECT_EQ(Tint(g, "subbtn").r, c.exam ? 1.0f : 0.43529412f) << c.progress;
    EXPECT_EQ(g.menu().subjectinterface->activeSelf(), !c.exam) << c.progress;
    EXPECT_EQ(g.menu().scufflepromote->activeSelf(), !c.scuffle) << c.progress;
  }
}

TEST(GameMode, ALockedModeDoesNothingWhenPressed) {
  FlowGame g;
  g.store().Set("levelInfo", 9);
  OpenMenu(g);
  for (const char* locked : {"endlessbtn", "subbtn", "scufflebtn"}) {
    // The press succeeds because a locked button stays interactable; the refusal lies in what the
    // click does. The open menu leaves isstop clear, so a set flag below would mean that the mode
    // had begun to open.
    EXPECT_TRUE(g.Press(locked));
    EXPECT_EQ(g.data().gamemode, 1) << locked;
    EXPECT_FALSE(g.data().isstop) << locked;
    EXPECT_TRUE(g.Shown("gamemodeselect")) << locked;
  }
}

TEST(GameMode, CampaignPausesClearsTheBoardAndOpensTheChapterList) {
  FlowGame g;
  OpenMenu(g);
  EXPECT_TRUE(g.Press("campaignbtn"));
  EXPECT_TRUE(g.data().isstop);
  EXPECT_EQ(g.data().gamemode, 1);
  EXPECT_FALSE(g.Shown("gamemodeselect"));
  EXPECT_TRUE(g.Shown("chapterinterface"));
  EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
}

// Chapter 1 holds levels 1 to 30 and chapter 2 levels 31 to 50. With 35 unlocked, chapter 2 has
// its first 35 - 30 = 5 entries open and chapter 3 stays closed.
TEST(ChooseLevel, UnlockLevelOpensChaptersAndLevels) {
  FlowGame g;
  g.store().Set("levelInfo", 35);
  g.store().Set("unlocklevel", 35);
  OpenMenu(g);
  ASSERT_TRUE(g.Press("campaignbtn"));
  EXPECT_TRUE(Pressable(g.Entry("chapterlist", 1)));
  EXPECT_TRUE(Pressable(g.Entry("chapterlist", 2)));
  EXPECT_FALSE(Pressable(g.Entry("chapterlist", 3)));
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 2)));
  EXPECT_TRUE(g.Shown("levelinterface"));
  EXPECT_EQ(g.Find("chaptername")->GetComponent<engine::Text>()->text, "第二章");
  EXPECT_EQ(g.LiveEntries("levellist"), 20u);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(Pressable(g.Entry("levellist", k)), k <= 5) << k;
  EXPECT_EQ(g.Entry("levellist", 7)->Find("Text2")->GetComponent<engine::Text>()->text, "第7关");
}

TEST(ChooseLevel, TheRewardCoverShowsAtTheEndOfABlock) {
  // A coveredChapter of 0 matches no chapter, so no cover may show: at 31 the next block has been
  // entered, at 10 the end of the first is not reached.
  struct Case { int progress, coveredChapter; };
  for (const Case& c : {Case{30, 2}, Case{50, 3}, Case{31, 0}, Case{10, 0}}) {
    FlowGame g;
    g.store().Set("levelInfo", c.progress);
    OpenMenu(g);
    ASSERT_TRUE(g.Press("campaignbtn"));
    for (int chapter = 1; chapter <= 3; ++chapter)
      EXPECT_EQ(g.Entry("chapterlist", chapter)->Find("Ad")->activeSelf(), chapter == c.coveredChapter)
          << c.progress << " chapter " << chapter;
  }
}

TEST(ChooseLevel, TheRewardOpensTheNextBlockAndMovesProgressOn) {
  FlowGame g;
  g.store().Set("levelInfo", 30);
  g.store().Set("unlocklevel", 30);
  OpenMenu(g);
  ASSERT_TRUE(g.Press("campaignbtn"));
  engine::GameObject* chapter2 = g.Entry("chapterlist", 2);
  EXPECT_FALSE(Pressable(chapter2));
  // The reward is paid within the press, so the same entry is checked at once, with no frame run
  // and no list rebuilt.
  ASSERT_TRUE(g.Press(chapter2->Find("Ad")));
  EXPECT_FALSE(chapter2->Find("Ad")->activeSelf());
  EXPECT_TRUE(Pressable(chapter2));
  EXPECT_EQ(g.store().Get("levelInfo"), 31);
  EXPECT_EQ(PlayerData::GetInstance().GetMaxUnlocklevel(), 50);
  ASSERT_TRUE(g.Press(chapter2));
  EXPECT_TRUE(Pressable(g.Entry("levellist", 1)));
  // Although the unlock limit now reads 50, the levels inside the chapter follow the progress: 31
  // is entry 1, and entry 2 would be level 32.
  EXPECT_FALSE(Pressable(g.Entry("levellist", 2)));
}

TEST(ChooseLevel, ChoosingALevelOfAChapterStartsItsCampaignLevel) {
  FlowGame g;
  g.store().Set("levelInfo", 60);
  OpenMenu(g);
  ASSERT_TRUE(g.Press("campaignbtn"));
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 3)));
  ASSERT_TRUE(g.Press(g.Entry("levellist", 7)));
  // Chapter 3 starts after level 50, so its entry 7 is campaign level 50 + 7 = 57.
  EXPECT_EQ(g.data().nowlevel, 57);
  EXPECT_FALSE(g.Shown("chooselist"));
  EXPECT_TRUE(g.map().startup);
  g.FinishBuild();
  EXPECT_TRUE(g.data().gameisstart);
  // Opening the campaign list set isstop; the new battle has to clear it or its troops would never
  // move.
  EXPECT_FALSE(g.data().isstop);
}

TEST(ChooseLevel, ListsAreRebuiltEachTimeTheyOpen) {
  FlowGame g;
  OpenMenu(g);
  ASSERT_TRUE(g.Press("campaignbtn"));
  ASSERT_TRUE(g.Press("CloseChoose"));
  EXPECT_TRUE(g.Shown("gamemodeselect"));
  ASSERT_TRUE(g.Press("campaignbtn"));
  // The old entries may still hang under the list, marked for destruction, and are not counted
  // here. After one frame childCount() has to agree, which shows that they were really removed.
  EXPECT_EQ(g.LiveEntries("chapterlist"), 3u);
  g.loop().Step();
  EXPECT_EQ(g.Find("chapterlist")->childCount(), 3u);
}

TEST(DifSetting, OnlyTheThreeSettingsAreChosen) {
  FlowGame g;
  auto& selector = *g.Find("difchoose")->GetComponent<DifSetting>();
  selector.ChooseDifNum(2);
  EXPECT_EQ(g.store().Get("difsetting"), 2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(selector.difon[static_cast<size_t>(k)]->activeSelf(), k == 1);
    EXPECT_EQ(selector.difoff[static_cast<size_t>(k)]->activeSelf(), k != 1);
  }
  // 4 and 0 lie just outside the range 1 to 3 and must change neither the stored setting nor the
  // marks.
  selector.ChooseDifNum(4);
  selector.ChooseDifNum(0);
  EXPECT_EQ(g.store().Get("difsetting"), 2);
  EXPECT_TRUE(selector.difon[1]->activeSelf());
  g.store().Set("difsetting", 3);
  // Reads the setting from the store again, so a value written elsewhere moves the mark from index
  // 1 to index 2.
  selector.ComeDif();
  EXPECT_TRUE(selector.difon[2]->activeSelf());
  EXPECT_FALSE(selector.difon[1]->activeSelf());
}
