/*
 * Plays boss fights on a small board by letting time run and then reads what each stage changed:
 * camp attributes, the stage text and the growth of cells. BossFight has to come first in a test,
 * since the helpers read shared instances that belong to the current board. RunSeconds adds to the
 * time already run, so the checks sit just before and just after a stage's start: 30, 90, 150 and
 * 240 seconds for boss 1, and 30, 100, 180 and 240 for boss 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/boss_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/ui.h"
#include "modes/boss_level_message.h"
#include "modes/boss_skill.h"
#include "units/enemy_ai.h"

namespace {

constexpr int kPlayer = 0, kBoss = 1;
constexpr int kDamageBonus = 0, kDispatchRate = 1, kMoveSpeed = 2;

// A boss fight on the corner map: the boss fort at the top left, every cell around it
// taken, the opponents' AI off so that only the stages change the board.
Board BossFight(int boss) {
  Board board = Board::FromFixture("boss/corner.csv", BoardOptions{4, boss, 1, 1, 1, boss});
  board.scene().root().GetComponentInChildren<EnemyAI>()->SetStartAI(false);
  return board;
}

// The attribute comes first and the camp second; both are plain ints, so a swapped call still
// compiles.
int Attribute(int attribute, int camp) { return SkillData::GetInstance().GetCampAttribute(attribute, camp); }

const engine::GameObject& StageDisplay() { return *SpData::GetInstance().GetBossLevelMessage()->bossmessage; }
std::string StageText() { return StageDisplay().GetComponent<engine::Text>()->text; }

// Column first, then row. The result of GetCube is dereferenced unchecked, so use this only for
// cells that hold an object.
NumChange& Cell(int col, int row) { return *NodeManager::GetInstance().GetCube(col, row)->GetComponent<NumChange>(); }

TEST(BossSkill, TheChosenBossesStagesRideOnTheBossFortAlone) {
  for (int boss : {1, 2}) {
    Board board = BossFight(boss);
    engine::GameObject& fort = board.Fort("Enemy1");
    EXPECT_EQ(fort.GetComponent<BossSkill1>() != nullptr, boss == 1) << boss;
    EXPECT_EQ(fort.GetComponent<BossSkill2>() != nullptr, boss == 2) << boss;
    EXPECT_EQ(board.Fort("Our").GetComponent<BossSkill>(), nullptr);
    // Looked up by the base type, which finds the stages of either boss.
    const BossSkill& skill = *fort.GetComponent<BossSkill>();
    EXPECT_EQ(skill.myrow, 0);
    EXPECT_EQ(skill.mycol, 0);
    EXPECT_EQ(skill.maxrow, 4);
    EXPECT_EQ(skill.maxcol, 5);
    // The first index counts stages from 0 and column 0 holds the starting second, so index 3 is
    // stage 4.
    EXPECT_EQ(skill.GetPara(3, 0), 240);
    EXPECT_EQ(skill.GetPara(1, 0), boss == 1 ? 90 : 100);
  }
}

TEST(BossSkill, BossOneSlowsThePlayerAfterThirtySecondsOfRunningTime) {
  Board board = BossFight(1);
  EXPECT_EQ(Attribute(kMoveSpeed, kPlayer), 30);
  board.RunSeconds(29.9);
  EXPECT_EQ(Attribute(kMoveSpeed, kPlayer), 30);
  board.RunSeconds(1.1);
  EXPECT_TRUE(StageDisplay().activeSelf());
  EXPECT_EQ(StageText(), "当前BOSS：阶段1\n玩家士兵的移动速度减慢1/4。");
  // A quarter off 30 is 22.5, which ends up as 23.
  EXPECT_EQ(Attribute(kMoveSpeed, kPlayer), 23);
  EXPECT_EQ(Attribute(kMoveSpeed, kBoss), 30);
}

TEST(BossSkill, BossOneDoublesTheDispatchRateASkillRaised) {
  Board board = BossFight(1);
  board.RunSeconds(60);
  // Set between stage 1 and stage 2, so the doubling must start from the current 12 and give 24;
  // doubling the usual 10 would give 20.
  SkillData::GetInstance().SetCampAttribute(kDispatchRate, kBoss, 12);
  board.RunSeconds(31);
  EXPECT_EQ(Attribute(kDispatchRate, kBoss), 24);
  EXPECT_EQ(StageText(), "当前BOSS：阶段2\n出兵速度加倍。");
}

TEST(BossSkill, BossOneRaisesItsTileLimitThenHitsHarder) {
  Board board = BossFight(1);
  board.RunSeconds(151);
  EXPECT_FLOAT_EQ(GameData::GetInstance().GetGroundRiseMessage(2, 2), 999);
  for (engine::GameObject* tile : board.Tiles("Enemy1")) EXPECT_GE(Board::Troops(*tile).numLimit, 999) << tile->name();
  EXPECT_EQ(Attribute(kDamageBonus, kBoss), 0);
  // 151 + 90 = 241 seconds, just past the start of stage 4.
  board.RunSeconds(90);
  EXPECT_EQ(Attribute(kDamageBonus, kBoss), 2);
  EXPECT_EQ(StageText(), "当前BOSS：阶段4\nBOSS子弹伤害+2。");
}

TEST(BossSkill, BossTwoStuntsTheCellsAroundItsCornerAndNoOthers) {
  Board board = BossFight(2);
  board.RunSeconds(179);
  for (int row = 0; row <= 2; ++row)
    for (int col = 0; col <= 2; ++col) EXPECT_EQ(Cell(col, row).roadaddSpeed, 0) << col << "," << row;
  board.RunSeconds(2);
  EXPECT_EQ(StageText(), "当前BOSS：阶段3\n周围3格内据点无法成长。");
  int stunted = 0;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 5; ++col) {
      engine::GameObject* object = NodeManager::GetInstance().GetCube(col, row);
      // Some places on the grid hold no object.
      if (!object) continue;
      NumChange& fort = *object->GetComponent<NumChange>();
      // The boss's own row and column count as the first of the three, so the block spans 0 to 2
      // both ways, without the corner where the boss stands.
      const bool around = row <= 2 && col <= 2 && !(row == 0 && col == 0);
      EXPECT_EQ(fort.roadaddSpeed, around ? -100 : 0) << col << "," << row;
      if (!around) continue;
      ++stunted;
      EXPECT_EQ(fort.GetRiseSpeed(), 0) << col << "," << row;
    }
  // 3 * 3 - 1 = 8; the count also shows that none of these cells was skipped as empty.
  EXPECT_EQ(stunted, 8);
  // The neutral fort beside the boss has room to grow and grows no more.
  NumChange& neutral = Cell(2, 2);
  neutral.nums = 0;
  board.RunSeconds(10);
  EXPECT_EQ(neutral.GetNum(), 0);
}

TEST(BossSkill, BossTwoHitsHarderInTwoStepsThenDispatchesTwiceAsFast) {
  Board board = BossFight(2);
  board.RunSeconds(31);
  EXPECT_EQ(Attribute(kDamageBonus, kBoss), 1);
  board.RunSeconds(70);
  // The second step sets the bonus to 2 in all; added to the first it would be 3.
  EXPECT_EQ(Attribute(kDamageBonus, kBoss), 2);
  EXPECT_EQ(Attribute(kDispatchRate, kBoss), 10);
  board.RunSeconds(140);
  EXPECT_EQ(Attribute(kDispatchRate, kBoss), 20);
  EXPECT_EQ(StageText(), "当前BOSS：阶段4\n出兵速度加倍。");
}

TEST(BossSkill, PausedTimeDoesNotCount) {
  Board board = BossFight(1);
  board.RunSeconds(29);
  GameData::GetInstance().isstop = true;
  board.RunSeconds(60);
  GameData::GetInstance().isstop = false;
  // 29 + 0.9 = 29.9 running seconds; had the paused minute counted, stage 1 would have begun long
  // ago.
  board.RunSeconds(0.9);
  EXPECT_EQ(Attribute(kMoveSpeed, kPlayer), 30);
  board.RunSeconds(0.2);
  EXPECT_EQ(Attribute(kMoveSpeed, kPlayer), 23);
}

TEST(BossSkill, EachStageBeginsOnceWhateverTheFightLasts) {
  Board board = BossFight(1);
  // Long past the last stage. A stage applied twice would show: the speed would fall below 23, the
  // rate reach 40 and the bonus 4.
  board.RunSeconds(400);
  EXPECT_EQ(Attribute(kMoveSpeed, kPlayer), 23);
  EXPECT_EQ(Attribute(kDispatchRate, kBoss), 20);
  EXPECT_EQ(Attribute(kDamageBonus, kBoss), 2);
}

}  // namespace
