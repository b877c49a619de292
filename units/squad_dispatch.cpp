/*
 * Carries an order from route to marching soldiers. OrderRoute finds the way, ChooseLanes reads
 * its first step to set the lanes, and the rate functions fix how many rows leave and how often.
 * SendWave then takes the troops off the fort row by row and leaves the making of each soldier to
 * its callback. SpawnWithSkills lets the behaviours of both forts change a soldier before
 * SpawnSoldier builds it.
 */
#include "units/squad_dispatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/a_star.h"
#include "board/fort_hooks.h"
#include "board/num_change.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/battle_rules.h"
#include "units/soldier.h"

std::vector<int> OrderRoute(int start, int goal, int pathtype) {
  AStar& search = AStar::GetInstance();
  std::vector<int> route = search.FindPath(start, goal, pathtype, 1);
  if (route.empty()) route = search.FindPath(start, goal, pathtype, 2);
  return route;
}

void ChooseLanes(const std::vector<int>& path, engine::Vec3& lane1, engine::Vec3& lane2, engine::Vec3& lane3) {
  size_t n = path.size();
  // Routes run from goal to start, so the first step sits at the end. Neighbouring numbers there,
  // such as 12 and 13, spread the lanes along x, others along z; a route of one cell or none also
  // takes z.
  bool rowStep = n >= 2 && std::abs(path[n - 1] - path[n - 2]) == 1;
  if (rowStep) {
    lane1 = {-0.25f, 0, 0};
    lane3 = {0.25f, 0, 0};
  } else {
    lane1 = {0, 0, 0.25f};
    lane3 = {0, 0, -0.25f};
  }
  lane2 = {0, 0, 0};
}

int RowsPerWave(int rate) { return rate < 10 ? 1 : rate / 10; }

// Rows and interval cancel out to rate / 2 rows a second: a rate of 35 gives 3 rows every 6 / 35
// s, about 0.17 s.
float WaveInterval(int rows, int rate) {
  return 2.0f * static_cast<float>(rows) / static_cast<float>(std::max(rate, 1));
}

int ShareBudget(int troops, int share) {
  if (share >= 100 || share <= 0) return -1;
  // Whole-number division rounds down, so 25 % of 3 troops would be 0; the floor of 1 still lets
  // one go.
  return std::max(1, troops * share / 100);
}

// With 250 troops and a rise speed of 15 this is 2 + 1 + 1 = 4; the closing 1 keeps a small fort's
// soldiers from carrying nothing.
int WaveDamage(int troops, float riseSpeed) {
  return troops / 100 + static_cast<int>(std::floor(riseSpeed / 10.0f)) + 1;
}

int SendWave(NumChange& fort, int& n, int rows, int basedamage, const std::array<engine::Vec3, 3>& lanes,
             const std::function<void(engine::Vec3 lane, float delay)>& create) {
  int sent = 0;
  for (int row = 0; row < rows && n > 0; ++row) {
    // With n = 7 and basedamage = 2 the first row is three soldiers and leaves 1, too few for
    // another, so the wave ends with that 1 unsent.
    const int soldiers = n >= 3 * basedamage ? 3 : n >= 2 * basedamage ? 2 : n >= basedamage ? 1 : 0;
    if (soldiers == 0) break;
    const float delay = 0.04f * static_cast<float>(row);
    if (soldiers == 1) {
      create(lanes[1], delay);  // a lone soldier takes the middle lane
    } else {
      for (int lane = 0; lane < soldiers; ++lane) create(lanes[static_cast<size_t>(lane)], delay);
    }
    // The fort's own count and the caller's `n` must fall by the same amount, since `n` alone
    // decides the next row.
    fort.DelNum(soldiers * basedamage);
    n -= soldiers * basedamage;
    sent += soldiers;
  }
  return sent;
}

Soldier* SpawnSoldier(engine::GameObject& fort, int skin, engine::Vec3 localPos, const std::vector<int>& path,
                      bool ischangskin, float delay, int damage) {
  engine::GameObject* made = fort.scene().Instantiate("Prefabs/Sold/Soldier" + std::to_string(skin), &fort);
  if (!made) return nullptr;
  auto* soldier = made->GetComponent<Soldier>();
  if (!soldier) return nullptr;
  // Only x and z come from the lane; the height stays the template's.
  made->SetLocalPosition({localPos.x, made->localPosition().y, localPos.z});
  soldier->setRoad(path);
  soldier->SetCamp(fort.tag(), ischangskin);
  soldier->SetDelayTime(delay);
  soldier->SetDamageNum(damage);
  return soldier;
}

Soldier* SpawnWithSkills(engine::GameObject& sender, const engine::GameObject* target, int skin, engine::Vec3 localPos,
                         const std::vector<int>& path, bool ischangskin, float delay, int damage) {
  // The target is asked before the sender, so a refused soldier never reaches the sender's
  // behaviours.
  if (target && target->tag() != sender.tag())
    if (NumChange* aimed = target->GetComponent<NumChange>();
        aimed && aimed->hooks.Publish(SoldierSetsOffAgainst{&sender}).stopped)
      return nullptr;
  SoldierSetsOff setOff{target, damage};
  if (NumChange* own = sender.GetComponent<NumChange>()) setOff = own->hooks.Publish(setOff);
  if (!setOff.arrivesAtOnce) return SpawnSoldier(sender, skin, localPos, path, ischangskin, delay, setOff.damage);
  const int node = NodeOf(*target);
  Soldier* soldier = SpawnSoldier(sender, skin, localPos, {node, node + 1}, ischangskin, delay, setOff.damage);
  if (soldier) {
    // SpawnSoldier placed it by an offset from the sender; the world position now puts it over the
    // target, at its own height.
    engine::GameObject& moved = soldier->gameObject();
    const engine::Vec3 at = target->position();
    moved.SetPosition({at.x, moved.position().y, at.z});
  }
  return soldier;
}

float RaisedDispatchRate(const engine::GameObject& sender, const engine::GameObject* target, float rate) {
  NumChange* own = sender.GetComponent<NumChange>();
  return own ? own->hooks.Publish(DispatchRate{target, rate}).rate : rate;
}

int PlayerDispatchRate(const engine::GameObject& sender, const engine::GameObject* target) {
  int rate = CampAttributeOf(1, 1);
  // A rate of 25 with a bonus of 50 gives 37.5, floored to 37 before the sender's behaviours see
  // it.
  if (target && NameHas(*target, "Fort") && target->tag() == sender.tag())
    rate = static_cast<int>(std::floor(rate * (CampAttributeOf(6, 1) / 100.0f + 1)));
  return static_cast<int>(RaisedDispatchRate(sender, target, static_cast<float>(rate)));
}
