#pragma once
// The arrows of the player's drags, on the board root beside the player's input: each
// sending fort's arrow from its position to the pointer or to the target it aims at.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}

class DragArrows : public engine::Component {
 public:
  using Handle = engine::Handle<engine::GameObject>;

  std::string arrow;               // arrow image template
  Handle arrlist;                  // interface container of the arrows
  std::vector<Handle> arrowlist;   // arrow images
  std::vector<Handle> arrowgolist; // their source forts

  // The arrows of the board an object stands on (the nearest ancestor carrying them).
  static DragArrows* Of(const engine::GameObject& object);

  // Draws or moves the arrow of `tr` from world point `start` to world point `end`;
  // `on_off` changes nothing.
  void SetArrow(engine::GameObject& tr, engine::Vec3 start, engine::Vec3 end, bool on_off);
  // Where an arrow aimed at a fort ends: short of its middle by half a cell, so the head
  // points at the fort without covering its count or name.
  static engine::Vec3 AimPoint(engine::Vec3 start, engine::Vec3 fort);
  void CloseArrow(const engine::GameObject& tr);
  void CloseAllArrows();
};
