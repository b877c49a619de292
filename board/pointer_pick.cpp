#include "board/pointer_pick.h"

#include <cstdint>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace {
constexpr float kPickDistance = 1000;

struct LastPick {
  // Handles, not pointers: a finished board's objects are never answered to the next one.
  engine::Handle<engine::GameObject> camera;
  uint64_t frame = 0;
  engine::Vec2 pointer{};
  bool hitSomething = false;
  engine::Handle<engine::GameObject> hit;
};
}  // namespace

engine::GameObject* PickUnderPointer(engine::Scene& scene) {
  const engine::Camera* camera = scene.mainCamera();
  if (!camera) return nullptr;
  const engine::Vec2 pointer = scene.input().mousePosition();
  static LastPick last;
  const bool fresh = last.camera.Is(&camera->gameObject()) && last.frame == scene.frameCount() &&
                     last.pointer == pointer && (!last.hitSomething || last.hit);
  if (fresh) return last.hit.get();
  engine::GameObject* hit = camera->Pick(pointer, scene.LayerNumber("Default"), kPickDistance);
  last = {camera->gameObject().handle(), scene.frameCount(), pointer, hit != nullptr,
          hit ? hit->handle() : engine::Handle<engine::GameObject>()};
  return hit;
}
