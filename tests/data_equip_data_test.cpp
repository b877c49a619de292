/*
 * Checks the pieces a player wears and carries. A piece is a kind and a level, stored as one
 * number, kind * 1000 + level, in a worn slot or in one of fifty bag places. Attributes are
 * derived: ReadEquipLines loads the table, SetNowEquip fills a slot, and GetEquipAttr gives the
 * combined value of what is worn. The bag tests need no table; they compare the list that Bag()
 * reads with the raw keys of the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/endless_data.h"
#include "data/equip_data.h"
#include "engine/log.h"
#include "fresh_state.h"

namespace {

EquipData& Equip() { return EquipData::GetInstance(); }

// A header and `levels` lines: threshold 20 * r, kind k's value r * 100 + k.
std::vector<std::string> Table(int levels) {
  std::vector<std::string> lines = {"level,threshold,k1,k2,k3,k4,k5,k6,k7,k8,k9,k10"};
  for (int r = 1; r <= levels; ++r) {
    std::string line = std::to_string(r) + "," + std::to_string(20 * r);
    for (int k = 1; k <= 10; ++k) line += "," + std::to_string(r * 100 + k);
    lines.push_back(line);
  }
  return lines;
}

std::vector<EquipData::Piece> Bag() { return Equip().GetBagList(); }

}  // namespace

TEST(EquipData, TwoPencilsAddTheirLevelsAndGiveTheInterval) {
  FreshState s;
  Equip().ReadEquipLines(Table(3));
  EXPECT_EQ(Equip().GetEquipAttr(1), 0);
  Equip().SetNowEquip(1, 1, 1);
  EXPECT_EQ(Equip().GetEquipAttr(1), 1000);
  Equip().SetNowEquip(3, 1, 2);
  EXPECT_EQ(Equip().equipgrowupattr[1], 3);
  // Kind 1 adds up levels, not the table's values 101 and 102: 1 + 2 = 3, and level 3 gives 1000 /
  // 1.4, cut to 714.
  EXPECT_EQ(Equip().GetEquipAttr(1), 714);
  EXPECT_EQ(s.services.store.Get("NowEquip3"), 1002);
}

TEST(EquipData, SumsOfValuesAndEmptyingASlotRemovesItsShare) {
  FreshState s;
  Equip().ReadEquipLines(Table(3));
  Equip().SetNowEquip(1, 6, 2);  // 206
  Equip().SetNowEquip(2, 6, 3);  // 306
  Equip().SetNowEquip(4, 2, 1);  // 102
  EXPECT_EQ(Equip().GetEquipAttr(6), 512);
  EXPECT_EQ(Equip().GetEquipAttr(2), 102);
  // Kind 0 with level 0 empties the slot. Its key stays in the store with the value 0, and the sum
  // falls from 512 to 206.
  Equip().SetNowEquip(2, 0, 0);
  EXPECT_EQ(Equip().GetEquipAttr(6), 206);
  EXPECT_EQ(s.services.store.Get("NowEquip2"), 0);
  EXPECT_EQ(Equip().GetEquipAttr(0), 0);
  EXPECT_EQ(Equip().GetEquipAttr(11), 0);
}

TEST(EquipData, SettlementLevelFollowsTheThresholdsFromTheRunsStart) {
  FreshState s;
  Equip().ReadEquipLines(Table(3));  // thresholds 20, 40, 60
  EndlessData::GetInstance().SetStartLayer(1);
  // The level is one more than the number of thresholds reached, capped at the table's last level.
  // Layer 59 has passed 20 and 40, which gives 3; layer 80 has passed all three and still gives 3.
  for (auto [layer, level] : std::vector<std::pair<int, int>>{{9, 0}, {10, 1}, {20, 2}, {59, 3}, {80, 3}})
    EXPECT_EQ(Equip().JudgeEquipLevel(layer), level) << layer;
  // A run must span ten layers, counting both ends, before it gives anything. From 11, layer 19 is
  // the ninth and gives 0. Layer 20 is the tenth and gives 2, because thresholds are compared with
  // the layer itself, not with the distance covered.
  EndlessData::GetInstance().SetStartLayer(11);
  EXPECT_EQ(Equip().JudgeEquipLevel(19), 0);
  EXPECT_EQ(Equip().JudgeEquipLevel(20), 2);
}

TEST(EquipData, NamesAndDescriptions) {
  FreshState s;
  // After level and threshold come kinds 1 to 10, so kind 5 is the seventh field: 300 on level 1
  // and 250 on level 2.
  std::vector<std::string> lines = {"h", "1,15,1000,3,4,5,300,6,7,8,9,10", "2,20,714,3,4,5,250,6,7,8,9,10"};
  Equip().ReadEquipLines(lines);
  EXPECT_EQ(EquipData::GetEquipName(1), "铅笔");
  EXPECT_EQ(EquipData::GetEquipName(10), "笔芯");
  EXPECT_EQ(EquipData::GetEquipName(0), "");
  EXPECT_EQ(EquipData::GetEquipName(11), "");
  EXPECT_EQ(Equip().GetEquipMes(1, 1), "每过10秒,对随机据点造成10%伤害。");
  // Kinds 1 and 5 are held in hundredths and printed without trailing zeros: 714 becomes 7.14, 250
  // becomes 2.5 and 300 becomes 3. Kinds 2, 8 and 10 print the table's number as it stands.
  EXPECT_EQ(Equip().GetEquipMes(1, 2), "每过7.14秒,对随机据点造成10%伤害。");
  EXPECT_EQ(Equip().GetEquipMes(5, 1), "复读后跳过前3个关卡，获得相应资源。");
  EXPECT_EQ(Equip().GetEquipMes(5, 2), "复读后跳过前2.5个关卡，获得相应资源。");
  EXPECT_EQ(Equip().GetEquipMes(2, 1), "每个小据点额外增加3点成长上限。");
  EXPECT_EQ(Equip().GetEquipMes(8, 1), "占领小据点后8%概率额外占领一个同属小据点");
  EXPECT_EQ(Equip().GetEquipMes(10, 2), "游戏作者好感度增加10。");
  EXPECT_EQ(EquipData::GetEquipParameter(1, 0)[1], 10);
  EXPECT_EQ(EquipData::GetEquipParameter(2, 0)[1], 0);
}

TEST(EquipData, LookupsOutsideTheTableGiveNothing) {
  FreshState s;
  Equip().ReadEquipLines(Table(30));
  Equip().SetNowEquip(1, 3, 30);
  EXPECT_EQ(Equip().GetEquipAttr(3), 3003);
  Equip().ReadEquipLines(Table(10));  // a shorter table after an update
  // The slot still holds level 30, which the new table lacks. The old 3003 must be gone right
  // after the read, with no call to Addattr in between.
  EXPECT_EQ(Equip().GetEquipAttr(3), 0);
  EXPECT_EQ(Equip().GetEquipMes(3, 30), "");
  EXPECT_EQ(Equip().GetEquipMes(11, 1), "");
  EXPECT_EQ(Equip().GetEquipMes(0, 1), "");
  EXPECT_EQ(Equip().GetEquipMes(3, 0), "");
  // This line has values for kinds 1 and 2 only, so kind 9 yields nothing while kind 2 still reads
  // 6.
  Equip().ReadEquipLines({"h", "1,20,5,6"});  // a short line
  Equip().SetNowEquip(2, 9, 1);
  EXPECT_EQ(Equip().GetEquipAttr(9), 0);
  EXPECT_EQ(Equip().GetEquipMes(9, 1), "");
  EXPECT_EQ(Equip().GetEquipMes(2, 1), "每个小据点额外增加6点成长上限。");
  // Written past SetNowEquip, as a damaged save might hold it; Addattr then has to cope with a
  // kind beyond the ten of the table.
  s.services.store.Set("NowEquip3", 12001);  // kind 12
  Equip().Addattr();
  for (int buff = -1; buff <= 12; ++buff) EXPECT_GE(Equip().GetEquipAttr(buff), 0) << buff;
}

TEST(EquipData, TableLinesTooShortAreSkippedAndUnreadableFieldsReadZero) {
  FreshState s;
  engine::RecordingLog log;
  engine::Services services = engine::Services::Get();
  services.log = &log;
  const engine::Services before = engine::Services::Install(services);
  Equip().ReadEquipLines({"h", "1,20,7,x", "", "3", "3,60,9,9"});
  // Install returned the services in use before. They go back in before the local `log` is
  // destroyed, so nothing is left pointing at it.
  engine::Services::Install(before);
  // The empty line and the lone "3" add no row, so the line that calls itself level 3 becomes the
  // second row.
  EXPECT_EQ(Equip().layerquiplist, (std::vector<int>{20, 60}));
  EXPECT_EQ(Equip().TableValue(1, 2), 0);
  EXPECT_EQ(Equip().TableValue(1, 1), 7);
  EXPECT_TRUE(log.Contains("equipattr.csv:2: field 4 'x'")) << (log.lines.empty() ? "" : log.lines[0]);
}

TEST(EquipData, AddingKeepsTheBagSorted) {
  FreshState s;
  for (int code : {5002, 1002, 9001}) Equip().AddBagList(code);
  // Higher levels come first, and within a level the higher kind: (5, 2), (1, 2), then (9, 1).
  EXPECT_EQ(Bag(), (std::vector<EquipData::Piece>{{5, 2}, {1, 2}, {9, 1}}));
  EXPECT_TRUE(Equip().AddBagList(3002));
  EXPECT_EQ(Bag(), (std::vector<EquipData::Piece>{{5, 2}, {3, 2}, {1, 2}, {9, 1}}));
  s.services.store.Set("BagEquip1", 7002);  // mark the first (5, 2)'s neighbour: a new (5, 2) goes before it
  s.services.store.Set("BagEquip0", 5002);
  Equip().AddBagList(5002);
  // A full sort would carry (7, 2) to the front. It stays behind the two (5, 2), so adding inserts
  // one piece and shifts the rest without reordering them.
  EXPECT_EQ(Bag(), (std::vector<EquipData::Piece>{{5, 2}, {5, 2}, {7, 2}, {1, 2}, {9, 1}}));
  EXPECT_EQ(s.services.store.Get("BagEquip4"), 9001);
}

TEST(EquipData, RemovingStoresTheRestAndClearsThePlaceAfter) {
  FreshState s;
  for (int code : {5002, 1002, 9001}) Equip().AddBagList(code);
  Equip().DelBagList(0);
  EXPECT_EQ(s.services.store.Get("BagEquip0"), 1002);
  EXPECT_EQ(s.services.store.Get("BagEquip1"), 9001);
  // After the shift the last place must be cleared, or (9, 1) would be in the bag twice.
  EXPECT_EQ(s.services.store.Get("BagEquip2"), 0);
  EXPECT_EQ(Bag(), (std::vector<EquipData::Piece>{{1, 2}, {9, 1}}));
  Equip().DelBagList(5);  // no such place
  Equip().DelBagList(-1);
  EXPECT_EQ(Bag().size(), 2u);
}

TEST(EquipData, AFullBagRefusesAndKeepsAllFifty) {
  FreshState s;
  // Gives fifty different pieces, kinds 1 to 10 at levels 1 to 5, from 1001 for i = 0 to 10005 for
  // i = 49.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(Equip().AddBagList((i % 10 + 1) * 1000 + 1 + i / 10));
  EXPECT_TRUE(Equip().BagFull());
  // This piece would sort first and the next one last; neither may push another piece out.
  EXPECT_FALSE(Equip().AddBagList(10009));
  EXPECT_FALSE(Equip().AddBagList(1001));
  EXPECT_FALSE(s.services.store.Find("BagEquip50").has_value());
  Equip().SetBagEquip(50, 3, 3);
  Equip().SetBagEquip(-1, 3, 3);
  EXPECT_FALSE(s.services.store.Find("BagEquip50").has_value());
  EXPECT_FALSE(s.services.store.Find("BagEquip-1").has_value());
  const std::vector<EquipData::Piece> bag = Bag();
  ASSERT_EQ(bag.size(), 50u);
  EXPECT_EQ(bag.front(), (EquipData::Piece{10, 5}));
  EXPECT_EQ(bag.back(), (EquipData::Piece{1, 1}));
}

TEST(EquipData, SlotsLocksAndGiftsOnlyTheirNumbers) {
  FreshState s;
  Equip().SetNowEquipLock(2, 1);
  Equip().SetNowEquipLock(5, 1);
  Equip().SetNowEquip(0, 1, 1);
  Equip().SetGetGiftOver(6, 1);
  Equip().SetGetGiftOver(7, 1);
  EXPECT_EQ(s.services.store.Get("NowEquipLock2"), 1);
  EXPECT_EQ(Equip().GetNowEquipLock(2), 1);
  EXPECT_EQ(Equip().GetGetGiftOver(6), 1);
  EXPECT_EQ(s.services.store.Get("GetGiftOver6"), 1);
  // Walks the whole store, so a key written by one of the refused calls, for lock 5, slot 0 or
  // gift 7, fails here.
  for (const auto& [key, value] : s.services.store.All())
    EXPECT_TRUE(key == "NowEquipLock2" || key == "GetGiftOver6") << key;
}
