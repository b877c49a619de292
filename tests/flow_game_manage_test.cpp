/*
 * Drives GameManage through a FlowGame and checks what start-up, victory, defeat, replay and the
 * return to the menus leave in the store, in the game data and on screen. Some tests play through
 * the buttons, while others set the mode, level or damage by hand and call showNextLevel(),
 * GameOver(), ReduceDif() or ReturnChoose() directly. Two flags carry the battle's state:
 * gameisstart says that a battle is on, isstop that it is held. Stored values have to be set
 * before StartUp(), which reads them, and game data after it, because StartUp() sets nowlevel from
 * the stored progress. FinishBuild() comes before Play(), since the play button is offered only
 * once the board stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/boss_data.h"
#include "data/progress_store.h"
#include "engine/ui.h"
#include "flow/dif_setting.h"
#include "flow_fixture.h"
#include "meta/canvas_ui.h"

namespace {

// Ads and analytics calls in the one order they happened.
struct OrderedDevice : engine::Analytics, engine::Ads {
  // Drops its arguments, since the expected list compares only when analytics starts relative to
  // the preloads.
  void Start(std::string_view, std::string_view) override { calls.push_back("analytics start"); }
  void Event(std::string_view id, std::string_view value) override {
    calls.push_back("event " + std::string(id) + " " + std::string(value));
  }
  void Preload(std::string_view request) override { calls.push_back("preload " + std::string(request)); }
  std::vector<std::string> calls;
};

std::string TextOf(engine::GameObject* object) { return object->GetComponent<engine::Text>()->text; }

}  // namespace

TEST(GameManage, StartUpRunsInOrderAndPreparesTheStoredLevel) {
  FlowGame g;
  OrderedDevice device;
  // A copy of the installed set, so the fixture's store and other fakes stay in use and only
  // analytics and ads go to the recorder.
  engine::Services set = engine::Services::Get();
  set.analytics = &device;
  set.ads = &device;
  const engine::Services previous = engine::Services::Install(set);
  g.StartUp();
  // Put back before the test ends: `device` is destroyed before `g`, whose teardown would
  // otherwise run with pointers to a dead recorder.
  engine::Services::Install(previous);

  // The order matters as well as the content. The closing event belongs to a new player; a start
  // with stored progress sends none, as the next test checks.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"preload reward_normal_v", "analytics start",
                                                    "preload normal_fullscreen_v", "event 3 3001"}));
  EXPECT_EQ(g.data().nowlevel, 1);
  EXPECT_TRUE(g.map().startup);  // the first board is being built behind the start screen
  EXPECT_TRUE(g.Shown("startpanel"));
  EXPECT_FALSE(g.Shown("playBtn")) << "offered once the board stands";
  for (const char* hidden : {"backgroundlose", "gameOver", "backgroundwin", "nextBtn", "rePlayBtn", "endBtn", "losedir", "youwon"})
    EXPECT_FALSE(g.Shown(hidden)) << hidden;
  EXPECT_EQ(TextOf(g.Find("levelText")), "关卡: 1");
  EXPECT_EQ(g.store().Get("maxlevel"), 30);
}

TEST(GameManage, StartUpTakesTheProgressAndRaisesTheLevelListToIt) {
  FlowGame g;
  g.store().Set("levelInfo", 12);
  g.StartUp();
  EXPECT_EQ(g.data().nowlevel, 12);
  EXPECT_EQ(TextOf(g.Find("levelText")), "关卡: 12");
  // Nothing was stored under this key, so the 12 comes from start-up raising it to the progress.
  EXPECT_EQ(g.store().Get("unlocklevel"), 12);
  EXPECT_TRUE(g.services().analytics.events.empty());  // no new player
}

TEST(GameManage, FirstStartIsMarkedOnce) {
  FlowGame g;
  EXPECT_EQ(g.store().Find("IsFirstGame"), std::nullopt);
  g.StartUp();
  EXPECT_EQ(g.store().Get("IsFirstGame"), 1);
  EXPECT_EQ(g.store().Get("NowEquipLock1"), 1);  // the first two equipment slots open
  EXPECT_EQ(g.store().Get("NowEquipLock2"), 1);
  EXPECT_EQ(g.store().Find("NowEquipLock3"), std::nullopt);
  // 7 and 0 differ from the 1 that a first start writes, so a second marking would show in either
  // key.
  g.store().Set("IsFirstGame", 7);  // a later start leaves the mark alone
  g.store().Set("NowEquipLock2", 0);
  g.game().FirstGameResh();
  EXPECT_EQ(g.store().Get("IsFirstGame"), 7);
  EXPECT_EQ(g.store().Get("NowEquipLock2"), 0);
}

// Winning level 5 with progress 12 leads on to level 6 and leaves the progress at 12. Winning
// level 12 at progress 12 moves both to 13. Level 30 ends its chapter, so nothing moves and no
// next button shows.
TEST(GameManage, ACampaignVictoryPaysProgressOnlyUpToTheLevelAfterTheOneWon) {
  struct Case { int level, progress, nowlevel, progressAfter; bool next; };
  for (const Case& c : {Case{5, 12, 6, 12, true}, Case{12, 12, 13, 13, true}, Case{30, 30, 30, 30, false}}) {
    FlowGame g;
    g.store().Set("levelInfo", c.progress);
    g.store().Set("LevleGiftNum", 6);  // no gift comes between the quiz and the buttons
    g.StartUp();
    // Set after StartUp(), which has just made it c.progress; the first case needs the two to
    // differ.
    g.data().nowlevel = c.level;
    g.game().showNextLevel();
    // The result buttons appear only after the quiz reward and its coin flight, so the frames run
    // in here are needed before they are checked.
    g.TakeQuiz();
    EXPECT_EQ(g.data().nowlevel, c.nowlevel) << c.level;
    EXPECT_EQ(g.store().Get("levelInfo"), c.progressAfter) << c.level;
    EXPECT_EQ(g.Shown("nextBtn"), c.next) << c.level;
    EXPECT_TRUE(g.Shown("endBtn")) << c.level;
    EXPECT_TRUE(g.Shown("youwon"));
    ASSERT_FALSE(g.services().analytics.events.empty());
    EXPECT_EQ(g.services().analytics.events.back().id, "1");
    // The event names the level that was won, although nowlevel may have moved on by now: "5"
    // while nowlevel is 6.
    EXPECT_EQ(g.services().analytics.events.back().value, std::to_string(c.level));
  }
}

// Mode 4 is left out because a lost boss battle ends on the damage panel instead.
TEST(GameManage, ADefeatPaysNothingAndOffersTheReplay) {
  for (int mode : {1, 3, 5}) {
    FlowGame g;
    g.store().Set("levelInfo", 4);
    g.StartUp();
    g.data().gamemode = mode;
    g.game().GameOver();
    EXPECT_TRUE(g.Shown("backgroundlose")) << mode;
    EXPECT_TRUE(g.Shown("gameOver")) << mode;
    EXPECT_TRUE(g.Shown("rePlayBtn")) << mode;
    EXPECT_FALSE(g.Shown("nextBtn")) << mode;
    EXPECT_EQ(g.store().Get("levelInfo"), 4);
    EXPECT_EQ(g.data().nowlevel, 4);
  }
}

// Exam progress is kept per subject and grows by one from its own value: winning level 3 with
// progress 7 gives 8, not 4. At level 10 neither number moves. Unlike in the campaign, the end
// button shows only when there is no next level.
TEST(GameManage, ExamVictoriesRaiseTheExamProgressBelowLevelTen) {
  struct Case { int level, examProgress, nowlevel, examAfter; bool next; };
  for (const Case& c : {Case{3, 7, 4, 8, true}, Case{10, 7, 10, 7, false}}) {
    FlowGame g;
    g.StartUp();
    g.data().gamemode = 3;
    g.data().mainsubnum = 2;
    g.data().nowlevel = c.level;
    PlayerData::GetInstance().SetSubjectLevelNum(2, c.examProgress);
    g.game().showNextLevel();
    g.TakeQuiz();
    EXPECT_EQ(g.data().nowlevel, c.nowlevel);
    EXPECT_EQ(PlayerData::GetInstance().GetSubjectLevelNum(2), c.examAfter);
    EXPECT_EQ(g.Shown("nextBtn"), c.next);
    EXPECT_EQ(g.Shown("endBtn"), !c.next);
  }
}

TEST(GameManage, ABossBattleWonOrLostEndsOnTheDamagePanel) {
  for (bool won : {true, false}) {
    FlowGame g;
    g.StartUp();
    g.data().gamemode = 4;
    // Written by hand in place of a fought battle; the panel has to show this very number
    // whichever way the battle ended.
    BossData::GetInstance().nowleveldamage = 1234;
    won ? g.game().showNextLevel() : g.game().GameOver();
    EXPECT_TRUE(g.Shown("damagedir")) << won;
    EXPECT_EQ(TextOf(g.Find("bossdamagenum")), "1234");
    EXPECT_FALSE(g.Shown("youwon"));
    EXPECT_TRUE(g.Press("back"));
    EXPECT_FALSE(g.Shown("damagedir"));
  }
}

// The requests count in pairs: the first rebuilds the board at once, the second holds the rebuild
// back until the offer is answered. The third, after the accepted offer, starts a new pair and
// replays at once again.
TEST(GameManage, EverySecondReplayRequestOffersALowerDifficulty) {
  FlowGame g;
  g.StartUp();
  g.FinishBuild();
  g.Play();
  g.game().ReduceDif();
  EXPECT_FALSE(g.Shown("losedir"));
  EXPECT_TRUE(g.map().startup);  // replayed at once
  // Clears `startup`, so that the check after the second request can tell an offer from a rebuild.
  g.FinishBuild();
  g.game().ReduceDif();
  EXPECT_TRUE(g.Shown("losedir"));
  EXPECT_FALSE(g.map().startup);
  EXPECT_TRUE(g.Press("yes"));
  EXPECT_EQ(g.data().difnum, 1);
  EXPECT_TRUE(g.map().startup);
  g.FinishBuild();
  g.game().ReduceDif();
  EXPECT_FALSE(g.Shown("losedir"));
  EXPECT_TRUE(g.map().startup);
}

// Guards against an entrance that takes its target from the panel's present scale: started again
// while the panel is nearly zero, it would end nearly zero too.
TEST(GameManage, APanelEntranceAlwaysGrowsToTheRestingScale) {
  FlowGame g;
  g.StartUp();
  g.game().showNextLevel();
  g.loop().Step();  // the panel is still small
  g.game().initMap();
  g.game().showNextLevel();  // enters again while its scale is nearly zero
  g.loop().RunSeconds(0.5);
  EXPECT_FLOAT_EQ(g.Find("backgroundwin")->localScale().x, 1);
  EXPECT_FLOAT_EQ(g.Find("backgroundwin")->localScale().y, 1);
}

TEST(GameManage, ReturningFromABossOrScuffleBattleNeverOpensTheExamList) {
  // Each goes to its own screen (their own tests); never to the exam list.
  for (int mode : {4, 5}) {
    FlowGame g;
    g.StartUp();
    g.FinishBuild();
    g.Play();
    g.data().gamemode = mode;
    g.game().ReturnChoose();
    EXPECT_FALSE(g.Shown("subchooselist")) << mode;
    EXPECT_EQ(g.data().gamemode, mode);
    // Counts only entries not yet marked for destruction, so the cleared board reads as empty
    // before a frame has removed its objects.
    EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
  }
}

TEST(GameManage, ReturningFromACampaignBattleShowsTheChapterList) {
  FlowGame g;
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_GT(g.LiveEntries("Grounds"), 0u);
  g.game().ReturnChoose();
  EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
  EXPECT_TRUE(g.Shown("chapterinterface"));
  EXPECT_FALSE(g.Shown("levelinterface"));
  EXPECT_EQ(g.LiveEntries("chapterlist"), 3u);
}

TEST(GameManage, TheStartScreenWaitsAndPlayOnLevelOneOpensTheGuideAndClosingItResumes) {
  FlowGame g;
  g.StartUp();
  g.FinishBuild();
  // Long enough that a battle running behind the start screen could be lost, which the gameOver
  // check below would show.
  g.loop().RunSeconds(60);
  EXPECT_TRUE(g.Shown("startpanel")) << "the start screen waits for the player";
  EXPECT_TRUE(g.data().gameisstart);
  EXPECT_TRUE(g.data().isstop);
  EXPECT_FALSE(g.Shown("gameOver"));
  ASSERT_TRUE(g.Press("playBtn"));
  EXPECT_FALSE(g.Shown("startpanel"));
  // The start screen has gone but the guide has taken over the pause; clearing isstop on play
  // would let the battle run behind it.
  EXPECT_TRUE(g.data().isstop);
  EXPECT_TRUE(g.Shown("guideshow"));
  EXPECT_TRUE(g.Press("Close"));
  EXPECT_FALSE(g.data().isstop);
  EXPECT_FALSE(g.Shown("guideshow"));
}

// With gameisstart cleared, closing a panel must leave isstop set, or a finished battle would be
// set going again. The panels are shown by SetActive() with isstop set by hand, so only their
// closing code is tested.
TEST(GameManage, ClosingAPausingPanelResumesOnlyARunningBattle) {
  struct Case { bool running, stoppedAfter; };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    FlowGame g;
    g.StartUp();
    g.FinishBuild();
    g.Play();
    g.data().gameisstart = c.running;  // a finished battle has it cleared
    g.data().isstop = true;
    g.Find("SettingUI")->SetActive(true);
    EXPECT_TRUE(g.Press("CloseButton"));
    EXPECT_EQ(g.data().isstop, c.stoppedAfter) << c.running;
    g.data().isstop = true;
    g.Find("guideshow")->SetActive(true);
    EXPECT_TRUE(g.Press("Close"));
    EXPECT_EQ(g.data().isstop, c.stoppedAfter) << c.running;
    // Set again for each panel, because in the running case the close before it has just cleared
    // the flag.
    g.data().isstop = true;
    g.Find("SettingUI")->SetActive(true);
    EXPECT_TRUE(g.Press("difopen"));
    EXPECT_TRUE(g.Press("CloseDif"));
    EXPECT_TRUE(g.data().isstop) << "the settings are still open";
    EXPECT_TRUE(g.Press("CloseButton"));
    EXPECT_EQ(g.data().isstop, c.stoppedAfter) << c.running;
  }
}

TEST(GameManage, TheSettingsPauseShowTheStoredChoicesAndSwitchTheSound) {
  FlowGame g;
  g.store().Set("difsetting", 3);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("settingopen"));
  EXPECT_TRUE(g.data().isstop);
  EXPECT_TRUE(g.Shown("SettingUI"));
  // The stored setting counts from 1 and the marks from 0, so setting 3 lights difon[2].
  EXPECT_TRUE(g.Find("difchoose")->GetComponent<DifSetting>()->difon[2]->activeSelf());
  ASSERT_TRUE(g.Press("AudioON"));
  // The stored 1 means sound off. AudioON is the button shown while the sound plays, and pressing
  // it swaps it for AudioOFF.
  EXPECT_EQ(g.store().Get(IndexedKey("setting", 0)), 1);
  EXPECT_EQ(g.services().audio.music, "") << "sound off stops the background music";
  EXPECT_TRUE(g.Shown("AudioOFF"));
  ASSERT_TRUE(g.Press("AudioOFF"));
  EXPECT_EQ(g.services().audio.music, "Music/background");
  ASSERT_TRUE(g.Press("RePlay"));  // the first replay request replays at once
  EXPECT_TRUE(g.map().startup);
}

TEST(GameManage, PreparingAMapAsksForTheFullScreenVideoOnlyInCampaignAndExam) {
  for (int mode : {1, 2, 3, 4, 5}) {
    FlowGame g;
    g.data().gamemode = mode;
    // StartUp() is left out because it preloads videos too, which would mix with the requests of
    // this one call.
    g.game().initMap();
    const std::vector<std::string> both{"reward_normal_v", "normal_fullscreen_v"};
    const std::vector<std::string> rewardOnly{"reward_normal_v"};
    EXPECT_EQ(g.services().ads.requests, mode == 1 || mode == 3 ? both : rewardOnly) << mode;
  }
}

TEST(GameManage, ReplayFromTheSettingsClosesThemOverTheNewBattle) {
  FlowGame g;
  g.StartUp();
  g.FinishBuild();
  g.Play();
  // Both passes share one game, since the offer depends on the request made in the pass before.
  for (bool offer : {false, true}) {  // the second request in a row offers the lower difficulty
    ASSERT_TRUE(g.Press("settingopen"));
    ASSERT_TRUE(g.Press("RePlay"));
    EXPECT_FALSE(g.Shown("SettingUI")) << offer;
    EXPECT_EQ(g.Shown("losedir"), offer) << offer;
    if (offer) {
      // Declining the offer still leads to a replay, so both passes end in a running battle.
      ASSERT_TRUE(g.Press("no"));
    }
    g.FinishBuild();
    EXPECT_TRUE(g.data().gameisstart) << offer;
    EXPECT_FALSE(g.data().isstop) << offer;
    EXPECT_FALSE(g.Shown("SettingUI")) << offer;
  }
}
