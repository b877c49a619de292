#pragma once
// The scuffle laser as a player watching the board sees it: where the beam stands along
// the rows and how fast it moves, so that soldiers are sent when it is not in their way.
namespace engine {
class Scene;
}

class LaserWatch {
 public:
  // Looks at the board; `seconds` since the last look.
  void Look(engine::Scene& scene, float seconds);
  // Whether the beam stands over the x range between the two positions, or will reach it
  // within `seconds` going as it goes now. Always false without a laser.
  bool InTheWay(float fromX, float toX, float seconds) const;

 private:
  bool seen_ = false;
  float x_ = 0;
  float speed_ = 0;  // along x, per second
};
