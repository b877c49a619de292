/*
 * Drives the endless mode through its buttons, from opening the panel through battle, victory or
 * defeat to the settlement and the next run. OpenEndless comes first and fills the store, which
 * carries the run's layer, energy, map and base forces; the tests then compare these values with
 * the labels on screen. PlayLayer takes a prepared layer to its end, and ExpectStartsTheLayer
 * proves that the screen can start another one afterwards. Stored values are what survives between
 * games, so a test of a restart needs only a copy of the store.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/endless_data.h"
#include "engine/ui.h"
#include "endless_fixture.h"
#include "modes/endless_mode.h"

namespace {

// The types used here: 1 the layer, 2 the energy, 3 the deepest layer, 4 the map number, 5 the
// base troops, 6 the base growth in hundredths.
int Value(int type) { return EndlessData::GetInstance().GetEndlessmessage(type); }
// Dereferenced unchecked, so call it only after OpenEndless has brought up the screen.
EndlessMode& Screen() { return *SpData::GetInstance().GetEndlessMode(); }

// The prepared layer played to its end: started from the panel, every main fort of the
// losing side taken, the closing camera run.
void PlayLayer(FlowGame& g, bool won) {
  ASSERT_TRUE(g.Press("playbtn"));
  g.EndBattle(won);
  // Gives the closing camera run time to finish, so that the end panel can be checked afterwards.
  g.loop().RunSeconds(2);
}

void ExpectStartsTheLayer(FlowGame& g, const std::string& way) {
  // The next map must stand before the start button can be relied on.
  g.FinishBuild();
  EXPECT_TRUE(g.Shown("startmessage")) << way;
  EXPECT_FALSE(g.Shown("returnBtn")) << way;
  ASSERT_TRUE(g.Press("playbtn")) << way;
  EXPECT_TRUE(g.data().gameisstart) << way;
  EXPECT_FALSE(g.data().isstop) << way;
  EXPECT_FALSE(g.Shown("startmessage")) << way;
  EXPECT_EQ(TextOf(g, "nowlayershow"), "当前层数: " + std::to_string(Value(1))) << way;
}

}  // namespace

TEST(EndlessMode, OpeningAtLayerOneSetsUpANewRun) {
  FlowGame g;
  // Layer 1 means a new run, so the stored energy, troops and growth must give way to 230, 40 and
  // 250. No map is stored, which leaves the choice of one from 5 to 69 to the mode.
  OpenEndless(g, {{"endlesslevel", 1}, {"endlessenergy", 500}, {"basetroops", 90}, {"baserisespeed", 400}});
  EXPECT_EQ(Value(1), 1);
  EXPECT_EQ(Value(2), 230);
  EXPECT_EQ(Value(5), 40);
  EXPECT_EQ(Value(6), 250);
  EXPECT_EQ(EndlessData::GetInstance().GetStartLayer(), 1);
  EXPECT_GE(Value(4), 5);
  EXPECT_LE(Value(4), 69);
  EXPECT_TRUE(g.Shown("startmessage"));
  EXPECT_TRUE(g.Shown("playbtn"));
  EXPECT_FALSE(g.data().gameisstart);
  // The growth of 250 is shown divided by 100, as 2.5.
  for (auto [label, text] : std::map<std::string, std::string>{{"nowlayernum", "1"}, {"surplusnum", "230"},
                                                               {"basesoldnum", "40"}, {"baserisespedd", "2.5"},
                                                               {"nowrewardnum", "100"}, {"maxlayernum", "1"},
                                                               {"soldcost1", "100"}, {"soldcost2", "100"}})
    EXPECT_EQ(TextOf(g, label), text) << label;
  EXPECT_EQ(g.Find("adbtn")->Find("Text")->GetComponent<engine::Text>()->text, "获取100兵力");
}

TEST(EndlessMode, AStoredGrowthOfZeroReadsAndShowsAsTwoPointFive) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 3}, {"baserisespeed", 0}, {"nowendlessmapnum", 12}});
  EXPECT_EQ(Value(1), 3);  // past the first layer: the run goes on
  EXPECT_EQ(TextOf(g, "baserisespedd"), "2.5");
}

TEST(EndlessMode, TheBuilderTakesTheRunsMapAndLayer) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 5}, {"nowendlessmapnum", 500}});
  // Map 500 does not exist, so the error message names the number that reached the builder.
  EXPECT_EQ(g.map().lastMapError(), "maps/map500.csv:1: no such map file");
  // Endless growth of the opponents rises with the layer: b = (5 + 5)².
  g.store().Set("nowendlessmapnum", 12);
  // A defeat prepares the layer again and so picks up the map just stored; layer 5 is kept, as the
  // growth below needs.
  Screen().Lose();
  g.FinishBuild();
  // 2.3 + 0.002 * 100 = 2.5.
  EXPECT_FLOAT_EQ(g.data().GetRiseSpeed(2), 2.3f + 0.002f * 100);
}

TEST(EndlessMode, AWonLayerIsBookedAtTheVictoryAndTheNextOneIsPrepared) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 9}, {"ScienceLevel1", 11}, {"endlessmaxlevel", 5}, {"nowendlessmapnum", 12}});
  PlayLayer(g, true);
  ASSERT_TRUE(g.Shown("endBtn"));
  EXPECT_EQ(Value(1), 10);
  EXPECT_EQ(Value(2), 209);
  // The record of 5 is overtaken by the layer just reached, 10, not by the layer just won.
  EXPECT_EQ(Value(3), 10);
  // The win was already booked when the panel appeared, so closing it must change neither layer
  // nor energy.
  ASSERT_TRUE(g.Press("endBtn"));
  EXPECT_EQ(Value(1), 10) << "leaving the panel pays nothing more";
  EXPECT_EQ(Value(2), 209);
  EXPECT_EQ(TextOf(g, "nowlayernum"), "10");
  ExpectStartsTheLayer(g, "after a win");
}

TEST(EndlessMode, ARecordDeeperThanTheLayerStays) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 4}, {"endlessmaxlevel", 30}, {"nowendlessmapnum", 12}});
  PlayLayer(g, true);
  EXPECT_EQ(Value(1), 5);
  // Layer 5 is reached, but the record only ever rises.
  EXPECT_EQ(Value(3), 30);
}

TEST(EndlessMode, ADefeatKeepsLayerEnergyAndMap) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 4}, {"endlessenergy", 300}, {"nowendlessmapnum", 12}});
  PlayLayer(g, false);
  EXPECT_EQ(Value(1), 4);
  EXPECT_EQ(Value(2), 300);
  EXPECT_EQ(Value(4), 12);
  ExpectStartsTheLayer(g, "after a defeat");
}

TEST(EndlessMode, SettingsReplayPlaysTheSameLayerFromThePanel) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 6}, {"endlessenergy", 120}, {"nowendlessmapnum", 12}});
  ASSERT_TRUE(g.Press("playbtn"));
  g.loop().RunSeconds(1);
  ASSERT_TRUE(g.Press("settingopen"));
  ASSERT_TRUE(g.Press("RePlay"));
  // The settings window may still be open after the replay; it is closed only if it is, so that
  // both cases go on from the same screen.
  if (g.Shown("CloseButton")) {
    ASSERT_TRUE(g.Press("CloseButton"));
  }
  // A replay is not treated as a defeat, so the defeat panel stays away.
  EXPECT_FALSE(g.Shown("losedir"));
  EXPECT_EQ(Value(1), 6);
  EXPECT_EQ(Value(2), 120);
  EXPECT_EQ(Value(4), 12);
  ExpectStartsTheLayer(g, "after a replay");
}

TEST(EndlessMode, AQuitOnTheVictoryPanelKeepsTheWin) {
  // Declared outside the block because it must outlive the first game, which is destroyed before
  // the second one opens.
  StoredValues saved;
  {
    FlowGame g;
    OpenEndless(g, {{"endlesslevel", 3}, {"endlessenergy", 40}, {"nowendlessmapnum", 12}});
    PlayLayer(g, true);
    ASSERT_TRUE(g.Shown("endBtn"));
    // Copied before endBtn is pressed, so the win has to be in the store by now.
    saved = g.store().All();  // the program ends here
  }
  FlowGame again;
  OpenEndless(again, saved);
  EXPECT_EQ(Value(1), 4);
  // 40 + 100 for the won layer.
  EXPECT_EQ(Value(2), 140);
  EXPECT_EQ(TextOf(again, "nowlayernum"), "4");
}

TEST(EndlessMode, ARefusedMapPaysNothingAndOffersNoStart) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 5}, {"endlessenergy", 300}, {"nowendlessmapnum", 500}});
  EXPECT_TRUE(g.map().mapRefused());
  // One step gives the game a chance to judge a battle on the empty board; it must book neither a
  // win nor a new map.
  g.loop().Step();
  EXPECT_EQ(Value(1), 5);
  EXPECT_EQ(Value(2), 300);
  EXPECT_EQ(Value(4), 500);
  EXPECT_TRUE(g.Shown("startmessage"));
  EXPECT_FALSE(g.Shown("playbtn"));
}

TEST(EndlessMode, UpgradesBuyWhatTheEnergyPays) {
  struct Case { int energy, s4, num, steps, left; };
  // A step costs 100, so 250 energy pays 2 of the 5 asked for and leaves 50, while 99 pays none.
  // With ScienceLevel4 at 10 a step costs 50, and 250 pays 5 of the 9. Asking for 0 buys nothing.
  for (auto c : {Case{250, 0, 5, 2, 50}, {250, 0, 1, 1, 150}, {99, 0, 5, 0, 99}, {250, 10, 9, 5, 0},
                 {250, 0, 0, 0, 250}}) {
    FlowGame g;
    OpenEndless(g, {{"endlesslevel", 2}, {"endlessenergy", c.energy}, {"basetroops", 40}, {"baserisespeed", 250},
                    {"ScienceLevel4", c.s4}, {"ScienceLevel2", 3}, {"nowendlessmapnum", 12}});
    Screen().LevelUpBaseSold(c.num);
    // A step gives 8 troops here, 5 plus the 3 of ScienceLevel2; the growth step below stays at 5.
    EXPECT_EQ(Value(5), 40 + c.steps * 8) << c.energy << " " << c.num;
    EXPECT_EQ(Value(2), c.left) << c.energy << " " << c.num;
    EXPECT_EQ(TextOf(g, "surplusnum"), std::to_string(c.left));
    EXPECT_EQ(TextOf(g, "basesoldnum"), std::to_string(40 + c.steps * 8));
    // The first purchase spent energy, so the purse is refilled to give the second the same terms.
    g.store().Set("endlessenergy", c.energy);
    Screen().LevelUpBaseSpeed(c.num);
    EXPECT_EQ(Value(6), 250 + c.steps * 5) << c.energy << " " << c.num;
    EXPECT_EQ(Value(2), c.left);
  }
}

TEST(EndlessMode, TheUpgradeButtonsBuyAStepEach) {
  FlowGame g;
  OpenEndless(g);
  ASSERT_TRUE(g.Press("soldbtn"));
  ASSERT_TRUE(g.Press("speedbtn"));
  EXPECT_EQ(Value(5), 45);
  EXPECT_EQ(Value(6), 255);
  EXPECT_EQ(TextOf(g, "baserisespedd"), "2.55");
  // A new run's 230 energy less two steps of 100.
  EXPECT_EQ(Value(2), 30);
}

TEST(EndlessMode, FiveGrantsThenNoneUntilTheNextLayer) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 2}, {"endlessenergy", 10}, {"nowendlessmapnum", 12}});
  // The sixth press still reaches the button but pays nothing: 10 + 5 * 100 = 510.
  for (int press = 0; press < 6; ++press) ASSERT_TRUE(g.Press("adbtn"));
  EXPECT_EQ(Value(2), 510);
  EXPECT_EQ(TextOf(g, "adsurplusnum"), "剩余次数0/ 5");
  ASSERT_TRUE(g.Press("playbtn"));
  // Starting the layer restores the five grants, so the limit counts per layer.
  EXPECT_EQ(Screen().adnum, 5);
  EXPECT_EQ(TextOf(g, "adsurplusnum"), "剩余次数5/ 5");
}

TEST(EndlessMode, TheStartingForcesOfTheLayerComeFromTheRun) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 2}, {"endlessmaxlevel", 6}, {"basetroops", 73}, {"baserisespeed", 300},
                  {"nowendlessmapnum", 12}});
  ASSERT_TRUE(g.Press("playbtn"));
  int forts = 0;
  for (engine::GameObject* fort : g.Find("Grounds")->children()) {
    // The grid also holds other objects and the forts of other camps; only the player's main forts
    // take the run's troops.
    if (fort->name() != "Fort" || !fort->CompareTag("Our")) continue;
    ++forts;
    EXPECT_EQ(fort->GetComponent<NumChange>()->GetNum(), 73);
  }
  // Without this the test would pass if the loop matched no fort.
  EXPECT_GT(forts, 0);
  EXPECT_EQ(TextOf(g, "maxlayershow"), "最大层数: 6");
}

TEST(EndlessMode, SettlingPaysStudyPointsAndBeginsANewRun) {
  struct Case { int layer; const char* title; int points; const char* equipment; };
  // The title changes between layers 20 and 21. Layer 5 is too shallow for points or a piece, yet
  // its settlement still begins a new run.
  for (auto c : {Case{21, "牛逼！", 28, "获得3级神器。"}, {20, "结算", 27, "获得3级神器。"}, {5, "结算", 0, ""}}) {
    FlowGame g;
    OpenEndless(g, {{"endlesslevel", c.layer}, {"StartLayer", 1}, {"StudyPoint", 7}, {"nowendlessmapnum", 12}});
    ASSERT_TRUE(g.Press("settlebtn"));
    EXPECT_EQ(TextOf(g, "getpointnum"), std::to_string(c.points));
    EXPECT_EQ(TextOf(g, "EquipLevelText"), c.equipment);
    ASSERT_TRUE(g.Press("surebtn"));
    EXPECT_TRUE(g.Shown("endinterface"));
    EXPECT_FALSE(g.Shown("reshsure"));
    EXPECT_EQ(TextOf(g, "endtitle"), c.title) << c.layer;
    EXPECT_EQ(TextOf(g, "endcontent"), "恭喜达到" + std::to_string(c.layer) + "关！");
    EXPECT_EQ(TextOf(g, "showgetpointnum"), std::to_string(c.points));
    // The points are added to the 7 already stored.
    EXPECT_EQ(EndlessData::GetInstance().GetStudyPoint(), 7 + c.points);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 230);
    EXPECT_EQ(g.Shown("equipinter0"), c.layer >= 10) << c.layer;
    // Looked up inside the panel so that this panel's own close button is pressed.
    ASSERT_TRUE(g.Press(g.Find("endinterface")->Find("closebtn")));
    EXPECT_FALSE(g.Shown("endinterface"));
    ExpectStartsTheLayer(g, "after a settlement");
  }
}

TEST(EndlessMode, OneDoublingPerConfirmation) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 10}, {"StartLayer", 1}, {"nowendlessmapnum", 12}});
  ASSERT_TRUE(g.Press("settlebtn"));
  ASSERT_TRUE(g.Press("addoublebtn"));
  EXPECT_FALSE(g.Shown("addoublebtn"));
  // Calls the method directly, since the hidden button cannot be pressed; the 12 points doubled
  // once must stay at 24.
  Screen().ADDoublePoint();  // no button, no second doubling
  EXPECT_EQ(Screen().getpoint, 24);
  EXPECT_EQ(TextOf(g, "getpointnum"), "24");
  ASSERT_TRUE(g.Press("cancelbtn"));
  ASSERT_TRUE(g.Press("settlebtn"));
  // Cancelling drops the doubling, and the next confirmation works out the points afresh and
  // offers the button again.
  EXPECT_EQ(Screen().getpoint, 12);
  ASSERT_TRUE(g.Press("addoublebtn"));
  ASSERT_TRUE(g.Press("surebtn"));
  EXPECT_EQ(EndlessData::GetInstance().GetStudyPoint(), 24);
}

TEST(EndlessMode, TheMapViewAndACancelledSettlementLeaveTheRunAsItWas) {
  FlowGame g;
  OpenEndless(g, {{"endlesslevel", 8}, {"endlessenergy", 77}, {"nowendlessmapnum", 12}});
  // A copy of the whole store, so that a change to any stored value during the detour shows up in
  // the last check.
  const StoredValues before = g.store().All();
  ASSERT_TRUE(g.Press("mapbtn"));
  EXPECT_FALSE(g.Shown("startmessage"));
  EXPECT_TRUE(g.Shown("returnBtn"));
  g.loop().RunSeconds(1);
  EXPECT_FALSE(g.data().gameisstart) << "the battle does not run during the map view";
  ASSERT_TRUE(g.Press("returnBtn"));
  EXPECT_TRUE(g.Shown("startmessage"));
  EXPECT_FALSE(g.Shown("returnBtn"));
  ASSERT_TRUE(g.Press("settlebtn"));
  ASSERT_TRUE(g.Press("cancelbtn"));
  EXPECT_FALSE(g.Shown("reshsure"));
  EXPECT_EQ(g.store().All(), before);
}
