#include "engine/camera.h"

namespace engine {

void Camera::Awake() {}
void Camera::OnDestroy() {}
float Camera::aspect() const { return 1; }
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return world; }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return screen; }
Ray Camera::ScreenPointToRay(Vec2 screen) const { return {{screen.x, screen.y, 0}, {0, 0, 1}}; }
GameObject* Camera::Pick(Vec2, int, float) const { return nullptr; }

}  // namespace engine
