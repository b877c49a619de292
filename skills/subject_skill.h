#pragma once
// What every subject behaviour shares: the cell of its fort, the grid size, the skill
// numbers for the camp that holds the fort (re-read whenever the camp changes), and a
// label on the fort that names the subject and level and flashes the skill's moments.
#include <functional>
#include <string>
#include <vector>

#include "data/skill_data.h"
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/handle.h"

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
  // Called by the map builder right after attaching: the fort's cell and its camp's numbers,
  // and the behaviour plugs into its fort's hooks.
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
  // Where a behaviour that changes its fort's rules or soldiers subscribes with Plug.
  virtual void PlugIn() {}
  // Subscribes on the fort's hooks (fort_hooks.h) for as long as the behaviour lasts.
  template <class Hook>
  void Plug(std::function<void(Hook&)> handler) {
    if (engine::EventHub* hooks = FortHooks()) plugs_.push_back(hooks->Subscribe<Hook>(std::move(handler)));
  }
  // A percentage chance drawn from 0 to 99.
  static int Percent();  // When the fort's camp differs from the last one seen: stores it, re-reads the numbers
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
  engine::EventHub* FortHooks() const;
  int subject_;
  float flash_left_ = 0;
  engine::Handle<engine::GameObject> label_;
  std::vector<engine::Subscription> plugs_;
};
