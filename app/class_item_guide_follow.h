#pragma once
// What a player does when a class item's unlock guide comes up in a battle: confirms the
// unlock panel once it has grown, then taps the item button the hand points at.
#include <array>
#include <string>

#include "engine/frame_loop.h"
#include "engine/scene.h"

class ClassItemGuideFollower {
 public:
  ClassItemGuideFollower(engine::Scene& scene, engine::FrameLoop& loop);
  // Called before each frame of a battle. False, with the reason in `failure`, when a
  // button of the guide cannot be pressed.
  bool BeforeFrame(std::string& failure);

 private:
  // The number of the button the hand on screen points at, 0 while there is none.
  int PointedItem() const;
  bool Press(engine::GameObject* button, const std::string& what, std::string& failure);
  engine::Scene& scene_;
  engine::FrameLoop& loop_;
  engine::GameObject* panel_ = nullptr;
  std::array<engine::GameObject*, 2> anchors_{};
};
