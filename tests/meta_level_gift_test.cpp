// Level gifts: which gift is due, the panel that opens by itself once, taking a gift.
#include <gtest/gtest.h>

#include "data/skill_data.h"
#include "engine/ui.h"
#include "flow/ui_helpers.h"
#include "flow_fixture.h"
#include "meta/gift_data.h"
#include "meta/level_gift.h"

namespace {

// Checks the level gifts in two layers: GiftData on its own, through plain calls, and LevelGift
// through a whole game. GiftGame stores the campaign progress and the number of gifts taken before
// StartUp, then finishes the first board. A test then calls ComeLevelGift, which returns 1 when it
// opens the panel by itself and 0 otherwise, and goes on by pressing the panel's buttons. The
// results are read from the store, the screens shown and the map's startup flag.
struct GiftGame {
  explicit GiftGame(int progress, int taken) {
    g.store().Set("levelInfo", progress);
    g.store().Set("LevleGiftNum", taken);
    g.StartUp();
    g.FinishBuild();
  }
  LevelGift& gift() { return *SpData::GetInstance().giftsp; }
  FlowGame g;
};

}  // namespace

TEST(GiftData, AGiftIsDueOnceItsThresholdIsPassedAndGiftsAreNeverSkipped) {
  struct Case { int progress, taken, due; };
  // The pairs sit on both sides of the thresholds: with one gift taken, progress 7 gives nothing
  // and 8 gives gift 2. Progress 12 with none taken still gives gift 1, so the count taken picks
  // the gift. At 61 nothing is due, even with none taken.
  for (const Case& c : {Case{3, 0, 0}, Case{4, 0, 1}, Case{12, 1, 2}, Case{12, 0, 1}, Case{7, 1, 0}, Case{8, 1, 2},
                        Case{16, 3, 4}, Case{20, 4, 5}, Case{29, 5, 0}, Case{30, 5, 6}, Case{60, 5, 6}, Case{61, 5, 0},
                        Case{61, 0, 0}, Case{100, 6, 0}}) {
    EXPECT_EQ(GiftData::DueGift(c.progress, c.taken), c.due) << c.progress << " " << c.taken;
  }
}

TEST(GiftData, EachGiftHoldsFiveHundredCoinsASubjectAndItsSkin) {
  struct Case { int gift, subject, skin; };
  for (const Case& c : {Case{1, 8, 3}, Case{2, 10, 1}, Case{3, 4, 2}, Case{4, 2, 4}, Case{5, 5, 5}, Case{6, 13, 6}})
    EXPECT_EQ(GiftData::GetGiftMessage(c.gift), (std::array<int, 3>{500, c.subject, c.skin})) << c.gift;
  // Numbers outside 1 to 6 give zeros throughout instead of reading past the gifts.
  for (int other : {0, 7, -1}) EXPECT_EQ(GiftData::GetGiftMessage(other), (std::array<int, 3>{0, 0, 0})) << other;
}

TEST(LevelGift, TheFirstCheckOpensThePanelAndLaterOnesOnlyShowTheIcon) {
  GiftGame game(4, 0);
  EXPECT_EQ(game.gift().ComeLevelGift(1), 1);
  EXPECT_EQ(game.gift().giftnum, 1);
  EXPECT_TRUE(game.g.Shown("giftmeassge"));
  EXPECT_TRUE(game.g.Shown("gifticon"));
  EXPECT_EQ(game.g.store().Get("FirstGiftOut1"), 1);
  EXPECT_EQ(game.g.Find("giftbg")->GetComponent<engine::Image>()->picture, "Texture/UI/gift/gift1");
  EXPECT_EQ(game.g.Find("giftmeassge")->Find("Text")->GetComponent<engine::Text>()->text,
            "金币×500\n解锁学科：音乐\n解锁皮肤：音乐音符");
  // Gift 1 is still due, but it has opened by itself once already. The call therefore returns 0,
  // closes the panel and leaves the icon as the way in.
  EXPECT_EQ(game.gift().ComeLevelGift(1), 0);
  EXPECT_FALSE(game.g.Shown("giftmeassge"));
  EXPECT_TRUE(game.g.Shown("gifticon"));
}

TEST(LevelGift, WithNoGiftDueTheIconHides) {
  for (auto [progress, taken] : {std::pair{61, 5}, std::pair{2, 0}, std::pair{80, 6}}) {
    GiftGame game(progress, taken);
    // Shown by hand first, so that its hiding must come from ComeLevelGift and not from the
    // scene's start state.
    SetShown(game.g.Find("gifticon"), true);
    EXPECT_EQ(game.gift().ComeLevelGift(1), 0) << progress;
    EXPECT_EQ(game.gift().giftnum, 0);
    EXPECT_FALSE(game.g.Shown("gifticon")) << progress;
    EXPECT_FALSE(game.g.Shown("giftmeassge")) << progress;
  }
}

TEST(LevelGift, TakingAGiftPaysItOnceAndRaisesTheGiftsTaken) {
  GiftGame game(16, 3);
  game.g.store().Set("CoinGold", 20);
  ASSERT_EQ(game.gift().ComeLevelGift(1), 1);
  ASSERT_EQ(game.gift().giftnum, 4);
  EXPECT_TRUE(game.g.Press("takegift"));
  // A second claim straight after the button's must change nothing: 20 + 500 stays 520, and the
  // gifts taken stay at 4.
  game.gift().ADGetGift();
  EXPECT_EQ(game.g.store().Get("CoinGold"), 520);
  EXPECT_EQ(PlayerData::GetInstance().GetSubjectUnlock(2), 1);
  EXPECT_EQ(game.g.store().Get("skinunlock3"), 1);  // skin 4
  EXPECT_EQ(game.g.store().Get("LevleGiftNum"), 4);
  EXPECT_FALSE(game.g.Shown("giftmeassge"));
  EXPECT_FALSE(game.g.Shown("gifticon"));
}

TEST(LevelGift, TakingAGiftRefreshesTheCoinsAndPreparesTheClearedBoard) {
  GiftGame game(4, 0);
  game.g.game().cleanMap();
  ASSERT_EQ(game.gift().ComeLevelGift(1), 1);
  EXPECT_TRUE(game.g.Press("takegift"));
  EXPECT_NE(game.g.Find("effect(Clone)"), nullptr) << "the reward flies";
  // The two waits bracket the flight: at 0.9 s the board still waits, at 1.05 s the reward has
  // gone and the build has begun.
  game.g.loop().RunSeconds(0.9);
  EXPECT_FALSE(game.g.map().startup) << "the board waits for the reward";
  game.g.loop().RunSeconds(0.15);
  auto* counter = game.g.Find("coinnum")->GetComponent<engine::Text>();
  EXPECT_EQ(counter->text, "500");
  EXPECT_TRUE(game.g.map().startup) << "the board is being prepared";
  EXPECT_EQ(game.g.Find("effect(Clone)"), nullptr);
}

TEST(LevelGift, ClosingThePanelThatOpenedByItselfPreparesTheBoardOnce) {
  GiftGame game(4, 0);
  ASSERT_EQ(game.gift().ComeLevelGift(1), 1);
  EXPECT_TRUE(game.g.Press("closegift"));
  EXPECT_TRUE(game.g.map().startup);
  // Finishing this build clears startup, so the last check would notice a second one.
  game.g.FinishBuild();
  // From the icon later on: nothing to prepare when it closes.
  EXPECT_TRUE(game.g.Press("gifticon"));
  EXPECT_TRUE(game.g.Shown("giftmeassge"));
  EXPECT_TRUE(game.g.Press("closegift"));
  EXPECT_FALSE(game.g.map().startup);
}

TEST(LevelGift, TheIconIsIgnoredWhileThePanelThatOpenedByItselfIsUp) {
  GiftGame game(4, 0);
  ASSERT_EQ(game.gift().ComeLevelGift(1), 1);
  EXPECT_TRUE(game.g.Press("gifticon"));
  // The flag has to survive the icon press, because closing the panel still has a board to
  // prepare.
  EXPECT_TRUE(game.gift().isreshlevel);
  EXPECT_TRUE(game.g.Press("closegift"));
  EXPECT_TRUE(game.g.map().startup) << "the cleared board is prepared again";
}

TEST(LevelGift, AGiftOfAnOwnedSubjectKeepsItsSkillLevel) {
  GiftGame game(4, 0);
  // Subject 8 is the one that gift 1 unlocks, so the gift meets a subject already owned, with a
  // skill level to lose.
  PlayerData::GetInstance().SetSubjectUnlock(8, 1);
  SkillData::GetInstance().SetSkillLevel(8, 3);
  ASSERT_EQ(game.gift().ComeLevelGift(1), 1);
  EXPECT_TRUE(game.g.Press("takegift"));
  EXPECT_EQ(SkillData::GetInstance().GetSkillLevel(8), 3);
}

TEST(LevelGift, AQuizRewardOpensADueGiftOverTheClearedBoard) {
  FlowGame g;
  // No gift is due at 3. The panel can open later only because winning level 3 raises the progress
  // to 4, the threshold of gift 1.
  g.store().Set("levelInfo", 3);
  g.StartUp();
  g.FinishBuild();
  g.data().nowlevel = 3;
  g.game().showNextLevel();
  ASSERT_TRUE(g.Shown("questioninterface"));
  EXPECT_TRUE(g.Press("choose1"));
  EXPECT_TRUE(g.Press("yesshowadbtn"));
  g.loop().RunSeconds(0.55);
  EXPECT_TRUE(g.Shown("giftmeassge"));
  EXPECT_FALSE(g.Shown("nextBtn"));
  EXPECT_FALSE(g.Shown("backgroundwin"));
  EXPECT_EQ(g.LiveEntries("Grounds"), 0u) << "the finished board is cleared";
  EXPECT_TRUE(g.Press("takegift"));
  g.loop().RunSeconds(1.05);
  // 300 from the quiz's larger reward and 500 from the gift.
  EXPECT_EQ(g.store().Get("CoinGold"), 800);
  EXPECT_TRUE(g.map().startup) << "level 4 is being built";
  EXPECT_EQ(g.data().nowlevel, 4);
}
