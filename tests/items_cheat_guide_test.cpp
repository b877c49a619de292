/*
 * Follows the guide that introduces an item: a board built at progress 5 or 7 picks the item, a
 * panel announces it and grants the stock, and its confirm holds the battle while a hand points at
 * the item's button. A tap on an item button ends the guide from either stage. The unlock flag in
 * the store keeps the guide from coming twice, so the tests set progress and flags before a board
 * is built. Time passes only through RunFrames and RunSeconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui.h"
#include "flow/battle_pause.h"
#include "items_fixture.h"

namespace {

constexpr const char* kStill = "items/still_forts.csv";

// Objects made from the hand's template anywhere in the scene.
int Hands(engine::Scene& scene) {
  // Looks under both anchors. An anchor that is not found adds nothing, and a child already being
  // destroyed counts as gone.
  int hands = 0;
  for (const char* anchor : {"handvec1", "handvec2"})
    if (engine::GameObject* holder = scene.FindDeep(anchor))
      for (engine::GameObject* child : holder->children()) hands += child->destroying() ? 0 : 1;
  return hands;
}

}  // namespace

TEST(CheatGuide, TheFirstVisitToLevelFiveUnlocksItemOneWithItsPanel) {
  ItemBoard b(kStill, {.progress = 5});
  EXPECT_EQ(b.guide().GetGuideNum(), 1);
  ASSERT_TRUE(b.Shown("cheatmessageinter"));
  EXPECT_EQ(b.guide().titletext->text, "解锁抢课道具");
  EXPECT_EQ(b.guide().messagetext->text, "抢课道具：通过抢课的方式将一个中立据点据为己有。");
  EXPECT_EQ(b.guide().icon->picture, "Texture/UI/cheat/cheat1");
  // The panel grows over 0.5 s; the unlock comes once it has.
  EXPECT_LT(b.guide().cheatmessageinter->localScale().x, 1);
  // Stops three frames short of the unlock, where stock and flag must still be untouched; the 0.05
  // s that follow complete it.
  b.board().RunSeconds(CheatGuide::kUnlockSeconds - 0.05);
  EXPECT_EQ(b.Stock(1), 0);
  EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(1), 0);
  b.board().RunSeconds(0.05);
  EXPECT_EQ(b.Stock(1), 3);
  EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(1), 1);
  EXPECT_EQ(b.Stock(2), 0);
  EXPECT_FLOAT_EQ(b.guide().cheatmessageinter->localScale().x, 1);
  EXPECT_EQ(b.TextOf(b.script().cheatnum[0]->Find("Text")), "3");
  EXPECT_TRUE(b.script().cheatnum[0]->activeSelf());
  // The battle runs behind the panel.
  EXPECT_FALSE(b.data().isstop);
}

TEST(CheatGuide, LaterVisitsAndOtherLevelsShowNothing) {
  struct Case { int progress, unlock1, unlock2; };
  // The first two cases sit on a guide level with its item already unlocked; the others have no
  // flag set but a progress that guides nothing. The stock of 2 would show a grant made by
  // mistake.
  for (auto c : {Case{5, 1, 0}, {7, 1, 1}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {1, 0, 0}}) {
    ItemBoard b(kStill, {.progress = c.progress, .stock1 = 2, .unlock1 = c.unlock1, .unlock2 = c.unlock2});
    b.board().RunSeconds(1);
    EXPECT_EQ(b.guide().GetGuideNum(), 0) << c.progress;
    EXPECT_FALSE(b.Shown("cheatmessageinter")) << c.progress;
    EXPECT_EQ(b.Stock(1), 2) << c.progress;
    EXPECT_EQ(b.Stock(2), 0) << c.progress;
  }
}

// The level alone picks the item: item 1 is still locked here, yet it is neither guided nor
// granted, and its flag stays 0.
TEST(CheatGuide, AtLevelSevenWithItemOneNeverUnlockedOnlyItemTwoIsGuided) {
  ItemBoard b(kStill, {.progress = 7});
  EXPECT_EQ(b.guide().GetGuideNum(), 2);
  EXPECT_EQ(b.guide().titletext->text, "解锁拖堂道具");
  EXPECT_EQ(b.guide().messagetext->text, "拖堂道具：通过拖堂的方式为一个己方据点获得100兵力。");
  EXPECT_EQ(b.guide().icon->picture, "Texture/UI/cheat/cheat2");
  b.board().RunSeconds(1);
  EXPECT_EQ(b.Stock(2), 3);
  EXPECT_EQ(b.Stock(1), 0);
  EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(1), 0);
  EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(2), 1);
}

TEST(CheatGuide, OtherModesHaveNoGuideButTheirItemButtons) {
  Board board = Board::Prepare(ReadFixture(kStill), {.mode = 3, .level = 5});
  // Written after Prepare and before FinishBuild, so the board is built with progress 5 and item 1
  // still locked. That would bring the guide in a campaign battle; mode 3 is what keeps it away.
  board.services().store.Set("levelInfo", 5);
  PlayerData::GetInstance().GetMaxUnlocklevel();
  board.FinishBuild();
  ASSERT_TRUE(GameData::GetInstance().gameisstart);
  EXPECT_EQ(board.map().CheatGuidesp->GetGuideNum(), 0);
  EXPECT_FALSE(board.scene().FindDeep("cheatmessageinter")->activeInHierarchy());
  EXPECT_TRUE(board.scene().FindDeep("cheatbtn1")->activeInHierarchy());
}

TEST(CheatGuide, TheConfirmPausesTheBattleAndTheHandSwingsOverTheGuidedButton) {
  ItemBoard b(kStill, {.progress = 7, .unlock1 = 1});
  b.ConfirmUnlock();
  EXPECT_FALSE(b.Shown("cheatmessageinter"));
  EXPECT_TRUE(b.data().isstop);
  EXPECT_TRUE(b.Shown("guidebg2"));
  EXPECT_FALSE(b.Shown("guidebg1"));
  engine::GameObject* hand = b.guide().hand1.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->parent(), b.guide().handvec[1]);
  const engine::Vec2 at = hand->GetComponent<engine::RectTransform>()->anchoredPosition;
  EXPECT_EQ(at.x, 50);
  EXPECT_EQ(at.y, 30);
  // The item buttons stay on screen over the backdrop, the battle held.
  EXPECT_TRUE(b.Shown("cheatbtn2"));
  // 0°, 8°, ... 40°, one step each 0.05 s (3 frames), then 0.3 s at 40°, then again.
  auto tilt = [&] { return hand->localRotation().z; };
  // The z read here is a quaternion component and not an angle, so the expected degrees pass
  // through the same conversion.
  auto at_degrees = [](float degrees) { return engine::Quat::Euler({0, 0, degrees}).z; };
  b.board().RunFrames(1);
  EXPECT_FLOAT_EQ(tilt(), at_degrees(0));
  b.board().RunFrames(3);
  EXPECT_FLOAT_EQ(tilt(), at_degrees(8));
  // Four more steps of 3 frames lead from 8° to 40°, reached at frame 16. A cycle is six steps of
  // 3 frames and 18 frames of rest, 36 in all, so the hand is still at 40° in frame 36 and back at
  // 0° in frame 37.
  b.board().RunFrames(12);
  EXPECT_FLOAT_EQ(tilt(), at_degrees(40));
  b.board().RunFrames(10);
  EXPECT_FLOAT_EQ(tilt(), at_degrees(40)) << "held";
  b.board().RunFrames(10);
  EXPECT_FLOAT_EQ(tilt(), at_degrees(40)) << "held";
  b.board().RunFrames(1);
  EXPECT_FLOAT_EQ(tilt(), at_degrees(0)) << "the next cycle";
  EXPECT_TRUE(b.data().isstop);
  // After 100 cycles of 0.6 s the hand hides; the battle still waits for the button.
  b.board().RunSeconds(100 * 0.6);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(b.Shown("guidebg2"));
  EXPECT_TRUE(b.data().isstop);
}

TEST(CheatGuide, TappingTheGuidedItemTwoKeepsItsStockAndGivesAnOwnFortAHundred) {
  ItemBoard b(kStill, {.progress = 7, .unlock1 = 1});
  b.ConfirmUnlock();
  ASSERT_EQ(b.Stock(2), 3);
  // The map's forts grow no troops, so the sum over the player's forts can change only through the
  // item.
  const int own = b.CampTroops("Our");
  ASSERT_TRUE(b.Press("cheatbtn2"));
  EXPECT_EQ(b.Stock(2), 3) << "+1 for the guide, -1 for the use";
  EXPECT_EQ(b.guide().GetGuideNum(), 0);
  EXPECT_FALSE(b.data().isstop);
  EXPECT_FALSE(b.Shown("guidebg2"));
  b.board().RunFrames(1);
  EXPECT_EQ(Hands(b.board().scene()), 0);
  // Together with the frame above this is a little longer than the 0.3 s the effect takes to act.
  b.board().RunSeconds(0.3);
  EXPECT_EQ(b.CampTroops("Our"), own + 100);
}

TEST(CheatGuide, ATapOnTheOtherItemAlsoEndsTheGuideAndAddsToThatItem) {
  // The guide is for item 1, but the tap goes to item 2: its stock runs 2 + 1 - 1 = 2, while item
  // 1 keeps the 3 from its unlock.
  ItemBoard b(kStill, {.progress = 5, .stock2 = 2});
  b.ConfirmUnlock();
  ASSERT_TRUE(b.Press("cheatbtn2"));
  EXPECT_EQ(b.guide().GetGuideNum(), 0);
  EXPECT_EQ(b.Stock(1), 3);
  EXPECT_EQ(b.Stock(2), 2);
  EXPECT_TRUE(b.script().isusing[1]);
}

TEST(CheatGuide, ATapWhileTheUnlockPanelIsUpHidesItAndItsConfirmDoesNothing) {
  ItemBoard b(kStill, {.progress = 5});
  b.board().RunSeconds(CheatGuide::kUnlockSeconds);
  ASSERT_TRUE(b.Shown("cheatmessageinter"));
  ASSERT_TRUE(b.Press("cheatbtn1"));
  EXPECT_EQ(b.guide().GetGuideNum(), 0);
  EXPECT_FALSE(b.Shown("cheatmessageinter"));
  EXPECT_EQ(b.Stock(1), 3) << "unlocked with 3, +1 for the guide, -1 for the use";
  // The panel's confirm, were it pressed now, has nothing to point at.
  b.guide().ComeHand();
  EXPECT_FALSE(b.data().isstop);
  EXPECT_FALSE(b.Shown("guidebg1"));
  EXPECT_FALSE(b.Shown("guidebg2"));
  EXPECT_EQ(b.guide().hand1.get(), nullptr);
  EXPECT_EQ(Hands(b.board().scene()), 0);
  b.board().RunSeconds(0.5);
  // The map starts with two neutral forts, and item 1 has taken one of them.
  EXPECT_EQ(b.board().Forts("Fort").size(), 1u) << "the use went ahead";
}

TEST(CheatGuide, ATapBeforeThePanelHasGrownStillUnlocksTheItem) {
  ItemBoard b(kStill, {.progress = 5});
  ASSERT_TRUE(b.Press("cheatbtn1"));  // stock 0 + 1 for the guide, used at once
  b.board().RunSeconds(1);
  EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(1), 1);
  // The tap itself comes out even, 0 + 1 - 1, so these 3 are the unlock's grant, which ending the
  // guide early must not lose.
  EXPECT_EQ(b.Stock(1), 3);
  EXPECT_FALSE(b.Shown("cheatmessageinter"));
}

TEST(CheatGuide, ANewMapDuringTheGuideLeavesNoHandAndNoBackdrop) {
  // Covers both stages: a new map while the panel is still growing, and one while the hand already
  // points.
  for (bool pointing : {false, true}) {
    ItemBoard b(kStill, {.progress = 5});
    if (pointing) b.ConfirmUnlock();
    b.board().map().DelayInt();  // Settings' "RePlay" asks the builder for a new map
    b.board().FinishBuild();
    b.board().RunFrames(1);
    EXPECT_EQ(Hands(b.board().scene()), 0) << pointing;
    EXPECT_EQ(b.guide().hand1.get(), nullptr) << pointing;
    EXPECT_FALSE(b.Shown("guidebg1")) << pointing;
    EXPECT_FALSE(b.Shown("guidebg2")) << pointing;
    EXPECT_FALSE(b.data().isstop) << pointing;
    // Unlocked on the first board, the guide does not come again; unlocked once only.
    EXPECT_EQ(b.guide().GetGuideNum(), pointing ? 0 : 1) << pointing;
    b.board().RunSeconds(1);
    // Both ways end at 3. With the hand out, the grant came on the first board; otherwise it comes
    // on the second, where the guide starts over.
    EXPECT_EQ(b.Stock(1), 3) << pointing;
  }
}

TEST(CheatGuide, EndingTheGuideResumesOnlyARunningBattle) {
  ItemBoard b(kStill, {.progress = 7, .unlock1 = 1});
  b.ConfirmUnlock();
  b.data().gameisstart = false;  // the battle is over behind the guide
  // The tap ends the guide but finds no running battle, so it neither lifts the pause nor starts
  // the item.
  b.script().UseCheat2();
  EXPECT_EQ(b.guide().GetGuideNum(), 0);
  EXPECT_TRUE(b.data().isstop);
  EXPECT_FALSE(b.script().isusing[1]);
}

TEST(CheatGuide, AGuideBehindAPanelUnlocksOnlyOnceThePlayerHasSeenIt) {
  for (bool newMapFirst : {false, true}) {
    // Progress 4 guides nothing, so the first board leaves the flag alone. The guide belongs to
    // the board built below, with the settings already open over it.
    ItemBoard b(kStill, {.progress = 4});
    engine::GameObject* settings = b.Find("SettingUI");
    settings->SetActive(true);  // a panel that holds the battle
    b.board().services().store.Set("levelInfo", 5);
    b.board().map().DelayInt();
    b.board().FinishBuild();
    ASSERT_EQ(b.guide().GetGuideNum(), 1);
    // Far longer than the unlock needs, so a timer running behind the settings would have granted
    // the item by now.
    b.board().RunSeconds(2);
    EXPECT_FALSE(b.Shown("cheatmessageinter")) << newMapFirst;
    EXPECT_EQ(b.Stock(1), 0) << newMapFirst << ": nothing is granted unseen";
    EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(1), 0) << newMapFirst;
    if (newMapFirst) {
      // The player leaves for another battle without having seen it: it comes again there.
      b.board().map().DelayInt();
      b.board().FinishBuild();
      EXPECT_EQ(b.guide().GetGuideNum(), 1);
    }
    settings->SetActive(false);
    // The guide waits for the battle to go on, not just for the settings to vanish. It then shows
    // within a frame, and its unlock time counts from there.
    ResumeRunningBattle(b.board().scene());
    b.board().RunFrames(1);
    EXPECT_TRUE(b.Shown("cheatmessageinter")) << newMapFirst;
    b.board().RunSeconds(CheatGuide::kUnlockSeconds);
    EXPECT_EQ(b.Stock(1), 3) << newMapFirst;
    EXPECT_EQ(CheatData::GetInstance().GetCheatUnlock(1), 1) << newMapFirst;
  }
}

TEST(CheatGuide, APanelOpenedOverTheHandHidesTheItemButtonsUntilItCloses) {
  ItemBoard b(kStill, {.progress = 5});
  b.ConfirmUnlock();
  b.board().RunFrames(1);
  ASSERT_TRUE(b.Shown("cheatbtn1"));
  engine::GameObject* settings = b.Find("SettingUI");
  settings->SetActive(true);  // Esc opens the settings over every screen
  b.board().RunFrames(1);
  EXPECT_FALSE(b.Shown("cheatbtn1"));
  EXPECT_FALSE(b.Shown("guidebg1"));
  settings->SetActive(false);
  // No resume is called here: the hand holds the battle itself, and the buttons have to come back
  // although isstop stays set.
  b.board().RunFrames(1);
  EXPECT_TRUE(b.Shown("cheatbtn1"));
  EXPECT_TRUE(b.Shown("guidebg1"));
  EXPECT_TRUE(b.data().isstop) << "the hand still holds the battle";
}
