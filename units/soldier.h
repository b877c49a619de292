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

class Soldier final : public engine::Component {
 public:
  // What every frame reads comes first, so a step touches as little memory as it can.
  float m_timer = 0;            // negative while the soldier waits to start
  float oneTime = 0;
  float moveSpeed = 3;          // cells per second
  bool isscuskill3 = false;     // walks a straight line
  bool starttrigetime = false;  // has left the trigger volume of its source fort
  std::vector<engine::Vec3> roadCenter;
  std::vector<int> Road;        // source node first, target node last

 private:
  bool prepared_ = false;
  // The route's step being walked: its start and its offset per hundredth of a second,
  // worked out when the soldier enters it (the route is read once per step, not per frame).
  int leg_ = -1;
  float leg_speed_ = 0;
  engine::Vec3 leg_from_{}, leg_step_{};
  float heading_ = -1000;  // the turned model's angle; it is only touched when that changes
  const engine::GameObject* source_parent_ = nullptr;
  engine::Handle<NumChange> source_fort_;
  // No flight handler on the source fort as of its hooks' change count `flight_checked_`.
  const NumChange* flight_fort_ = nullptr;
  uint64_t flight_checked_ = 0;
  // The source fort's world-to-local values, kept while its world values stay.
  uint64_t inverse_of_ = 0;  // the fort's id (ids are never reused; 0 is no object)
  uint32_t inverse_changes_ = 0;
  engine::WorldInverse parent_inverse_{};

 public:
  // Read when the soldier sets off or arrives.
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
  engine::Vec3 CenterVector(int k) const;
  engine::Vec3 RouteTarget();
  engine::Vec3 StraightTarget() const;
  void MoveTo(engine::Vec3 target);
  const engine::WorldInverse& ParentInverse(const engine::GameObject& parent);
  bool Counts(engine::GameObject& other) const;
  // The count of the fort that sent it (its parent), kept between frames.
  NumChange* SourceFort();
  // Whether that fort has its soldiers fly straight over walls (a skill taken on the way
  // changes it). Asked of the fort's behaviours each frame while any listens; while none
  // does, the answer is no until the fort's subscriptions change.
  bool FliesStraight();

  engine::Handle<engine::GameObject> rot_;  // the turned model, when the template has one
  bool absorbed_ = false;  // removal waits for the frame's end; strength is handed over once
};
