/*
 * Checks the subject catalogue: names and ids, skill levels, the parameters and descriptions
 * worked out from them, and the camp attribute table. Skill levels and the trial counter go
 * through the key-value store, while name lists and camp attributes are read back from the
 * SkillData singleton. A level picks a parameter triple, and the description writes the same
 * numbers into text. Ids and camps outside the tables must give neutral answers and leave stored
 * data as it was. Tests that loop over cases set up a fresh state for each, so that no stored
 * level carries over.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/skill_data.h"
#include "fresh_state.h"

namespace {

class SkillDataTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in order of declaration: `store` refers into
  // this object, and `skills` is fetched once the fresh state stands.
  FreshState fresh;
  engine::MemoryKvStore& store = fresh.services.store;
  SkillData& skills = SkillData::GetInstance();
};

TEST_F(SkillDataTest, SubjectNamesAndIdsMapBothWays) {
  const char* names[] = {"语文", "数学", "物理",   "化学", "生物", "历史", "地理", "音乐", "美术",
                         "体育", "舞蹈", "计算机", "医学", "心理", "天文", "逻辑", "地质"};
  for (int id = 1; id <= 17; ++id) {
    EXPECT_EQ(SkillData::GetSubName(id), names[id - 1]);
    EXPECT_EQ(SkillData::GetSubId(names[id - 1]), id);
  }
  // Id 0 has a name, but the way back is not unique: GetSubId returns 0 for this name and for any
  // text it does not know.
  EXPECT_EQ(SkillData::GetSubName(0), "随机");
  for (int id : {18, -1, INT_MIN, INT_MAX}) EXPECT_EQ(SkillData::GetSubName(id), "") << id;
  // Matching is exact; a trailing space is enough to make a name unknown.
  for (const char* text : {"随机", "", "数学 ", "电子游戏"}) EXPECT_EQ(SkillData::GetSubId(text), 0) << text;
}

TEST_F(SkillDataTest, DisplayOrderLeavesOutTheSubjectsWithoutSkill) {
  // Id 0 and fifteen of the seventeen subjects. Missing are 3 and 15, the two whose parameters are
  // all zero.
  const std::array<int, 16> expected = {0, 8, 9, 17, 1, 5, 14, 2, 10, 13, 6, 16, 4, 11, 7, 12};
  EXPECT_EQ(skills.GetNowSubOrder(), expected);
}

TEST_F(SkillDataTest, SkillLevelsLiveInTheStoreCappedAtFour) {
  EXPECT_EQ(skills.GetSkillLevel(5), 1);
  skills.SetSkillLevel(5, 9);
  // The key counts from zero, so subject 5 lives under skilllevel4. The cap is applied when
  // writing: the store itself holds 4, not 9.
  EXPECT_EQ(store.Find("skilllevel4"), 4);
  EXPECT_EQ(skills.GetSkillLevel(5), 4);
  skills.SetSkillLevel(1, 2);
  skills.SetSkillLevel(17, 3);
  EXPECT_EQ(store.Find("skilllevel0"), 2);
  EXPECT_EQ(store.Find("skilllevel16"), 3);
  // Written past the setter, as a damaged save might hold it. Reading raises anything below 1 to
  // level 1.
  store.Set("skilllevel3", 0);
  EXPECT_EQ(skills.GetSkillLevel(4), 1);
  store.Set("skilllevel3", -7);
  EXPECT_EQ(skills.GetSkillLevel(4), 1);
}

TEST_F(SkillDataTest, SubjectsOutsideTheCatalogueHaveLevelOneAndNoSkill) {
  for (int id : {0, -1, 18, INT_MAX}) {
    skills.SetSkillLevel(id, 3);
    EXPECT_EQ(skills.GetSkillLevel(id), 1) << id;
    EXPECT_EQ(skills.GetSkillParameter(id, 0, 1), (SkillTriple{0, 0, 0})) << id;
    EXPECT_EQ(skills.GetSkillMessage(id, 0), "") << id;
  }
  // The ignored writes must not leave stray keys behind, such as one numbered -1 for id 0.
  EXPECT_TRUE(store.All().empty());
}

TEST_F(SkillDataTest, ParametersGrowOneElementPerLevel) {
  struct Case {
    int subject;
    SkillTriple level1, level4;
  };
  // Three equal steps lie between the two columns, and at most one element of a triple moves.
  // Subject 5 goes from 20 to 59 in steps of 13; subject 12 falls from 50 to 20 in steps of 10,
  // since its parameter is a waiting time in tenths of a second.
  for (auto c : {Case{1, {3, 0, 0}, {9, 0, 0}},
                 {2, {1, 3, 0}, {1, 9, 0}},
                 {3, {0, 0, 0}, {0, 0, 0}},
                 {4, {4, 0, 0}, {13, 0, 0}},
                 {5, {1, 20, 0}, {1, 59, 0}},
                 {6, {10, 3, 3}, {10, 3, 9}},
                 {7, {15, 0, 0}, {45, 0, 0}},
                 {8, {1, 3, 2}, {1, 9, 2}},
                 {9, {3, 20, 0}, {3, 59, 0}},
                 {10, {20, 0, 0}, {59, 0, 0}},
                 {11, {-10, 0, 0}, {5, 0, 0}},
                 {12, {50, 0, 0}, {20, 0, 0}},
                 {13, {10, 20, 0}, {25, 20, 0}},
                 {14, {45, 0, 0}, {75, 0, 0}},
                 {15, {0, 0, 0}, {0, 0, 0}},
                 {16, {20, 1, 0}, {59, 1, 0}},
                 {17, {80, 20, 0}, {260, 20, 0}}}) {
    FreshState fresh;
    SkillData& s = SkillData::GetInstance();
    EXPECT_EQ(s.GetSkillParameter(c.subject, 0, 1), c.level1) << c.subject;
    s.SetSkillLevel(c.subject, 4);
    EXPECT_EQ(s.GetSkillParameter(c.subject, 0, 1), c.level4) << c.subject;
  }
}

TEST_F(SkillDataTest, CampsUseTheirOwnLevelAndTheOffsetAddsLevels) {
  struct Case {
    int subject, playerLevel, showtype, camp;
    SkillTriple expected;
  };
  // Camp 1 uses the player's stored level, camp 0 level 1, and camps 2 to 4 level 3. With subject
  // 12 at 50 less 10 per level, that gives 40, 50 and 30.
  for (auto c : {Case{12, 2, 0, 1, {40, 0, 0}},
                 {12, 2, 0, 3, {30, 0, 0}},
                 {12, 2, 0, 0, {50, 0, 0}},
                 {12, 2, 0, 2, {30, 0, 0}},
                 {12, 2, 0, 4, {30, 0, 0}},
                 {6, 4, 1, 1, {10, 3, 11}},
                 {1, 4, 1, 1, {11, 0, 0}},
                 {1, 1, 1, 1, {5, 0, 0}},
                 {1, 1, 1, 0, {5, 0, 0}},
                 {17, 1, INT_MAX, 1, {INT_MAX, 20, 0}}, {12, 1, INT_MAX, 1, {INT_MIN, 0, 0}}}) {
    FreshState fresh;
    SkillData& s = SkillData::GetInstance();
    s.SetSkillLevel(c.subject, c.playerLevel);
    EXPECT_EQ(s.GetSkillParameter(c.subject, c.showtype, c.camp), c.expected)
        << c.subject << " camp " << c.camp << " offset " << c.showtype;
  }
}

TEST_F(SkillDataTest, DescriptionsWriteTenthsInTheirShortestForm) {
  struct Case {
    int subject, level, showtype;
    const char* expected;
  };
  // Tenths lose a trailing zero: 50 is written 5, -10 is -1, -5 is -0.5, and 0 stays 0.
  // Percentages and counts are written as they are, such as the 20% of subject 10.
  for (auto c : {Case{12, 1, 0, "利用计算机共享原理，主据点的增长速度和场上最高据点增长速度一致，每5秒刷新一次。"},
                 {11, 3, 0, "我会舞蹈，我可以飞起来，无视地形出兵，但据点增长速度0点"},
                 {11, 1, 0, "我会舞蹈，我可以飞起来，无视地形出兵，但据点增长速度-1点"},
                 {11, 1, 1, "我会舞蹈，我可以飞起来，无视地形出兵，但据点增长速度-0.5点"},
                 {4, 2, 0, "研究生化药剂，所有己方主据点+0.7的增长速度"},
                 {2, 1, 0, "算得越多，涨得越快，数学据点额外增加+0.1*主据点数量的平方的增长速度，最高增加3点"},
                 {6, 1, 0, "历史给予力量总是如此深邃，随着时间增长据点的增长速度提升，每过10秒，增加0.3，最高增加3点"},
                 {9, 2, 0, "欣赏画作时自我陶醉，连续3秒不操作时上涨速度+3.3点"},
                 {10, 1, 0, "就是跑到快，所有士兵移速+20%，所有据点出兵速度+20%"},
                 {1, 1, 0, "通过语言说服周围小据点，开局直接获得3个麾下小据点"},
                 {5, 1, 0, "通过生物学研究士兵的战斗力，士兵对抗据点时伤害20%概率伤害+1"},
                 {7, 1, 0, "通过发达的地下通道进行兵力运输，由地理据点支援其他主据点时，会瞬间支援，出兵速度提升15%"},
                 {8, 1, 0, "用音乐感化敌人，持续对周围2格范围内敌人造成3点伤害"},
                 {13, 1, 0, "拥有高超的医术，医学据点出来的士兵占领据点后直接回复10%兵力，至多回复20点"},
                 {14, 1, 0, "敌人进攻你的心理主据点时，士兵有45%概率出师未捷"},
                 {16, 1, 0, "当援兵进入逻辑据点时，有20%概率使支援士兵支援效果+1"},
                 {17, 1, 0, "通过地质研究优化地面，主据点上限+80，分据点上限+20"},
                 {3, 1, 0, ""},
                 {15, 2, 0, ""}}) {
    FreshState fresh;
    SkillData::GetInstance().SetSkillLevel(c.subject, c.level);
    EXPECT_EQ(SkillData::GetInstance().GetSkillMessage(c.subject, c.showtype), c.expected) << c.subject;
  }
}

TEST_F(SkillDataTest, TrialCounterAndRetrySubject) {
  EXPECT_EQ(skills.GetSkillTrialNum(), 0);
  skills.SetSkillTrialNum(2);
  EXPECT_EQ(store.Find("SkillTrialNum"), 2);
  EXPECT_EQ(skills.GetSkillTrialNum(), 2);
  EXPECT_EQ(skills.GetSubRetry(), 0);
  skills.SetSubRetry(5);
  // Read from the public field to show that setter, getter and field share one value.
  EXPECT_EQ(skills.subretry, 5);
}

TEST_F(SkillDataTest, NameListsAreHandedOutAsCopies) {
  KnowledgeLists lists;
  lists[2] = KnowledgeList{"函数", "概率"};
  skills.SetSubMessage({{"1", "语文"}, {"2", "数学"}}, lists);
  NameList subjects = skills.GetSubNameList();
  KnowledgeLists knowledge = skills.GetKnowledgeNameList();
  subjects.clear();
  // Clears a list inside the copy, so the copy must be deep: sharing the inner lists would empty
  // the stored one too.
  knowledge[2]->clear();
  EXPECT_EQ(skills.GetSubNameList(), (NameList{{"1", "语文"}, {"2", "数学"}}));
  EXPECT_EQ(skills.GetOneKnowledgeList(2), (KnowledgeList{"函数", "概率"}));
  EXPECT_FALSE(skills.GetKnowledgeNameList()[1].has_value());
  // A subject without a list and an id off the table both give an empty list, so callers need not
  // tell them apart.
  for (int id : {1, 0, 19, 20, -1, INT_MAX}) EXPECT_TRUE(skills.GetOneKnowledgeList(id).empty()) << id;
}

TEST_F(SkillDataTest, CampAttributesStartAndResetAtTheirInitialValues) {
  const int initial[8] = {0, 10, 30, 0, 10, 10, 0, 0};
  // Added on top of the starting value: attribute 2 begins at 30, so 45 below also proves the
  // start.
  for (int camp = 0; camp < 4; ++camp) skills.AddCampAttribute(2, camp, 15);
  skills.SetCampAttribute(7, 3, 40);
  EXPECT_EQ(skills.GetCampAttribute(2, 1), 45);
  EXPECT_EQ(skills.GetCampAttribute(7, 3), 40);
  // The write to camp 3 must not show up in its neighbour.
  EXPECT_EQ(skills.GetCampAttribute(7, 2), 0);
  skills.RetCampAttribute();
  for (int attribute = 0; attribute < 8; ++attribute)
    for (int camp = 0; camp < 4; ++camp) EXPECT_EQ(skills.GetCampAttribute(attribute, camp), initial[attribute]);
}

TEST_F(SkillDataTest, CampAttributesOffTheTableReadZeroAndChangeNothing) {
  const auto before = skills.campattribute;
  struct Case {
    int attribute, camp;
  };
  // The first four pairs each miss one bound by a single step, the last misses both by far.
  for (auto c : {Case{1, -1}, {1, 4}, {-1, 0}, {8, 0}, {INT_MIN, INT_MAX}}) {
    EXPECT_EQ(skills.GetCampAttribute(c.attribute, c.camp), 0) << c.attribute << "," << c.camp;
    skills.SetCampAttribute(c.attribute, c.camp, 99);
    skills.AddCampAttribute(c.attribute, c.camp, 99);
  }
  // The whole table is compared, so a stray write that landed in another cell would show as well.
  EXPECT_EQ(skills.campattribute, before);
}

}  // namespace
