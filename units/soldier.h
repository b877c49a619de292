#pragma once
// One walking troop unit: follows its route in a lane and hands its strength to the
// first fort, or foreign ground tile, that it touches.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/game_object.h"
#include "engine/math.h"

class NumChange;

// Aligned to a cache line: what every frame reads fills the object's first three lines, the
// ones the update pass asks for ahead of time.
class alignas(64) Soldier final : public engine::Component {
 public:
  // What every frame reads and writes comes first, right after the component's own fields.
  float m_timer = 0;  // negative while the soldier waits to start
  float oneTime = 0;
  float moveSpeed = 3;  // cells per second

 private:
  // The route's step being walked: its start and its offset per hundredth of a second,
  // worked out when the soldier enters it (the route is read once per step, not per frame).
  int leg_ = -1;
  float leg_speed_ = 0;
  engine::Vec3 leg_from_{}, leg_step_{};
  float heading_ = -1000;  // the turned model's angle; it is only touched when that changes

 public:
  bool isscuskill3 = false;  // walks a straight line

 private:
  bool prepared_ = false;
  bool fort_only_moves_ = false;  // the source fort's world transform only moves points
  bool flight_quiet_ = false;     // no flight handler on the fort's count as of flight_checked_
  // The source fort (the parent) by its id (ids are never reused; 0 is no object), and its
  // world values as of its change count `fort_changes_`.
  uint32_t fort_changes_ = 0;
  // The turned model as found while the object's children changed `model_children_` times
  // (a model that goes changes them): read without asking its liveness.
  uint32_t model_children_ = 0;
  engine::Vec3 fort_position_{};
  uint64_t fort_id_ = 0;
  // The fort's count, kept between frames: `fort_count_` while the flag at `fort_count_alive_`
  // holds (the handle further down keeps that flag).
  NumChange* fort_count_ = nullptr;
  const bool* fort_count_alive_ = nullptr;
  uint64_t flight_checked_ = 0;

 public:
  std::vector<engine::Vec3> roadCenter;  // the walking points, one per node of Road

 private:
  engine::GameObject* model_ = nullptr;

  // Read only when the soldier sets off, turns a corner or its model, arrives, or walks from
  // a fort that turns or scales.
  engine::WorldInverse fort_inverse_{};
  engine::Handle<NumChange> source_fort_;

 public:
  bool starttrigetime = false;  // has left the trigger volume of its source fort
  std::vector<int> Road;  // source node first, target node last
  int camp = 0;
  int damagenum = 1;
  float totalTime = 0;
  float startTime = 0;
  float delaytimer = 0;

  // Path search gives routes target first; Road keeps them source first.
  void setRoad(const std::vector<int>& roadx);
  void SetCamp(const std::string& camp1, bool ischangskin);
  void SetDelayTime(float times);
  void SetDamageNum(int num);
  int GetDamage() const { return damagenum; }
  bool absorbed() const { return absorbed_; }

  static int Direction(const std::vector<int>& road, int a, int b);
  // 3: a quarter above a whole number, 1: a quarter below, 2: on the line.
  static int LaneClass(float c);
  static float GetAngle(float x, float y);

  void Update(float dt) override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnTriggerExit(engine::GameObject& other) override;

 private:
  void Prepare();
  void EnterLeg(int k);
  engine::Vec3 CenterVector(int k) const;
  engine::Vec3 RouteTarget(int leg);
  engine::Vec3 StraightTarget() const;
  void MoveTo(engine::Vec3 target);
  // Takes in the source fort's world values (kept while its change count stays).
  void KeepFort(const engine::GameObject& fort);
  // The local point of a world point under the fort through its whole inverse transform.
  engine::Vec3 LocalTheLongWay(engine::Vec3 world) const;
  bool Counts(engine::GameObject& other) const;
  // The count of the fort that sent it (its parent), kept between frames.
  NumChange* SourceFort();
  // The kept count while it is there and still that of the soldier's fort (its parent).
  NumChange* KeptSourceFort() const;
  // Whether that fort has its soldiers fly straight over walls (a skill taken on the way
  // changes it). Asked of the fort's behaviours each frame while any listens; while none
  // does, the answer is no until the fort's subscriptions change.
  bool FliesStraight();
  bool AskFlight();  // the same, the long way: finds the fort again where needed and asks it
  // The turned model, or nullptr.
  engine::GameObject* Model();

  engine::Handle<engine::GameObject> rot_;  // the turned model, when the template has one
  bool absorbed_ = false;  // removal waits for the frame's end; strength is handed over once
};
