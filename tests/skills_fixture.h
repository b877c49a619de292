#pragma once
// A battle on a small fixture map whose player fort of region 1 carries a subject skill
// at a chosen level: an exam of that subject, built through the real map builder and
// frame loop, with the opponents' AI switched off so that only the skill and the
// test's own orders move the battle. Subject 3 (物理) carries no skill: the same battle
// without one.
#include <string>
#include <vector>

#include "board/a_star.h"
#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/skill_data.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "skills/subject_skills.h"
#include "trace_reading.h"
#include "units/battle_trace.h"
#include "units/enemy_ai.h"
#include "units/enemy_squar.h"

constexpr int kNoSkill = 3;

class SkillBattle {
 public:
  SkillBattle(const std::string& fixture, int subject, int level = 1, uint64_t seed = 1)
      : board_(Board::Prepare(ReadFixture("skills/" + fixture), BoardOptions{3, 1, seed, subject, 1})) {
    SkillData::GetInstance().SetSkillLevel(subject, level);
    board_.FinishBuild();
    scene().root().GetComponentInChildren<EnemyAI>()->SetStartAI(false);
    BattleTrace::GetInstance().SetSink([this](const std::string& line) { trace_.push_back(line); });
  }

  engine::Scene& scene() { return board_.scene(); }
  void RunSeconds(double seconds) { board_.RunSeconds(seconds); }
  void RunFrames(int frames) { board_.RunFrames(frames); }

  static engine::GameObject& Object(int col, int row) { return *NodeManager::GetInstance().GetCube(col, row); }
  static NumChange& Fort(int col, int row) { return *Object(col, row).GetComponent<NumChange>(); }
  template <class T>
  static T* Skill(int col, int row) {
    return Object(col, row).GetComponent<T>();
  }
  // Gives an object another camp the way a capture does.
  static void Capture(int col, int row, const std::string& tag) {
    NumChange& fort = Fort(col, row);
    fort.CheatCome(tag, fort.GetNum() + 1);
  }

  // The player drags from an own fort to a target, by pointer, as a person does.
  void Drag(int fromCol, int fromRow, int toCol, int toRow) {
    Pointer(true, Screen(fromCol, fromRow), 2);
    Pointer(true, Screen(toCol, toRow), 2);
    Pointer(false, Screen(toCol, toRow), 1);
  }
  // A computer or neutral fort sends `count` soldiers along its route to the target.
  static void Order(int fromCol, int fromRow, int toCol, int toRow, int count) {
    std::vector<int> route = AStar::GetInstance().FindPath(fromCol * 100 + fromRow, toCol * 100 + toRow, 1, 1);
    if (route.empty()) route = AStar::GetInstance().FindPath(fromCol * 100 + fromRow, toCol * 100 + toRow, 1, 2);
    Object(fromCol, fromRow).GetComponent<EnemySquar>()->SetAI(true, route, &Object(toCol, toRow), count);
  }
  // From the battle trace: waves a fort sent, soldiers those waves counted, and soldiers
  // that reached a fort.
  int Waves(int col, int row) const { return static_cast<int>(Lines("sent", "from", col, row).size()); }
  int Sent(int col, int row) const { return SoldiersSent(Lines("sent", "from", col, row)); }
  int Arrivals(int col, int row) const { return static_cast<int>(Lines("arrival", "node", col, row).size()); }

 private:
  std::vector<std::string> Lines(const std::string& kind, const std::string& key, int col, int row) const {
    return TraceLines(trace_, kind, key, col * 100 + row);
  }
  engine::Vec2 Screen(int col, int row) {
    engine::Vec3 world = Object(col, row).position();
    world.y += 0.5f;  // the middle of the fort, as a player aims
    const engine::Vec3 p = scene().mainCamera()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void Pointer(bool down, engine::Vec2 at, int frames) {
    for (int i = 0; i < frames; ++i) {
      scene().input().SetPointer(down, at);
      board_.RunFrames(1);
    }
  }

  Board board_;
  std::vector<std::string> trace_;
};
