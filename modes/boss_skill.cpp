/*
 * Gives a boss fort timed stages that change the battle for either side. BossSkillAttacher adds
 * the skill for the wanted boss and calls SetPara, which must run before the first Update because
 * it copies the stage table. Update counts battle time, announces each stage that falls due and
 * calls BeginStage of the boss's own class. Stages change shared camp attributes or the forts on
 * the grid.
 */
#include "modes/boss_skill.h"

#include <string>

#include "board/boss_board_events.h"
#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "modes/boss_level_message.h"

namespace {

// In each row the first number is the second after which the stage starts and the next is its
// parameter, read through GetPara(row, 1).
constexpr BossStageTable kBoss1Stages{{{30, 4, 0}, {90, 2, 0}, {150, 999, 0}, {240, 2, 0}}};
constexpr BossStageTable kBoss2Stages{{{30, 1, 0}, {100, 1, 0}, {180, 2, 0}, {240, 2, 0}}};

// Camp indexes of the attribute table and attribute numbers.
constexpr int kPlayer = 0;
constexpr int kBoss = 1;
constexpr int kDamageBonus = 0;
constexpr int kDispatchRate = 1;
constexpr int kMoveSpeed = 2;
constexpr int kBossCampNumber = 2;  // "Enemy1"
constexpr int kGroundLimit = 2;     // the limit table of SetOneGroundRise
constexpr float kStuntedGrowth = -100;

// Multiplies the value as it stands now, so earlier changes are scaled too, and a value of 0 stays
// 0.
void ScaleAttribute(int attribute, int camp, int factor) {
  SkillData& skills = SkillData::GetInstance();
  skills.SetCampAttribute(attribute, camp, skills.GetCampAttribute(attribute, camp) * factor);
}

}  // namespace

void BossSkill::SetPara(int row, int col) {
  myrow = row;
  mycol = col;
  const NodeManager& grid = NodeManager::GetInstance();
  maxrow = grid.GetMaxY();
  maxcol = grid.GetMaxX();
  skilpar = table_;
  isstart = {};
}

// Both indexes count from 0, so stage 3 is row 2; an index out of range gives 0.
int BossSkill::GetPara(int num1, int num2) const {
  if (num1 < 0 || num1 >= static_cast<int>(skilpar.size()) || num2 < 0 || num2 >= 3) return 0;
  return skilpar[static_cast<size_t>(num1)][static_cast<size_t>(num2)];
}

void BossSkill::Start() { bosslevelsp = SpData::GetInstance().GetBossLevelMessage(); }

void BossSkill::Update(float dt) {
  const GameData& data = GameData::GetInstance();
  // Time passes only in a running battle, so a pause delays the stages.
  if (!data.gameisstart || data.isstop) return;
  addtime += dt;
  for (int stage = 1; stage <= 4; ++stage) {
    const size_t i = static_cast<size_t>(stage - 1);
    // Strictly later than the start: a stage set for 30 does not begin at exactly 30. If one long
    // frame passes several starts, they all begin in it, in order.
    if (isstart[i] || !(addtime > static_cast<float>(skilpar[i][0]))) continue;
    if (bosslevelsp) bosslevelsp->SetBossMessage(stage, BossData::GetBossSkill(boss_, stage));
    isstart[i] = true;
    BeginStage(stage);
  }
}

BossSkill1::BossSkill1() : BossSkill(1, kBoss1Stages) {}

void BossSkill1::BeginStage(int stage) {
  SkillData& skills = SkillData::GetInstance();
  switch (stage) {
    case 1: {
      const int speed = skills.GetCampAttribute(kMoveSpeed, kPlayer);
      // Integer division takes off a quarter, rounded down: with parameter 4 a speed of 10 loses 2
      // and becomes 8, and speeds of 1 to 3 stay as they are.
      skills.SetCampAttribute(kMoveSpeed, kPlayer, speed - speed / GetPara(0, 1));
      break;
    }
    case 2:
      ScaleAttribute(kDispatchRate, kBoss, GetPara(1, 1));
      break;
    case 3: {
      // The new limit is set before the forts are visited, so setRise runs with it in place.
      GameData::GetInstance().SetOneGroundRise(kGroundLimit, kBossCampNumber, static_cast<float>(GetPara(2, 1)));
      const NodeManager& grid = NodeManager::GetInstance();
      for (int x = 0; x < maxcol; ++x)
        for (int y = 0; y < maxrow; ++y) {
          engine::GameObject* cell = grid.GetCube(x, y);
          NumChange* fort = cell && cell->CompareTag("Enemy1") ? cell->GetComponent<NumChange>() : nullptr;
          if (!fort) continue;
          fort->setRise();
          fort->UpdataRiseMessage();
        }
      break;
    }
    case 4:
      skills.AddCampAttribute(kDamageBonus, kBoss, GetPara(3, 1));
      break;
    default:
      break;
  }
}

BossSkill2::BossSkill2() : BossSkill(2, kBoss2Stages) {}

void BossSkill2::BeginStage(int stage) {
  switch (stage) {
    case 1:
    case 2:
      SkillData::GetInstance().AddCampAttribute(kDamageBonus, kBoss, GetPara(stage - 1, 1));
      break;
    case 3: {
      // The parameter is the reach in rows and columns around the boss.
      const int reach = GetPara(2, 1);
      const NodeManager& grid = NodeManager::GetInstance();
      // A reach of 2 covers a 5 by 5 square, 24 cells without the boss's own. GetCube takes the
      // column first, and cells without a fort are skipped.
      for (int row = myrow - reach; row <= myrow + reach; ++row)
        for (int col = mycol - reach; col <= mycol + reach; ++col) {
          if (row == myrow && col == mycol) continue;
          engine::GameObject* cell = grid.GetCube(col, row);
          if (NumChange* fort = cell ? cell->GetComponent<NumChange>() : nullptr) fort->ChangeRoadAddSpeed(kStuntedGrowth);
        }
      break;
    }
    case 4:
      ScaleAttribute(kDispatchRate, kBoss, GetPara(3, 1));
      break;
    default:
      break;
  }
}

void BossSkillAttacher::Awake() {
  wanted_ = scene().events().Subscribe<BossSkillWanted>([](BossSkillWanted& e) {
    BossSkill* skill = nullptr;
    if (e.boss == 1) skill = &e.fort->AddComponent<BossSkill1>();
    if (e.boss == 2) skill = &e.fort->AddComponent<BossSkill2>();
    // For another boss number attached is left alone, so the sender can tell that no skill was
    // added.
    if (!skill) return;
    skill->SetPara(e.row, e.col);
    e.attached = true;
  });
}
