/*
 * Finds the object under the pointer and remembers the answer, so that repeated calls in one frame
 * share a single pick. The shared `PointerPick` holds the last result with the camera, frame and
 * pointer position it was made for.
 */
#include "board/pointer_pick.h"

#include <cstdint>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace {
constexpr float kPickDistance = 1000;
}  // namespace

engine::GameObject* PickUnderPointer(engine::Scene& scene) {
  const engine::Camera* camera = scene.mainCamera();
  if (!camera) return nullptr;
  const engine::Vec2 pointer = scene.input().mousePosition();
  PointerPick& last = PointerPick::GetInstance();
  // A remembered miss can be reused, but a remembered hit whose object has since gone forces a new
  // pick.
  const bool fresh = last.camera.Is(&camera->gameObject()) && last.frame == scene.frameCount() &&
                     last.pointer == pointer && (!last.hitSomething || last.hit);
  if (fresh) return last.hit.get();
  engine::GameObject* hit = camera->Pick(pointer, scene.LayerNumber("Default"), kPickDistance);
  last.camera = camera->gameObject().handle();
  last.frame = scene.frameCount();
  last.pointer = pointer;
  last.hitSomething = hit != nullptr;
  last.hit = hit ? hit->handle() : engine::Handle<engine::GameObject>();
  return hit;
}
