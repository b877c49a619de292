// Enemy dispatch: how strong its soldiers are and when an order ends.
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/skill_data.h"
#include "skills_fixture.h"
#include "tests/units_fixture.h"
#include "units/enemy_squar.h"
#include "units/soldier.h"
#include "units/squad_dispatch.h"

namespace {
// units/maps/map1.csv and map3.csv: an enemy fort at 2, a neutral one at 400; map 3 has
// two ground tiles of region 1 at 100 and 200.
constexpr int kEnemy = 2, kNeutral = 400, kTile = 200;

EnemySquar& Order(UnitsBattle& b, int from, int target, int soldiers) {
  auto& squad = *b.At(from).GetComponent<EnemySquar>();
  const int camp = GameData::GetTagNum(b.At(from).tag());
  if (camp >= 2) b.Ai().ChangeActionNum(camp, 1);  // the controller books the order before giving it
  const bool tile = b.At(target).name().find("Ground") != std::string::npos;
  squad.SetAI(true, OrderRoute(from, target, tile ? 2 : 1), &b.At(target), soldiers);
  return squad;
}
}  // namespace

TEST(EnemySquar, SoldiersCarryTheTroopTermExceptInBossBattles) {
  // A fort of 500 troops growing 20 a second: 500 / 100 + 20 / 10 + 1 = 8, and 3 in a
  // boss battle, where the troops do not count.
  struct Case {
    int mode, damage;
  };
  for (auto c : {Case{1, 8}, {3, 8}, {4, 3}}) {
    UnitsBattle b(1);
    GameData::GetInstance().SetGameMode(c.mode);
    b.Fort(kEnemy).setSquarText(500);
    b.Fort(kEnemy).riseSpeed = 20;
    Order(b, kEnemy, kNeutral, 900);
    b.Step();
    int soldiers = 0;
    for (engine::GameObject* child : b.At(kEnemy).children())
      if (auto* soldier = child->GetComponent<Soldier>()) {
        ++soldiers;
        EXPECT_EQ(soldier->GetDamage(), c.damage) << "mode " << c.mode;
      }
    EXPECT_EQ(soldiers, 3) << "mode " << c.mode;
    EXPECT_EQ(b.Fort(kEnemy).GetNum(), 500 - 3 * c.damage) << "mode " << c.mode;
  }
}

TEST(EnemySquar, FortsReleaseAtTheRateOfTheirOwnCamp) {
  // Attribute 1 is 40 for the player, 20 for Enemy1; the neutral camp has no column and
  // releases at the start value 10. Rows per wave: rate / 10, one wave every 0.2 s.
  struct Case {
    int from, target, rows;
  };
  for (auto c : {Case{kEnemy, kNeutral, 2}, Case{kNeutral, kEnemy, 1}}) {
    UnitsBattle b(1);
    SkillData::GetInstance().SetCampAttribute(1, 0, 40);
    SkillData::GetInstance().SetCampAttribute(1, 1, 20);
    b.Fort(c.from).riseSpeed = 0;
    b.Fort(c.from).setSquarText(900);
    Order(b, c.from, c.target, 900);
    b.RunSeconds(0.5);  // nothing has arrived yet
    const std::vector<std::string> waves = b.SentFrom(c.from);
    ASSERT_GE(waves.size(), 2u) << c.from;
    EXPECT_EQ(TraceNumber(waves[0], "count"), 3 * c.rows) << c.from;
    EXPECT_NEAR(TraceNumber(waves[1], "frame") - TraceNumber(waves[0], "frame"), 12, 1) << c.from;
  }
}

TEST(EnemySquar, AnOrderOnATileEndsAtTheWaveAfterTheTileIsWon) {
  for (bool won : {false, true}) {
    UnitsBattle b(3);
    b.Fort(kEnemy).riseSpeed = 0;
    b.Fort(kEnemy).setSquarText(900);
    EnemySquar& squad = Order(b, kEnemy, kTile, 900);
    b.Step();
    ASSERT_EQ(b.SentFrom(kEnemy).size(), 1u);
    if (won) b.Fort(kTile).CheatCome("Enemy1", b.Fort(kTile).GetNum() + 1);
    b.RunSeconds(0.6);  // three more waves are due; the first soldiers are still on the way
    EXPECT_EQ(squad.GetActionAI(), !won) << won;
    EXPECT_EQ(b.SentFrom(kEnemy).size(), won ? 2u : 4u) << won;
    EXPECT_EQ(b.Ai().actionNum[0], won ? 0 : 1) << "the camp gets its unit back at the end";
  }
}

TEST(EnemySquar, ASoldierTheTargetsPsychologyStopsStillCountsAgainstTheOrder) {
  // lanes.csv: the enemy fort E at (0, 4) sends 30 soldiers to the player's fort A at
  // (0, 0), which carries the skill (subject 14) or none.
  for (int subject : {kNoSkill, 14}) {
    SkillBattle battle("lanes.csv", subject);
    SkillBattle::Fort(0, 4).riseSpeed = 0;  // soldiers of 1
    SkillBattle::Fort(0, 4).setSquarText(99);
    SkillBattle::Order(0, 4, 0, 0, 30);
    battle.RunSeconds(5);
    auto* squad = SkillBattle::Object(0, 4).GetComponent<EnemySquar>();
    EXPECT_FALSE(squad->GetActionAI()) << subject;
    EXPECT_EQ(squad->outsoldnum, 0) << subject;
    EXPECT_EQ(battle.Sent(0, 4), 30) << subject;
    if (subject == kNoSkill) {
      EXPECT_EQ(battle.Arrivals(0, 0), 30);
    } else {
      EXPECT_LT(battle.Arrivals(0, 0), 25) << "about half never set off";
    }
  }
}
