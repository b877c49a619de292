#pragma once
// 躲猫猫: a laser sweeps the board back and forth along x and removes every soldier it
// touches; a removed soldier delivers nothing. The template puts the laser at the near
// end; the first running frame stretches it over the board's rows.
#include "modes/scu_skill.h"

class ScuSkill5 : public ScuSkill {
 public:
  int maxrow = 0;
  int maxcol = 0;
  float timer = 0;
  bool isendpoint = false;  // the sweep under way heads for the far end
  float oneroundtime = 0;   // seconds of one sweep

  // The two ends of the sweep along x, in cells.
  static constexpr float kNearEnd = -1.5f;
  static float FarEnd(int columns) { return static_cast<float>(columns) + 0.5f; }

  ScuSkill5() : ScuSkill(5) {}
  void OnTriggerEnter(engine::GameObject& other) override;

 protected:
  void Begin() override;
  void RunningUpdate(float dt) override;

 private:
  void MoveTowards(float cellX);
  void SpanRows();
};
