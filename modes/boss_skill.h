#pragma once
// The boss grows stronger in four timed stages: when the fight has run long enough a stage
// begins, shows itself in the stage display and changes the camp attributes or the forts
// around the boss. Each boss fort carries its own behaviour; each stage begins once.
#include <array>

#include "engine/component.h"
#include "engine/event_hub.h"

class BossLevelMessage;

// Per stage: the start time in seconds, the parameter, and an element nothing reads.
using BossStageTable = std::array<std::array<int, 3>, 4>;

class BossSkill : public engine::Component {
 public:
  int myrow = 0;
  int mycol = 0;
  int maxrow = 0;
  int maxcol = 0;
  BossStageTable skilpar{};
  std::array<bool, 4> isstart{};
  float addtime = 0;  // running time of the fight in seconds
  BossLevelMessage* bosslevelsp = nullptr;

  // The boss fort's cell; takes the grid size, loads the stage table, clears the stages.
  void SetPara(int row, int col);
  // Element (num1, num2) of the stage table, 0 outside it.
  int GetPara(int num1, int num2) const;

  void Start() override;
  // Counts only running frames (started, not paused).
  void Update(float dt) override;

 protected:
  BossSkill(int boss, const BossStageTable& table) : boss_(boss), table_(table) {}
  // Stage 1 to 4 begins: its effect.
  virtual void BeginStage(int stage) = 0;

 private:
  int boss_;
  const BossStageTable& table_;
};

class BossSkill1 final : public BossSkill {
 public:
  BossSkill1();

 private:
  void BeginStage(int stage) override;
};

class BossSkill2 final : public BossSkill {
 public:
  BossSkill2();

 private:
  void BeginStage(int stage) override;
};

// Puts the chosen boss's stages on the boss forts the board asks for.
class BossSkillAttacher : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::Subscription wanted_;
};
