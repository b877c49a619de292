// The skin screen and the skins the soldiers wear.
#include <gtest/gtest.h>

#include <functional>

#include "data/skin_data.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "flow_fixture.h"
#include "skills/get_skin.h"
#include "tests/units_fixture.h"

namespace {

// The start screen passed and the skin screen opened from the main screen's button.
void OpenSkins(FlowGame& g) {
  // Progress 2 lies below the first trial's milestone of 3, so no offer holds up the board.
  // Whatever else a test wants stored must be set before this call.
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("skinbtn"));
}

GetSkin& Screen(FlowGame& g) { return *g.Find("skininterface")->GetComponent<GetSkin>(); }

// The child named Ad is the cover of a locked skin; it is switched off once the skin is unlocked.
bool Covered(FlowGame& g, int skin) { return g.Entry("skinlist", skin)->Find("Ad")->activeSelf(); }
bool Chosen(FlowGame& g, int skin) { return g.Entry("skinlist", skin)->Find("ischoosed")->activeSelf(); }

// Every soldier on the board, wherever it walks.
void Soldiers(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  // Walks the whole tree under the object, because soldiers hang below different parents. Objects
  // on their way out are skipped together with everything under them.
  for (engine::GameObject* child : object.children()) {
    if (child->destroying()) continue;
    // True only when the name begins with Soldier; the digits after it are the skin.
    if (child->name().rfind("Soldier", 0) == 0) out.push_back(child);
    Soldiers(*child, out);
  }
}

}  // namespace

TEST(Skins, WithNothingStoredTheBallIsChosenAndShownAndTheOthersCovered) {
  FlowGame g;
  OpenSkins(g);
  EXPECT_TRUE(g.data().isstop) << "the screen holds the battle";
  // Skins 0 to 6, with the ball as number 0.
  ASSERT_EQ(g.LiveEntries("skinlist"), 7u);
  EXPECT_TRUE(Chosen(g, 0));
  EXPECT_FALSE(Covered(g, 0));
  EXPECT_EQ(g.Entry("skinlist", 0)->Find("Text2")->GetComponent<engine::Text>()->text, "圆球");
  EXPECT_TRUE(g.Shown("skinimag"));
  EXPECT_EQ(g.Find("skinimag")->GetComponent<engine::Image>()->picture, "Texture/Skin/skin0");
  for (int skin = 1; skin <= 6; ++skin) {
    EXPECT_TRUE(Covered(g, skin)) << skin;
    EXPECT_FALSE(Chosen(g, skin)) << skin;
    EXPECT_EQ(g.Entry("skinlist", skin)->Find("Text2")->GetComponent<engine::Text>()->text, SkinData::GetSkinName(skin));
  }
  // Neither button shows until an entry has been pressed.
  EXPECT_FALSE(g.Shown("skinselect"));
  EXPECT_FALSE(g.Shown("skinunlockbtn"));
}

TEST(Skins, CoinsUnlockOnlyWithTheWholePriceAndTheRewardGateAlways) {
  struct Case {
    int coins;
    bool byCoins;  // else through the reward gate
    int coinsAfter;
  };
  // The price is 1000. Exactly 1000 is enough and leaves 0, 1500 leaves 500, and with 999 the coin
  // button is dead, so the case goes through the reward gate, which takes no coins.
  for (const Case c : {Case{1000, true, 0}, {1500, true, 500}, {999, false, 999}}) {
    FlowGame g;
    g.store().Set("CoinGold", c.coins);
    OpenSkins(g);
    ASSERT_TRUE(g.Press(g.Entry("skinlist", 4)));
    EXPECT_TRUE(g.Shown("skinunlockbtn")) << c.coins;
    EXPECT_FALSE(g.Shown("skinselect"));
    EXPECT_EQ(g.Shown("skinnocointext"), c.coins < 1000) << c.coins;
    EXPECT_EQ(g.Find("skinunlockbtn")->Find("coinunlock")->GetComponent<engine::Button>()->interactable, c.coins >= 1000);
    EXPECT_EQ(g.Find("skinimag")->GetComponent<engine::Image>()->picture, "Texture/Skin/skin4");
    ASSERT_TRUE(g.Press(g.Find("skinunlockbtn")->Find(c.byCoins ? "coinunlock" : "adunlock"))) << c.coins;
    EXPECT_EQ(g.store().Get("CoinGold"), c.coinsAfter) << c.coins;
    EXPECT_EQ(g.Find("coinnum")->GetComponent<engine::Text>()->text, std::to_string(c.coinsAfter));
    // Unlock keys count from the first skin after the ball, so skin 4 is stored under 3. The
    // chosen skin below is stored by its own number, 4.
    EXPECT_EQ(g.store().Get("skinunlock3"), 1);
    EXPECT_FALSE(Covered(g, 4));
    EXPECT_TRUE(g.Shown("skinselect")) << c.coins;
    EXPECT_FALSE(g.Shown("skinunlockbtn"));
    EXPECT_FALSE(g.Shown("skinnocointext")) << "the notice goes with the unlock panel";
    ASSERT_TRUE(g.Press("skinselect"));
    EXPECT_EQ(g.store().Get("skinnum"), 4);
    EXPECT_TRUE(Chosen(g, 4));
    EXPECT_FALSE(Chosen(g, 0));
  }
}

TEST(Skins, ALockedSkinCannotBeChosenByAnyWay) {
  FlowGame g;
  OpenSkins(g);
  ASSERT_TRUE(g.Press(g.Entry("skinlist", 5)));
  // Calls the handler directly, since the select button is hidden for a locked skin. The handler
  // has to check the lock itself and leave the ball chosen.
  Screen(g).ChooseSkin();
  EXPECT_EQ(g.store().Get("skinnum"), 0);
  EXPECT_TRUE(Chosen(g, 0));
}

TEST(Skins, ReopeningRebuildsTheListAndAClickTouchesOnlyItsNewEntries) {
  FlowGame g;
  // Key 0 belongs to skin 1, which is thus open from the start and can be chosen without paying.
  g.store().Set("skinunlock0", 1);
  OpenSkins(g);
  ASSERT_TRUE(g.Press(g.Entry("skinlist", 1)));
  ASSERT_TRUE(g.Press("skinselect"));
  ASSERT_TRUE(g.Press("CloseSkin"));
  ASSERT_TRUE(g.Press("skinbtn"));
  // The old entries are on their way out, still there until the frame ends: the screen
  // holds none of them.
  GetSkin& screen = Screen(g);
  // Reopening forgets the clicked entry but points the chosen one at the new entry of skin 1.
  // Choosing skin 0 later takes the mark off through that pointer, so an old entry kept here would
  // leave both marked or touch a destroyed object.
  EXPECT_EQ(screen.nownum, -1);
  EXPECT_FALSE(screen.nowgo);
  EXPECT_TRUE(screen.nowchooseskin.Is(g.Entry("skinlist", 1)));
  g.loop().Step();  // the old entries are gone now
  ASSERT_TRUE(g.Press(g.Entry("skinlist", 0)));
  ASSERT_TRUE(g.Press("skinselect"));
  EXPECT_EQ(g.store().Get("skinnum"), 0);
  EXPECT_TRUE(Chosen(g, 0));
  EXPECT_FALSE(Chosen(g, 1));
  EXPECT_TRUE(g.Entry("skinlist", 0)->Find("isselect")->activeSelf());
  // Still seven: the rebuilt list replaced the old one and was not added to it.
  EXPECT_EQ(g.LiveEntries("skinlist"), 7u);
}

TEST(Skins, APictureResourceThatIsMissingShowsNothing) {
  FlowGame g;
  OpenSkins(g);
  // Skin 7 is one past the last, so there is no picture to load and the image is hidden. The valid
  // number after it must bring the image back.
  Screen(g).ReshSkinImage(7);
  EXPECT_FALSE(g.Shown("skinimag"));
  Screen(g).ReshSkinImage(3);
  EXPECT_TRUE(g.Shown("skinimag"));
}

TEST(Skins, ThePlayersNextSoldiersWearTheChosenSkinAndTheEnemiesTheBall) {
  for (const int skin : {2, 0, 9}) {
    // The scripted level sends the opponent at 0 against the player's fort at 307.
    UnitsBattle b(1000, {.ai = true, .progress = 1000, .scripted = true});
    // Set after the board is built and before the order, so the soldiers must take the skin when
    // they are sent out.
    SkinData::GetInstance().SetSkinNum(skin);
    b.Drag({307}, 600);
    // Long enough for both sides to have soldiers on the way when they are collected.
    b.RunSeconds(4);
    std::vector<engine::GameObject*> soldiers;
    Soldiers(b.scene().root(), soldiers);
    int ours = 0, theirs = 0;
    // A skin the game does not have (9) leaves the player with the ball rather than no soldiers.
    const int worn = skin == 9 ? 0 : skin;
    for (engine::GameObject* soldier : soldiers) {
      const bool own = soldier->tag() == "Our";
      (own ? ours : theirs) += 1;
      EXPECT_EQ(soldier->name(), "Soldier" + std::to_string(own ? worn : 0)) << soldier->tag();
      const auto* body = soldier->Find("rot")->GetComponent<engine::Visual>();
      // The ball has no picture of its own, so its name stays empty; any other skin names its
      // texture. The enemies keep the ball whatever the player chose.
      EXPECT_EQ(body->picture, own && worn > 0 ? "Texture/Skin/skin" + std::to_string(worn) : "") << soldier->tag();
    }
    // Without these two counts the loop above would also pass on a board with no soldiers.
    EXPECT_GT(ours, 0) << skin;
    EXPECT_GT(theirs, 0) << skin;
  }
}
