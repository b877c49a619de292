// The equipment screen, opened from the endless screen as a player opens it.
#include "items/equip_main.h"

#include <gtest/gtest.h>

#include <string>

#include "data/endless_data.h"
#include "data/equip_data.h"
#include "data/player_data.h"
#include "engine/input.h"
#include "endless_fixture.h"

namespace {

// Puts 1 in NowEquipLock1 and NowEquipLock2 before the endless screen opens, so every test starts
// from the same lock values. `stored` is taken by value, so the caller's list stays as it was. The
// returned screen belongs to `g`, which must outlive the reference.
EquipMain& OpenEquipment(FlowGame& g, StoredValues stored) {
  stored.emplace_back("NowEquipLock1", 1);
  stored.emplace_back("NowEquipLock2", 1);
  OpenEndless(g, stored);
  EXPECT_TRUE(g.Press("artifactbtn"));
  return *g.Find("artifactpanel")->GetComponent<EquipMain>();
}

// Fills all fifty places, 0 to 49, with the same piece. A code is kind * 1000 + level, so 3001 is
// kind 3 at level 1.
StoredValues FullBag() {
  StoredValues stored;
  for (int place = 0; place < 50; ++place) stored.emplace_back("BagEquip" + std::to_string(place), 3001);
  return stored;
}

}  // namespace

TEST(EquipMain, FavourFromZeroToSeventyPaysTheFirstTwoGiftsOnce) {
  FlowGame g;
  EquipMain& screen = OpenEquipment(g, {{"BagEquip0", 10009}});  // refill level 9: favour 72
  // Read after the screen is open, so the checks below measure just what wearing the piece pays.
  const int coins = PlayerData::GetInstance().GetCoinGold();
  screen.ChooseBag(0);
  screen.UpEquip();
  EXPECT_EQ(g.store().Get("NowEquip1"), 10009);
  EXPECT_EQ(PlayerData::GetInstance().GetCoinGold(), coins + 500);
  EXPECT_EQ(TextOf(g, "coinnum"), std::to_string(coins + 500)) << "the coin display shows the gift";
  EXPECT_EQ(EndlessData::GetInstance().GetStudyPoint(), 200);
  EXPECT_TRUE(g.Shown("authorgiftinter"));
  // One wear passes both gift thresholds. The 500 coins are paid as well, but the panel is left
  // showing the later gift, the one at 64.
  EXPECT_EQ(TextOf(g, "gifttext"), "200学分");
  EXPECT_EQ(TextOf(g, "lovenum"), "作者好感度达到64点：");
  // Taking the piece off and wearing it again raises the favour past both thresholds a second
  // time; the totals must not move. ChooseEquip comes first because DownEquip acts on the chosen
  // piece, which then returns to place 0 of the empty bag.
  screen.ChooseEquip(1, true);
  screen.DownEquip();
  screen.ChooseBag(0);
  screen.UpEquip();
  EXPECT_EQ(PlayerData::GetInstance().GetCoinGold(), coins + 500);
  EXPECT_EQ(EndlessData::GetInstance().GetStudyPoint(), 200);
}

TEST(EquipMain, TheBagListsRangeFollowsItsColumns) {
  struct Case { int pieces; float maxright; };
  // Fifteen pieces let the list slide 202 units further left than four do: -321 - 202 = -523.
  for (const Case c : {Case{4, -321}, {15, -523}}) {
    FlowGame g;
    StoredValues stored;
    for (int place = 0; place < c.pieces; ++place) stored.emplace_back("BagEquip" + std::to_string(place), 2001);
    EquipMain& screen = OpenEquipment(g, stored);
    EXPECT_EQ(screen.maxright, c.maxright) << c.pieces;
  }
}

TEST(EquipMain, BreakingDownALevelSevenPiecePaysSeventy) {
  FlowGame g;
  EquipMain& screen = OpenEquipment(g, {{"BagEquip0", 4007}, {"StudyPoint", 5}});
  screen.ChooseBag(0);
  ASSERT_TRUE(g.Shown("equipbtn3"));
  ASSERT_TRUE(g.Press("equipbtn3"));
  EXPECT_EQ(TextOf(g, "getstudynumtext"), "70");
  // The 5 points already held plus the 70 paid; the text above shows the payment alone.
  EXPECT_EQ(EndlessData::GetInstance().GetStudyPoint(), 75);
  EXPECT_EQ(g.store().Get("BagEquip0"), 0);
}

TEST(EquipMain, AnExtraPieceBeforeTheDeepestLayerPaysIsLevelOne) {
  FlowGame g;
  EquipMain& screen = OpenEquipment(g, {{"endlessmaxlevel", 5}, {"StartLayer", 1}});
  screen.AddEquipInter();
  screen.ADAddEquip();
  // The remainder drops the kind and keeps the level, so a piece of any kind passes as long as its
  // level is 1.
  EXPECT_EQ(g.store().Get("BagEquip0") % 1000, 1);
  EXPECT_TRUE(g.Shown("afteraddinter"));
}

TEST(EquipMain, WearingAndTakingOffKeepBagAndSlotsTogether) {
  FlowGame g;
  EquipMain& screen = OpenEquipment(g, {{"BagEquip0", 5003}, {"BagEquip1", 2001}});
  screen.ChooseBag(0);
  screen.UpEquip();
  EXPECT_EQ(g.store().Get("NowEquip1"), 5003);
  // Wearing the piece from place 0 closes the gap: 2001 moves up from place 1, which is cleared to
  // 0.
  EXPECT_EQ(g.store().Get("BagEquip0"), 2001);
  EXPECT_EQ(g.store().Get("BagEquip1"), 0);
  screen.ChooseEquip(1, true);
  screen.DownEquip();
  EXPECT_EQ(g.store().Get("NowEquip1"), 0);
  // The piece taken off is not appended at the end: level 3 sorts ahead of level 1, so 2001 goes
  // back to place 1.
  EXPECT_EQ(g.store().Get("BagEquip0"), 5003);
  EXPECT_EQ(g.store().Get("BagEquip1"), 2001);
}

TEST(EquipMain, AFullBagHidesTheAddTileAndTheTakeOffButton) {
  FlowGame g;
  StoredValues stored = FullBag();
  stored.emplace_back("NowEquip1", 1002);
  EquipMain& screen = OpenEquipment(g, stored);
  EXPECT_TRUE(g.Shown("bagfulltext"));
  EXPECT_EQ(g.Find("baglistinter")->childCount(), 50u) << "no add tile";
  screen.ChooseEquip(1, true);
  EXPECT_FALSE(g.Shown("equipbtn1"));
  // Called directly, since the hidden button cannot be pressed. With all fifty places taken there
  // is nowhere to put the piece.
  screen.DownEquip();  // asked all the same: the piece stays worn
  EXPECT_EQ(g.store().Get("NowEquip1"), 1002);
}

TEST(EquipMain, WearingOrTakingOffGlueRefreshesTheGrant) {
  FlowGame g;
  EquipMain& screen = OpenEquipment(g, {{"BagEquip0", 7025}});  // glue level 25: 50 %
  // Looks the text up anew on each call, so every check sees what the button shows at that moment:
  // 100 plus 50 % is 150.
  const auto grant = [&g] { return g.Find("adbtn")->Find("Text")->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(grant(), "获取100兵力");
  screen.ChooseBag(0);
  screen.UpEquip();
  EXPECT_EQ(grant(), "获取150兵力");
  screen.ChooseEquip(1, true);
  screen.DownEquip();
  EXPECT_EQ(grant(), "获取100兵力");
}

TEST(EquipMain, DraggingMovesTheBagListByTwiceTheDistanceWithinItsRange) {
  FlowGame g;
  StoredValues stored;
  for (int place = 0; place < 15; ++place) stored.emplace_back("BagEquip" + std::to_string(place), 2001);
  EquipMain& screen = OpenEquipment(g, stored);
  engine::GameObject& list = *g.Find("baglistinter");
  // Runs one frame per pointer position, so the screen sees each of them in turn.
  const auto step = [&g](bool down, float x) {
    g.scene().input().SetPointer(down, {x, 900});
    g.loop().Step();
  };
  step(true, 500);
  step(true, 490);  // within 20 units: the list stays
  EXPECT_EQ(list.localPosition().x, -321);
  step(true, 470);  // 30 to the left
  // The distance counts from the press at 500, not from the last frame at 490, and the 20 units of
  // tolerance are not taken off: -321 - 2 * 30 = -381.
  EXPECT_EQ(list.localPosition().x, -381);
  step(true, 300);  // far beyond the range
  // 200 units to the left would give -321 - 400 = -721, so the list stops at the end of its range,
  // -523 for fifteen pieces.
  EXPECT_EQ(list.localPosition().x, screen.maxright);
  step(true, 1000);
  EXPECT_EQ(list.localPosition().x, screen.maxleft);
  step(false, 1000);
  step(false, 0);
  EXPECT_FALSE(screen.isdrag);
}

namespace {

engine::Rect ScreenRectOf(engine::GameObject& object) {
  return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// 0 to 10 is clear of one starting at 10.
bool Overlap(engine::Rect a, engine::Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

engine::Vec2 Centre(engine::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Whether the touch at the tile's centre reaches the tile (its picture or caption included).
bool TouchReaches(FlowGame& g, engine::GameObject& tile) {
  // The element hit may be a child of the tile, so the search climbs through the parents. When
  // nothing is hit the pointer is null and the loop is skipped.
  for (engine::GameObject* o = g.scene().ui().ElementAt(Centre(ScreenRectOf(tile))); o; o = o->parent())
    if (o == &tile) return true;
  return false;
}

}  // namespace

// A full bag together with a worn piece brings up the full-bag text and the filled slots at once,
// the most crowded state of the panel.
TEST(EquipMain, TheBagsWindowKeepsClearOfTheSlotsTextsAndButtons) {
  FlowGame g;
  StoredValues stored = FullBag();
  stored.emplace_back("NowEquip1", 1002);
  EquipMain& screen = OpenEquipment(g, stored);
  screen.ChooseBag(0);  // the piece's text and its buttons show
  const engine::Rect window = ScreenRectOf(*g.Find("bagwindow"));
  std::vector<engine::GameObject*> others = {g.Find("equipmestext"), g.Find("bagfulltext"), g.Find("artifactpanel/closebtn")};
  for (engine::GameObject* button : screen.btnlist) others.push_back(button);
  for (engine::GameObject* slot : g.Find("equiplistinter")->children()) others.push_back(slot);
  for (engine::GameObject* other : others)
    EXPECT_FALSE(Overlap(window, ScreenRectOf(*other))) << other->name() << " lies over the bag";
  for (engine::GameObject* tile : g.Find("baglistinter")->children()) {
    const engine::Rect r = ScreenRectOf(*tile);
    // Only the vertical extent is checked, because the list slides sideways and its far columns
    // lie outside the window.
    EXPECT_TRUE(r.y >= window.y && r.y + r.h <= window.y + window.h) << "bag place " << tile->name() << " sticks out";
  }
  const engine::Rect panel = ScreenRectOf(*g.Find("artifactpanel"));
  EXPECT_TRUE(window.x >= panel.x && window.x + window.w <= panel.x + panel.w) << "the window is wider than its panel";
}

TEST(EquipMain, BagPiecesSlidOutOfTheWindowCannotBeTouched) {
  FlowGame g;
  OpenEquipment(g, FullBag());
  const engine::Rect window = ScreenRectOf(*g.Find("bagwindow"));
  engine::GameObject& first = *g.Entry("baglistinter", 0);
  engine::GameObject& last = *g.Entry("baglistinter", 49);
  // These two assertions set up the case: unless place 0 is inside the window and place 49
  // outside, the touch checks below would prove nothing.
  ASSERT_TRUE(window.Contains(Centre(ScreenRectOf(first))));
  ASSERT_FALSE(window.Contains(Centre(ScreenRectOf(last))));
  EXPECT_TRUE(TouchReaches(g, first));
  EXPECT_FALSE(TouchReaches(g, last)) << "a piece outside the window took the touch";
}
