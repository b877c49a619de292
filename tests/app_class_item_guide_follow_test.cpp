/*
 * Drives the class item guide frame by frame with ClassItemGuideFollower and checks that the guide
 * ends, the item takes effect and a button that cannot be pressed is reported. BeforeFrame has to
 * run ahead of each loop step.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/class_item_guide_follow.h"
#include "items_fixture.h"

TEST(ClassItemGuideFollower, ConfirmsTheGrownPanelThenTapsThePointedButton) {
  struct Case { int progress, unlock1, guided; };
  // Progress 5 leads to item 1. Progress 7, with the first item already unlocked, leads to item 2.
  for (auto c : {Case{5, 0, 1}, {7, 1, 2}}) {
    ItemBoard b("items/still_forts.csv", {.progress = c.progress, .unlock1 = c.unlock1});
    ClassItemGuideFollower player(b.board().scene(), b.board().loop());
    const size_t neutral = b.board().Forts("Fort").size();
    const int own = b.CampTroops("Our");
    std::string failure;
    bool handSeen = false;
    // The limit of 120 frames turns a guide that never ends into a failed check below instead of
    // an endless loop.
    for (int frame = 0; frame < 120 && b.guide().GetGuideNum() > 0; ++frame) {
      ASSERT_TRUE(player.BeforeFrame(failure)) << failure;
      // Remembered across frames, because the hand need not be there when the guide is over.
      handSeen = handSeen || b.guide().hand1;
      b.board().loop().Step();
    }
    EXPECT_EQ(b.guide().GetGuideNum(), 0) << c.progress;
    EXPECT_TRUE(handSeen) << c.progress << ": the panel was confirmed";
    EXPECT_EQ(failure, "");
    b.board().RunSeconds(0.5);
    EXPECT_EQ(b.Stock(c.guided), 3) << c.progress;
    // The tapped item was used: a neutral fort taken, or an own fort 100 troops stronger.
    if (c.guided == 1)
      EXPECT_EQ(b.board().Forts("Fort").size(), neutral - 1);
    else
      EXPECT_EQ(b.CampTroops("Our"), own + 100);
    // Nothing more to do once the guide is over.
    ASSERT_TRUE(player.BeforeFrame(failure));
  }
}

TEST(ClassItemGuideFollower, SaysWhyTheGuidesButtonCannotBePressed) {
  ItemBoard b("items/still_forts.csv", {.progress = 5});
  ClassItemGuideFollower player(b.board().scene(), b.board().loop());
  // Gives the panel time to grow, so the disabled button is what stops the follower.
  b.board().RunSeconds(1);
  b.Find("cheatok")->GetComponent<engine::Button>()->interactable = false;
  std::string failure;
  EXPECT_FALSE(player.BeforeFrame(failure));
  EXPECT_EQ(failure, "button 'cheatok' is not interactive");
}
