#pragma once
// What lies under the pointer on the board's default layer.
#include <cstdint>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/singleton.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The answer of the frame's first pick, kept by the battle. Handles, not pointers: a
// finished board's objects are never answered to the next one.
class PointerPick : public engine::Singleton<PointerPick> {
 public:
  engine::Handle<engine::GameObject> camera;
  uint64_t frame = 0;
  engine::Vec2 pointer{};
  bool hitSomething = false;
  engine::Handle<engine::GameObject> hit;
};

// Every fort and tile that follows a drag asks each frame while the pointer is held; the
// first question of a frame casts the ray and the others get its answer.
engine::GameObject* PickUnderPointer(engine::Scene& scene);
