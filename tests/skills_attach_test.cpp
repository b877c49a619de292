// Which forts carry which subject behaviour, what they show, and when they act.
#include <gtest/gtest.h>

#include "board/fort_hooks.h"
#include "engine/visual.h"
#include "skills/logic_skill.h"
#include "skills/music_skill.h"
#include "skills/subject_skill.h"
#include "skills_fixture.h"

namespace {
// Column comes first here, as Object and Fort take it.
constexpr int kOurCol = 0, kOurRow = 1;  // the player's fort of region 1 in region.csv
}

TEST(SubjectSkills, ThePlayersFortCarriesItsSubjectAndShowsSubjectAndLevel) {
  for (int subject = 1; subject <= 17; ++subject) {
    SkillBattle battle("region.csv", subject, 2);
    engine::GameObject& fort = SkillBattle::Object(kOurCol, kOurRow);
    const engine::GameObject* label = fort.Find("SkillText");
    // These two numbers have no behaviour on the board, so the fort gets neither component nor
    // label.
    if (subject == 3 || subject == 15) {
      EXPECT_EQ(fort.GetComponent<SubjectSkill>(), nullptr) << subject;
      EXPECT_EQ(label, nullptr) << subject;
      continue;
    }
    ASSERT_NE(label, nullptr) << subject;
    // The label is expected for subject 1 as well, so it outlives the behaviour that made it.
    EXPECT_EQ(label->GetComponent<engine::Label>()->text, SkillData::GetSubName(subject) + " 2级");
    // The Chinese gift is made in the first running frame, after which that behaviour is gone.
    const SubjectSkill* skill = fort.GetComponent<SubjectSkill>();
    if (subject == 1) {
      EXPECT_EQ(skill, nullptr);
    } else {
      ASSERT_NE(skill, nullptr) << subject;
      EXPECT_EQ(skill->subject(), subject);
    }
  }
}

TEST(SubjectSkills, OnlyRealSubjectsAttachAnything) {
  SkillBattle battle("region.csv", kNoSkill);
  engine::GameObject& neutral = SkillBattle::Object(4, 0);
  // The last two arguments are row and then column, the reverse of Object(4, 0). A refused subject
  // returns null and leaves the fort without a component.
  for (int subject : {0, 3, 15, 18, -1}) EXPECT_EQ(AttachSubjectSkill(neutral, subject, 0, 4), nullptr) << subject;
  EXPECT_EQ(neutral.GetComponent<SubjectSkill>(), nullptr);
}

// Subject 8 takes 3 troops about once a second at level 1. The six blocked seconds are not saved
// up: after the battle resumes, 1.05 s bring one pulse, 30 - 3 = 27.
TEST(SubjectSkills, ActOnlyWhileTheBattleRunsUnpaused) {
  SkillBattle battle("region.csv", 8);
  NumChange& enemy = SkillBattle::Fort(2, 2);
  GameData& data = GameData::GetInstance();
  data.isstop = true;
  battle.RunSeconds(3);
  EXPECT_EQ(enemy.GetNum(), 30);
  data.isstop = false;
  data.gameisstart = false;
  battle.RunSeconds(3);
  EXPECT_EQ(enemy.GetNum(), 30);
  data.gameisstart = true;
  battle.RunSeconds(1.05);
  EXPECT_EQ(enemy.GetNum(), 27);
}

TEST(SubjectSkills, CampChangeRereadsTheNumbersAndTheLabel) {
  SkillBattle battle("region.csv", 8, 2);
  auto* music = SkillBattle::Skill<MusicSkill>(kOurCol, kOurRow);
  // The middle number is the troops taken per pulse: 5 at level 2, and 7 once the enemy camp holds
  // the fort at level 3.
  EXPECT_EQ(music->GetPara(), (SkillTriple{1, 5, 2}));
  SkillBattle::Capture(kOurCol, kOurRow, "Enemy1");
  // The component stays on the fort through the capture, so the pointer remains usable; one frame
  // lets it take over the new camp's numbers.
  battle.RunFrames(1);
  EXPECT_EQ(music->lasttagnum, 2);
  EXPECT_EQ(music->GetPara(), (SkillTriple{1, 7, 2}));
  EXPECT_EQ(music->LabelText(), "音乐 3级");
}

TEST(SubjectSkills, TheLabelGivesWayAtRestButNotWhileItFlashes) {
  SkillBattle battle("region.csv", 8, 2);
  auto* music = SkillBattle::Skill<MusicSkill>(kOurCol, kOurRow);
  auto yields = [&] { return music->gameObject().Find("SkillText")->GetComponent<engine::Label>()->yields; };
  EXPECT_TRUE(yields());
  music->Flash("音波 -2");
  EXPECT_FALSE(yields());
  // The capture comes while the flash is still showing. Rewriting the label must also end the
  // flash, or it would go on refusing to give way.
  SkillBattle::Capture(kOurCol, kOurRow, "Enemy1");
  battle.RunFrames(1);
  EXPECT_EQ(music->LabelText(), "音乐 3级");
  EXPECT_TRUE(yields());
}

TEST(LogicSkill, ChangesNothingBeforeTheBattlesFirstRunningFrame) {
  SkillBattle battle("region.csv", kNoSkill);
  engine::GameObject& neutral = SkillBattle::Object(4, 0);
  // The cast is unchecked and relies on subject 16 creating a LogicSkill.
  auto* logic = static_cast<LogicSkill*>(AttachSubjectSkill(neutral, 16, 0, 4));
  // A chance of 100 and a gain of 1 take the luck out of the test, 5 becoming 6. These numbers
  // must survive the first running frame.
  logic->skilpar = {100, 1, 0};  // would always add
  EXPECT_EQ(logic->ChangedNum(5), 5);
  battle.RunFrames(1);
  EXPECT_EQ(logic->ChangedNum(5), 6);
}

// A behaviour plugs into its fort's hooks while it is attached, and leaves none behind.
TEST(SubjectSkills, PlugIntoTheirFortWhileAttachedAndLeaveNoHookBehind) {
  struct Case {
    int subject;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    bool (*plugged)(engine::EventHub&);
  };
  const auto growth = [](engine::EventHub& h) { return h.HasSubscribers<SharedGrowth>(); };
  const auto arrival = [](engine::EventHub& h) { return h.HasSubscribers<ReinforcementArrives>(); };
  const auto flight = [](engine::EventHub& h) { return h.HasSubscribers<SoldierFlight>(); };
  const auto against = [](engine::EventHub& h) { return h.HasSubscribers<SoldierSetsOffAgainst>(); };
  const auto setOff = [](engine::EventHub& h) { return h.HasSubscribers<SoldierSetsOff>(); };
  const auto rate = [](engine::EventHub& h) { return h.HasSubscribers<DispatchRate>(); };
  // Subject 7 is listed twice because it uses two hooks, one for soldiers setting off and one for
  // the dispatch rate.
  for (const Case& c : {Case{12, growth}, {16, arrival}, {11, flight}, {14, against}, {5, setOff}, {7, setOff}, {7, rate}}) {
    SkillBattle battle("region.csv", kNoSkill);
    engine::GameObject& neutral = SkillBattle::Object(4, 0);
    // The hub belongs to the fort and not to the behaviour, so the reference is still good after
    // the removal.
    engine::EventHub& hooks = SkillBattle::Fort(4, 0).hooks;
    // With nothing plugged in beforehand, a later subscriber can only come from the behaviour
    // attached next.
    EXPECT_FALSE(c.plugged(hooks)) << c.subject;
    SubjectSkill* skill = AttachSubjectSkill(neutral, c.subject, 0, 4);
    ASSERT_NE(skill, nullptr) << c.subject;
    EXPECT_TRUE(c.plugged(hooks)) << c.subject;
    // From here on skill must not be used; only the fort's hub is asked.
    neutral.RemoveComponent(*skill);
    battle.RunFrames(1);
    EXPECT_FALSE(c.plugged(hooks)) << c.subject;
  }
}
