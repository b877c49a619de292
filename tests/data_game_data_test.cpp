/*
 * Checks the data of one battle: camp numbers, growth and limit tables, region main forts, and how
 * all of it is tied to the battle that is current. SetRise fills the camp tables and derives the
 * ground tables from them, while the single-entry setters change one number. The last tests cover
 * lifetimes and ownership: a destroyed fort is forgotten, a nested battle has data of its own, and
 * a built scene registers its own components.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/sp_data.h"
#include "board/map_scripts.h"
#include "engine/scene.h"
#include "flow/game_manage.h"
#include "flow/game_mode.h"
#include "meta/canvas_ui.h"
#include "meta/coin_resh.h"
#include "scene/game_scene.h"
#include "units/enemy_ai.h"
#include "fresh_state.h"

namespace {

class GameDataTest : public ::testing::Test {
 protected:
  FreshState fresh;
  // Members are initialised in order, so this is bound after `fresh` is set up. GetInstance
  // follows the current battle, but the reference stays with this one.
  GameData& game = GameData::GetInstance();
};

TEST_F(GameDataTest, CampNumbersOfTags) {
  struct Case {
    const char* tag;
    int expected;
  };
  // Tags must match exactly, so "our" is not "Our". Unknown tags give 0, the same as "Fort", and a
  // caller cannot tell the two apart.
  for (auto c : {Case{"Fort", 0},
                 {"Our", 1},
                 {"Enemy1", 2},
                 {"Enemy2", 3},
                 {"Enemy3", 4},
                 {"Soldier", 0},
                 {"", 0},
                 {"our", 0},
                 {"Enemy4", 0}})
    EXPECT_EQ(GameData::GetTagNum(c.tag), c.expected) << c.tag;
}

TEST_F(GameDataTest, StartsWithTheInitialBattleState) {
  EXPECT_EQ(game.gamemode, 1);
  EXPECT_EQ(game.nowlevel, 1);
  EXPECT_FALSE(game.gameisstart);
  EXPECT_FALSE(game.isstop);
  EXPECT_FALSE(game.isloading);
  EXPECT_EQ(game.difnum, 0);
  EXPECT_EQ(game.mainsubnum, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game.GetRiseSpeed(i) + game.GetNumLimit(i), 0);
  for (int i = 0; i < GameData::kRegionSlots; ++i) EXPECT_EQ(game.GetFatherCity(i), nullptr);
}

TEST_F(GameDataTest, GroundTablesFollowTheNeutralCampWithAQuarterInEarlyCampaignLevels) {
  struct Case {
    int gamemode, nowlevel;
    float neutralLimit, expectedGroundLimit;
  };
  // The ground limit is a quarter of the neutral one in mode 1 up to level 10, and half of it
  // otherwise. It is cut towards zero: 31 / 4 gives 7, 31 / 2 gives 15 and -30 / 4 gives -7, where
  // rounding down would give -8.
  for (auto c :
       {Case{1, 10, 30, 7}, {1, 11, 30, 15}, {1, 1, 31, 7}, {2, 5, 30, 15}, {3, 10, 31, 15}, {1, 10, -30, -7}}) {
    game.gamemode = c.gamemode;
    game.nowlevel = c.nowlevel;
    game.SetRise({2, 4, 6, 8, 10}, {c.neutralLimit, 100, 200, 300, 400});
    EXPECT_EQ(game.GetRiseSpeed(1), 4);
    EXPECT_EQ(game.GetNumLimit(4), 400);
    // All five camps get the same ground figures; their own limits of 100 to 400 play no part. The
    // growth entry is 1.0 whether the limit was quartered or halved.
    for (int camp = 0; camp < 5; ++camp) {
      EXPECT_EQ(game.GetGroundRiseMessage(1, camp), 1.0f) << camp;
      EXPECT_EQ(game.GetGroundRiseMessage(0, camp), c.expectedGroundLimit) << c.gamemode << " " << c.nowlevel;
    }
  }
}

TEST_F(GameDataTest, SingleEntriesChangeGrowthOnlyForSettypeOne) {
  // A first argument of 1 selects growth, and the other values tried here select the limit. The
  // ground getter reads the same way, so 7 finds the limit of 9.
  game.SetOneRise(2.0f, 1, 50);
  game.SetOneRise(1.0f, 2, 3.5f);
  EXPECT_EQ(game.numLimit[1], 50);
  EXPECT_EQ(game.riseSpeed[1], 0);
  EXPECT_EQ(game.riseSpeed[2], 3.5f);
  game.SetOneGroundRise(1.0f, 3, 0.7f);
  game.SetOneGroundRise(0.0f, 3, 9);
  EXPECT_EQ(game.GetGroundRiseMessage(1, 3), 0.7f);
  EXPECT_EQ(game.GetGroundRiseMessage(7, 3), 9);
}

TEST_F(GameDataTest, IndexesOffTheCampTablesReadZeroAndWriteNothing) {
  game.SetRise({1, 1, 1, 1, 1}, {9, 9, 9, 9, 9});
  // A copy of all the data, so that a stray write to any of the four tables shows up in the
  // comparison below.
  const GameData before = game;
  // 5 is the first index past the five camps.
  for (int num : {-1, 5, 1000}) {
    EXPECT_EQ(game.GetRiseSpeed(num), 0) << num;
    EXPECT_EQ(game.GetNumLimit(num), 0) << num;
    EXPECT_EQ(game.GetGroundRiseMessage(1, num), 0) << num;
    game.SetOneRise(1.0f, num, 77);
    game.SetOneGroundRise(2.0f, num, 77);
  }
  EXPECT_EQ(game.riseSpeed, before.riseSpeed);
  EXPECT_EQ(game.numLimit, before.numLimit);
  EXPECT_EQ(game.groundriseSpeed, before.groundriseSpeed);
  EXPECT_EQ(game.groundnumLimit, before.groundnumLimit);
}

TEST_F(GameDataTest, RegionMainFortsAreForgottenWhenTheirObjectGoes) {
  engine::Scene scene;
  engine::GameObject& fort = scene.CreateObject("Fort");
  game.SetFatherCity(3, &fort);
  // 20 and -1 are no region slots; these calls must leave slot 3 as it is.
  game.SetFatherCity(20, &fort);
  game.SetFatherCity(-1, &fort);
  EXPECT_EQ(game.GetFatherCity(3), &fort);
  EXPECT_EQ(game.GetFatherCity(20), nullptr);
  scene.DestroyImmediate(fort);
  // The slot must give null once the fort is gone, since the old pointer would dangle.
  EXPECT_EQ(game.GetFatherCity(3), nullptr);
}

TEST_F(GameDataTest, ANewBattleStartsFromFreshData) {
  game.gamemode = 4;
  game.SetOneRise(1.0f, 0, 5);
  {
    Battle next;
    // Declared after `next`, so it is destroyed first and the earlier battle is current again
    // before `next` goes.
    BattleScope current(next);
    EXPECT_EQ(GameData::GetInstance().gamemode, 1);
    EXPECT_EQ(GameData::GetInstance().GetRiseSpeed(0), 0);
  }
  // Compares addresses: the same object must come back, not an equal copy, and still hold mode 4.
  EXPECT_EQ(&GameData::GetInstance(), &game) << "the battle before is current again";
  EXPECT_EQ(game.gamemode, 4);
}

TEST_F(GameDataTest, TheGameSceneRegistersItsOwnComponents) {
  engine::Scene scene;
  BuildGameScene(scene);
  engine::SceneActivation battle(scene);  // the registry asked is the scene's own
  const engine::GameObject& root = scene.root();
  SpData& sp = SpData::GetInstance();
  struct Entry {
    const char* name;
    const void* registered;
    const void* inScene;
  };
  for (const Entry& e : {Entry{"GameManage", sp.GetGameManage(), root.GetComponentInChildren<GameManage>()},
                         {"CanvasUI", sp.GetCanvasUI(), root.GetComponentInChildren<CanvasUI>()},
                         {"MapScripts", sp.GetMapScripts(), root.GetComponentInChildren<MapScripts>()},
                         {"EnemyAI", sp.GetEnemyAI(), root.GetComponentInChildren<EnemyAI>()},
                         {"CoinResh", sp.GetCoinResh(), root.GetComponentInChildren<CoinResh>()},
                         {"GameMode", sp.gamemodesp, root.GetComponentInChildren<GameMode>()}}) {
    // Needed beside the comparison below, which would also pass if a component were missing from
    // both the scene and the registry.
    EXPECT_NE(e.inScene, nullptr) << e.name;
    EXPECT_EQ(e.registered, e.inScene) << e.name;
  }
  // The map builder and the enemy AI share the board object the battle controller clears.
  EXPECT_EQ(&sp.GetMapScripts()->gameObject(), &sp.GetEnemyAI()->gameObject());
}

}  // namespace
