// The knowledge points of the subjects: their stored flags and the conditions the table gives.
#include <gtest/gtest.h>

#include "data/skill_data.h"
#include "fresh_state.h"

namespace {

std::string FixtureFolder(const std::string& name) { return std::string(XUEBA_FIXTURES_DIR) + "/" + name; }

// The number in the key is (subject - 1) * 100 + (point - 1): subject 2, point 10 gives 100 + 9 =
// 109, and subject 17, point 15 gives 1600 + 14 = 1614. Saved games depend on this sum.
TEST(KnowledgePoints, FlagsAreKeptUnderSubjectTimesHundredPlusPoint) {
  struct Case {
    int subject, point;
    const char* key;
  };
  for (const Case c : {Case{1, 1, "skillknowledgeunlock0"}, {2, 10, "skillknowledgeunlock109"},
                       {17, 15, "skillknowledgeunlock1614"}}) {
    FreshState state;
    SkillData& skills = SkillData::GetInstance();
    EXPECT_EQ(skills.GetSkillknowledgeunlock(c.subject, c.point), 0);
    skills.SetSkillknowledgeunlock(c.subject, c.point, 1);
    EXPECT_EQ(state.services.store.Find(c.key), 1) << c.key;
    EXPECT_EQ(skills.GetSkillknowledgeunlock(c.subject, c.point), 1);
    EXPECT_EQ(skills.CountUnlockedKnowledge(c.subject), 1);
  }
}

TEST(KnowledgePoints, PointsOutsideTheGridAreNeitherReadNorWritten) {
  struct Case {
    int subject, point;
  };
  // Each pair breaks one bound only, subject 1-17 or point 1-15, so a missing check on either side
  // shows up alone.
  for (const Case c : {Case{0, 1}, {-1, 1}, {18, 1}, {1, 0}, {1, 16}}) {
    FreshState state;
    SkillData& skills = SkillData::GetInstance();
    skills.SetSkillknowledgeunlock(c.subject, c.point, 1);
    EXPECT_TRUE(state.services.store.All().empty()) << c.subject << "/" << c.point;
    EXPECT_EQ(skills.GetSkillknowledgeunlock(c.subject, c.point), 0);
    EXPECT_EQ(skills.GetKnowledgeCondition(c.subject, c.point, 0), 0);
  }
}

TEST(KnowledgePoints, TheTableLoadsItsGoodRowsAndLogsTheBadOnes) {
  // Rows: 2/10 good, 2/16 point out of range, 2/11 a text field, 17/15 good; then an empty last line.
  FreshState state(FixtureFolder("knowledge"));
  SkillData& skills = SkillData::GetInstance();
  skills.SetKnowledgeCondition();
  EXPECT_EQ(skills.GetKnowledgeCondition(2, 10, 0), 3);
  EXPECT_EQ(skills.GetKnowledgeCondition(2, 10, 1), 12);
  EXPECT_EQ(skills.GetKnowledgeUnlockText(2, 10), "普通模式关卡达到12关");
  EXPECT_EQ(skills.GetKnowledgeCondition(17, 15, 0), 6);
  EXPECT_EQ(skills.GetKnowledgeUnlockText(17, 15), "解锁皮肤数量达到3个");
  EXPECT_EQ(skills.GetKnowledgeCondition(2, 11, 0), 0);
  EXPECT_TRUE(state.services.log.Contains("knowledgeunlock.csv:3: point 16 outside 1-15"));
  EXPECT_TRUE(state.services.log.Contains("knowledgeunlock.csv:4: field 3 'x' is not a whole number"));
  EXPECT_EQ(state.services.log.lines.size(), 2u);
}

TEST(KnowledgePoints, AnUnlistedPointAndAMissingTableGiveTypeZero) {
  FreshState state(FixtureFolder("knowledge"));
  SkillData& skills = SkillData::GetInstance();
  skills.SetKnowledgeCondition();
  EXPECT_EQ(skills.GetKnowledgeCondition(5, 5, 0), 0);
  EXPECT_EQ(skills.GetKnowledgeUnlockText(5, 5), "暂时没有对应成就作为解锁条件。");
  // The singleton is fetched again after this second state is made, so the check does not lean on
  // the earlier reference.
  FreshState empty;
  SkillData::GetInstance().SetKnowledgeCondition();
  for (int subject = 1; subject <= SkillData::kSubjects; ++subject)
    for (int point = 1; point <= 15; ++point) EXPECT_EQ(SkillData::GetInstance().GetKnowledgeCondition(subject, point, 0), 0);
}

TEST(KnowledgePoints, EachTypeHasItsText) {
  struct Case {
    int type, amount, param;
    const char* text;
  };
  // The param picks a name only for types 4 and 8: boss 2 becomes 恋爱, scene 1 becomes 天降正义. Type 0
  // has a sentence of its own, while the unknown type 9 gives an empty text.
  for (const Case c : {Case{0, 0, 0, "暂时没有对应成就作为解锁条件。"},
                       {1, 4, 0, "对应会考关卡通过4关"},
                       {2, 30, 0, "无限模式最大层数达到30层"},
                       {3, 12, 0, "普通模式关卡达到12关"},
                       {4, 2000, 2, "对Boss<恋爱>累计伤害达到2000点"},
                       {5, 3, 0, "解锁学科数量达到3个"},
                       {6, 3, 0, "解锁皮肤数量达到3个"},
                       {7, 10, 0, "回答问题正确数量达到10个"},
                       {8, 3, 1, "乱斗模式天降正义达到3关"},
                       {9, 3, 1, ""}}) {
    FreshState state;
    SkillData& skills = SkillData::GetInstance();
    // Written straight into the array, since the table reader refuses type 9 and could not deliver
    // that case.
    skills.knowledgeunlockcondition[0][0] = {c.type, c.amount, c.param};
    EXPECT_EQ(skills.GetKnowledgeUnlockText(1, 1), c.text) << c.type;
  }
}

}  // namespace
