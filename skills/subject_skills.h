#pragma once
// Attaching subject behaviours to forts, and the rules that other parts of the battle ask
// of them: dispatch (Psychology, Biology, Geography) and soldiers (Dance).
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
}
class Soldier;
class SubjectSkill;

// Attaches the behaviour of subject `skillnum` to a main fort standing at (row, col) and
// sets it up; subjects without a skill (3, 15, anything outside 1 to 17) get none.
SubjectSkill* AttachSubjectSkill(engine::GameObject& fort, int skillnum, int row, int col);

// Geography on `sender` supporting a main fort of its own camp.
bool GeographySupports(const engine::GameObject& sender, const engine::GameObject* target);
// `value` raised by the Geography percentage (whole part) when it supports, else unchanged.
float GeographyRaise(const engine::GameObject& sender, const engine::GameObject* target, float value);

// One soldier of `sender` aimed at `target`, shaped by the skills: Psychology on a foreign
// target may keep it from setting off (nullptr), Geography support sets it on the target at
// once with a route of the target's cell alone (the sending keeps its real route for later
// soldiers, which walk it should the target change camp), Biology may raise its damage.
Soldier* SpawnWithSkills(engine::GameObject& sender, const engine::GameObject* target, int skin, engine::Vec3 localPos,
                         const std::vector<int>& path, bool ischangskin, float delay, int damage);

// Soldiers of a Dance fort walk a straight line over walls.
bool FliesStraight(const engine::GameObject& soldier);
