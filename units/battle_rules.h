#pragma once
// Small rules every unit shares: camp tags, per-camp attributes, grid nodes, running frames.
#include <string>

#include "engine/math.h"

namespace engine {
class GameObject;
}

// "Fort" 0, "Our" 1, "Enemy1" 2, "Enemy2" 3, "Enemy3" 4; any other number is neutral.
const std::string& CampTag(int camp);
// Camp attribute of a camp number; a neutral camp has no column and reads the start values.
int CampAttributeOf(int attribute, int camp);
// Grid node (column * 100 + row) of a board position: x and -z to the nearest integer, halves to even.
int NodeAt(engine::Vec3 world);
int NodeOf(const engine::GameObject& object);
// Centre of a node on the board plane.
engine::Vec3 NodeCentre(int node);
// A battle runs and is not paused: what moves the battle acts only then.
bool BattleRunning();
bool NameHas(const engine::GameObject& object, const char* part);
// A fort the player aims at sinks its cube a little below its resting height `restY`.
void SinkWhenAimed(engine::GameObject& fort, float restY, bool aimed);
