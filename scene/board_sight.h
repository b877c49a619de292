#pragma once
// What a player sees of the board: each fort and ground tile with its camp (its colour), the
// troops its label shows and where it stands on the screen, and the soldiers walking.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

struct SeenFort {
  engine::GameObject* object;
  std::string camp;
  int troops;
  engine::Vec2 screen;
  bool ground;  // a region's ground tile
};

struct SeenSoldier {
  const engine::GameObject* object;
  std::string camp;
  engine::Vec3 at;  // on the board
};

// "123" -> 123, "10K" -> 10000; -1 for a text that is not a troop count.
int ReadTroopLabel(const std::string& label);
// The forts and ground tiles as the screen shows them.
std::vector<SeenFort> SeeForts(engine::Scene& scene);
// The soldiers on the board.
std::vector<SeenSoldier> SeeSoldiers(engine::Scene& scene);
