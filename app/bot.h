#pragma once
// A player that plays only through the pointer and sees only what is on screen: camps,
// troop labels and where forts stand. `Greedy` attacks the weakest fort it can take with
// its strongest forts and backs up forts that are being worn down; `Idle` sends nothing.
// Both close panels that wait for the player, by pressing their close buttons.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/laser_watch.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class Bot {
 public:
  enum class Kind { Idle, Greedy };
  Bot(Kind kind, engine::Scene& scene) : kind_(kind), scene_(scene) {}
  // Feeds this frame's pointer; call before every frame.
  void BeforeFrame();

  struct SeenFort {
    engine::GameObject* object;
    std::string camp;
    int troops;
    engine::Vec2 screen;
    bool ground;  // a region's ground tile
  };
  // The forts and ground tiles as the screen shows them.
  std::vector<SeenFort> Look() const;
  // "123" -> 123, "10K" -> 10000; -1 for a text that is not a troop count.
  static int ReadTroops(const std::string& label);

 private:
  struct PointerStep {
    bool down;
    engine::Vec2 at;
  };
  void Drag(const std::vector<engine::Vec2>& sources, engine::Vec2 target);
  bool ClosePanel();
  void Decide();
  bool Defend(const std::vector<SeenFort>& forts);
  bool Attack(const std::vector<SeenFort>& forts);
  // Troops of foreign tiles lying on the way from `from` to `to` (which is left out).
  int TilesOnTheWay(const std::vector<SeenFort>& forts, const SeenFort& from, const SeenFort& to) const;
  float CellPixels() const;
  // The scuffle laser would cross the soldiers' way from `from` to `to`.
  bool LaserInTheWay(const SeenFort& from, const SeenFort& to) const;

  Kind kind_;
  engine::Scene& scene_;
  std::deque<PointerStep> gesture_;
  int wait_ = 0;
  std::map<const engine::GameObject*, int> last_troops_;
  LaserWatch laser_;  // in a scuffle with a laser, sends wait until it is out of the way
};
