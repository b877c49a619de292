// The skill trial: offered at its campaign milestones in order, lending a subject for one
// battle, and after a won trial battle offering to keep it.
#include <gtest/gtest.h>

#include "app/battle_runner.h"
#include "board/num_change.h"
#include "data/skill_data.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "flow_fixture.h"
#include "skills/chinese_skill.h"
#include "skills/skill_trial.h"

namespace {

SkillTrial& Trial() { return *SpData::GetInstance().GetSkillTrial(); }
std::string TextOf(FlowGame& g, const std::string& name) { return g.Find(name)->GetComponent<engine::Text>()->text; }

// The program starts at a stored progress and trial counter; the start-up board asks for the trial.
void StartAt(FlowGame& g, int progress, int counter) {
  // All three values have to be stored before StartUp, which reads them to decide whether a trial
  // is offered.
  g.store().Set("levelInfo", progress);
  g.store().Set("SkillTrialNum", counter);
  g.store().Set("LevleGiftNum", 6);  // every level gift taken: the quiz leads to the buttons
  g.StartUp();
}

// Frames until the offer has shown and grown in.
void WaitForOffer(FlowGame& g, const std::string& panel) {
  // Shown is asked first, so the tween is looked up only for a panel on screen. The limit of 600
  // frames, ten seconds, ends the wait when no offer comes, and the caller's next check then
  // fails.
  for (int frame = 0; frame < 600 && (!g.Shown(panel) || g.scene().tweens().IsTweening(*g.Find(panel))); ++frame)
    g.loop().Step();
}

// The level-3 trial (语文) accepted, its board built.
void AcceptFirstTrial(FlowGame& g) {
  StartAt(g, 3, 0);
  WaitForOffer(g, "trialmessage");
  // A failed ASSERT leaves only this helper, not the test that called it, which goes on to its own
  // checks.
  ASSERT_TRUE(g.Press("trialaccept"));
  g.FinishBuild();
}

// The trial battle won: frames until `shown` shows.
void WinUntil(FlowGame& g, const std::string& shown) {
  g.Play();
  g.EndBattle(true);
  // At most a minute of frames. Callers must check afterwards whether the panel came, since
  // running out is not reported here.
  for (int frame = 0; frame < 3600 && !g.Shown(shown); ++frame) g.loop().Step();
}

// Looks for the skill component on the player's forts. Ask between building and playing: this
// skill gives its tiles in the first frames and then removes itself, so a later call would find
// nothing.
bool PlayerHasChinese(FlowGame& g) {
  for (engine::GameObject* fort : g.Find("Grounds")->children())
    if (!fort->destroying() && fort->tag() == "Our" && fort->GetComponent<ChineseSkill>()) return true;
  return false;
}

}  // namespace

TEST(SkillTrial, EachTrialComesAtItsMilestoneOnlyInItsTurn) {
  struct Case {
    int progress, counter;
    bool offered;
    int counterAfter;
  };
  // An offer needs both the right progress and the matching counter. Progress 8 with counter 0
  // gets none because the first trial was never taken, progress 9 is no milestone, counter 6 means
  // that all trials are used up, and -1 matches no trial.
  for (const Case c : {Case{3, 0, true, 1}, {8, 0, false, 0}, {8, 1, true, 2}, {9, 2, false, 2}, {19, 5, true, 6},
                       {19, 6, false, 6}, {3, -1, false, -1}}) {
    FlowGame g;
    StartAt(g, c.progress, c.counter);
    EXPECT_EQ(Trial().OfferPending(), c.offered) << c.progress << "/" << c.counter;
    EXPECT_EQ(g.map().startup, !c.offered) << "without a trial the board is built at once";
    // The counter moves on when the offer is made, before the player answers, so each trial is
    // offered once.
    EXPECT_EQ(g.store().Get("SkillTrialNum"), c.counterAfter) << c.progress << "/" << c.counter;
  }
}

TEST(SkillTrial, TheOfferShowsAfterHalfASecondAndGrowsOverAnother) {
  FlowGame g;
  StartAt(g, 3, 0);
  // Thirty frames make half a second, so the panel must still be hidden after 29 and show on the
  // next.
  g.loop().RunFrames(29);
  EXPECT_FALSE(g.Shown("trialmessage"));
  g.loop().RunFrames(1);
  ASSERT_TRUE(g.Shown("trialmessage"));
  EXPECT_EQ(TextOf(g, "messagetext"), "本局中你将拥有语文技能：" + SkillData::GetInstance().GetSkillMessage(1, 0));
  // On the frame it appears the panel has barely begun to grow; thirty frames later it has reached
  // full size.
  EXPECT_LT(g.Find("trialmessage")->localScale().x, 0.1f);
  g.loop().RunFrames(30);
  EXPECT_FLOAT_EQ(g.Find("trialmessage")->localScale().x, 1);
}

TEST(SkillTrial, DecliningBuildsThePlayersOwnBoardAndStillMovesTheCounter) {
  FlowGame g;
  StartAt(g, 3, 0);
  WaitForOffer(g, "trialmessage");
  ASSERT_TRUE(g.Press("trialdecline"));
  EXPECT_FALSE(g.Shown("trialmessage"));
  // -1 stands for no trial under way. The board built next must then leave out the lent subject.
  EXPECT_EQ(Trial().trialnum, -1);
  g.FinishBuild();
  EXPECT_EQ(g.store().Get("SkillTrialNum"), 1);
  EXPECT_FALSE(PlayerHasChinese(g));
}

TEST(SkillTrial, WinningKeepingAndReopeningShowsTheSubjectOpenAtLevelOne) {
  FlowGame g;
  AcceptFirstTrial(g);
  EXPECT_TRUE(PlayerHasChinese(g)) << "the player's region carries the trial subject";
  // The lent subject is used up by the build and cleared at once; left set, it would reach the
  // next board too.
  EXPECT_EQ(SkillData::GetInstance().subretry, 0) << "lent for this battle only";
  WinUntil(g, "getintfer");
  ASSERT_TRUE(g.Shown("getintfer"));
  EXPECT_EQ(TextOf(g, "getintermessage"), "是否永久获取语文学科技能？");
  EXPECT_FALSE(g.Shown("nextBtn")) << "the result buttons wait";
  // The give-up button comes 3 s after the offer (half a second, then two and a half).
  g.loop().RunFrames(179);
  EXPECT_FALSE(g.Shown("giveupsubject"));
  g.loop().RunFrames(1);
  EXPECT_TRUE(g.Shown("giveupsubject"));
  ASSERT_TRUE(g.Press("keepsubject"));
  EXPECT_FALSE(g.Shown("getintfer"));
  EXPECT_TRUE(g.Shown("questioninterface")) << "the trial hands the buttons on to the quiz";
  g.TakeQuiz();
  EXPECT_TRUE(g.Shown("nextBtn"));
  // Subject 1 is stored under index 0. Keeping it writes both the unlock mark and a level, so the
  // subject list shows it open.
  EXPECT_EQ(g.store().Get("subjectunlock0"), 1);
  EXPECT_EQ(g.store().Get("skilllevel0"), 1);
  ASSERT_TRUE(g.Press("subjectbtn"));
  engine::GameObject* chinese = g.Entry("sublist", 1);
  ASSERT_TRUE(chinese);
  EXPECT_FALSE(chinese->Find("Ad")->activeSelf());
  EXPECT_EQ(SkillData::GetInstance().GetSkillLevel(1), 1);
}

TEST(SkillTrial, GivingUpHandsTheButtonsOnAndKeepsNothing) {
  FlowGame g;
  AcceptFirstTrial(g);
  // Waits for the button itself and not for the panel, because it appears 3 s later and could not
  // be pressed before.
  WinUntil(g, "giveupsubject");
  ASSERT_TRUE(g.Press("giveupsubject"));
  EXPECT_FALSE(g.Shown("getintfer"));
  g.TakeQuiz();
  EXPECT_TRUE(g.Shown("nextBtn"));
  // The key was never written, and a missing key reads as 0.
  EXPECT_EQ(g.store().Get("subjectunlock0"), 0);
}

TEST(SkillTrial, AWonBattleWithoutATrialGoesStraightToTheButtons) {
  FlowGame g;
  // Progress 4 is no milestone, so the start-up board is built at once and the battle is an
  // ordinary one.
  StartAt(g, 4, 1);
  g.FinishBuild();
  g.Play();
  g.EndBattle(true);
  for (int frame = 0; frame < 3600 && !g.Shown("questioninterface"); ++frame) g.loop().Step();
  EXPECT_FALSE(g.Shown("getintfer"));
  g.TakeQuiz();
  EXPECT_TRUE(g.Shown("nextBtn"));
}

TEST(SkillTrial, AHeadlessBattleIsPlayedWithoutTheTrialOrDeclinesASavesOffer) {
  struct Case {
    bool ownSave;
    int counterAfter;
  };
  // Without a save the counter stands at 6, past the last trial, so none can be offered. With a
  // save at progress 3 the first trial is due: it is offered, which moves the counter to 1, and
  // then declined, since nobody is there to answer.
  for (const Case c : {Case{false, 6}, {true, 1}}) {
    // Declared before the runner, which gets a pointer to it, so that it is destroyed after the
    // runner.
    engine::MemoryKvStore save;
    save.Set("levelInfo", 3);
    BattleOptions options;
    options.level = 3;
    options.dataDir = XUEBA_ASSETS_DATA_DIR;
    BattleRunner runner(options, c.ownSave ? &save : nullptr);
    ASSERT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
    BattleRunner::Active active(runner);
    EXPECT_FALSE(Trial().OfferPending()) << c.ownSave;
    EXPECT_EQ(SkillData::GetInstance().GetSkillTrialNum(), c.counterAfter) << c.ownSave;
    EXPECT_EQ(Trial().trialnum, -1) << "declined, or none offered";
  }
}
