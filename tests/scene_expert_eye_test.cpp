// The expert's eyes: a soldier heads for the fort ahead of it on the line it walks, and a
// fort's growth is read from its count between looks.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/expert_eye.h"

namespace {
struct Board {
  engine::Scene scene;
  std::vector<SeenFort> forts;

  void AddFort(const std::string& camp, int troops, float column, float row) {
    engine::GameObject& fort = scene.CreateObject("Fort");
    fort.set_tag(camp);
    fort.SetPosition({column, 0, -row});
    forts.push_back({&fort, camp, troops, {column, row}, false});
  }
  engine::GameObject& AddSoldier(const std::string& camp, float column, float row) {
    engine::GameObject& soldier = scene.CreateObject("Soldier");
    soldier.set_tag(camp);
    soldier.SetPosition({column, 0, -row});
    return soldier;
  }
};
}  // namespace

TEST(ExpertEye, ASoldierHeadsForTheFortAheadOnItsLine) {
  Board b;
  b.AddFort("Our", 20, 0, 0);
  b.AddFort("Enemy1", 30, 6, 0);
  b.AddFort("Fort", 10, 0, 6);
  engine::GameObject& soldier = b.AddSoldier("Enemy1", 3, 0);
  ExpertEye eye;
  eye.Glance(b.scene);
  soldier.SetPosition({2.95f, 0, 0});  // walking toward column 0 along row 0
  const PlanBoard seen = eye.Board(b.forts, SeeSoldiers(b.scene));
  ASSERT_EQ(seen.soldiers.size(), 1u);
  EXPECT_EQ(seen.soldiers[0].target, 0);
  EXPECT_EQ(seen.soldiers[0].camp, 2);
  EXPECT_NEAR(seen.soldiers[0].seconds, 2.95 / 3, 1e-3);
}

TEST(ExpertEye, GrowthIsWatchedFromTheCountAndArrivalsAreNotGrowth) {
  Board b;
  b.AddFort("Our", 20, 0, 0);
  ExpertEye eye;
  eye.Watch(b.forts, 0.5);
  b.forts[0].troops = 21;
  eye.Watch(b.forts, 0.5);
  EXPECT_DOUBLE_EQ(eye.Board(b.forts, {}).forts[0].growth, 2);
  b.forts[0].troops = 40;  // soldiers came in
  eye.Watch(b.forts, 0.5);
  EXPECT_DOUBLE_EQ(eye.Board(b.forts, {}).forts[0].growth, 2);
}
