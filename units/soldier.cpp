#include "units/soldier.h"

#include <algorithm>
#include <cmath>

#include "board/fort_hooks.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "data/scuffle_data.h"
#include "engine/game_object.h"
#include "engine/prefetch.h"
#include "engine/scene.h"
#include "units/battle_rules.h"
#include "units/battle_trace.h"
#include "units/soldier_step.h"

namespace {
constexpr float kLane = 0.25f;
}  // namespace

inline NumChange* Soldier::KeptSourceFort() const {
  NumChange* known = fort_count_alive_ && *fort_count_alive_ ? fort_count_ : nullptr;
  return known && !known->removing() && &known->gameObject() == gameObject().parent() ? known : nullptr;
}

NumChange* Soldier::SourceFort() {
  if (NumChange* known = KeptSourceFort()) return known;
  engine::GameObject* parent = gameObject().parent();
  // Found again only when the soldier changed parent or the fort's count went away.
  flight_quiet_ = false;
  NumChange* known = parent ? parent->GetComponent<NumChange>() : nullptr;
  source_fort_ = known ? known->handle<NumChange>() : engine::Handle<NumChange>{};
  fort_count_ = known;
  fort_count_alive_ = known ? known->liveness().get() : nullptr;
  return known;
}

bool Soldier::AskFlight() {
  NumChange* source = SourceFort();
  if (!source) return false;
  if (flight_quiet_ && source->hooks.changes() == flight_checked_) return false;
  if (source->hooks.HasSubscribers<SoldierFlight>()) {
    flight_quiet_ = false;
    return source->hooks.Publish(SoldierFlight{}).straight;
  }
  flight_quiet_ = true;
  flight_checked_ = source->hooks.changes();
  return false;
}

void Soldier::setRoad(const std::vector<int>& roadx) {
  Road.insert(Road.end(), roadx.rbegin(), roadx.rend());
}

void Soldier::SetCamp(const std::string& camp1, bool ischangskin) {
  gameObject().set_tag(camp1);
  int number = GameData::GetInstance().GetTagNum(camp1);
  camp = number;
  if (ischangskin)
    if (auto* skin = gameObject().Find("skin" + std::to_string(camp))) skin->SetActive(true);
  moveSpeed = static_cast<float>(CampAttributeOf(2, camp)) / 10.0f;
}

void Soldier::SetDelayTime(float times) {
  delaytimer = times;
  m_timer -= times;
}

void Soldier::SetDamageNum(int num) { damagenum = num + CampAttributeOf(0, camp); }

int Soldier::Direction(const std::vector<int>& road, int a, int b) {
  int ca = road[a] / 100, cb = road[b] / 100;
  int ra = road[a] % 100, rb = road[b] % 100;
  if (ca > cb) return 3;
  if (ca < cb) return 4;
  if (ra > rb) return 2;
  if (ra < rb) return 1;
  return 0;
}

int Soldier::LaneClass(float c) {
  // Rounded rather than truncated: 24.99998 still belongs to the lane a quarter above.
  int f = static_cast<int>(std::lround(std::fmod(100.0f * c, 100.0f)));
  if (f == 25 || f == -75) return 3;
  if (f == 75 || f == -25) return 1;
  return 2;
}

float Soldier::GetAngle(float x, float y) {
  constexpr float kDeg = 57.29578f;
  if (x > 0) return y == 0 ? 0.0f : std::atan(y / x) * kDeg;
  if (x == 0) return y > 0 ? 90.0f : (y < 0 ? 270.0f : 0.0f);
  if (y > 0) return 180.0f + std::atan(y / x) * kDeg;
  if (y == 0) return 180.0f;
  return -180.0f + std::atan(y / x) * kDeg;
}

engine::Vec3 Soldier::CenterVector(int k) const {
  engine::Vec3 centre = NodeCentre(Road[k]);
  int d = Direction(Road, k, k - 1);
  int e = Direction(Road, k + 1, k);
  const engine::Vec3& previous = roadCenter[k - 1];
  bool alongZ = d == 1 || d == 2;
  int lane = alongZ ? LaneClass(previous.x) : LaneClass(previous.z);
  if (d == 0 || e == 0 || lane == 2) return centre;
  float s = lane == 3 ? kLane : -kLane;  // the lane a quarter above or below the line
  float dx = 0, dz = 0;
  bool outAlongZ = e == 1 || e == 2;
  if (alongZ && outAlongZ) {
    dx = s;
  } else if (alongZ) {
    // Turning from z onto x: stay on the same side of both directions.
    dx = s;
    dz = ((d == 1) == (e == 3)) ? -s : s;
  } else if (!outAlongZ) {
    dz = s;
  } else {
    dz = s;
    dx = ((d == 3) == (e == 1)) ? -s : s;
  }
  return {centre.x + dx, 0.0f, centre.z + dz};
}

void Soldier::Prepare() {
  prepared_ = true;
  if (auto* rot = gameObject().Find("rot")) rot_ = rot->handle();
  if (Road.empty()) return;
  int n = static_cast<int>(Road.size());
  roadCenter.push_back(gameObject().position());
  for (int k = 1; k <= n - 2; ++k) roadCenter.push_back(CenterVector(k));
  if (n >= 2) roadCenter.push_back(NodeCentre(Road[n - 1]));
  startTime = 0;
  totalTime = static_cast<float>(n - 1) / moveSpeed;
  oneTime = 1.0f / moveSpeed;
  gameObject().set_tag(CampTag(camp));
  if (GameData::GetInstance().GetGameMode() == 5 && ScuffleData::GetInstance().GetScuffleNum() == 3) isscuskill3 = true;
}

engine::Vec3 Soldier::StraightTarget() const {
  int n = static_cast<int>(Road.size());
  engine::Vec3 from = NodeCentre(Road[0]);
  engine::Vec3 to = NodeCentre(Road[n - 1]);
  // A there-and-back route ends where it starts: head for its middle instead.
  if (engine::Vec3::Distance(from, to) < 0.8f) to = NodeCentre(Road[n / 2]);
  engine::Vec3 way = to - from;
  float length = way.Length();
  engine::Vec3 dir = way.Normalized();
  int cx = LaneClass(roadCenter[0].x), cz = LaneClass(roadCenter[0].z);
  engine::Vec3 offset{};
  if (cx == 1 || cz == 1)
    offset = engine::Vec3{dir.z, 0, -dir.x} * kLane;
  else if (cx == 3 || cz == 3)
    offset = engine::Vec3{-dir.z, 0, dir.x} * kLane;
  from += offset;
  to += offset;
  float s = moveSpeed * m_timer;
  if (s <= length) return from + dir * s;
  float back = std::min(s - length, length);  // walks home, never past its source
  return to - dir * back;
}

void Soldier::KeepFort(const engine::GameObject& fort) {
  const engine::WorldTransform values = fort.worldTransform();
  fort_inverse_ = values.Inverse();
  fort_position_ = values.position;
  fort_only_moves_ = OnlyMoves(values);
  fort_id_ = fort.id();
  fort_changes_ = fort.worldChanges();
}

void Soldier::EnterLeg(int k) {
  leg_ = k;
  leg_speed_ = moveSpeed;
  leg_from_ = roadCenter[k];
  const bool last = k + 1 == static_cast<int>(roadCenter.size());
  leg_step_ = last ? engine::Vec3{} : (roadCenter[k + 1] - roadCenter[k]) * (moveSpeed / 100.0f);
}

// Inline, like MoveTo: a Vec3 handed across a call goes through memory in pieces.
inline engine::Vec3 Soldier::RouteTarget(int k) {
  if (k != leg_ || moveSpeed != leg_speed_) EnterLeg(k);
  // The step's number is nearly always the quotient of the hundredths too.
  int32_t steps = k;
  const float hundredths = RouteRemainder(100.0f * m_timer, 100.0f * oneTime, steps);
  // The next step's two points lie apart from the soldier and, with many soldiers walking,
  // far out of the cache by the time it turns into that step: they are asked for in the
  // step's last twentieth of a second (a hint only, it changes no value).
  if (hundredths + 5.0f >= 100.0f * oneTime && k + 2 < static_cast<int>(roadCenter.size())) {
    const char* next = reinterpret_cast<const char*>(roadCenter.data() + k + 1);
    engine::PrefetchLines(next, 1);
    engine::PrefetchLines(next + 2 * sizeof(engine::Vec3) - 1, 1);
  }
  return leg_from_ + leg_step_ * hundredths;
}

engine::GameObject* Soldier::Model() {
  const uint32_t children = gameObject().childrenChanges();
  if (children != model_children_) {
    model_ = rot_.get();
    model_children_ = children;
  }
  return model_;
}

engine::Vec3 Soldier::LocalTheLongWay(engine::Vec3 world) const { return fort_inverse_.Apply(world); }

inline void Soldier::MoveTo(engine::Vec3 target) {
  engine::GameObject& self = gameObject();
  // Where the last step left it, as the world values kept since then say.
  const engine::Vec3 here = self.position();
  const float dx = target.x - here.x, dz = target.z - here.z;
  if (float heading = GetAngle(dz, dx); heading != heading_) {
    // Kept even without a model to turn, so a soldier without one asks only once.
    heading_ = heading;
    if (auto* rot = Model()) rot->SetLocalEulerAngles({0, heading, 0});
  }
  // here + (dx, 0, dz), and from it the local point under the fort, are kept component by
  // component, so the three reach the setter in registers rather than through memory.
  float x = here.x + dx, y = here.y + 0.0f, z = here.z + dz;
  if (const engine::GameObject* fort = self.parent()) {
    if (fort->id() != fort_id_ || fort->worldChanges() != fort_changes_) KeepFort(*fort);
    const engine::Vec3 moved{x - fort_position_.x, y - fort_position_.y, z - fort_position_.z};
    const engine::Vec3 local = fort_only_moves_ && TurnLeavesAsIs(moved) ? moved : LocalTheLongWay({x, y, z});
    x = local.x;
    y = local.y;
    z = local.z;
  }
  // The world values are worked out now, while the soldier is at hand: the contact pass and
  // the next step read them.
  self.SetLocalPositionAndWorld({x, y, z});
}

// What almost every frame finds: the same fort, no flight handler since the last look.
inline bool Soldier::FliesStraight() {
  const NumChange* known = KeptSourceFort();
  if (flight_quiet_ && known && known->hooks.changes() == flight_checked_) return false;
  return AskFlight();
}

void Soldier::Update(float dt) {
  if (!prepared_) Prepare();
  if (GameData::GetInstance().GetSetIsStop()) return;
  m_timer += dt;
  // A route is walked through the points Prepare made of it (none for no route).
  if (m_timer < 0 || roadCenter.empty()) return;
  if (isscuskill3 || FliesStraight()) {
    MoveTo(StraightTarget());
    return;
  }
  const float leg = std::floor(m_timer / oneTime);
  if (!(leg < static_cast<float>(roadCenter.size()))) return;
  MoveTo(RouteTarget(static_cast<int>(leg)));
}

bool Soldier::Counts(engine::GameObject& other) const {
  if (&other == gameObject().parent()) return starttrigetime;
  if (NameHas(other, "Ground")) return other.tag() != gameObject().tag();
  return NameHas(other, "Fort");
}

void Soldier::OnTriggerEnter(engine::GameObject& other) {
  if (absorbed_ || !Counts(other)) return;
  auto* fort = other.GetComponent<NumChange>();
  if (!fort) return;
  absorbed_ = true;
  std::string campBefore = other.tag();
  int troopsBefore = fort->GetNum();
  auto& trace = BattleTrace::GetInstance();
  trace.Hold();
  fort->SoidCome(gameObject().tag(), gameObject(), damagenum);
  TraceArrival(scene(), other, gameObject().tag(), campBefore, troopsBefore, fort->GetNum());
  GameData::GetInstance().tally.Arrival(gameObject().tag(), campBefore, other.tag(), troopsBefore, fort->GetNum());
  trace.Release();
  scene().Destroy(gameObject());
}

void Soldier::OnTriggerExit(engine::GameObject& other) {
  if (&other == gameObject().parent()) starttrigetime = true;
}

