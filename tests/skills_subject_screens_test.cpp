// The start-subject screen and the upgrade screen inside it, and how the subject screens
// hold and release the battle.
#include <gtest/gtest.h>

#include "board/num_change.h"
#include "data/skill_data.h"
#include "data/skin_data.h"
#include "engine/ui.h"
#include "flow_fixture.h"
#include "skills/get_start_sub.h"
#include "skills/sub_skill_message.h"

namespace {

// A battle of level 2 running behind the main screen.
void PlayLevelTwo(FlowGame& g) {
  // The level goes into the store before StartUp, so the game starts with it already saved.
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.Play();
}

// The start screen passed and the start-subject screen opened from the main screen.
void OpenSubjects(FlowGame& g) {
  PlayLevelTwo(g);
  // On failure ASSERT_TRUE returns from this helper only, not from the test that called it, so the
  // calling test would run on.
  ASSERT_TRUE(g.Press("subjectbtn"));
}

// Takes a std::string so that == compares the text and not two pointers. Every opener other than
// skinbtn is given CloseSub.
const char* CloseButtonOf(const std::string& opener) { return opener == "skinbtn" ? "CloseSkin" : "CloseSub"; }

// These accessors dereference what Find and GetComponent return, so use them only for objects that
// exist in the scene, whether shown or hidden.
GetStartSub& Start(FlowGame& g) { return *g.Find("subinterface")->GetComponent<GetStartSub>(); }
SubSkillMessage& Upgrade(FlowGame& g) { return *g.Find("levelupinterface")->GetComponent<SubSkillMessage>(); }
std::string TextOf(FlowGame& g, const std::string& name) { return g.Find(name)->GetComponent<engine::Text>()->text; }
bool Clickable(FlowGame& g, const std::string& name) { return g.Find(name)->GetComponent<engine::Button>()->interactable; }
// The entry is looked up by subject id, not by its position in the list. Its "Ad" child is the
// cover of a subject that is still locked.
bool Covered(FlowGame& g, int id) { return g.Entry("sublist", id)->Find("Ad")->activeSelf(); }

// The upgrade screen of `subject` opened through the start-subject screen.
void OpenUpgrade(FlowGame& g, int subject) {
  // The order matters: the upgrade button is hidden until a subject is under the cursor, so the
  // entry has to be pressed first.
  OpenSubjects(g);
  ASSERT_TRUE(g.Press(g.Entry("sublist", subject)));
  ASSERT_TRUE(g.Press("levelupbtn"));
}

}  // namespace

TEST(StartSubject, TheListFollowsTheDisplayOrderWithLocksAndTheChosenSubject) {
  FlowGame g;
  g.store().Set("subselect", 2);
  // Store keys count subjects from 0 while the list counts them from 1, so subject 2 is unlocked
  // by subjectunlock1 and subject 8 by subjectunlock7.
  g.store().Set("subjectunlock1", 1);  // 数学
  OpenSubjects(g);
  EXPECT_TRUE(g.data().isstop);
  ASSERT_EQ(g.LiveEntries("sublist"), 16u);
  const auto& order = SkillData::GetInstance().GetNowSubOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    // The child at position i is compared with order[i], so a list with the right entries in the
    // wrong order fails too.
    engine::GameObject* entry = g.Find("sublist")->children()[i];
    EXPECT_EQ(entry->name(), std::to_string(order[i]));
    EXPECT_EQ(entry->Find("Text2")->GetComponent<engine::Text>()->text, SkillData::GetSubName(order[i]));
    // Entry 0, the random choice, and the unlocked subject 2 carry no cover; all the others do.
    EXPECT_EQ(entry->Find("Ad")->activeSelf(), order[i] != 0 && order[i] != 2) << order[i];
    EXPECT_EQ(entry->Find("ischoosed")->activeSelf(), order[i] == 2) << order[i];
  }
  // The second argument counts levels ahead of the present one: 0 asks for the skill as it is now,
  // 1 for the next level's.
  EXPECT_EQ(TextOf(g, "skillmessage"), SkillData::GetInstance().GetSkillMessage(2, 0));
  EXPECT_TRUE(Start(g).nowchoosenum.Is(g.Entry("sublist", 2)));
  EXPECT_FALSE(g.Shown("selectbtn"));
  EXPECT_FALSE(g.Shown("unlockbtn"));
  EXPECT_FALSE(g.Shown("levelupbtn")) << "no subject under the cursor yet";
}

TEST(StartSubject, TheRandomChoiceIsStoredAsZeroAndNeverCovered) {
  FlowGame g;
  // The game starts with another unlocked subject chosen, so the store has to change from 4 to 0
  // and the mark has to move from one entry to the other.
  g.store().Set("subselect", 4);
  g.store().Set("subjectunlock3", 1);
  OpenSubjects(g);
  ASSERT_TRUE(g.Press(g.Entry("sublist", 0)));
  EXPECT_EQ(TextOf(g, "skillmessage"), "");
  EXPECT_FALSE(Covered(g, 0));
  EXPECT_FALSE(g.Shown("unlockbtn"));
  ASSERT_TRUE(g.Press("selectbtn"));
  EXPECT_EQ(g.store().Get("subselect"), 0);
  EXPECT_TRUE(g.Entry("sublist", 0)->Find("ischoosed")->activeSelf());
  EXPECT_FALSE(g.Entry("sublist", 4)->Find("ischoosed")->activeSelf());
  // Reopening builds the entries again from the store, so a saved 0 must bring back the mark by
  // itself, without the earlier click.
  ASSERT_TRUE(g.Press("CloseSub"));
  ASSERT_TRUE(g.Press("subjectbtn"));
  EXPECT_FALSE(Covered(g, 0));
  EXPECT_TRUE(g.Entry("sublist", 0)->Find("ischoosed")->activeSelf());
}

TEST(StartSubject, TooFewCoinsGreyTheCoinButtonButTheRewardGateStillUnlocks) {
  struct Case {
    int coins;
    bool byCoins;
    int coinsAfter;
  };
  // The price is 1000: 999 coins buy nothing and stay 999, exactly 1000 is enough and leaves 0,
  // and 2500 leaves 1500.
  for (const Case c : {Case{999, false, 999}, {1000, true, 0}, {2500, true, 1500}}) {
    FlowGame g;
    g.store().Set("CoinGold", c.coins);
    OpenSubjects(g);
    ASSERT_TRUE(g.Press(g.Entry("sublist", 8)));  // 音乐
    EXPECT_TRUE(g.Shown("unlockbtn"));
    EXPECT_FALSE(g.Shown("selectbtn"));
    // The coin button is looked up below the unlock panel. With too few coins it stays in the
    // panel but is greyed, and the notice appears.
    EXPECT_EQ(g.Find("unlockbtn")->Find("coinunlock")->GetComponent<engine::Button>()->interactable, c.coins >= 1000);
    EXPECT_EQ(g.Shown("nocointext"), c.coins < 1000) << c.coins;
    // Calling the handler directly goes past the button, so the price check inside the handler is
    // tested as well as the greying.
    Start(g).CoinUnlockSub();  // does nothing without the price
    EXPECT_EQ(g.store().Get("subjectunlock7"), c.byCoins ? 1 : 0) << c.coins;
    // Only the case with 999 coins still has a locked subject here. The reward gate opens it
    // without touching the coins.
    if (!c.byCoins) {
      ASSERT_TRUE(g.Press(g.Find("unlockbtn")->Find("adunlock")));
    }
    EXPECT_EQ(g.store().Get("subjectunlock7"), 1);
    // From here on both ways of unlocking must have led to the same state: level 1, no cover, and
    // the select button in place of the unlock panel.
    EXPECT_EQ(g.store().Get("skilllevel7"), 1);
    EXPECT_EQ(g.store().Get("CoinGold"), c.coinsAfter);
    EXPECT_EQ(TextOf(g, "coinnum"), std::to_string(c.coinsAfter));
    EXPECT_FALSE(Covered(g, 8));
    EXPECT_TRUE(g.Shown("selectbtn"));
    EXPECT_FALSE(g.Shown("unlockbtn"));
    EXPECT_FALSE(g.Shown("nocointext")) << "the notice goes with the unlock panel";
  }
}

TEST(StartSubject, TheUpgradeButtonServesOnlyRealSubjectsAndWritesNoStrayKey) {
  FlowGame g;
  OpenSubjects(g);
  // A copy of the whole store. Compared at the end, it catches any key written under a wrong
  // index, for instance -1 for subject 0.
  const auto before = g.store().All();
  Start(g).ComeLevelUp();  // before any subject is under the cursor
  ASSERT_TRUE(g.Press(g.Entry("sublist", 0)));
  EXPECT_FALSE(g.Shown("levelupbtn")) << "随机 has no upgrades";
  Start(g).ComeLevelUp();
  Upgrade(g).StartChange(1);
  // The call before this one put subject 1 in the title. If 0 is refused, that title must still be
  // there afterwards.
  Upgrade(g).StartChange(0);
  EXPECT_EQ(TextOf(g, "titlename"), "语文 LV 1") << "no subject 0 to show";
  // Hidden by hand, so that the check below can tell whether either of the next two calls brings
  // the screen back.
  g.Find("levelupinterface")->SetActive(false);
  Upgrade(g).SkillLevelUp();
  Upgrade(g).UnlockKnowledge();
  EXPECT_FALSE(g.Shown("levelupinterface"));
  EXPECT_EQ(g.store().All(), before);
  // Subject 1 is still locked in this game, and its upgrade button shows all the same.
  ASSERT_TRUE(g.Press(g.Entry("sublist", 1)));
  EXPECT_TRUE(g.Shown("levelupbtn"));
}

TEST(StartSubject, ReopeningRebuildsTheListAndClicksReachOnlyItsNewEntries) {
  FlowGame g;
  g.store().Set("subjectunlock0", 1);
  OpenSubjects(g);
  ASSERT_TRUE(g.Press(g.Entry("sublist", 1)));
  ASSERT_TRUE(g.Press("selectbtn"));
  // Subject 1 is now the chosen entry and 9 the highlighted one, so the screen refers to two
  // different entries when the list is replaced.
  ASSERT_TRUE(g.Press(g.Entry("sublist", 9)));
  ASSERT_TRUE(g.Press("CloseSub"));
  ASSERT_TRUE(g.Press("subjectbtn"));
  // The old entries are on their way out, still there until the frame ends: the screen
  // holds none of them.
  GetStartSub& screen = Start(g);
  // -1 stands for no subject under the cursor; 0 could not, as it is the random choice.
  EXPECT_EQ(screen.nownum, -1);
  EXPECT_FALSE(screen.nowgo) << "the highlighted entry went with the old list";
  // The chosen mark must point at the rebuilt entry of subject 1, while the old one may still be
  // among the children.
  EXPECT_TRUE(screen.nowchoosenum.Is(g.Entry("sublist", 1)));
  g.loop().Step();  // the old entries are gone now
  // These clicks come after the old entries are destroyed, so a handler still reaching for one of
  // them would fail here.
  ASSERT_TRUE(g.Press(g.Entry("sublist", 0)));
  ASSERT_TRUE(g.Press("selectbtn"));
  EXPECT_EQ(g.store().Get("subselect"), 0);
  EXPECT_FALSE(g.Entry("sublist", 1)->Find("ischoosed")->activeSelf());
  EXPECT_TRUE(g.Entry("sublist", 0)->Find("isselect")->activeSelf());
  EXPECT_EQ(g.LiveEntries("sublist"), 16u);
}

// Both screens stop the battle while open. Closing one must not restart a battle that was already
// over before it opened.
TEST(SubjectScreens, ClosingOverAFinishedBattleLeavesItStopped) {
  for (const char* screen : {"subjectbtn", "skinbtn"}) {
    FlowGame g;
    PlayLevelTwo(g);
    // Soldiers have to be on their way by now, otherwise the comparison of positions further down
    // has nothing to compare.
    g.loop().RunSeconds(8);  // the opponents are under way
    g.EndBattle(true);
    ASSERT_TRUE(g.Press(screen));
    ASSERT_TRUE(g.Press(CloseButtonOf(screen)));
    EXPECT_TRUE(g.data().isstop) << screen;
    std::vector<std::string> camps;
    std::vector<engine::Vec3> soldiers;
    // Takes a snapshot of every fort's camp and every soldier's position. It clears both vectors
    // first, so it can be called again for the second look.
    auto look = [&] {
      camps.clear();
      soldiers.clear();
      for (engine::GameObject* fort : g.Find("Grounds")->children()) {
        // A destroyed object stays among the children until the frame ends. Counting it would make
        // the two snapshots differ without any real change.
        if (fort->destroying()) continue;
        camps.push_back(fort->tag());
        for (engine::GameObject* child : fort->children())
          if (child->name().rfind("Soldier", 0) == 0 && !child->destroying()) soldiers.push_back(child->position());
      }
    };
    look();
    // Copies are needed because the second look() refills the same vectors.
    const auto campsBefore = camps;
    const auto soldiersBefore = soldiers;
    g.loop().RunSeconds(5);
    look();
    EXPECT_EQ(camps, campsBefore) << screen;
    // The sizes must match before the loop uses one index for both vectors, hence ASSERT and not
    // EXPECT.
    ASSERT_EQ(soldiers.size(), soldiersBefore.size()) << screen;
    // Exact equality is intended: a stopped battle must not move a soldier even slightly.
    for (size_t i = 0; i < soldiers.size(); ++i) EXPECT_EQ(soldiers[i].x, soldiersBefore[i].x) << screen;
  }
}

TEST(SubjectScreens, ClosingOverARunningBattleLetsItGoOn) {
  for (const char* screen : {"subjectbtn", "skinbtn"}) {
    FlowGame g;
    PlayLevelTwo(g);
    ASSERT_TRUE(g.Press(screen));
    // Time passes with the screen open, so the battle has to stay stopped and not merely be
    // stopped at the moment of opening.
    g.loop().RunSeconds(1);
    EXPECT_TRUE(g.data().isstop) << screen;
    ASSERT_TRUE(g.Press(CloseButtonOf(screen)));
    EXPECT_FALSE(g.data().isstop) << screen;
  }
}

TEST(SubjectScreens, NeitherOpensWhileAMapLoads) {
  FlowGame g;
  g.StartUp();
  // One step without FinishBuild leaves the map half built. The assertion that follows makes sure
  // the test really is in that state.
  g.loop().Step();  // the first row is being built
  ASSERT_TRUE(g.data().isloading);
  // Press reports true although nothing opens: the button takes the click and the refusal comes
  // after it.
  ASSERT_TRUE(g.Press("subjectbtn"));
  ASSERT_TRUE(g.Press("skinbtn"));
  EXPECT_FALSE(g.Shown("subinterface"));
  EXPECT_FALSE(g.Shown("skininterface"));
}

TEST(Upgrade, FivePointsALevelOpenTheButton) {
  FlowGame g;
  g.store().Set("subjectunlock0", 1);
  // Points 1 to 4 are stored under the keys 0 to 3, which leaves the subject one point short of
  // the five it needs.
  for (int point = 1; point <= 4; ++point) g.store().Set("skillknowledgeunlock" + std::to_string(point - 1), 1);
  OpenUpgrade(g, 1);
  EXPECT_EQ(TextOf(g, "titlename"), "语文 LV 1");
  EXPECT_EQ(TextOf(g, "knowledgenummessage"), "知识点：4/5");
  EXPECT_FALSE(Clickable(g, "skilllevelup"));
  EXPECT_EQ(TextOf(g, "nowskillmessage"), SkillData::GetInstance().GetSkillMessage(1, 0));
  EXPECT_EQ(TextOf(g, "nextskillmessage"), SkillData::GetInstance().GetSkillMessage(1, 1));
  ASSERT_EQ(g.LiveEntries("knowledgelist"), 15u);
  for (int point = 1; point <= 15; ++point) {
    engine::GameObject* entry = g.Entry("knowledgelist", point);
    EXPECT_EQ(entry->Find("lockdis")->activeSelf(), point > 4) << point;
    EXPECT_EQ(entry->Find("Text1")->GetComponent<engine::Text>()->text, std::to_string(point));
    EXPECT_EQ(entry->Find("Text2")->GetComponent<engine::Text>()->text, SkillData::GetInstance().GetOneKnowledgeList(1)[point - 1]);
  }
  // Called past the greyed button, so the handler itself has to refuse a level-up at 4 of 5
  // points.
  Upgrade(g).SkillLevelUp();
  EXPECT_EQ(SkillData::GetInstance().GetSkillLevel(1), 1) << "greyed: nothing happens";
  // Point 9 is opened while 5 to 8 stay locked: only the number of points counts, not their order.
  ASSERT_TRUE(g.Press(g.Entry("knowledgelist", 9)));
  EXPECT_TRUE(g.Shown("knowledgeinterface"));
  EXPECT_EQ(TextOf(g, "knowledgename"), SkillData::GetInstance().GetOneKnowledgeList(1)[8]);
  ASSERT_TRUE(g.Press("adunlockknowledge"));
  EXPECT_EQ(g.store().Get("skillknowledgeunlock8"), 1);
  EXPECT_FALSE(g.Shown("knowledgeinterface"));
  EXPECT_FALSE(g.Entry("knowledgelist", 9)->Find("lockdis")->activeSelf());
  EXPECT_EQ(TextOf(g, "knowledgenummessage"), "知识点：5/5");
  ASSERT_TRUE(g.Press("skilllevelup"));
  EXPECT_EQ(g.store().Get("skilllevel0"), 2);
  EXPECT_EQ(TextOf(g, "titlename"), "语文 LV 2");
  // Points are not spent by a level-up. The five collected ones carry over, the goal rises from 5
  // to 10, and the button greys again.
  EXPECT_EQ(TextOf(g, "knowledgenummessage"), "知识点：5/10");
  EXPECT_FALSE(Clickable(g, "skilllevelup"));
  ASSERT_TRUE(g.Press("CloseLevelUp"));
  EXPECT_FALSE(g.Shown("levelupinterface"));
  // The expected text is asked for after the level-up, so the start screen must have refreshed its
  // message and not kept the one from level 1.
  EXPECT_EQ(TextOf(g, "skillmessage"), SkillData::GetInstance().GetSkillMessage(1, 0)) << "the level-2 skill";
}

TEST(Upgrade, AtTheTopLevelTheTitleSaysMaxAndNothingIsNext) {
  FlowGame g;
  g.store().Set("subjectunlock1", 1);
  g.store().Set("skilllevel1", 4);
  // Each subject has a block of 100 point keys: subject 2 starts at 100, so its points 1 to 15 are
  // the keys 100 to 114.
  for (int point = 1; point <= 15; ++point) g.store().Set("skillknowledgeunlock" + std::to_string(100 + point - 1), 1);
  OpenUpgrade(g, 2);
  EXPECT_EQ(TextOf(g, "titlename"), "数学 LV MAX");
  EXPECT_FALSE(g.Shown("knowledgenummessage"));
  EXPECT_EQ(TextOf(g, "nextskillmessage"), "--");
  EXPECT_FALSE(Clickable(g, "skilllevelup"));
}

TEST(Upgrade, TheUnlockPanelMeasuresEachConditionAgainstItsAmount) {
  struct Case {
    // The type selects what is counted, and the amount is the number it must reach.
    int type, amount, param;
    // Runs once the game exists and the upgrade screen is open, so it can change both the store
    // and the shared data objects.
    std::function<void(FlowGame&)> progress;
    // The progress text; "--" is for the types that have nothing to count, and those never make
    // the button clickable.
    const char* shown;
    bool clickable;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, [](FlowGame&) {}, "--", false},
      {3, 2, 0, [](FlowGame&) {}, "2", true},
      {3, 3, 0, [](FlowGame&) {}, "2", false},
      {1, 4, 0, [](FlowGame& g) { g.store().Set("subjectlevelnum0", 4); }, "4", true},
      {5, 2, 0, [](FlowGame& g) { g.store().Set("subjectunlock4", 1); }, "2", true},
      {6, 3, 0, [](FlowGame&) {
         // Three skins against an amount of 3 just meet the condition; the next case has the same
         // three against 4 and misses it by one.
         for (int skin : {1, 3, 6}) SkinData::GetInstance().SetSkinUnlock(skin, 1);
       }, "3", true},
      {6, 4, 0, [](FlowGame&) {
         for (int skin : {1, 3, 6}) SkinData::GetInstance().SetSkinUnlock(skin, 1);
       }, "3", false},
      {7, 10, 0, [](FlowGame& g) { g.store().Set("answerright", 12); }, "12", true},
      {2, 5, 0, [](FlowGame&) {}, "1", false},  // a fresh run's deepest layer is the first
      {2, 5, 0, [](FlowGame& g) { g.store().Set("endlessmaxlevel", 6); }, "6", true},
      {8, 3, 2, [](FlowGame&) {}, "0", false},
      {9, 0, 0, [](FlowGame&) {}, "--", false},
  };
  for (const Case& c : cases) {
    FlowGame g;
    // This subject counts as well: in the case of type 5, it and subjectunlock4 make the 2 that is
    // expected.
    g.store().Set("subjectunlock0", 1);
    OpenUpgrade(g, 1);
    // Progress changes while the upgrade screen is already open, so the panel must measure when a
    // point is pressed and not when the screen opens.
    c.progress(g);
    SkillData& skills = SkillData::GetInstance();
    skills.knowledgeunlockcondition[0][1] = {3, 1, 0};  // point 2: a campaign condition met
    // Both indexes start at 0, so [0][6] is subject 1, point 7.
    skills.knowledgeunlockcondition[0][6] = {c.type, c.amount, c.param};
    // Point 2 is opened first because its condition is met: a clickable button or progress text
    // left over from it would show up at point 7.
    ASSERT_TRUE(g.Press(g.Entry("knowledgelist", 2)));
    ASSERT_TRUE(g.Press("CloseUnlock"));
    ASSERT_TRUE(g.Press(g.Entry("knowledgelist", 7)));
    EXPECT_EQ(TextOf(g, "knowledgecondition"), skills.GetKnowledgeUnlockText(1, 7)) << c.type;
    EXPECT_EQ(TextOf(g, "knowledgeprogress"), c.shown) << c.type << "/" << c.amount;
    EXPECT_EQ(Clickable(g, "unlockknowledge"), c.clickable) << c.type << "/" << c.amount;
    ASSERT_TRUE(g.Press("adunlockknowledge")) << "the reward gate opens every point";
    EXPECT_EQ(g.store().Get("skillknowledgeunlock6"), 1);
  }
}

TEST(StartSubject, AChosenSubjectTheListDoesNotShowLeavesNoChosenEntry) {
  FlowGame g;
  g.store().Set("subselect", 1);
  OpenSubjects(g);
  ASSERT_TRUE(Start(g).nowchoosenum.Is(g.Entry("sublist", 1)));
  ASSERT_TRUE(g.Press("CloseSub"));
  // Changed while the screen is closed, so only the next opening can notice it. The screen still
  // has an entry from the first opening to let go of.
  g.store().Set("subselect", 3);  // 物理 has no skill and no entry
  ASSERT_TRUE(g.Press("subjectbtn"));
  EXPECT_FALSE(Start(g).nowchoosenum) << "the old entry, on its way out, is not held";
  EXPECT_EQ(TextOf(g, "skillmessage"), "");
}
