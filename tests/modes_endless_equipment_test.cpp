// Worn equipment in an endless run, and the pieces a settlement pays, with the shipped
// level table (level r: threshold 10 + 5r; kind 5's value 100 * ((r + 4) / 5), kinds 6
// and 7 2r, kind 2 r).
#include <gtest/gtest.h>

#include <string>

#include "data/endless_data.h"
#include "data/equip_data.h"
#include "data/skill_data.h"
#include "endless_fixture.h"
#include "modes/endless_mode.h"

namespace {

int Value(int type) { return EndlessData::GetInstance().GetEndlessmessage(type); }

// Opens the confirmation and accepts it. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void Settle(FlowGame& g) {
  ASSERT_TRUE(g.Press("settlebtn"));
  ASSERT_TRUE(g.Press("surebtn"));
}

}  // namespace

TEST(EndlessEquipment, ASettlementPastTheStartPlusNinePaysAPieceIntoTheBag) {
  FlowGame g;
  // Layer 12 is past 1 + 9 = 10 and still below level 1's threshold of 15, so the piece is of
  // level 1.
  OpenEndless(g, {{"endlesslevel", 12}, {"StartLayer", 1}, {"nowendlessmapnum", 12}});
  ASSERT_TRUE(g.Press("settlebtn"));
  EXPECT_EQ(TextOf(g, "EquipLevelText"), "获得1级神器。");
  ASSERT_TRUE(g.Press("surebtn"));
  const int code = g.store().Get("BagEquip0");
  // A piece is stored as kind * 1000 + level: the remainder is the level, the quotient the kind.
  EXPECT_EQ(code % 1000, 1);
  EXPECT_TRUE(g.Shown("equipinter0"));
  EXPECT_FALSE(g.Shown("equipinter1"));
  EXPECT_EQ(TextOf(g, "addequipnname"), EquipData::GetEquipName(code / 1000) + "LV.1");
  EXPECT_EQ(g.Find("addequipicon")->GetComponent<engine::Image>()->picture, "Texture/UI/endless/" + std::to_string(code / 1000));
}

TEST(EndlessEquipment, AFullBagBreaksTheSettlementsPieceDownAtOnce) {
  FlowGame g;
  StoredValues stored = {{"endlesslevel", 20}, {"StartLayer", 1}, {"nowendlessmapnum", 12}, {"StudyPoint", 0}};
  // Fills all 50 places, 0 to 49, with kind 10 at level 40, so a new piece finds no room.
  for (int place = 0; place < 50; ++place) stored.emplace_back("BagEquip" + std::to_string(place), 10040);
  OpenEndless(g, stored);
  Settle(g);
  // Layer 20 pays level 3 (threshold 25) and 27 study points; the piece adds 3 * 10.
  EXPECT_EQ(EndlessData::GetInstance().GetStudyPoint(), 27 + 30);
  EXPECT_NE(TextOf(g, "addequipnname").find("LV.3（背包已满，分解为30学分）"), std::string::npos) << TextOf(g, "addequipnname");
  // The piece must neither open a 51st place nor replace one of the stored ones.
  EXPECT_FALSE(g.store().Find("BagEquip50").has_value());
  for (int place = 0; place < 50; ++place) EXPECT_EQ(g.store().Get("BagEquip" + std::to_string(place)), 10040);
}

TEST(EndlessEquipment, ErasersSkipLayersOfANewRunAndPayForThem) {
  FlowGame g;
  // Two erasers of level 6 (200 each): 400 / 100 = 4 layers skipped.
  OpenEndless(g, {{"endlesslevel", 8}, {"NowEquip1", 5006}, {"NowEquip2", 5006}, {"nowendlessmapnum", 12}});
  // The skip is worked out when the new run begins, so the old run at layer 8 has to be settled
  // first.
  Settle(g);
  EXPECT_EQ(EndlessData::GetInstance().GetStartLayer(), 5);
  EXPECT_EQ(Value(1), 5);
  // Each skipped layer pays 100 energy on top of the 230 a new run starts with: 630.
  EXPECT_EQ(Value(2), 4 * 100 + 230);
}

TEST(EndlessEquipment, RulersRaiseTheStudyPointsAndGlueTheGrant) {
  FlowGame g;
  // Ruler level 10: 20 %; glue level 25: 50 %.
  OpenEndless(g, {{"endlesslevel", 20}, {"StartLayer", 1}, {"NowEquip1", 6010}, {"NowEquip2", 7025},
                  {"nowendlessmapnum", 12}});
  // The usual grant of 100 raised by half.
  EXPECT_EQ(g.Find("adbtn")->Find("Text")->GetComponent<engine::Text>()->text, "获取150兵力");
  ASSERT_TRUE(g.Press("settlebtn"));
  // 27 points plus 20 % are 32.4, cut down to 32. The expected value uses the same float product
  // so that both sides round alike.
  EXPECT_EQ(TextOf(g, "getpointnum"), std::to_string(static_cast<int>(1.2f * 27.0f)));
}

TEST(EndlessEquipment, WornTapeAndStaplerActOnThePlayersCampWhenTheLayerStarts) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 3}, {"NowEquip1", 2007}, {"NowEquip3", 8010}, {"nowendlessmapnum", 12}});
  // Read before the start, because the equipment acts only once the layer starts; the checks then
  // compare differences and do not depend on the base values.
  const int limit = SkillData::GetInstance().GetCampAttribute(4, 0);
  const int extra = SkillData::GetInstance().GetCampAttribute(7, 0);
  ASSERT_TRUE(g.Press("playbtn"));
  EXPECT_EQ(SkillData::GetInstance().GetCampAttribute(4, 0), limit + 7);
  EXPECT_EQ(SkillData::GetInstance().GetCampAttribute(7, 0), extra + 7);  // min(25, 2 + 10 / 2)
}
