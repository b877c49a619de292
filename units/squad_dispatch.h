#pragma once
// What the player's and the enemy's dispatch share: lanes, wave timing, rows, soldier spawning.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
}
class NumChange;
class Soldier;

// The route of an order: round main forts where possible, else over them (walls always
// block). Empty when there is none; see AStar::FindPath for the order and `pathtype`.
std::vector<int> OrderRoute(int start, int goal, int pathtype);
// Lanes lie side by side across the route's first step (its last two entries).
void ChooseLanes(const std::vector<int>& path, engine::Vec3& lane1, engine::Vec3& lane2, engine::Vec3& lane3);
// Rows per wave for a release rate, and the seconds between waves; a rate of 0 or less
// counts as 1, so a stalled table never divides by zero.
int RowsPerWave(int rate);
float WaveInterval(int rows, int rate);
// Troops each soldier of the next wave carries.
int WaveDamage(int troops, float riseSpeed);
// Troops a sending of `share` percent may let go of a fort holding `troops`: -1 for all
// of them (100 %, or no share), otherwise at least one.
int ShareBudget(int troops, int share);
// One wave of `rows` rows from a fort that still holds `n` troops, each row leaving 0.04 s
// after the one before; a row is three, two or one soldiers as the troops allow, and the
// wave stops when they run out. `create(lane position, delay)` makes one soldier.
// Returns the soldiers.
int SendWave(NumChange& fort, int& n, int rows, int basedamage, const std::array<engine::Vec3, 3>& lanes,
             const std::function<void(engine::Vec3 lane, float delay)>& create);
// A soldier from the template of that skin, under the fort at the lane offset, configured
// with its route, camp, start delay and damage.
Soldier* SpawnSoldier(engine::GameObject& fort, int skin, engine::Vec3 localPos, const std::vector<int>& path,
                      bool ischangskin, float delay, int damage);
// One soldier of `sender` aimed at `target`, shaped by the behaviours of both forts (see
// fort_hooks.h): the target may keep a foreign soldier from setting off (nullptr), the sender
// may raise its damage or set it on the target at once with a route of the target's cell
// alone (the sending keeps its real route for later soldiers, which walk it should the
// target change camp).
Soldier* SpawnWithSkills(engine::GameObject& sender, const engine::GameObject* target, int skin, engine::Vec3 localPos,
                         const std::vector<int>& path, bool ischangskin, float delay, int damage);
// The release rate `rate` of `sender` towards `target` as the sender's behaviours set it.
float RaisedDispatchRate(const engine::GameObject& sender, const engine::GameObject* target, float rate);
// The player's release rate from `sender` towards `target`: the camp's rate, raised towards
// an own fort by the camp's reinforcement bonus, then by the sender's behaviours.
int PlayerDispatchRate(const engine::GameObject& sender, const engine::GameObject* target);
