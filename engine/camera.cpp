#include "engine/camera.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

namespace {

// The camera's axes in world space: it looks along its rotated +z with rotated +y up,
// and rotated +x runs to the right of the screen.
struct View {
  Vec3 eye, right, up, forward;
  float width, height;          // screen pixels
  float halfWidth, halfHeight;  // world units
};

View ViewOf(const Camera& camera) {
  WorldTransform world = camera.gameObject().worldTransform();
  const Quat& q = world.rotation;
  ScreenSize screen = camera.scene().screen();
  // A zero view size would send every point to infinity; keep it a tiny window instead.
  float half_height = std::max(camera.orthographicSize, 1e-6f);
  return {world.position, q.Rotate({1, 0, 0}), q.Rotate({0, 1, 0}), q.Rotate({0, 0, 1}),
          float(screen.width), float(screen.height), half_height * camera.aspect(), half_height};
}

// The world point at a screen point, screen.z in front of the camera.
Vec3 PointAt(const View& v, Vec3 screen) {
  float x = v.width > 0 ? screen.x / v.width * 2 - 1 : 0;  // -1..1 across the view
  float y = v.height > 0 ? 1 - screen.y / v.height * 2 : 0;
  return v.eye + v.right * (x * v.halfWidth) + v.up * (y * v.halfHeight) + v.forward * screen.z;
}

}  // namespace

void Camera::Awake() {
  if (!scene().mainCamera()) scene().SetMainCamera(this);
}

void Camera::OnDestroy() {
  if (scene().mainCamera() == this) scene().SetMainCamera(nullptr);
}

float Camera::aspect() const {
  ScreenSize screen = scene().screen();
  return screen.width > 0 && screen.height > 0 ? float(screen.width) / float(screen.height) : 1.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  View v = ViewOf(*this);
  Vec3 d = world - v.eye;
  float x = Vec3::Dot(d, v.right) / v.halfWidth;  // -1..1 across the view
  float y = Vec3::Dot(d, v.up) / v.halfHeight;
  return {(x + 1) * 0.5f * v.width, (1 - y) * 0.5f * v.height, Vec3::Dot(d, v.forward)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return PointAt(ViewOf(*this), screen); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  View v = ViewOf(*this);
  return {PointAt(v, {screen.x, screen.y, nearClip}), v.forward};
}

GameObject* Camera::Pick(Vec2 screen, int layer, float maxDistance) const {
  auto hit = scene().triggers().Raycast(ScreenPointToRay(screen), maxDistance, layer);
  return hit ? hit->object : nullptr;
}

}  // namespace engine
