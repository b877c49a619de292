/*
 * Predicts a fort's troops by replaying its arrivals in time order. ForecastSend joins the waves
 * PlannedWaves simulates for the source with the soldiers SoldiersOnTheirWay finds under the
 * scene's root, and ForecastOutcome folds them into one signed count. The run works on copies of
 * the fort's numbers.
 */
#include "units/arrival_forecast.h"

#include <algorithm>
#include <cmath>

#include "board/num_change.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/battle_rules.h"
#include "units/soldier.h"
#include "units/squad_dispatch.h"

namespace {
constexpr float kSoldierSpeed = 3;  // cells per second of a soldier without skills

void WalkingTo(const engine::GameObject& object, int node, std::vector<ForecastArrival>& on) {
  for (const engine::GameObject* child : object.children()) {
    const auto* s = child->GetComponent<Soldier>();
    if (s && !s->Road.empty() && s->Road.back() == node && !s->absorbed() && !child->destroying()) {
      const float speed = s->moveSpeed > 0 ? s->moveSpeed : kSoldierSpeed;
      // A road of n nodes has n - 1 steps: 7 nodes at speed 3 with m_timer at 0.5 leave 6 / 3 -
      // 0.5 = 1.5 seconds.
      const double left = static_cast<double>(s->Road.size() - 1) / speed - s->m_timer;
      on.push_back({std::max(0.0, left), child->tag(), s->GetDamage()});
    }
    WalkingTo(*child, node, on);
  }
}
}  // namespace

int ForecastOutcome(ForecastFort fort, std::vector<ForecastArrival> arrivals, const std::string& camp) {
  // Stable, so arrivals at the same second keep the order they were handed in.
  std::stable_sort(arrivals.begin(), arrivals.end());
  const std::string firstHolder = fort.camp;
  double troops = fort.troops, now = 0;
  for (const ForecastArrival& a : arrivals) {
    // A fort grows while the camp it started with holds it, up to its limit.
    if (fort.camp == firstHolder && troops < fort.limit)
      troops = std::min<double>(fort.limit, troops + fort.growth * std::max(0.0, a.seconds - now));
    now = std::max(now, a.seconds);
    troops = std::floor(troops);
    if (a.camp == fort.camp) {
      troops += a.troops;
    } else if ((troops -= a.troops) < 0) {
      // Only a count below zero changes the camp: 11 troops hit by 15 become 4 of the attacker's,
      // while 11 hit by 11 leave the old camp holding 0.
      troops = -troops;
      fort.camp = a.camp;
    }
  }
  const int held = static_cast<int>(troops);
  return fort.camp == camp ? held : -held;
}

std::vector<ForecastArrival> PlannedWaves(const engine::GameObject& source, const engine::GameObject& target,
                                          int share) {
  const auto* fort = source.GetComponent<NumChange>();
  if (!fort) return {};
  const std::vector<int> route = OrderRoute(NodeOf(source), NodeOf(target), NameHas(target, "Ground") ? 2 : 1);
  if (route.empty()) return {};
  const double walk = static_cast<double>(route.size() - 1) / kSoldierSpeed;
  // The sender grows while it sends; all of it runs until the troops run low, a share
  // until that share of the troops held now has left.
  double held = fort->GetNum();
  // A negative budget means no cap: the loop test lets it through and it is never reduced.
  int budget = ShareBudget(fort->GetNum(), share);
  const int damage = std::max(1, WaveDamage(fort->GetNum(), fort->GetRiseSpeed()));
  const int rate = PlayerDispatchRate(source, &target);
  const int rows = RowsPerWave(rate);
  const double interval = WaveInterval(rows, rate);
  std::vector<ForecastArrival> waves;
  for (int wave = 0; held >= damage && budget != 0 && wave < 1000; ++wave) {
    // Whole soldiers only, three to a row at most: 50 held with damage 4 and 2 rows gives min(12,
    // 6) = 6 soldiers, so 24 troops.
    const int troops = std::min(static_cast<int>(held) / damage, rows * 3) * damage;
    waves.push_back({wave * interval + walk, source.tag(), troops});
    held -= troops;
    // The last wave may overshoot the budget; clamping at 0 ends the loop, where a negative rest
    // would read as no cap.
    if (budget > 0) budget = std::max(0, budget - troops);
    if (held < fort->numLimit) held = std::min<double>(fort->numLimit, held + fort->GetRiseSpeed() * interval);
  }
  return waves;
}

std::vector<ForecastArrival> SoldiersOnTheirWay(const engine::GameObject& target) {
  std::vector<ForecastArrival> on;
  WalkingTo(target.scene().root(), NodeOf(target), on);
  return on;
}

std::optional<int> ForecastSend(const engine::GameObject& source, const engine::GameObject& target, int share) {
  const auto* fort = target.GetComponent<NumChange>();
  if (!fort || &source == &target) return std::nullopt;
  std::vector<ForecastArrival> arrivals = PlannedWaves(source, target, share);
  if (arrivals.empty()) return std::nullopt;
  const std::vector<ForecastArrival> on = SoldiersOnTheirWay(target);
  arrivals.insert(arrivals.end(), on.begin(), on.end());
  const ForecastFort now{target.tag(), fort->GetNum(), fort->GetRiseSpeed(), fort->numLimit};
  return ForecastOutcome(now, std::move(arrivals), source.tag());
}
