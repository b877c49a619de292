/*
 * Pins down which values EndlessData keeps in the key-value store and the figures it derives for
 * points, prices and sciences. Tests of stored values begin with a FreshState, call the singleton
 * through Endless(), and often look at the raw keys too, so that a renamed key is noticed. Prices,
 * science values and names come from static functions and need no stored state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/endless_data.h"
#include "fresh_state.h"

namespace {

EndlessData& Endless() { return EndlessData::GetInstance(); }

}  // namespace

TEST(EndlessData, RunValuesByTypeWithTheirKeysAndReadDefaults) {
  struct Case { int type; const char* key; int absentReads; };
  for (auto c : {Case{1, "endlesslevel", 0}, {2, "endlessenergy", 0}, {3, "endlessmaxlevel", 1},
                 {4, "nowendlessmapnum", 1}, {5, "basetroops", 0}, {6, "baserisespeed", 250}}) {
    FreshState s;
    EXPECT_EQ(Endless().GetEndlessmessage(c.type), c.absentReads) << c.key;
    // A stored 0 reads like an absent key: type 6 still gives 250 and type 3 still gives 1.
    s.services.store.Set(c.key, 0);
    EXPECT_EQ(Endless().GetEndlessmessage(c.type), c.absentReads) << c.key << " stored as 0";
    // 37 is deeper than the 1 that type 3 reads so far, so its rule against decreasing lets the
    // write through.
    Endless().SetEndlessmessage(c.type, 37);
    EXPECT_EQ(s.services.store.Get(c.key), 37) << c.key;
    EXPECT_EQ(Endless().GetEndlessmessage(c.type), 37) << c.key;
  }
}

TEST(EndlessData, MirrorsFollowTheLastReadOrWrite) {
  FreshState s;
  EXPECT_EQ(Endless().baserisespeed, 250);
  s.services.store.Set("basetroops", 65);
  // The store was written directly, so this read is what brings the public member up to 65.
  Endless().GetEndlessmessage(5);
  EXPECT_EQ(Endless().basetroops, 65);
  Endless().SetEndlessmessage(2, 430);
  EXPECT_EQ(Endless().endlessenergy, 430);
}

TEST(EndlessData, TheDeepestLayerNeverDecreases) {
  FreshState s;
  Endless().SetEndlessmessage(3, 1);  // not deeper than the absent record, which reads 1
  EXPECT_FALSE(s.services.store.Find("endlessmaxlevel").has_value());
  Endless().SetEndlessmessage(3, 12);
  // Neither a lower nor an equal layer changes the record of 12; 13 does.
  Endless().SetEndlessmessage(3, 7);
  Endless().SetEndlessmessage(3, 12);
  EXPECT_EQ(Endless().GetEndlessmessage(3), 12);
  Endless().SetEndlessmessage(3, 13);
  EXPECT_EQ(Endless().GetEndlessmessage(3), 13);
}

TEST(EndlessData, TypesOutsideOneToSixAreIgnored) {
  FreshState s;
  for (int type : {0, 7, -1}) {
    Endless().SetEndlessmessage(type, 99);
    EXPECT_EQ(Endless().GetEndlessmessage(type), 0) << type;
  }
  // An ignored write must leave no key behind, which a read of 0 alone would not show.
  EXPECT_EQ(s.services.store.All().size(), 0u);
}

TEST(EndlessData, StudyPointsAddSignedAmountsAndSaturate) {
  FreshState s;
  EXPECT_EQ(Endless().GetStudyPoint(), 0);
  Endless().AddStudyPoint(15);
  Endless().AddStudyPoint(-5);
  EXPECT_EQ(s.services.store.Get("StudyPoint"), 10);
  Endless().SetStudyPoint(INT_MAX - 1);
  // The plain int sum, INT_MAX + 4, would overflow, which is undefined behaviour in C++.
  Endless().AddStudyPoint(5);
  EXPECT_EQ(Endless().GetStudyPoint(), INT_MAX);
  EXPECT_EQ(Endless().GetStartLayer(), 0);
  Endless().SetStartLayer(3);
  EXPECT_EQ(s.services.store.Get("StartLayer"), 3);
}

TEST(EndlessData, ScienceLevelsAreCappedAtTheLimit) {
  FreshState s;
  EXPECT_EQ(Endless().GetLimit(), 50);
  Endless().SetNowScienceLevel(2, 7);
  EXPECT_EQ(s.services.store.Get("ScienceLevel2"), 7);
  Endless().SetNowScienceLevel(4, 80);
  EXPECT_EQ(Endless().GetNowScienceLevel(4), 50);
  // 5 and 0 lie just outside the accepted science numbers: nothing is stored, and 5 reads 0.
  Endless().SetNowScienceLevel(5, 3);
  Endless().SetNowScienceLevel(0, 3);
  EXPECT_EQ(Endless().GetNowScienceLevel(5), 0);
  EXPECT_FALSE(s.services.store.Find("ScienceLevel5").has_value());
  EXPECT_FALSE(s.services.store.Find("ScienceLevel0").has_value());
}

TEST(EndlessData, StudyPointsOfASettlement) {
  struct Case { int startLayer, layer, points; };
  // Four layers past the start pay nothing (1 to 5, 3 to 7), five do. The amount also depends on
  // the layer reached: five layers pay 5, 6 or 9 when they end at 5, 6 or 8.
  for (auto c : {Case{1, 10, 12}, {1, 20, 27}, {3, 7, 0}, {1, 5, 0}, {1, 6, 6}, {0, 5, 5}, {3, 8, 9}}) {
    FreshState s;
    Endless().SetStartLayer(c.startLayer);
    EXPECT_EQ(Endless().GetLevelStudyPoint(c.layer), c.points) << c.startLayer << " " << c.layer;
  }
}

TEST(EndlessData, SciencePricesOfTheNextLevel) {
  struct Case { int from, price; };
  // For level n the prices fit 5 * n(n+1)/2 up to 29, where 5 * 435 = 2175. Levels 30 and 50 cost
  // 1.6 times that: 2325 becomes 3720 and 6375 becomes 10200.
  for (auto c : {Case{0, 5}, {1, 15}, {28, 2175}, {29, 3720}, {49, 10200}})
    EXPECT_EQ(EndlessData::GetNowScienceMessage(1, c.from + 1), c.price) << c.from;
}

TEST(EndlessData, ScienceValuesInHundredthsOfAPerCent) {
  struct Case { int outtype, level, value; };
  // Type 5 shrinks as 10000 / (1 + level / 10), cut to a whole number: level 1 gives 9090 and
  // level 50 gives 10000 / 6 = 1666. Types 0 and 6 give 0.
  for (auto c : {Case{2, 3, 3000}, {3, 50, 100000}, {4, 1, 2000}, {5, 0, 10000}, {5, 1, 9090}, {5, 50, 1666},
                 {0, 5, 0}, {6, 5, 0}})
    EXPECT_EQ(EndlessData::GetNowScienceMessage(c.outtype, c.level), c.value) << c.outtype << " " << c.level;
}

TEST(EndlessData, ScienceNames) {
  EXPECT_EQ(EndlessData::GetScienceName(1), "科技1-过关资源奖励增加：");
  EXPECT_EQ(EndlessData::GetScienceName(4), "科技4-进行升级时，消耗兵力为原来的：");
  EXPECT_EQ(EndlessData::GetScienceName(5), "");
  EXPECT_EQ(EndlessData::GetScienceName(0), "");
}
