#include "scene/expert_eye.h"

#include <cmath>

#include "engine/game_object.h"

namespace {
constexpr double kUnwatchedGrowth = 1;  // troops a second of a camp's fort before any is watched
constexpr double kWatchWeight = 0.2;    // share of a new look in the watched growth
constexpr int kLargestGrowthStep = 3;   // a rise above this between looks is soldiers arriving
constexpr double kSoldierSpeed = 3;     // cells a second
constexpr double kOnTheLine = 1;
constexpr int kStillLooks = 3;        // cells off a soldier's line a fort it heads for may stand

engine::Vec2 Cell(engine::Vec3 world) { return {world.x, -world.z}; }
}  // namespace

int PlanCamp(const std::string& tag) {
  if (tag == "Our") return 1;
  if (tag.rfind("Enemy", 0) == 0 && tag.size() == 6 && tag[5] >= '1' && tag[5] <= '3') return tag[5] - '0' + 1;
  return 0;
}

void ExpertEye::Glance(engine::Scene& scene) { glance_ = SeeSoldiers(scene); }

void ExpertEye::Watch(const std::vector<SeenFort>& forts, double seconds) {
  std::map<const engine::GameObject*, Watched> now;
  for (const SeenFort& f : forts) {
    Watched w;
    w.camp = f.camp;
    w.troops = f.troops;
    auto before = watched_.find(f.object);
    if (before != watched_.end() && before->second.camp == f.camp) {
      w.growth = before->second.growth;
      w.known = before->second.known;
      w.limit = before->second.limit;
      const int rise = f.troops - before->second.troops;
      // A growing fort that stands still for a few looks has reached its limit; one that
      // grows past it had it raised.
      w.still = rise == 0 && w.growth > 0 ? before->second.still + 1 : 0;
      if (w.still >= kStillLooks) w.limit = f.troops;
      if (rise > 0 && f.troops > w.limit) w.limit = 1e9;
      // A fall is a sending or an attack, a large rise soldiers arriving: neither is growth.
      if (rise >= 0 && rise <= kLargestGrowthStep && seconds > 0) {
        const double sample = rise / seconds;
        w.growth = w.known ? w.growth + kWatchWeight * (sample - w.growth) : sample;
        w.known = true;
      }
    }
    now[f.object] = w;
  }
  watched_ = std::move(now);
}

PlanBoard ExpertEye::Board(const std::vector<SeenFort>& forts, const std::vector<SeenSoldier>& soldiers) const {
  PlanBoard board;
  double sum[kPlanCamps] = {}, count[kPlanCamps] = {};
  for (const SeenFort& f : forts) {
    auto w = watched_.find(f.object);
    const int camp = PlanCamp(f.camp);
    if (w != watched_.end() && w->second.known && !f.ground) {
      sum[camp] += w->second.growth;
      ++count[camp];
    }
  }
  for (int c = 1; c < kPlanCamps; ++c) board.campGrowth[c] = count[c] > 0 ? sum[c] / count[c] : kUnwatchedGrowth;
  for (const SeenFort& f : forts) {
    PlanFort fort;
    fort.camp = PlanCamp(f.camp);
    fort.troops = f.troops;
    fort.cell = Cell(f.object->position());
    fort.ground = f.ground;
    auto w = watched_.find(f.object);
    fort.growth = fort.camp == 0 ? 0 : (w != watched_.end() && w->second.known ? w->second.growth : board.campGrowth[fort.camp]);
    if (w != watched_.end()) fort.limit = w->second.limit;
    board.forts.push_back(fort);
  }
  // A soldier heads for the nearest fort ahead of it on the line it walks.
  for (const SeenSoldier& s : soldiers) {
    const SeenSoldier* before = nullptr;
    for (const SeenSoldier& g : glance_)
      if (g.object == s.object && g.camp == s.camp) before = &g;
    if (!before) continue;
    const engine::Vec2 at = Cell(s.at), way = at - Cell(before->at);
    const double length = std::hypot(way.x, way.y);
    if (length < 1e-4) continue;
    int target = -1;
    double bestAhead = 0;
    for (size_t i = 0; i < board.forts.size(); ++i) {
      const engine::Vec2 v = board.forts[i].cell - at;
      const double ahead = (v.x * way.x + v.y * way.y) / length;
      const double off = std::fabs(v.x * way.y - v.y * way.x) / length;
      if (ahead > 0 && off < kOnTheLine && (target < 0 || ahead < bestAhead)) {
        target = int(i);
        bestAhead = ahead;
      }
    }
    if (target >= 0)
      board.soldiers.push_back({PlanCamp(s.camp), target, PlanWalk(at, board.forts[size_t(target)].cell) / kSoldierSpeed, 1});
  }
  return board;
}

std::optional<PlanSend> ExpertEye::Advise(engine::Scene& scene, const std::vector<SeenFort>& forts, double seconds) {
  Watch(forts, seconds);
  return PlanNextSend(Board(forts, SeeSoldiers(scene)));
}
