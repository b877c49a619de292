/*
 * Checks the chosen skin and the unlock flags that SkinData keeps in the store, and the fixed list
 * of skin names. Skin 0 is the default and counts as unlocked with nothing stored; skins 1-6 each
 * need a flag.
 */
#include <gtest/gtest.h>

#include "data/skin_data.h"
#include "fresh_state.h"

namespace {

class SkinDataTest : public ::testing::Test {
 protected:
  FreshState fresh;
  engine::MemoryKvStore& store = fresh.services.store;
  SkinData& skins = SkinData::GetInstance();
};

TEST_F(SkinDataTest, NothingStoredWearsTheBallWithOnlyItUnlocked) {
  EXPECT_EQ(skins.GetSkinNum(), 0);
  EXPECT_EQ(skins.GetSkinUnlock(0), 1);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(skins.GetSkinUnlock(n), 0) << n;
}

TEST_F(SkinDataTest, SkinNIsKeptUnderItsNumberLessOne) {
  // The lowest and highest skins with a flag map to keys 0 and 5.
  skins.SetSkinUnlock(1, 1);
  skins.SetSkinUnlock(6, 1);
  EXPECT_EQ(store.Find("skinunlock0"), 1);
  EXPECT_EQ(store.Find("skinunlock5"), 1);
  EXPECT_EQ(skins.GetSkinUnlock(6), 1);
  skins.SetSkinNum(4);
  EXPECT_EQ(store.Find("skinnum"), 4);
  EXPECT_EQ(skins.GetSkinNum(), 4);
  EXPECT_EQ(skins.skinnum, 4);
}

TEST_F(SkinDataTest, NumbersOutsideTheSkinsAreNeitherReadNorWritten) {
  // The numbers just outside 0-6. Without the range check they would write the two keys looked up
  // below, -1 less one and 7 less one.
  for (int n : {-1, 7}) {
    skins.SetSkinUnlock(n, 1);
    EXPECT_EQ(skins.GetSkinUnlock(n), 0) << n;
  }
  EXPECT_EQ(store.Find("skinunlock-2"), std::nullopt);
  EXPECT_EQ(store.Find("skinunlock6"), std::nullopt);
}

TEST(SkinNames, EverySkinHasItsNameAndOthersNone) {
  const char* names[] = {"圆球", "体育足球", "化学烧杯", "音乐音符", "数学PI", "生物DNA", "医学针管"};
  for (int n = 0; n < 7; ++n) EXPECT_EQ(SkinData::GetSkinName(n), names[n]) << n;
  EXPECT_EQ(SkinData::GetSkinName(7), "");
  EXPECT_EQ(SkinData::GetSkinName(-1), "");
}

}  // namespace
