#pragma once
// What every subject behaviour shares: the cell of its fort, the grid size, the skill
// numbers for the camp that holds the fort (re-read whenever the camp changes), and a
// label on the fort that names the subject and level and flashes the skill's moments.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "skills/skill_data.h"

class NumChange;
namespace engine {
class GameObject;
}

class SubjectSkill : public engine::Component {
 public:
  int myrow = 0;
  int mycol = 0;
  int maxrow = 0;
  int maxcol = 0;
  SkillTriple skilpar{};
  int lasttagnum = 0;  // camp number seen at the last check

  int subject() const { return subject_; }
  // Called by the map builder right after attaching: the fort's cell and its camp's numbers.
  void SetPara(int row, int col);
  const SkillTriple& GetPara() const { return skilpar; }
  // Shows a moment of the skill ("+1", "出师未捷") on the fort's label for a short while.
  void Flash(const std::string& text);
  // The text the fort's skill label shows now; empty for a ground tile, which has none.
  std::string LabelText() const;

  // Acts only while the battle runs and is not paused.
  void Update(float dt) final;

 protected:
  explicit SubjectSkill(int subject) : subject_(subject) {}
  // Each running frame. A behaviour that others read when they act only keeps its numbers
  // for the camp that holds the fort.
  virtual void RunningUpdate(float) { TrackCamp(); }
  // After SetPara has read the numbers: what a behaviour records besides.
  virtual void OnSetPara() {}
  // When the fort's camp differs from the last one seen: stores it, re-reads the numbers
  // and returns true.
  bool TrackCamp();
  NumChange* Fort() const;
  const std::string& Tag() const;
  bool IsGround() const;
  // P/10 as the skills use it: 7 gives 0.7.
  static float Tenth(int p) { return static_cast<float>(p) / 10.0f; }
  // Every main fort standing on the grid, this one included.
  static std::vector<NumChange*> MainForts();

 private:
  void ShowLevel();
  int subject_;
  float flash_left_ = 0;
  engine::Handle<engine::GameObject> label_;
};
