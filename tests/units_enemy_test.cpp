// Enemy dispatch and the enemy AI's rules that whole battles do not show at a glance.
#include <gtest/gtest.h>

#include "board/a_star.h"
#include "data/boss_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "tests/units_fixture.h"
#include "units/enemy_squar.h"

namespace {
// Nodes are column * 100 + row, as At() splits them: 400 is column 4, row 0, and 2 is column 0,
// row 2.
constexpr int kNeutral = 400, kEnemy = 2;

std::vector<int> Route(int from, int to) { return AStar::GetInstance().FindPath(from, to, 1, 1); }
}  // namespace

TEST(EnemySquar, AnOrderReturnsItsUnitOnce) {
  UnitsBattle b(1);
  auto* squad = b.At(kEnemy).GetComponent<EnemySquar>();
  // Two units are booked so that a double return shows: one return leaves 1, a second would leave
  // 0. SetAI does not book, so the test does it first, as the controller would.
  b.Ai().ChangeActionNum(2, 1);
  b.Ai().ChangeActionNum(2, 1);
  squad->SetAI(true, Route(kEnemy, kNeutral), &b.At(kNeutral), 900);
  squad->UndataAI();
  squad->UndataAI();
  EXPECT_EQ(b.Ai().actionNum[0], 1);
}

TEST(EnemySquar, OrderRunsUntilTroopsRunLowAndFreesTheCamp) {
  UnitsBattle b(1);
  auto* squad = b.At(kEnemy).GetComponent<EnemySquar>();
  b.Ai().ChangeActionNum(2, 1);
  squad->SetAI(true, Route(kEnemy, kNeutral), &b.At(kNeutral), 900);
  // Six frames, shorter than the 0.2 s between waves, so a sent line here can only come from the
  // first wave.
  b.RunSeconds(0.1);
  EXPECT_GT(b.Count("sent"), 0) << "the first wave leaves at once";
  b.RunSeconds(60);
  EXPECT_FALSE(squad->GetActionAI());
  EXPECT_EQ(b.Ai().actionNum[0], 0);
}

TEST(EnemySquar, FortsOfTheBoardSendFromTheirSoldierTemplate) {
  UnitsBattle b(1);
  auto* squad = b.At(kEnemy).GetComponent<EnemySquar>();
  b.Ai().ChangeActionNum(2, 1);
  squad->SetAI(true, Route(kEnemy, kNeutral), &b.At(kNeutral), 900);
  b.RunSeconds(2);
  EXPECT_GT(b.Count("sent"), 0);
  EXPECT_FALSE(b.runner_->log().Contains("NO Creat!"));
}

TEST(EnemySquar, ZeroReleaseRateStillSendsAndEnds) {
  UnitsBattle b(1);
  SkillData::GetInstance().SetCampAttribute(1, 1, 0);
  auto* squad = b.At(kEnemy).GetComponent<EnemySquar>();
  squad->SetAI(true, Route(kEnemy, kNeutral), &b.At(kNeutral), 3);
  b.RunSeconds(10);
  EXPECT_FALSE(squad->GetActionAI());
  EXPECT_EQ(squad->outsoldnum, 0);
}

TEST(EnemySquar, OrderOfAFortTakenByAnotherEnemyEndsAtTheNextWave) {
  UnitsBattle b(1);
  auto* squad = b.At(kEnemy).GetComponent<EnemySquar>();
  b.Ai().ChangeActionNum(2, 1);
  squad->SetAI(true, Route(kEnemy, kNeutral), &b.At(kNeutral), 900);
  b.Step();
  // The owner changes while the order is running. The unit must go back to the camp that booked
  // it, index 0 for camp 2, and not to the camp the tag names now.
  b.At(kEnemy).set_tag("Enemy2");
  int sentBefore = b.Count("sent");
  b.RunSeconds(0.5);
  EXPECT_FALSE(squad->GetActionAI());
  EXPECT_EQ(b.Ai().actionNum[0], 0) << "the old camp gets its unit back";
  EXPECT_EQ(b.Count("sent"), sentBefore) << "no soldiers for the new owner";
}

TEST(EnemyAI, WaitsBetweenDecisionsByCampaignLevel) {
  struct Case {
    int progress;
    float nornext;
  };
  // The cases sit on both sides of each step: 10 and 11, then 20 and 21.
  for (auto c : {Case{1, 3.0f}, {10, 3.0f}, {11, 2.0f}, {20, 2.0f}, {21, 0.3f}}) {
    UnitsBattle b(1, {.progress = c.progress});
    b.Ai().clear();
    EXPECT_FLOAT_EQ(b.Ai().nornext, c.nornext) << c.progress;
  }
}

TEST(EnemyAI, AFortOfNineTroopsNeverAttacks) {
  UnitsBattle b(4, {.ai = true});
  b.RunSeconds(0.1);
  b.Fort(400).setSquarText(9);
  // Without growth the fort stays at nine for the whole run. Count reads the trace from the start
  // of the battle, so an order given before this point would fail the test too.
  b.Fort(400).riseSpeed = 0;
  b.Ai().RageTime = -1;
  b.Ai().FortTime = -1;
  b.RunSeconds(20);
  EXPECT_EQ(b.Count("order"), 0);
}

TEST(EnemyAI, BattleEndsOnceEvenWhenAskedAgain) {
  UnitsBattle b(2);
  b.At(kEnemy).set_tag("Our");
  b.Ai().IsEnd();
  b.Ai().IsEnd();
  EXPECT_EQ(b.Ai().endWay(), 2);
  EXPECT_EQ(b.Count("end"), 1);
}

TEST(EnemyAI, BossDamageIsNeverNegative) {
  struct Case {
    int troops;
    bool taken;
    int before;  // damage dealt to the boss in earlier fights
    int damage;
  };
  // The first three rows fit 100000 minus the troops left, floored at 0: 150000 gives 0, 60000
  // gives 40000, and a taken fort counts as having none left. With 140000 dealt earlier the last
  // row fits a start of 60000, so 10000 troops give 50000.
  for (auto c : {Case{150000, false, 0, 0}, {60000, false, 0, 40000}, {60000, true, 0, 100000},
                 {10000, false, 140000, 50000}}) {
    UnitsBattle b(1);
    GameData::GetInstance().SetGameMode(4);
    auto& boss = BossData::GetInstance();
    boss.SetBossDamageHP(boss.GetNowBoss(), c.before);
    b.Ai().AddHouse(b.At(kEnemy));
    b.Fort(kEnemy).setSquarText(c.troops);
    if (c.taken) b.At(kEnemy).set_tag("Our");
    // The call also records its result: the checks below expect it as the level damage and added
    // to the boss's total, so it is made once per battle.
    EXPECT_EQ(b.Ai().GetBossDamge(), c.damage) << c.troops;
    EXPECT_EQ(boss.GetNowLevelDamage(), c.damage);
    EXPECT_EQ(boss.GetBossDamageHP(boss.GetNowBoss()), c.before + c.damage);
  }
  // AddHouse is left out here, so the AI has no fort to measure.
  UnitsBattle b(1);
  GameData::GetInstance().SetGameMode(4);
  EXPECT_EQ(b.Ai().GetBossDamge(), 0) << "no boss fort on this board";
}

TEST(EnemyAI, FortCellIsTheOneRecordedWhenItWasPlaced) {
  UnitsBattle b(1);
  engine::GameObject& fort = b.At(kNeutral);
  EXPECT_EQ(EnemyAI::Coordinate(fort), kNeutral);
  // Rounded to the grid this position would be column 2, row 2, node 202, so a cell worked out
  // from where the fort is drawn would fail the check.
  fort.SetPosition({1.6f, 0, -2.4f});  // wherever it is drawn, its cell stays
  EXPECT_EQ(EnemyAI::Coordinate(fort), kNeutral);
}
