// Which forts carry which subject behaviour, what they show, and when they act.
#include <gtest/gtest.h>

#include "engine/visual.h"
#include "skills/logic_skill.h"
#include "skills/music_skill.h"
#include "skills/subject_skill.h"
#include "skills_fixture.h"

namespace {
constexpr int kOurCol = 0, kOurRow = 1;  // the player's fort of region 1 in region.csv
}

TEST(SubjectSkills, ThePlayersFortCarriesItsSubjectAndShowsSubjectAndLevel) {
  for (int subject = 1; subject <= 17; ++subject) {
    SkillBattle battle("region.csv", subject, 2);
    engine::GameObject& fort = SkillBattle::Object(kOurCol, kOurRow);
    const engine::GameObject* label = fort.Find("SkillText");
    if (subject == 3 || subject == 15) {
      EXPECT_EQ(fort.GetComponent<SubjectSkill>(), nullptr) << subject;
      EXPECT_EQ(label, nullptr) << subject;
      continue;
    }
    ASSERT_NE(label, nullptr) << subject;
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
  for (int subject : {0, 3, 15, 18, -1}) EXPECT_EQ(AttachSubjectSkill(neutral, subject, 0, 4), nullptr) << subject;
  EXPECT_EQ(neutral.GetComponent<SubjectSkill>(), nullptr);
}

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
  EXPECT_EQ(music->GetPara(), (SkillTriple{1, 5, 2}));
  SkillBattle::Capture(kOurCol, kOurRow, "Enemy1");
  battle.RunFrames(1);
  EXPECT_EQ(music->lasttagnum, 2);
  EXPECT_EQ(music->GetPara(), (SkillTriple{1, 7, 2}));
  EXPECT_EQ(music->LabelText(), "音乐 3级");
}

TEST(LogicSkill, ChangesNothingBeforeTheBattlesFirstRunningFrame) {
  SkillBattle battle("region.csv", kNoSkill);
  engine::GameObject& neutral = SkillBattle::Object(4, 0);
  auto* logic = static_cast<LogicSkill*>(AttachSubjectSkill(neutral, 16, 0, 4));
  logic->skilpar = {100, 1, 0};  // would always add
  EXPECT_EQ(logic->ChangedNum(5), 5);
  battle.RunFrames(1);
  EXPECT_EQ(logic->ChangedNum(5), 6);
}
