#pragma once
// A player that plays only through the pointer and sees only what is on screen: camps,
// troop labels, where forts stand and soldiers walk. `Greedy` attacks the weakest fort it
// can take with its strongest forts and backs up forts that are being worn down; `Expert`
// sends what a look-ahead of the seen board finds best; `Idle` sends nothing. All close
// panels that wait for the player, by pressing their close buttons.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/laser_watch.h"
#include "engine/math.h"
#include "scene/board_sight.h"
#include "scene/expert_eye.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class Bot {
 public:
  enum class Kind { Idle, Greedy, Expert };
  Bot(Kind kind, engine::Scene& scene) : kind_(kind), scene_(scene) {}
  // Feeds this frame's pointer; call before every frame.
  void BeforeFrame();

  using SeenFort = ::SeenFort;
  // The forts and ground tiles as the screen shows them.
  std::vector<SeenFort> Look() const { return SeeForts(scene_); }
  // "greedy", "expert", "idle" -> the kind; none for another name.
  static std::optional<Kind> Named(const std::string& name);

 private:
  struct PointerStep {
    bool down;
    engine::Vec2 at;
  };
  // Forts of the same look: the forts that send, strongest first, and the one they go to.
  struct Sending {
    std::vector<const SeenFort*> sources;
    const SeenFort* target;
  };
  void Drag(const std::vector<engine::Vec2>& sources, engine::Vec2 target);
  void Drag(const Sending& sending);
  // The sending the expert's look-ahead finds best.
  std::optional<Sending> Expert(const std::vector<SeenFort>& forts);
  bool ClosePanel();
  void Decide();
  std::optional<Sending> Defend(const std::vector<SeenFort>& forts) const;
  std::optional<Sending> Attack(const std::vector<SeenFort>& forts) const;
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
  ExpertEye eye_;
  int frames_since_look_ = 0;
};
